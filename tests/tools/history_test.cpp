/*
 * Checks how the history command sets the journal of checks against the counts held in the
 * register. The fixture makes a class of one student, and its helpers make real checks, which
 * touch both journal and register, or change a count in the register alone. Summary runs the
 * command and shortens each line to a word and its numbers, so a test can state the whole history
 * as a short list. The cases cover gaps in the journal, corrections, a write cut short and a
 * journal that is missing or unreadable.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checker/answer_check.h"
#include "checker/check_journal.h"
#include "checker/journal_recorder.h"
#include "checker/topic_correction.h"
#include "platform/fault_injection.h"
#include "platform/io_error.h"
#include "register/register_file.h"
#include "tools/tool_fixture.h"

namespace ortan {
namespace {

class History : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    ASSERT_EQ(Init("group,number,name\n2,5,Студент С.С.\n").status, kExitDone);
  }

  // One real check of topic 1 for place 2/5 with the first answer `typed`.
  void Check(const std::string& typed) {
    // The first answer alone is filled in, and the verdicts handed to the callback are ignored,
    // since only the journal line and the count matter here.
    const CheckResult result =
        CheckAnswers(registerFile, keySeed_, {{2, 5, 1}, {typed}}, [](const Verdicts&) {});
    ASSERT_EQ(result.outcome, CheckOutcome::Checked);
  }

  // Changes a count as an editor outside ortan would: no journal line.
  void SetCountBehindTheJournal(int topic, int count) {
    const int r = RecordIndex(2, 5);
    RegisterFile file(registerFile);
    TStudentRec rec = file.ReadStudentRec(r);
    // Each record has its own key, picked by the same index as the record. The 0 clears the found
    // answers too, so only the count of checks is left to tell.
    EncodeProgress(rec, keys_[static_cast<std::size_t>(r)], topic,
                   {0, static_cast<std::uint8_t>(count)});
    file.WriteStudentRec(r, rec);
  }

  // "check N" for each journal line, "uncounted N" for each line whose change the register
  // never got and "missing N" for each check not on record.
  std::vector<std::string> Summary(const std::vector<std::string>& filters = {}) {
    // With no --format the command prints CSV, which is what the parsing below relies on.
    std::vector<std::string> args = {"history", registerFile};
    args.insert(args.end(), filters.begin(), filters.end());
    const ToolRun run = Run(args);
    EXPECT_EQ(run.status, kExitDone) << run.err;
    std::vector<std::string> summary;
    std::size_t start = run.out.find('\n') + 1;  // after the header
    while (start < run.out.size()) {
      const std::size_t end = run.out.find('\n', start);
      const std::string line = run.out.substr(start, end - start);
      const bool missing = line.ends_with(",not on record");
      const bool uncounted = line.ends_with(",not counted");
      // The history adds a note column that a journal line does not have, so the text from the
      // last comma on is cut off before parsing. A line for a missing check is not read through
      // the entry at all.
      const auto entry = ParseJournalLine(missing ? line : line.substr(0, line.rfind(',')));
      const std::string topicAndCheck =
          missing ? line.substr(4, line.find(",,", 4) - 4)
                  : std::to_string(entry->group) + ',' + std::to_string(entry->number) + ',' +
                        std::to_string(entry->topic) + ',' + std::to_string(entry->check);
      // Missing is asked first, because such a line has no entry to look into; uncounted comes
      // before the kind of event, so a check that was not counted is not shown as a plain one.
      summary.push_back((missing                               ? "missing "
                         : uncounted                           ? "uncounted "
                         : entry->event == JournalEvent::Check ? "check "
                                                               : "correction ") +
                        topicAndCheck);
      start = end + 1;
    }
    return summary;
  }

  const std::uint32_t keySeed_ = 0;
  // Built from keySeed_, which has to be declared above it, as members are initialized in the
  // order of declaration.
  const KeyTable keys_ = BuildKeyTable(keySeed_);
};

TEST_F(History, ShowsEachCheckWithWhatWasTyped) {
  Check("12.5");
  Check("-3");
  const ToolRun run = Run({"history", registerFile, "--format", "csv"});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  // The journal's header ends in a line break, so the extra column is put in just before that last
  // character.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1),
            std::string(JournalHeader()).insert(JournalHeader().size() - 1, ",note"));
  const auto journal = ParseJournal(ReadBytes(JournalFileFor(registerFile)));
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0].answers[0], "12.5");
  EXPECT_EQ(journal[1].answers[0], "-3");
  EXPECT_EQ(Summary(), (std::vector<std::string>{"check 2,5,1,1", "check 2,5,1,2"}));

  const ToolRun table = Run({"history", registerFile, "--format", "table"});
  EXPECT_TRUE(Contains(table.out, "2/5 topic 1 check 2: ")) << table.out;
  EXPECT_TRUE(Contains(table.out, "answers [-3 |")) << table.out;
}

TEST_F(History, FlagsChecksTheRegisterCountsButTheJournalLacks) {
  Check("1");
  // The count goes from 1 to 3 with no line written. The next real check becomes number 4, which
  // leaves the gap in the middle of the history; the count of 5 set after it leaves one at the
  // end.
  SetCountBehindTheJournal(1, 3);  // checks 2 and 3 made outside ortan's record
  Check("2");                      // check 4
  SetCountBehindTheJournal(1, 5);
  SetCountBehindTheJournal(7, 2);  // a topic the journal never saw
  EXPECT_EQ(Summary(), (std::vector<std::string>{
                           "check 2,5,1,1", "missing 2,5,1,2", "missing 2,5,1,3", "check 2,5,1,4",
                           "missing 2,5,1,5", "missing 2,5,7,1", "missing 2,5,7,2"}));
  EXPECT_EQ(Summary({"--topic", "7"}),
            (std::vector<std::string>{"missing 2,5,7,1", "missing 2,5,7,2"}));
  // The filter applies to missing checks as well, not only to lines of the journal.
  EXPECT_TRUE(Summary({"--group", "3"}).empty());
}

TEST_F(History, ACorrectionByHandRestartsTheNumbering) {
  Check("1");
  Check("2");
  ASSERT_EQ(Run({"set", registerFile, "2", "5", "1", "--count", "0"}).status, kExitDone);
  Check("3");
  // A correction shows the count it sets where a check shows its number. From 0 the next check is
  // number 1 again, and the two earlier checks are still not reported as missing or uncounted.
  EXPECT_EQ(Summary(), (std::vector<std::string>{"check 2,5,1,1", "check 2,5,1,2",
                                                 "correction 2,5,1,0", "check 2,5,1,1"}));
  const auto journal = ParseJournal(ReadBytes(JournalFileFor(registerFile)));
  ASSERT_EQ(journal.size(), 4u);
  EXPECT_EQ(journal[2].before, (Progress{0, 2}));
  EXPECT_EQ(journal[2].after, (Progress{0, 0}));
}

// A correction made through the service's pages names its instructor; the tool's own names none.
TEST_F(History, ACorrectionNamesTheInstructorWhoMadeIt) {
  // Sets the count of topic 1 to 4 in the name of an instructor, so the set command after it goes
  // from 4 to 0.
  CorrectTopic(registerFile, keySeed_, {2, 5, 1, 4, std::nullopt}, {"192.0.2.7", "Петрова А. В."});
  ASSERT_EQ(Run({"set", registerFile, "2", "5", "1", "--count", "0"}).status, kExitDone);
  const ToolRun table = Run({"history", registerFile, "--format", "table"});
  EXPECT_TRUE(Contains(table.out,
                       "192.0.2.7  correction: answers ------ -> ------, checks 0 -> 4 "
                       "by Петрова А. В.\n"))
      << table.out;
  // The line break straight after the count shows that no "by" and no name follow.
  EXPECT_TRUE(Contains(table.out, "checks 4 -> 0\n")) << table.out;

  const ToolRun csv = Run({"history", registerFile});
  EXPECT_TRUE(Contains(csv.out, ",Петрова А. В.,instructor,\n")) << csv.out;
  EXPECT_TRUE(Contains(csv.out, ",,instructor,\n")) << csv.out;
}

// A kill between a check's line and its write-back leaves the line and the record as it was; the
// failed write-back stands in for the kill.
TEST_F(History, ALineWhoseWriteBackWasCutShortIsNotCountedAndTheNextCheckTakesItsPlace) {
  Check("1");
  {
    // The first write puts the journal line down and the second, the record's, fails. The braces
    // end the fault before the next check, which has to write undisturbed.
    const InjectedFault fault(FileOperation::Write, kDeviceError, 2);  // the record's write
    EXPECT_THROW(CheckAnswers(registerFile, keySeed_, {{2, 5, 1}, {"2"}}, [](const Verdicts&) {}),
                 IoError);
    EXPECT_TRUE(fault.happened());
  }
  // The register still counts one check, so the line numbered 2 stands in the journal without a
  // count behind it.
  EXPECT_EQ(Summary(), (std::vector<std::string>{"check 2,5,1,1", "uncounted 2,5,1,2"}));
  Check("3");
  // The count went from 1 to 2 with this check, so two lines now bear the number 2 and only the
  // later one is counted.
  EXPECT_EQ(Summary(),
            (std::vector<std::string>{"check 2,5,1,1", "uncounted 2,5,1,2", "check 2,5,1,2"}));
  const ToolRun table = Run({"history", registerFile, "--format", "table"});
  EXPECT_TRUE(Contains(table.out, "2/5 topic 1 check 2: (not counted) ")) << table.out;
  // A correction after a counted check leaves it counted.
  ASSERT_EQ(Run({"set", registerFile, "2", "5", "1", "--count", "1"}).status, kExitDone);
  Check("4");
  // Set back to 1, the count reaches 2 once more, so the number 2 appears a third time. The
  // counted check before the correction must not turn into an uncounted one.
  EXPECT_EQ(Summary(),
            (std::vector<std::string>{"check 2,5,1,1", "uncounted 2,5,1,2", "check 2,5,1,2",
                                      "correction 2,5,1,1", "check 2,5,1,2"}));
}

TEST_F(History, AMissingOrBrokenJournalIsNoFailure) {
  // No check has been made, so there is no journal yet, and the command still succeeds with
  // nothing after its header.
  EXPECT_TRUE(Summary().empty());
  // The last piece has no line break. The check made next must still end up on a line that can be
  // read, not glued to "torn", and the lines that cannot be parsed are passed over.
  WriteBytes(JournalFileFor(registerFile).string(), "\x01\x02 not a journal\n1,2,3\ntorn");
  Check("1");
  EXPECT_EQ(Summary(), (std::vector<std::string>{"check 2,5,1,1"}));
}

}  // namespace
}  // namespace ortan
