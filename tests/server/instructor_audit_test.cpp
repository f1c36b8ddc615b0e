/*
 * Checks the audit page of corrections, fed in three ways: by the register tool, by form posts of
 * a logged-in instructor and by direct calls to CorrectTopic. The listing and paging tests put
 * their corrections on record first, then fetch the page and compare table rows cut out of its
 * HTML. CorrectAs leaves its last log-in's cookies in the fixture, so a page fetched after it
 * needs no further log-in.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "checker/topic_correction.h"
#include "server/instructor/instructor_history.h"
#include "server/instructor_fixture.h"

namespace ortan {
namespace {

class InstructorAudit : public InstructorTest {
 protected:
  void SetUp() override {
    InstructorTest::SetUp();
    // A second name beside kInstructor lets the listing test tell whose correction each row shows.
    otherInstructors_ = {"Сидоров"};
  }

  // Logs in as `name` and corrects a topic of group 1 through the page.
  void CorrectAs(const std::string& name, int number, int topic, int count) {
    // Drops the previous call's session, so that each name logs in as a new browser would.
    cookies_.clear();
    const std::string formToken = LoggedIn(name);
    const HttpResponse corrected = Post(
        "/instructor/correct", "csrf=" + formToken + "&group=1&number=" + std::to_string(number) +
                                   "&topic=" + std::to_string(topic) +
                                   "&count=" + std::to_string(count) + "&answers=keep");
    // A fatal assertion in a helper ends only the helper; the calling test goes on and then misses
    // a row.
    ASSERT_EQ(corrected.status, 303);
  }

  // The audit table's rows, first to last.
  static std::vector<std::string> Rows(const std::string& page) {
    std::vector<std::string> rows;
    const std::string body = Between(page, "<tbody>", "</tbody>");
    // Each piece keeps its opening tag and loses the closing one; an empty table gives no rows.
    for (std::size_t at = body.find("<tr>"); at != std::string::npos;
         at = body.find("<tr>", at + 1)) {
      rows.push_back(body.substr(at, body.find("</tr>", at) - at));
    }
    return rows;
  }
};

TEST_F(InstructorAudit, ListsEveryCorrectionNewestFirstWithItsInstructor) {
  // Made first, so the tool's correction must come out as the last row, rows[2].
  ASSERT_EQ(Run({"set", registerFile, "1", "2", "4", "--count", "1"}).status, kExitDone);
  CorrectAs(kInstructor, 1, 7, 5);
  CorrectAs("Сидоров", 2, 3, 2);

  const HttpResponse page = Get("/instructor/audit");
  ASSERT_EQ(page.status, 200);
  EXPECT_TRUE(Contains(page.body, "<h1>Исправления</h1>"));
  EXPECT_TRUE(Contains(page.body, "<a href=\"/instructor/audit\">Исправления</a>"))
      << "in the pages' navigation";
  const std::vector<std::string> rows = Rows(page.body);
  ASSERT_EQ(rows.size(), 3u) << page.body;
  EXPECT_TRUE(Contains(rows[0], "<td>Сидоров</td>")) << rows[0];
  EXPECT_TRUE(
      Contains(rows[0], "<td>группа 1, № 2: &lt;b&gt;Злой&lt;/b&gt; &amp; &#39;Ко&#39;</td>"))
      << "the student's name escaped: " << rows[0];
  // With answers=keep on an untouched topic the six marks stay dashes and only the count moves,
  // here from 0 to 2.
  EXPECT_TRUE(Contains(rows[0], "<td>3</td><td>ответы ------ → ------, проверок 0 → 2</td>"))
      << rows[0];
  EXPECT_TRUE(Contains(rows[0], "<td>страницы преподавателя, " + std::string(kAddress) + "</td>"))
      << rows[0];
  EXPECT_TRUE(Contains(rows[1], "<td>Петрова А. В.</td><td>группа 1, № 1: Иванов И. И.</td>"))
      << rows[1];
  EXPECT_TRUE(Contains(rows[1], "<td>7</td><td>ответы ------ → ------, проверок 0 → 5</td>"))
      << rows[1];
  // The tool's correction: no instructor's name, its computer and user.
  EXPECT_TRUE(Contains(rows[2], "<td>—</td>")) << rows[2];
  EXPECT_TRUE(Contains(rows[2], "<td>ortan-register, ")) << rows[2];
  // Times as the history shows them, in the server's zone, not as the journal's UTC stamps.
  for (const std::string& row : rows) {
    EXPECT_TRUE(std::regex_search(row, std::regex("^<tr><td>20\\d\\d-\\d\\d-\\d\\d \\d\\d:")))
        << row;
  }
}

TEST_F(InstructorAudit, IsPagedAsTheHistoryIs) {
  // kHistoryPageLines + 2 corrections, written as the pages write them.
  const int corrections = static_cast<int>(kHistoryPageLines) + 2;
  // The remainders keep topics within 1 to kTopicCount and counts within 0 to kMaxChecks, however
  // many corrections a page needs.
  for (int i = 0; i < corrections; ++i) {
    CorrectTopic(dir / "Spisok.dat", KeyGenerator::kDefaultStartState,
                 {1, 1, 1 + i % kTopicCount, i % (kMaxChecks + 1), std::nullopt},
                 {kAddress, "Сидоров"});
  }
  LoggedIn();
  const HttpResponse first = Get("/instructor/audit");
  ASSERT_EQ(first.status, 200);
  EXPECT_EQ(Rows(first.body).size(), kHistoryPageLines);
  EXPECT_TRUE(Contains(first.body, "страница 1 из 2 <a href=\"/instructor/audit?page=2\">"));
  // The newest: topic 1 + 201 % 30, set to 201 % 14 checks.
  EXPECT_TRUE(Contains(Rows(first.body).front(), "<td>22</td>") &&
              Contains(Rows(first.body).front(), " → 5</td>"))
      << Rows(first.body).front();

  // A page number past the end shows the last page instead of an error.
  for (const char* target : {"/instructor/audit?page=2", "/instructor/audit?page=9999"}) {
    const HttpResponse last = Get(target);
    ASSERT_EQ(last.status, 200) << target;
    // Of the 202 corrections the first page takes 200, which leaves two.
    EXPECT_EQ(Rows(last.body).size(), 2u) << target;
    EXPECT_TRUE(Contains(last.body,
                         "<a href=\"/instructor/audit?page=1\">← новее</a> страница 2 "
                         "из 2"))
        << target;
    // The oldest is i = 0, which sets an untouched topic to 0 checks: a correction that alters
    // nothing still has its row.
    EXPECT_TRUE(Contains(Rows(last.body).back(), "проверок 0 → 0")) << "the oldest last";
  }
}

TEST_F(InstructorAudit, WithoutCorrectionsSaysSo) {
  LoggedIn();
  EXPECT_TRUE(Contains(Get("/instructor/audit").body, "В журнале нет исправлений."));
}

TEST_F(InstructorAudit, NeedsASessionAndAPageNumber) {
  // Must come before the log-in: without a session the page redirects.
  EXPECT_EQ(Get("/instructor/audit").status, 303);
  LoggedIn();
  // Zero, a non-number, a repeated field and an unknown field are refused, unlike a number that is
  // merely too large.
  for (const char* target : {"/instructor/audit?page=0", "/instructor/audit?page=x",
                             "/instructor/audit?page=1&page=2", "/instructor/audit?group=1"}) {
    EXPECT_EQ(Get(target).status, 400) << target;
  }
}

}  // namespace
}  // namespace ortan
