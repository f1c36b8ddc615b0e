/*
 * Checks the pages a logged-in instructor reads: the progress table, the history of one place and
 * the style sheet, along with the answers to bad addresses. SetUp logs in before each test, so
 * requests carry a session through cookies_ until a test clears it. Checks reach the pages in two
 * ways: through the students' API, which updates register and journal, or as lines written
 * straight into the journal file, which leaves the register as it was. Many tests first cut one
 * table row out of the HTML, so that the same text elsewhere on the page cannot satisfy them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "checker/answer_check.h"
#include "checker/journal_line.h"
#include "server/instructor/instructor_history.h"
#include "server/instructor_fixture.h"

namespace ortan {
namespace {

class InstructorPagesTest : public InstructorTest {
 protected:
  void SetUp() override {
    // The fixture's own set-up has to come first, since logging in needs the service to be there.
    InstructorTest::SetUp();
    LoggedIn();
  }

  // A check of group 1, number 1, topic 1 from a lab computer, through the students' API.
  void CheckFromTheLab() {
    // Two requests are needed because the check must carry the token that the check-in answers
    // with. A failed ASSERT leaves this helper only; the calling test goes on.
    const HttpResponse checkIn =
        Send(PostRequest("/api/v1/check-in", "application/json",
                         R"({"group": 1, "number": 1, "topic": 1})", "", kLabAddress));
    ASSERT_EQ(checkIn.status, 200) << checkIn.body;
    const nlohmann::json check = {{"token", nlohmann::json::parse(checkIn.body)["token"]},
                                  {"answers", {"1", "", "", "", "", ""}}};
    const HttpResponse checked =
        Send(PostRequest("/api/v1/check", "application/json", check.dump(), "", kLabAddress));
    ASSERT_EQ(checked.status, 200) << checked.body;
  }

  std::string PlaceRow(const std::string& page, int number) {
    // Narrows the page to the group's section first, since numbers repeat from group to group. The
    // closing tag after the number keeps 1 from matching 10.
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
  // The pattern stops inside the class name, so the test does not depend on which of the c classes
  // the cell gets. The ampersand in the link is escaped, as an HTML attribute requires.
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
  const std::string row = Between(page.body, "<tr><td>1</td><td>1</td>", "</tr>");
  EXPECT_TRUE(Contains(row, "<td>" + std::string(kLabAddress) + "</td>")) << row;
  // Six answers joined by bars: the first is 1 and the five empty ones keep their places.
  EXPECT_TRUE(Contains(row, "<td>проверка</td><td>1 |  |  |  |  | </td>")) << row;
  EXPECT_TRUE(Contains(page.body, "action=\"/instructor/correct\""));
}

// The journal's times in the course's own zone, whatever the server's.
TEST_F(InstructorPagesTest, HistoryShowsTimesInTheCoursesZone) {
  // The check is made on the fixture's service before that is replaced; the line survives in the
  // journal file, which the new service reads.
  CheckFromTheLab();
  InstructorSettings inKolkata = Settings();
  inKolkata.timeZone = "Asia/Kolkata";
  StudentApiSettings students;
  ASSERT_EQ(students.labNetworks.Add("10.0.0.0/8"), LabNetworkAdded::kAdded);
  service_.emplace(Served(), std::move(students), std::move(inKolkata));
  // The earlier session belonged to the service just destroyed, so a new log-in is needed.
  LoggedIn();
  const std::string row = Between(Get("/instructor/history?group=1&number=1").body,
                                  "<tr><td>1</td><td>1</td>", "</tr>");
  EXPECT_TRUE(Contains(row, " IST</td>")) << row;
}

// Counts the places where part begins. The search goes on one character after each hit, so
// overlapping hits count as well: "aa" is found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// A long term's history comes in pages, the newest lines first, each page of a bounded size.
TEST_F(InstructorPagesTest, HistoryIsPagedNewestFirst) {
  std::string journal(JournalHeader());
  JournalEntry line;
  line.time = "2026-12-16T09:05:00Z";
  line.group = 1;
  line.number = 1;
  line.topic = 1;
  // Two full pages and 50 lines more, so there are three pages and the last one is partly filled.
  constexpr int kLines = 2 * static_cast<int>(kHistoryPageLines) + 50;
  for (int i = 0; i < kLines; ++i) {
    // Check numbers run from 1 to kMaxChecks and start over, which keeps every line within range
    // however many there are.
    line.check = 1 + i % kMaxChecks;
    // A label of its own for each line, by which the assertions below tell which lines a page
    // holds.
    line.answers[0] = "L" + std::to_string(i);
    // A lab PC may write any length into the journal: the page shows the start of it.
    line.answers[1] = i == kLines - 1 ? std::string(100000, 'x') : "";
    journal += FormatJournalLine(line);
  }
  WriteBytes(dir / "Spisok.journal.csv", journal);
  const auto rows = [](const std::string& page) { return Count(page, "<td>проверка</td>"); };

  const HttpResponse newest = Get("/instructor/history?group=1&number=1");
  ASSERT_EQ(newest.status, 200);
  EXPECT_EQ(rows(newest.body), kHistoryPageLines);
  // The newest line must stand before the one written just ahead of it. The bar after the label
  // keeps a shorter number from matching the start of a longer one.
  EXPECT_LT(newest.body.find("L" + std::to_string(kLines - 1) + " | "),
            newest.body.find("L" + std::to_string(kLines - 2) + " | "));
  // The first page ends kHistoryPageLines lines back from the newest, so this is the line that
  // opens page 2.
  EXPECT_FALSE(Contains(newest.body, "L" + std::to_string(kLines - 1 - kHistoryPageLines) + " "));
  EXPECT_TRUE(Contains(newest.body, "/instructor/history?group=1&amp;number=1&amp;page=2"));
  EXPECT_FALSE(Contains(newest.body, "page=0"));
  // Of the 100000 characters at most 200 in a row may be shown, which also helps to keep the page
  // under the size checked next.
  EXPECT_FALSE(Contains(newest.body, std::string(201, 'x')));
  EXPECT_LT(newest.body.size(), std::size_t{256} * 1024);

  const HttpResponse oldest = Get("/instructor/history?group=1&number=1&page=3");
  ASSERT_EQ(oldest.status, 200);
  EXPECT_EQ(rows(oldest.body), 50u);
  EXPECT_TRUE(Contains(oldest.body, "<td>L0 | "));
  EXPECT_TRUE(Contains(oldest.body, "page=2"));
  EXPECT_FALSE(Contains(oldest.body, "page=4"));
  // Past the last page: the last page.
  EXPECT_EQ(rows(Get("/instructor/history?group=1&number=1&page=99").body), 50u);
  // A page number too high is forgiven, but zero, a negative, a word or a repeated parameter is a
  // bad request.
  for (const char* query : {"&page=0", "&page=-1", "&page=x", "&page=1&page=2"}) {
    EXPECT_EQ(Get(std::string("/instructor/history?group=1&number=1") + query).status, 400)
        << query;
  }
}

// A check's line whose write-back a kill cut short: the record holds the word before it.
TEST_F(InstructorPagesTest, HistoryMarksALineTheRecordNeverGotAsNotCounted) {
  JournalEntry line;
  line.time = "2026-12-16T09:05:00Z";
  line.group = 1;
  line.number = 1;
  line.topic = 1;
  line.check = 1;
  line.answers[0] = "1";
  // The line tells of a change from nothing to one check, but only the journal is written here and
  // the register still holds zeros. That difference is what makes the page show the check as not
  // counted.
  line.before = Progress{0, 0};
  line.after = Progress{0x01, 1};
  WriteBytes(dir / "Spisok.journal.csv", std::string(JournalHeader()) + FormatJournalLine(line));
  const HttpResponse page = Get("/instructor/history?group=1&number=1");
  ASSERT_EQ(page.status, 200);
  EXPECT_TRUE(Contains(page.body, "<tr class=\"uncounted\"><td>1</td><td>1</td>")) << page.body;
  EXPECT_TRUE(Contains(page.body, "<td>проверка (не засчитана)</td>")) << page.body;
}

TEST_F(InstructorPagesTest, HostileNameIsEscaped) {
  // The name at group 1, number 2 as the HTML must hold it. Apostrophes are escaped along with
  // angle brackets and ampersands, so the name could not end a quoted attribute either.
  const char* escaped = "&lt;b&gt;Злой&lt;/b&gt; &amp; &#39;Ко&#39;";
  const HttpResponse progress = Get("/instructor");
  EXPECT_TRUE(Contains(PlaceRow(progress.body, 2), escaped));
  const HttpResponse history = Get("/instructor/history?group=1&number=2");
  EXPECT_TRUE(Contains(history.body, escaped));
  for (const HttpResponse* page : {&progress, &history}) {
    EXPECT_FALSE(Contains(page->body, "<b>Злой"));
  }
}

TEST_F(InstructorPagesTest, HistoryOfAnUnknownPlaceIsABadRequest) {
  // Covers missing, repeated, unknown and malformed parameters, and values just outside the
  // ranges: groups 0 and 13, numbers 0 and 41. In a query %2B decodes to a plus sign and a bare
  // plus to a space, so both spellings of +1 are tried.
  for (const char* query : {"",
                            "?",
                            "?group=1",
                            "?number=1",
                            "?group=0&number=1",
                            "?group=13&number=1",
                            "?group=1&number=0",
                            "?group=1&number=41",
                            "?group=a&number=1",
                            "?group=-1&number=1",
                            "?group=%2B1&number=1",
                            "?group=+1&number=1",
                            "?group=1.0&number=1",
                            "?group=1&number=1x",
                            "?group=99999&number=1",
                            "?group=1&number=1&topic=2",
                            "?group=1&group=2&number=1",
                            "?group=1&number=%",
                            "?group&number=1",
                            "?group=1&number=1&corrected=0",
                            "?group=1&number=1&corrected=31",
                            "?group=1&number=1&corrected=",
                            "?group=1&number=1&corrected=2&corrected=3"}) {
    const HttpResponse page = Get(std::string("/instructor/history") + query);
    EXPECT_EQ(page.status, 400) << query;
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
  }
  // The upper ends of both ranges are accepted, and below, so are a leading zero and the
  // parameters in the other order.
  EXPECT_EQ(Get("/instructor/history?group=12&number=40").status, 200);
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
    // The last entry, with its leading space, catches event attributes such as onclick. The
    // trailing underscore is there because inline is a keyword.
    for (const char* inline_ : {"<style", "<script", " style=", " on"}) {
      EXPECT_FALSE(Contains(page.body, inline_)) << target << ": " << inline_;
    }
  }
  // Without cookies the same address gives the log-in form, which must follow the rule too.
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
  // Shares the beginning of the address but is not one of the instructor's pages, so the answer is
  // JSON and not an HTML page.
  EXPECT_EQ(Get("/instructorx").status, 404);
  EXPECT_EQ(Get("/instructorx").contentType, "application/json; charset=utf-8");
}

TEST_F(InstructorPagesTest, MissingRegisterIsToldOf) {
  // Removed after the log-in, so the session is valid and the missing file is what the page has to
  // report.
  std::filesystem::remove(dir / "Spisok.dat");
  const HttpResponse page = Get("/instructor");
  EXPECT_EQ(page.status, 503);
  EXPECT_TRUE(Contains(page.body, "Spisok.dat"));
}

}  // namespace
}  // namespace ortan
