// The instructor's deadlines page: the course's deadlines listed, one set or cleared by its form
// behind the session and its form token, a refused form shown again as it was sent, the file's
// old copy kept, and late checks marked in a student's history.
#include <gtest/gtest.h>

#include "checker/journal_recorder.h"
#include "server/deadlines/deadlines_file.h"
#include "server/instructor_fixture.h"

namespace ortan {
namespace {

// Drives the deadlines page through the fixture's service and compares its answers with the bytes
// of the deadlines file. SetUp logs in first, so a test starts with the session's cookies in the
// fixture and its form token in formToken_. Change posts that token with the fields, and the test
// then follows the redirect, reads the page or parses the file again. Late marks take another
// path: they come from entries put in the check journal, with no deadlines file written.
class InstructorDeadlines : public InstructorTest {
 protected:
  // The base set-up has to run first, since LoggedIn sends its requests to the service created
  // there.
  void SetUp() override {
    InstructorTest::SetUp();
    formToken_ = LoggedIn();
  }

  // `fields` must already be form-encoded, as in 18%3A00 for 18:00. Post adds the cookies held by
  // the fixture, so after a log-out this sends the old token without its session.
  HttpResponse Change(const std::string& fields) {
    return Post("/instructor/deadlines", "csrf=" + formToken_ + "&" + fields);
  }
  std::filesystem::path File() const { return dir / "Spisok.deadlines.conf"; }
  // A missing file reads as an empty string, so a test can compare contents before any deadline
  // was ever written.
  std::string FileBytes() const {
    return std::filesystem::exists(File()) ? ReadBytes(File()) : std::string();
  }

  std::string formToken_;
};

TEST_F(InstructorDeadlines, TheNavigationLeadsToThePageThatListsTheDeadlines) {
  EXPECT_TRUE(
      Contains(Get("/instructor").body, "<a href=\"/instructor/deadlines\">Сроки сдачи</a>"));
  const HttpResponse none = Get("/instructor/deadlines");
  EXPECT_EQ(none.status, 200);
  EXPECT_TRUE(Contains(none.body, "Сроки сдачи не заданы")) << none.body;

  // The group's line is written first but its row is expected second, so the page's order does not
  // depend on the file's.
  WriteBytes(File(), "7 group 3 = 16.01.2027 10:00\n7 = 15.01.2027 18:00\n");
  const HttpResponse listed = Get("/instructor/deadlines");
  EXPECT_TRUE(Contains(listed.body,
                       "<tr><td>7</td><td>все</td><td>15.01.2027 18:00</td></tr>\n"
                       "<tr><td>7</td><td>3</td><td>16.01.2027 10:00</td></tr>"))
      << listed.body;
}

TEST_F(InstructorDeadlines, ASetDeadlineIsWrittenAndConfirmed) {
  // An empty group sets the deadline for all groups, and the redirect then carries no group
  // parameter.
  const HttpResponse set = Change("topic=7&group=&date=15.01.2027&time=18%3A00&action=set");
  EXPECT_EQ(set.status, 303);
  EXPECT_EQ(Header(set, "Location"), "/instructor/deadlines?changed=7");
  // Group 1 has no deadline of its own, so For falls back to the one for the whole topic.
  EXPECT_EQ(ReadDeadlinesFile(File()).For(7, 1), (WallTime{2027, 1, 15, 18, 0}));
  const HttpResponse confirmed = Get(Header(set, "Location"));
  EXPECT_TRUE(Contains(confirmed.body,
                       "<p class=\"message\" role=\"status\">Тема 7, все группы: "
                       "срок 15.01.2027 18:00.</p>"))
      << confirmed.body;

  // Read before the second change, because the backup is expected to equal the file as it stood
  // just before that change.
  const std::string before = FileBytes();
  const HttpResponse group = Change("topic=7&group=3&date=16.01.2027&time=10%3A30&action=set");
  EXPECT_EQ(Header(group, "Location"), "/instructor/deadlines?changed=7&group=3");
  EXPECT_EQ(ReadDeadlinesFile(File()).For(7, 3), (WallTime{2027, 1, 16, 10, 30}));
  EXPECT_EQ(ReadBytes(DeadlinesBackupFor(File())), before);  // the old copy kept

  const HttpResponse cleared = Change("topic=7&group=3&date=&time=&action=clear");
  EXPECT_EQ(cleared.status, 303);
  // Clearing removes only group 3's own deadline, so its answer goes from 16.01 10:30 back to the
  // topic's 15.01 18:00.
  EXPECT_EQ(ReadDeadlinesFile(File()).For(7, 3), (WallTime{2027, 1, 15, 18, 0}));
  EXPECT_TRUE(Contains(Get(Header(cleared, "Location")).body,
                       "role=\"status\">Тема 7, группа 3: срок снят.</p>"));
  // Nothing of it goes to the check journal.
  EXPECT_FALSE(std::filesystem::exists(JournalFileFor(dir / "Spisok.dat")));
}

TEST_F(InstructorDeadlines, ARefusedFormComesBackFilledInAndChangesNothing) {
  WriteBytes(File(), "7 = 15.01.2027 18:00\n");
  const struct {
    const char* fields;
    const char* kept;  // an input as it comes back
  } cases[] = {
      {"topic=31&group=&date=15.01.2027&time=18%3A00&action=set", "value=\"31\""},
      {"topic=7&group=13&date=15.01.2027&time=18%3A00&action=set", "value=\"13\""},
      {"topic=7&group=&date=30.02.2027&time=18%3A00&action=set", "value=\"30.02.2027\""},
      {"topic=7&group=&date=15.01.2027&time=25%3A00&action=set", "value=\"25:00\""},
      {"topic=7&group=&date=2027-01-15&time=18%3A00&action=set", "value=\"2027-01-15\""},
      {"topic=7&group=&date=%22%3E&time=18%3A00&action=set", "value=\"&quot;&gt;\""},
      {"topic=7&group=&date=15.01.2027&time=18%3A00&action=move", "value=\"15.01.2027\""},
      {"topic=8&group=&date=&time=&action=clear", "value=\"8\""},  // none to clear
  };
  // Each case is wrong in one respect, such as topic 31, 30 February or an unknown action. The
  // value %22%3E decodes to a quote and a bracket, which must return escaped or they would end the
  // input's attribute.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    const HttpResponse refused = Change(c.fields);
    EXPECT_EQ(refused.status, 400);
    EXPECT_TRUE(Contains(refused.body, "<p class=\"error\" role=\"alert\">")) << refused.body;
    EXPECT_TRUE(Contains(refused.body, c.kept)) << refused.body;
    EXPECT_TRUE(Contains(refused.body, "action=\"/instructor/logout\""));
    // Checked in each round, so a form that did write is reported under its own trace.
    EXPECT_EQ(FileBytes(), "7 = 15.01.2027 18:00\n");
  }
}

TEST_F(InstructorDeadlines, AnAddressOfThePageOutOfRangeIsABadRequest) {
  for (const char* query : {"?changed=31", "?changed=7&group=13", "?group=3",
                            "?changed=", "?changed=7&page=2", "?changed=7&changed=8"}) {
    EXPECT_EQ(Get(std::string("/instructor/deadlines") + query).status, 400) << query;
  }
  // The same shape of address that a successful change redirects to. It answers 200 though no
  // deadline was set here.
  EXPECT_EQ(Get("/instructor/deadlines?changed=7&group=3").status, 200);
}

TEST_F(InstructorDeadlines, AChangeNeedsTheSessionAndItsFormToken) {
  const std::string fields = "topic=7&group=&date=15.01.2027&time=18%3A00&action=set";
  // The session is still live here, so the wrong token alone causes the refusal.
  EXPECT_EQ(Post("/instructor/deadlines", "csrf=wrong&" + fields).status, 403);
  Post("/instructor/logout", "csrf=" + formToken_);
  // Now the token is the one the session had, but the session has ended. A form gets 403, while
  // opening the page below redirects instead.
  EXPECT_EQ(Change(fields).status, 403);
  EXPECT_EQ(Get("/instructor/deadlines").status, 303);
  EXPECT_EQ(FileBytes(), "");
}

TEST_F(InstructorDeadlines, ADamagedFileIsToldAndNotOverwritten) {
  WriteBytes(File(), "7 = someday\n");
  const HttpResponse page = Get("/instructor/deadlines");
  EXPECT_EQ(page.status, 500);
  EXPECT_TRUE(Contains(page.body, "Spisok.deadlines.conf не читается")) << page.body;
  // These fields are accepted when the file is readable, so the 500 comes from the file's state.
  EXPECT_EQ(Change("topic=7&group=&date=15.01.2027&time=18%3A00&action=set").status, 500);
  EXPECT_EQ(FileBytes(), "7 = someday\n");
}

TEST_F(InstructorDeadlines, TheProgressAndTheHistoryMarkALateCheck) {
  EXPECT_FALSE(Contains(Get("/instructor").body, "после срока"));
  // Check 1 is recorded late and check 2 in time, both for topic 7, so the two history rows differ
  // in the mark.
  for (const bool late : {true, false}) {
    JournalEntry entry;
    entry.computer = "10.1.2.3";
    entry.group = entry.number = 1;
    entry.topic = 7;
    entry.check = late ? 1 : 2;
    entry.late = late;
    RecordInJournal(dir / "Spisok.dat", entry, std::chrono::milliseconds(1000));
  }
  const HttpResponse progress = Get("/instructor");
  EXPECT_TRUE(Contains(progress.body, "<h2>Проверки после срока</h2>")) << progress.body;
  EXPECT_TRUE(Contains(progress.body,
                       "<tr><td>1</td><td><a href=\"/instructor/history?group=1&amp;"
                       "number=1\">1</a></td><td>7</td><td>1</td></tr>"))
      << progress.body;
  const HttpResponse history = Get("/instructor/history?group=1&number=1");
  // Cutting out one row keeps the mark of one check from being taken for the other's. The last 2
  // only begins the next cell.
  const std::string lateRow = Between(history.body, "<tr><td>7</td><td>1</td><td>2", "</tr>");
  EXPECT_TRUE(Contains(lateRow, "проверка (после срока)")) << history.body;
  const std::string inTime = Between(history.body, "<tr><td>7</td><td>2</td><td>2", "</tr>");
  // Between returns an empty string for a missing row, and the check below would then pass without
  // having looked at anything.
  EXPECT_FALSE(inTime.empty()) << history.body;
  EXPECT_FALSE(Contains(inTime, "после срока")) << inTime;
}

}  // namespace
}  // namespace ortan
