// A course's deadlines through the service: the check-in carries the topic's deadline, and a check
// after it is marked late in its journal line or, where the course refuses late checks, refused
// with nothing written.
#include <gtest/gtest.h>

#include <string>

#include "checker/journal_line.h"
#include "server/service_fixture.h"

namespace ortan::testing {
namespace {

// Works on the fixture's course folder, writing the deadlines file straight to disk. SetDeadlines
// may come before or after StartServer, because the service takes up a changed file at the next
// check-in.
class DeadlinesServiceTest : public ServiceFixture {
 protected:
  void SetDeadlines(const std::string& lines) {
    WriteBytes(folder_ / "Spisok.deadlines.conf", lines);
  }
  // The default given to value() turns a reply without a token into an empty string, so a refused
  // check-in is reported by the status expectation with its body and not by a JSON error.
  std::string TokenOfCheckIn(int group, int number) {
    const HttpReply checkIn = CheckIn(group, number);
    EXPECT_EQ(checkIn.status, 200) << checkIn.body;
    return checkIn.Json().value("token", std::string());
  }
  // The journal's last line, read back.
  JournalEntry LastJournalLine() const {
    const std::vector<JournalEntry> lines = ParseJournal(Journal());
    EXPECT_FALSE(lines.empty());
    // EXPECT_FALSE lets the function go on, so an empty journal must be caught again here: back()
    // on an empty vector is undefined.
    return lines.empty() ? JournalEntry{} : lines.back();
  }
};

TEST_F(DeadlinesServiceTest, TheCheckInCarriesTheDeadlineOfTheTopicForTheGroup) {
  // Group 2 has a line of its own, which wins over the topic's; topic 8 has none.
  SetDeadlines("7 = 15.01.2027 18:00\n7 group 2 = 20.01.2027 09:30\n");
  // Puts student 1 of group 1 under topic 8 for the last check-in below, the one whose topic has
  // no deadline line.
  PutStudent(registerFile_, keys_, 1, 1, "Иванов И. И.", 8, {});
  StartServer("127.0.0.0/8");

  const nlohmann::json first = CheckIn(1, 1).Json();
  // The file holds plain local time; "deadline" adds the +03:00 offset for programs, while
  // "deadline_text" keeps the file's own form for people.
  EXPECT_EQ(first["deadline"], "2027-01-15T18:00:00+03:00");
  EXPECT_EQ(first["deadline_text"], "15.01.2027 18:00");
  const nlohmann::json own = CheckIn(2, 5).Json();
  EXPECT_EQ(own["deadline"], "2027-01-20T09:30:00+03:00");
  EXPECT_EQ(own["deadline_text"], "20.01.2027 09:30");
  const nlohmann::json none = CheckIn(1, 1, 8).Json();
  EXPECT_FALSE(none.contains("deadline"));
  EXPECT_FALSE(none.contains("deadline_text"));
}

TEST_F(DeadlinesServiceTest, AChangedFileCountsAtTheNextCheckIn) {
  StartServer("127.0.0.0/8");
  EXPECT_FALSE(CheckIn(1, 1).Json().contains("deadline"));
  // Written while the server runs: the next check-in must show the deadline without a restart.
  SetDeadlines("7 = 01.02.2027 12:00\n");
  EXPECT_EQ(CheckIn(1, 1).Json()["deadline_text"], "01.02.2027 12:00");
}

TEST_F(DeadlinesServiceTest, ACheckAfterTheDeadlineIsCheckedAndMarkedLate) {
  // One date is long past and the other far ahead, so the result does not hang on the day the test
  // runs.
  SetDeadlines("7 = 01.09.2020 00:00\n7 group 2 = 01.01.2099 00:00\n");
  StartServer("127.0.0.0/8");

  const HttpReply late = Check(TokenOfCheckIn(1, 1), RightAnswers(1, 1));
  EXPECT_EQ(late.Json()["outcome"], "checked");
  EXPECT_EQ(StoredProgress(1, 1).count, 1);
  // Must be read before the next check, which appends a line of its own.
  EXPECT_TRUE(LastJournalLine().late);

  const HttpReply inTime = Check(TokenOfCheckIn(2, 5), RightAnswers(2, 5));
  EXPECT_EQ(inTime.Json()["outcome"], "checked");
  EXPECT_FALSE(LastJournalLine().late);
}

TEST_F(DeadlinesServiceTest, ARefusedLateCheckWritesNothingAndShowsTheDeadline) {
  SetDeadlines("7 = 01.09.2020 14:05\n");
  lateChecks_ = LateChecks::Refuse;
  StartServer("127.0.0.0/8");
  const std::string token = TokenOfCheckIn(1, 1);
  // Both copies are taken after the check-in, so that whatever it wrote is not laid to the refused
  // check. A journal that does not exist yet counts as an empty string.
  const std::string registerBefore = ReadBytes(registerFile_);
  const std::string journalBefore =
      std::filesystem::exists(folder_ / "Spisok.journal.csv") ? Journal() : std::string();

  const HttpReply refused = Check(token, RightAnswers(1, 1));
  // A refusal for lateness is an ordinary 200 with its own outcome, not an HTTP error.
  EXPECT_EQ(refused.status, 200);
  const nlohmann::json answer = refused.Json();
  EXPECT_EQ(answer["outcome"], "late");
  EXPECT_EQ(answer["box"]["text"], "Срок сдачи темы истёк 01.09.2020 14:05.");
  EXPECT_EQ(answer["deadline"], "2020-09-01T14:05:00+03:00");
  EXPECT_EQ(answer.count("verdicts"), 0u);
  EXPECT_EQ(ReadBytes(registerFile_), registerBefore);
  const std::string journalAfter =
      std::filesystem::exists(folder_ / "Spisok.journal.csv") ? Journal() : std::string();
  EXPECT_EQ(journalAfter, journalBefore);
}

TEST_F(DeadlinesServiceTest, ADeadlineStillAheadLetsTheCheckThroughUnmarked) {
  SetDeadlines("7 = 01.01.2099 00:00\n");
  lateChecks_ = LateChecks::Refuse;
  StartServer("127.0.0.0/8");
  EXPECT_EQ(Check(TokenOfCheckIn(1, 1), RightAnswers(1, 1)).Json()["outcome"], "checked");
  EXPECT_FALSE(LastJournalLine().late);
}

TEST_F(DeadlinesServiceTest, ADamagedFileHoldsUpEveryCheckUntilMended) {
  StartServer("127.0.0.0/8");
  // Taken while check-ins still succeed; with the damaged file there would be no token to try the
  // check with.
  const std::string token = TokenOfCheckIn(1, 1);
  // There is no 32nd day, so the line cannot be read as a date.
  SetDeadlines("7 = 32.01.2027 18:00\n");
  const HttpReply checkIn = CheckIn(1, 1);
  EXPECT_EQ(checkIn.status, 503);
  EXPECT_EQ(checkIn.Json()["error"], "deadlines_unavailable");
  EXPECT_EQ(Check(token, RightAnswers(1, 1)).Json()["error"], "deadlines_unavailable");
  EXPECT_EQ(StoredProgress(1, 1).count, 0);

  SetDeadlines("7 = 31.01.2027 18:00\n");
  EXPECT_EQ(CheckIn(1, 1).status, 200);
}

}  // namespace
}  // namespace ortan::testing
