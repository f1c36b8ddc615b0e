/*
 * Requests the instructor's pages with the helpers of InstructorTest and judges the HTML by
 * cutting out a fragment and looking for literal text in it. The tests start from a logged-in
 * session, and those that need a stored check first make one through the students' API, so both
 * sides must work on the same register. Fragments are matched exactly: a change of markup, spacing
 * or escaping in the pages has to be carried over here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/instructor_fixture.h"

namespace ortan {
namespace {

class InstructorPagesTest : public InstructorTest {
 protected:
  void SetUp() override {
    InstructorTest::SetUp();
    LoggedIn();
  }

  // A check of group 1, number 1, topic 1 from a lab computer, through the students' API.
  void CheckFromTheLab() {
    // The body has no code field, so this check-in succeeds only if kLabAddress counts as a lab
    // computer.
    const HttpResponse checkIn =
        Send(PostRequest("/api/v1/check-in", "application/json",
                         R"({"group": 1, "number": 1, "topic": 1})", "", kLabAddress));
    // A failed ASSERT leaves only this helper; the calling test goes on, and its later
    // expectations may fail as a consequence.
    ASSERT_EQ(checkIn.status, 200) << checkIn.body;
    // The outer list becomes a JSON object because each element is a pair that begins with a
    // string; the six answers are not pairs and become an array.
    const nlohmann::json check = {{"token", nlohmann::json::parse(checkIn.body)["token"]},
                                  {"answers", {"1", "", "", "", "", ""}}};
    const HttpResponse checked =
        Send(PostRequest("/api/v1/check", "application/json", check.dump(), "", kLabAddress));
    ASSERT_EQ(checked.status, 200) << checked.body;
  }

  std::string PlaceRow(const std::string& page, int number) {
    // The section is cut out first, since a row with the same number can stand under another
    // group.
    return Between(Between(page, "<h2>Группа 1</h2>", "</section>"),
                   "<tr><th>" + std::to_string(number) + "</th>", "</tr>");
  }
};

TEST_F(InstructorPagesTest, ProgressShowsACheckMadeThroughTheStudentsApi) {
  const std::string before = PlaceRow(Get("/instructor").body, 1);
  EXPECT_TRUE(Contains(before, "<td class=\"n\"></td>")) << before;
  CheckFromTheLab();
  const HttpResponse page = Get("/instructor");
  EXPECT_EQ(page.status, 200);
  const std::string row = PlaceRow(page.body, 1);
  // The fragment stops inside the class value, so the cell right after the name may have any class
  // that begins with c.
  EXPECT_TRUE(Contains(row,
                       "<th class=\"name\"><a href=\"/instructor/history?group=1&amp;number=1\">"
                       "Иванов И. И.</a></th><td class=\"c"))
      << row;
  EXPECT_TRUE(Contains(row, "title=\"тема 1: ")) << row;
  EXPECT_TRUE(Contains(row, "попыток 1")) << row;
}

TEST_F(InstructorPagesTest, HistoryShowsTheChecksOfThePlace) {
  CheckFromTheLab();
  const HttpResponse page = Get("/instructor/history?group=1&number=1");
  EXPECT_EQ(page.status, 200);
  EXPECT_TRUE(Contains(page.body, "<h1>Группа 1, № 1: Иванов И. И.</h1>"));
  // The row is found by its first two cells, both 1.
  const std::string row = Between(page.body, "<tr><td>1</td><td>1</td>", "</tr>");
  EXPECT_TRUE(Contains(row, "<td>" + std::string(kLabAddress) + "</td>")) << row;
  // Six answers joined by " | " without trimming: "1" and five empty texts leave the spaces
  // between the bars and one at the end.
  EXPECT_TRUE(Contains(row, "<td>проверка</td><td>1 |  |  |  |  | </td>")) << row;
  EXPECT_TRUE(Contains(page.body, "action=\"/instructor/correct\""));
}

TEST_F(InstructorPagesTest, HostileNameIsEscaped) {
  // The ampersands of the entities must not be escaped a second time: "&lt;b&gt;" has to arrive as
  // it is, not as "&amp;lt;b&amp;gt;".
  const char* escaped = "&lt;b&gt;Злой&lt;/b&gt; &amp; &#39;Ко&#39;";
  const HttpResponse progress = Get("/instructor");
  EXPECT_TRUE(Contains(PlaceRow(progress.body, 2), escaped));
  const HttpResponse history = Get("/instructor/history?group=1&number=2");
  EXPECT_TRUE(Contains(history.body, escaped));
  // Finding the escaped name does not rule out a raw copy elsewhere on the page, so both pages are
  // searched for that too.
  for (const HttpResponse* page : {&progress, &history}) {
    EXPECT_FALSE(Contains(page->body, "<b>Злой"));
  }
}

TEST_F(InstructorPagesTest, HistoryOfAnUnknownPlaceIsABadRequest) {
  // Both values must be plain digits in range, each given once and with no other parameter. 0, 13
  // and 41 lie just outside the ranges; "%2B1" decodes to "+1", and a sign is refused as well.
  for (const char* query :
       {"", "?", "?group=1", "?number=1", "?group=0&number=1", "?group=13&number=1",
        "?group=1&number=0", "?group=1&number=41", "?group=a&number=1", "?group=-1&number=1",
        "?group=%2B1&number=1", "?group=+1&number=1", "?group=1.0&number=1", "?group=1&number=1x",
        "?group=99999&number=1", "?group=1&number=1&topic=2", "?group=1&group=2&number=1",
        "?group=1&number=%", "?group&number=1"}) {
    const HttpResponse page = Get(std::string("/instructor/history") + query);
    EXPECT_EQ(page.status, 400) << query;
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
  }
  // The upper ends of both ranges, 12 and 40, are still accepted.
  EXPECT_EQ(Get("/instructor/history?group=12&number=40").status, 200);
  // The order of the parameters does not matter, and a leading zero is allowed.
  EXPECT_EQ(Get("/instructor/history?number=3&group=01").status, 200);
}

TEST_F(InstructorPagesTest, PagesUseTheStyleSheetAndNoInlineStyleOrScript) {
  const HttpResponse style = Get("/instructor/instructor.css");
  EXPECT_EQ(style.status, 200);
  EXPECT_EQ(style.contentType, "text/css; charset=utf-8");
  EXPECT_TRUE(Contains(style.body, ".c6 {"));
  EXPECT_TRUE(Contains(style.body, "header nav"));

  for (const char* target :
       {"/instructor", "/instructor/history?group=1&number=2", "/instructor/codes"}) {
    const HttpResponse page = Get(target);
    EXPECT_EQ(page.status, 200) << target;
    EXPECT_TRUE(Contains(page.body, "<html lang=\"ru\">")) << target;
    EXPECT_TRUE(
        Contains(page.body, "<link rel=\"stylesheet\" href=\"/instructor/instructor.css\">"))
        << target;
    // " on" stands for handlers such as onclick, but it matches any text, so no word on these
    // pages may begin with "on" after a space.
    for (const char* inline_ : {"<style", "<script", " style=", " on"}) {
      EXPECT_FALSE(Contains(page.body, inline_)) << target << ": " << inline_;
    }
  }
  // Without its cookies the client is logged out, and what it gets at the same address must be
  // free of inline style too.
  cookies_.clear();
  EXPECT_FALSE(Contains(Get("/instructor").body, "<style"));
}

TEST_F(InstructorPagesTest, OtherPathsAndMethodsAreRefused) {
  const HttpResponse unknown = Get("/instructor/nothing");
  EXPECT_EQ(unknown.status, 404);
  EXPECT_EQ(unknown.contentType, "text/html; charset=utf-8");
  const HttpResponse wrongMethod = Get("/instructor/correct");
  EXPECT_EQ(wrongMethod.status, 405);
  EXPECT_EQ(Header(wrongMethod, "Allow"), "POST");
  EXPECT_EQ(Post("/instructor", "").status, 405);
  // The prefix counts only as a whole path segment: this path is outside the instructor's pages
  // and gets the JSON error, not the HTML one.
  EXPECT_EQ(Get("/instructorx").status, 404);
  EXPECT_EQ(Get("/instructorx").contentType, "application/json; charset=utf-8");
}

TEST_F(InstructorPagesTest, MissingRegisterIsToldOf) {
  // The file goes away after the login, so the page request itself has to notice that it is
  // missing.
  std::filesystem::remove(dir / "Spisok.dat");
  const HttpResponse page = Get("/instructor");
  EXPECT_EQ(page.status, 503);
  EXPECT_TRUE(Contains(page.body, "Spisok.dat"));
}

}  // namespace
}  // namespace ortan
