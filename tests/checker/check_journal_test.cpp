/*
 * Tests the journal that goes with a register: CheckAnswers adds one CSV line for each completed
 * check, and ParseJournal reads the entries back, passing over lines it cannot read. The
 * CheckJournal tests run real checks and look at the file, while the JournalLine tests format and
 * parse single lines without one. Columns have a fixed order and newer ones stand at the end, so
 * shorter lines are still read. The last tests cover cells meant for spreadsheets and the form of
 * the time.
 */
#include "checker/check_journal.h"
#include "checker/csv_field.h"
#include "checker/journal_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "checker/register_fixture.h"
#include "numeric/fp_guard.h"
#include "platform/workstation.h"
#include "register/journal_file.h"
#include "topics/dispatch.h"

namespace ortan {
namespace {

using testing::RegisterFixture;

class CheckJournal : public RegisterFixture {
 protected:
  // Drops the verdicts given to the callback, since these tests look for them in the journal.
  CheckResult Check(const CheckInput& input) {
    return CheckAnswers(path_, keySeed_, input, [](const Verdicts&) {});
  }

  std::string JournalText() const { return ReadBytes(JournalFileFor(path_)); }
  // Returns only the lines that parse as entries, so the header and any garbage do not count
  // towards its size.
  std::vector<JournalEntry> Journal() const { return ParseJournal(JournalText()); }

  // Topic 1's reference answer k for group 3, number 7, as a whole number.
  static std::string Topic1Answer(std::size_t k, long long shift = 0) {
    // `k` counts from 0 and `shift` is added to the whole number: Topic1Answer(2, 100) is the
    // third answer, off by 100.
    const TAnswers reference = SolveGuarded(FindSolver(1), 3, 7);
    return std::to_string(static_cast<long long>(reference[k]) + shift);
  }
};

TEST_F(CheckJournal, HoldsWhatWasTypedAndJudgedButNoReference) {
  PutRecord(3, 7, "Name", 1, {0b000001, 2});  // answer 1 locked as correct
  // The six fields are a locked answer, a right one, one off by 100, an empty one, a wrong one
  // typed with an exponent, and another empty one.
  const CheckInput input{{3, 7, 1},
                         {"12345", Topic1Answer(1), Topic1Answer(2, 100), "", "-7.5e1", ""}};
  ASSERT_EQ(Check(input).outcome, CheckOutcome::Checked);

  const std::string text = JournalText();
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with the header.
  EXPECT_EQ(text.rfind(JournalHeader(), 0), 0u) << text;
  const auto journal = Journal();
  ASSERT_EQ(journal.size(), 1u);
  const JournalEntry& e = journal[0];
  EXPECT_EQ(e.event, JournalEvent::Check);
  // The check's number is the stored count plus this check: 2 + 1 = 3.
  EXPECT_EQ((std::array{e.group, e.number, e.topic, e.check}), (std::array{3, 7, 1, 3}));
  // The "12345" typed into the locked first field is left out, and so is its verdict. "-7.5e1"
  // stays as it was typed, not rewritten as -75.
  const std::array<std::string, kAnswerCount> typed = {"", Topic1Answer(1), Topic1Answer(2, 100),
                                                       "", "-7.5e1",        ""};
  EXPECT_EQ(e.answers, typed);
  const std::array<std::string, kAnswerCount> verdicts = {"", "ВЕРНО", "ОШИБКА", "", "ОШИБКА", ""};
  EXPECT_EQ(e.verdicts, verdicts);
  EXPECT_FALSE(e.computer.empty());
  EXPECT_FALSE(e.user.empty());
  // The time is that of the run, so only its length is compared.
  EXPECT_EQ(e.time.size(), std::string("2026-12-16T09:05:00Z").size()) << e.time;
}

// A check typed at this computer names it and its user; one that came over the network names
// its client and how it was let in, and no user.
TEST_F(CheckJournal, NamesTheComputerTheAnswersWereTypedAt) {
  // Input without a client and an origin counts as typed at this computer: the line takes
  // ComputerName(), UserName() and the origin Window.
  ASSERT_EQ(Check({{3, 7, 1}, {"1"}}).outcome, CheckOutcome::Checked);
  ASSERT_EQ(Check({{3, 7, 1}, {"1"}, "203.0.113.5", CheckOrigin::AccessCode}).outcome,
            CheckOutcome::Checked);
  ASSERT_EQ(Check({{3, 7, 1}, {"1"}, "10.1.2.3", CheckOrigin::LabNetwork}).outcome,
            CheckOutcome::Checked);
  const auto journal = Journal();
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal[0].computer, ComputerName());
  EXPECT_EQ(journal[0].user, UserName());
  EXPECT_EQ(journal[0].origin, CheckOrigin::Window);
  EXPECT_EQ(journal[1].computer, "203.0.113.5");
  EXPECT_EQ(journal[1].user, "");
  EXPECT_EQ(journal[1].origin, CheckOrigin::AccessCode);
  EXPECT_EQ(journal[2].computer, "10.1.2.3");
  EXPECT_EQ(journal[2].user, "");
  EXPECT_EQ(journal[2].origin, CheckOrigin::LabNetwork);
  for (const JournalEntry& entry : journal) EXPECT_EQ(entry.instructor, "");
}

TEST_F(CheckJournal, ChecksThatDidNotCompleteWriteNoLine) {
  PutRecord(3, 7, "Name", 1, {0, kMaxChecks});
  PutRecord(1, 40, "Name", 14, {0, 0});  // topic 14 faults for this variant
  EXPECT_EQ(Check({{3, 7, 1}, {"1"}}).outcome, CheckOutcome::Refused);
  EXPECT_EQ(Check({{3, 7, 15}, {"1"}}).outcome, CheckOutcome::MissingTopic);
  EXPECT_EQ(Check({{3, 8, 1}, {"-"}}).outcome, CheckOutcome::UnconvertedAnswer);
  EXPECT_THROW(Check({{1, 40, 14}, {"1"}}), FloatingPointError);
  // None of the four attempts completed, and not even an empty journal or a lone header was left
  // behind.
  EXPECT_FALSE(std::filesystem::exists(JournalFileFor(path_)));
}

TEST_F(CheckJournal, AJournalThatCannotTakeTheLineStopsTheCheck) {
  std::filesystem::create_directory(JournalFileFor(path_));  // nothing can be appended to it
  const std::vector<char> before = FileBytes();
  EXPECT_THROW(Check({{3, 7, 1}, {"1"}}), JournalUnavailable);
  // The journal line comes before the register write, so a journal that cannot be written leaves
  // every byte of the register as it was.
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(CheckJournal, ABadJournalIsLeftAsItIsAndTheNextLineStaysWhole) {
  // Three kinds of damage in one text: a quote never closed, a line with too few fields, and a
  // last line with no line end.
  const std::string garbage = "garbage,\"never closed\nnot,a,journal,line\n2026-12-16T09:05:00Z,pc";
  std::ofstream(JournalFileFor(path_), std::ios::binary) << garbage;

  ASSERT_EQ(Check({{3, 7, 1}, {"1"}}).outcome, CheckOutcome::Checked);
  ASSERT_EQ(Check({{3, 7, 1}, {"2"}}).outcome, CheckOutcome::Checked);

  const std::string text = JournalText();
  // A line end is added after the torn tail before anything else; without it the first new entry
  // would be glued to "pc" and lost.
  EXPECT_EQ(text.rfind(garbage + "\n", 0), 0u) << "the torn line is ended, not overwritten";
  const auto journal = Journal();
  // The quote left open in the first line does not swallow what follows, as both new entries are
  // found.
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0].check, 1);
  EXPECT_EQ(journal[0].answers[0], "1");
  EXPECT_EQ(journal[1].check, 2);
}

TEST(JournalLine, FieldsWithCommasQuotesAndLineBreaksComeBackAsWritten) {
  JournalEntry entry;
  entry.time = "2026-12-16T09:05:00Z";
  entry.computer = "LAB-1, \"front\"";
  entry.user = "иванов\nи";
  entry.event = JournalEvent::Correction;
  entry.group = 12;
  entry.number = 40;
  entry.topic = 30;
  // A correction carries check number 0. This one sets the count from 13 back to 0 and keeps the
  // mask 0x2A, which is 0b101010: answers 2, 4 and 6.
  entry.check = 0;
  entry.before = Progress{0x2A, 13};
  entry.after = Progress{0x2A, 0};

  const std::string line = FormatJournalLine(entry);
  // The first line break found is the last character, so no field has brought one of its own into
  // the line.
  ASSERT_EQ(line.find('\n'), line.size() - 1) << "one entry, one line";
  // ParseJournalLine takes a line without its line end, so that character is cut off first.
  const auto back = ParseJournalLine(std::string_view(line).substr(0, line.size() - 1));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->computer, entry.computer);
  // A line break inside a field is written as "?", which cannot be undone, while the comma and the
  // quotes of the computer's name come back unchanged.
  EXPECT_EQ(back->user, "иванов?и");
  EXPECT_EQ(back->event, JournalEvent::Correction);
  EXPECT_EQ((std::array{back->group, back->number, back->topic, back->check}),
            (std::array{12, 40, 30, 0}));
  EXPECT_EQ(back->before, entry.before);
  EXPECT_EQ(back->after, entry.after);
}

TEST(JournalLine, OutOfRangeOrMalformedLinesAreNotRead) {
  // The header itself must be refused, or it would turn up as an entry. Each of the other lines
  // differs from the good line after the loop in one thing only.
  for (const std::string_view line : {
           "time,computer,user,event,group,number,topic,check,answer1,answer2,answer3,answer4,"
           "answer5,answer6,verdict1,verdict2,verdict3,verdict4,verdict5,verdict6,mask_before,"
           "count_before,mask_after,count_after",
           "t,c,u,check,13,1,1,1,,,,,,,,,,,,,,,,",  // group 13
           "t,c,u,check,1,41,1,1,,,,,,,,,,,,,,,,",  // number 41
           "t,c,u,check,1,1,31,1,,,,,,,,,,,,,,,,",  // topic 31
           "t,c,u,check,1,1,1,x,,,,,,,,,,,,,,,,",   // check not a number
           "t,c,u,check,1,1,1,1,,,,,,,,,,,,,,,",    // a field short
           "t,c,u,guess,1,1,1,1,,,,,,,,,,,,,,,,",   // no such event
       }) {
    EXPECT_FALSE(ParseJournalLine(line)) << line;
  }
  // The good line has 24 fields, 8 filled and 16 empty. That it is read shows that the empty
  // fields are not why the lines above fail.
  EXPECT_TRUE(ParseJournalLine("t,c,u,check,1,1,1,1,,,,,,,,,,,,,,,,"));
}

TEST(JournalLine, TheHeaderNamesEveryFieldOfALineInItsOrder) {
  JournalEntry entry;
  entry.group = 1;
  entry.number = 2;
  entry.topic = 3;
  entry.registerName = "Spisok.dat";
  const std::string line = FormatJournalLine(entry);
  const auto header = SplitCsvLine(JournalHeader().substr(0, JournalHeader().size() - 1));
  const auto fields = SplitCsvLine(std::string_view(line).substr(0, line.size() - 1));
  ASSERT_TRUE(header && fields);
  // Equal sizes catch a column added to the header but not to the lines, or the reverse; the
  // positions below catch a shift in the order.
  ASSERT_EQ(header->size(), fields->size());
  // Index 24 is the 25th column, the first of the four that may be missing: register, late mark,
  // instructor and origin.
  EXPECT_EQ((*header)[24], "register");
  EXPECT_EQ((*fields)[24], "Spisok.dat");
  EXPECT_EQ(header->back(), "origin");
  EXPECT_EQ((*header)[4], "group");
  EXPECT_EQ((*fields)[4], "1");
}

// Lines read one after another with the same room: nothing of one line may be left in the next.
constexpr std::string_view kLinesInARow[] = {
    "t,c,u,correction,2,3,4,0,,,,,,,,,,,,,42,13,42,0,Spisok.dat",
    "t,c,u,check,1,1,1,1,-3,\"1,5\",,,,,ВЕРНО,ОШИБКА,,,,,,,,",  // no register, no progress
    "t,c,u,check,1,1,1,x,,,,,,,,,,,,,,,,",                      // check not a number
    "\"t,\"\"c\"\",u,check,1,1,1,1,,,,,,,,,,,,,,,,",            // a quote left open
    "t,c,u,check,12,40,30,255,a,b,c,d,e,f,,,,,,,,,,,Spisok.bak\r",
    "t,c,u,correction,1,1,1,0,,,,,,,,,,,,,1,x,,,Spisok.dat",  // a count that is no number
    "t,c,u,check,1,1,1,1,,,,,,,,,,,,,,,,,Spisok.dat,1,,code",
    "t,c,u,correction,1,1,1,0,,,,,,,,,,,,,1,1,0,0,Spisok.dat,,Петрова,instructor",
    "t,c,u,check,1,1,1,1,,,,,,,,,,,,,,,,",
};

TEST(JournalLine, OneReaderReadsLinesInARowAsEachAlone) {
  // Both readers live through the whole loop, so anything left over from one line would show in
  // the next. ParseJournalLine, called afresh for each line, gives the result to compare with.
  JournalLineReader reader;
  JournalLineReader keyReader;
  for (const std::string_view line : kLinesInARow) {
    const std::optional<JournalEntry> alone = ParseJournalLine(line);
    // A null pointer means that the line was refused. The entry is used before the same reader
    // goes on to the next line.
    const JournalEntry* read = reader.Read(line);
    const JournalEntry* key = keyReader.ReadKey(line);
    ASSERT_EQ(read != nullptr, alone.has_value()) << line;
    ASSERT_EQ(key != nullptr, alone.has_value()) << line;
    if (!alone) continue;
    // Comparing the formatted lines covers all the columns at once, answers and verdicts included.
    EXPECT_EQ(FormatJournalLine(*read), FormatJournalLine(*alone)) << line;
    // ReadKey is held only to the fields listed here. Time, computer, user, answers, verdicts,
    // instructor and origin are not compared, so nothing here lets a caller rely on them after
    // ReadKey.
    EXPECT_EQ((std::tuple{key->event, key->group, key->number, key->topic, key->check, key->before,
                          key->after, key->registerName, key->late}),
              (std::tuple{alone->event, alone->group, alone->number, alone->topic, alone->check,
                          alone->before, alone->after, alone->registerName, alone->late}))
        << line;
  }
}

TEST(CsvLine, SplitsIntoReusedFieldsAsIntoNewOnes) {
  std::vector<std::string> fields;
  for (const std::string_view line : kLinesInARow) {
    const bool split = SplitCsvLine(line, fields);
    const auto alone = SplitCsvLine(line);
    ASSERT_EQ(split, alone.has_value()) << line;
    // After a failed split the contents of `fields` are not looked at, but the next good line must
    // still come out without any trace of them.
    if (alone) {
      EXPECT_EQ(fields, *alone) << line;
    }
  }
}

TEST(JournalLine, ALineFromBeforeTheRegisterColumnBelongsToEveryRegister) {
  const auto old = ParseJournalLine("t,c,u,check,1,1,1,1,,,,,,,,,,,,,,,,");
  ASSERT_TRUE(old);
  // An entry without a register name matches any name asked for; once a name is there, as in the
  // line below, it has to be the same.
  EXPECT_TRUE(BelongsToRegister(*old, "Spisok.dat"));
  const auto named = ParseJournalLine("t,c,u,check,1,1,1,1,,,,,,,,,,,,,,,,,Spisok.bak");
  ASSERT_TRUE(named);
  EXPECT_FALSE(BelongsToRegister(*named, "Spisok.dat"));
  EXPECT_TRUE(BelongsToRegister(*named, "Spisok.bak"));
}

// `line` is only the tail put after the first 24 columns; the other members are what the whole
// line should then give.
struct AppendedColumnsCase {
  std::string_view line;
  bool late;
  std::string_view instructor;
  CheckOrigin origin;
};

// Each column appended at the end may be missing from older lines, read as it was before.
TEST(JournalLine, LinesEndingBeforeAnyAppendedColumnAreRead) {
  // Ends with the 24th column, left empty, so the comma that starts a tail opens the register
  // column.
  constexpr std::string_view kFirst = "t,c,u,check,1,1,1,1,,,,,,,,,,,,,,,,";
  for (const AppendedColumnsCase& c : std::initializer_list<AppendedColumnsCase>{
           {"", false, "", CheckOrigin::Unstated},
           {",Spisok.dat", false, "", CheckOrigin::Unstated},
           {",Spisok.dat,1", true, "", CheckOrigin::Unstated},
           {",Spisok.dat,,Петрова", false, "Петрова", CheckOrigin::Unstated},
           {",Spisok.dat,,,window", false, "", CheckOrigin::Window},
           {",Spisok.dat,1,,lab", true, "", CheckOrigin::LabNetwork},
           {",Spisok.dat,,И. Петрова,instructor", false, "И. Петрова", CheckOrigin::Instructor},
       }) {
    const std::string line = std::string(kFirst) + std::string(c.line);
    const auto entry = ParseJournalLine(line);
    ASSERT_TRUE(entry) << line;
    EXPECT_EQ((std::tuple{entry->late, entry->instructor, entry->origin}),
              (std::tuple{c.late, std::string(c.instructor), c.origin}))
        << line;
    // Writing the entry out and reading it again must keep the origin, even the Unstated that came
    // from a line without that column.
    const std::string written = FormatJournalLine(*entry);
    EXPECT_EQ(ParseJournalLine(std::string_view(written).substr(0, written.size() - 1))->origin,
              c.origin);
  }
  // A line may stop early but may not hold more or other than the columns allow: a late mark of
  // "yes", an unknown origin and a 29th field are each refused.
  for (const std::string_view bad :
       {",Spisok.dat,yes", ",Spisok.dat,,,home", ",Spisok.dat,,,code,extra"}) {
    EXPECT_FALSE(ParseJournalLine(std::string(kFirst) + std::string(bad))) << bad;
  }
}

// `text` is the raw value and `cell` the finished CSV field, with its surrounding and doubled
// quotes.
struct CellCase {
  const char* text;
  const char* cell;
};

class SpreadsheetCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(SpreadsheetCell, StartsWithAnApostropheWhereASpreadsheetWouldSeeAFormula) {
  // The apostrophe belongs to the value and so stands inside the CSV quotes: -3, with its trailing
  // comma becomes "'-3,".
  EXPECT_EQ(SpreadsheetCsvField(GetParam().text), GetParam().cell);
}

// A leading tab or carriage return gets the apostrophe too, while "=" further in, as in a=b, does
// not. Quoting is a separate matter: a,b is quoted but gets no apostrophe.
INSTANTIATE_TEST_SUITE_P(
    Cells, SpreadsheetCell,
    ::testing::Values(CellCase{"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
                      CellCase{"@SUM(A1)", "'@SUM(A1)"}, CellCase{"\tx", "'\tx"},
                      CellCase{"\rx", "\"'\rx\""}, CellCase{"Иванов", "Иванов"},
                      CellCase{"a=b", "a=b"}, CellCase{"", ""}, CellCase{"a,b", "\"a,b\""}));

// A plain decimal number cannot be a formula and stays a number; anything more after a sign does.
INSTANTIATE_TEST_SUITE_P(
    SignedCells, SpreadsheetCell,
    ::testing::Values(CellCase{"-3", "-3"}, CellCase{"+1", "+1"}, CellCase{"+2.5", "+2.5"},
                      CellCase{"-1.5e-3", "-1.5e-3"}, CellCase{"-1E+5", "-1E+5"},
                      CellCase{"-.5", "-.5"}, CellCase{"-3.", "-3."},
                      CellCase{"-3+cmd|' /C calc'!A0", "'-3+cmd|' /C calc'!A0"},
                      CellCase{"=1+1", "'=1+1"}, CellCase{"=1", "'=1"}, CellCase{"-", "'-"},
                      CellCase{"+", "'+"}, CellCase{"-.", "'-."}, CellCase{"-1e", "'-1e"},
                      CellCase{"-1e+", "'-1e+"}, CellCase{"--1", "'--1"},
                      CellCase{"-3,", "\"'-3,\""}, CellCase{"-3 ", "'-3 "},
                      CellCase{"-0x1F", "'-0x1F"}, CellCase{"-1.2.3", "'-1.2.3"}));

TEST(UtcTimestamp, IsIso8601InUtc) {
  using namespace std::chrono;
  const sys_days day = year{2026} / December / 16;
  // The 900 milliseconds are dropped, not rounded, so 7.9 seconds is written as 07.
  EXPECT_EQ(UtcTimestamp(day + hours{9} + minutes{5} + seconds{7} + milliseconds{900}),
            "2026-12-16T09:05:07Z");
  EXPECT_EQ(UtcTimestamp(sys_days{year{2000} / February / 29}), "2000-02-29T00:00:00Z");
}

}  // namespace
}  // namespace ortan
