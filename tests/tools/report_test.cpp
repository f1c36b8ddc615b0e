/*
 * Runs the tool's `report` command in process and checks the HTML page it produces, along with its
 * exit status and error text. The page is inspected as plain text: Between cuts out a group's
 * section, then a row of it, and DataCells turns that row into class and text pairs which the
 * tests index by topic. The expected numbers rest on the progress that the ProgressTest fixture
 * stores in the register, so a change there must be carried over here. Tests about check times and
 * instructors write a journal beside the register before they ask for the page. The usage cases
 * use the plain ToolTest fixture, because they have to be refused before a register matters.
 */
#include <array>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checker/check_journal.h"
#include "checker/journal_recorder.h"
#include "support/missing_folder.h"
#include "tools/progress_fixture.h"

namespace ortan {
namespace {

// The text from `begin` up to the first `end` after it; empty when `begin` is missing.
std::string Between(const std::string& text, const std::string& begin, const std::string& end) {
  const std::size_t from = text.find(begin);
  if (from == std::string::npos) return "";
  // The result starts with `begin` itself. When `end` is missing, npos - from is a huge count that
  // substr clips, so the rest of the text is returned.
  return text.substr(from, text.find(end, from) - from);
}

// The closing tag is part of the marker, so group 1 does not match the headings of groups 10, 11
// and 12. A group without a section gives an empty string, which the tests use as proof of
// absence.
std::string GroupSection(const std::string& page, int group) {
  return Between(page, "<h2>Group " + std::to_string(group) + "</h2>", "</section>");
}

struct Cell {
  std::string classes;
  std::string text;
};

// The data cells of a table row: topics 1..30, then the totals.
std::vector<Cell> DataCells(const std::string& row) {
  // Compiled once and shared by all calls. `[^>]*` skips further attributes such as the title, and
  // `[^<]*` accepts plain text only, so a cell with nested markup would be left out and the column
  // count would fall short. The row's `th` cells never match.
  static const std::regex cell(R"re(<td class="([^"]*)"[^>]*>([^<]*)</td>)re");
  std::vector<Cell> cells;
  for (auto match = std::sregex_iterator(row.begin(), row.end(), cell);
       match != std::sregex_iterator(); ++match) {
    cells.push_back({(*match)[1], (*match)[2]});
  }
  return cells;
}

// A place without a row gives no cells at all, so callers check for 32 before indexing.
std::vector<Cell> PlaceCells(const std::string& page, int group, int number) {
  return DataCells(
      Between(GroupSection(page, group), "<tr><th>" + std::to_string(number) + "</th>", "</tr>"));
}

// Indexes count from 0: topics 1..30 occupy 0..29 and the two totals follow, which makes 32 cells
// in a full row.
constexpr std::size_t kCorrectColumn = 30;
constexpr std::size_t kChecksColumn = 31;

class Report : public ProgressTest {
 protected:
  // Runs the report with its output going to the captured standard output. It uses EXPECT because
  // the ASSERT macros need a function returning void; each caller therefore also asserts that a
  // successful run wrote nothing to the error stream.
  std::string Page(const std::vector<std::string>& options = {}) {
    std::vector<std::string> args = {"report", registerFile};
    args.insert(args.end(), options.begin(), options.end());
    const ToolRun run = Run(args);
    EXPECT_EQ(run.status, kExitDone) << run.err;
    EXPECT_EQ(run.err, "");
    return run.out;
  }

  // Journal lines gathered by a test, without the header, which is put in front when the file is
  // written. GoogleTest builds a new fixture for each test, so it starts empty.
  std::string journal_;
};

struct ExpectedCell {
  int group;
  int number;
  int topic;
  const char* classes;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExpectedCell. Without it a failing case would be shown as raw bytes.
void PrintTo(const ExpectedCell& cell, std::ostream* out) {
  *out << "group " << cell.group << ", number " << cell.number << ", topic " << cell.topic;
}

class ReportCells : public Report, public testing::WithParamInterface<ExpectedCell> {};

TEST_P(ReportCells, AreColouredByAnswersFoundCorrectAndShowTheChecks) {
  const ExpectedCell expected = GetParam();
  const std::vector<Cell> cells = PlaceCells(Page(), expected.group, expected.number);
  // Fatal on purpose: the index below would run past the end of a missing or short row.
  ASSERT_EQ(cells.size(), 32u);
  const Cell& cell = cells[static_cast<std::size_t>(expected.topic - 1)];
  EXPECT_EQ(cell.classes, expected.classes);
  EXPECT_EQ(cell.text, expected.text);
}

// The class is `c` with the number of correct answers, or `n` for a topic with neither checks nor
// correct answers; the text is the number of checks. For example, topic 30 of place 1/2 has 2
// correct answers after 13 checks, and `full` is added to its class.
INSTANTIATE_TEST_SUITE_P(
    KnownProgress, ReportCells,
    testing::Values(ExpectedCell{1, 1, 1, "c6", "2"},         // all six correct
                    ExpectedCell{1, 1, 2, "c0", "5"},         // checked, none correct
                    ExpectedCell{1, 1, 3, "n", ""},           // never checked
                    ExpectedCell{1, 2, 30, "c2 full", "13"},  // no further check allowed
                    ExpectedCell{2, 7, 4, "c0", "1"},         // bits 6 and 7 are no answers
                    ExpectedCell{2, 7, 9, "c2", "0"},         // marked by hand, never checked
                    ExpectedCell{3, 9, 30, "n", ""}));

TEST_F(Report, TotalsPerPlaceAndPerTopic) {
  const std::string page = Page();
  // Gives "correct/checks" for a place. A row that is missing or has the wrong width gives an
  // empty string, which fails the comparison instead of reading outside the vector.
  const auto totals = [&](int group, int number) {
    const std::vector<Cell> cells = PlaceCells(page, group, number);
    return cells.size() == 32 ? cells[kCorrectColumn].text + "/" + cells[kChecksColumn].text : "";
  };
  // Place 1/1 adds up topic 1 (6 correct, 2 checks) and topic 2 (0 correct, 5 checks), hence 6/7.
  EXPECT_EQ(totals(1, 1), "6/7");
  EXPECT_EQ(totals(1, 2), "2/13");
  EXPECT_EQ(totals(1, 3), "0/0");
  EXPECT_EQ(totals(2, 7), "2/1");

  const std::string group1 = GroupSection(page, 1);
  // Between starts at the first match in the section, so each marker has to lead into its totals
  // row; the size checks below catch a marker that lands elsewhere.
  const std::vector<Cell> correct = DataCells(Between(group1, "Correct answers", "</tr>"));
  const std::vector<Cell> checks = DataCells(Between(group1, "\"name\">Checks</th>", "</tr>"));
  ASSERT_EQ(correct.size(), 32u);
  ASSERT_EQ(checks.size(), 32u);
  EXPECT_EQ(correct[0].text + " " + correct[1].text + " " + correct[29].text, "6 0 2");
  EXPECT_EQ(checks[0].text + " " + checks[1].text + " " + checks[29].text, "2 5 13");
  // The group totals are the sums over its places: 6 + 2 + 0 = 8 correct answers and 7 + 13 + 0 =
  // 20 checks.
  EXPECT_EQ(correct[kCorrectColumn].text, "8");
  EXPECT_EQ(checks[kChecksColumn].text, "20");
}

TEST_F(Report, ListsThePlacesWithANameOrACheck) {
  const std::string page = Page();
  const std::string group1 = GroupSection(page, 1);
  for (const int number : {1, 2, 3}) {
    EXPECT_TRUE(Contains(group1, "<tr><th>" + std::to_string(number) + "</th>")) << number;
  }
  // Place 3 is listed although its totals are 0/0, while place 4 has neither a name nor a check
  // and gets no row.
  EXPECT_FALSE(Contains(group1, "<tr><th>4</th>"));
  EXPECT_TRUE(Contains(GroupSection(page, 2), "<tr><th>7</th><th class=\"name unnamed\">"));
  EXPECT_TRUE(Contains(GroupSection(page, 3), "<tr><th>9</th><th class=\"name\">Яковлева Я.Я."));
  EXPECT_EQ(GroupSection(page, 4), "");
  EXPECT_TRUE(
      Contains(page, "No place has a name or a check in groups 4, 5, 6, 7, 8, 9, 10, 11, 12."));
}

TEST_F(Report, IsOneUtf8PageWithEscapedNamesAndNothingToFetch) {
  const std::string page = Page();
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n"));
  EXPECT_TRUE(Contains(page, "<meta charset=\"utf-8\">"));
  EXPECT_TRUE(Contains(page, "<th class=\"name\">Абрамов &lt;А.&gt; &amp; Ко</th>"));
  EXPECT_TRUE(Contains(page, "<th class=\"name\">Петров, П.П. &quot;мл.&quot;</th>"));
  EXPECT_FALSE(Contains(page, "<А.>"));
  // "://" catches an absolute address of any scheme, so the page has to display without loading
  // anything else.
  for (const std::string external : {"<script", "<link", "src=", "://", "url("}) {
    EXPECT_FALSE(Contains(page, external)) << external;
  }
}

TEST_F(Report, GroupOptionKeepsOneGroup) {
  const std::string page = Page({"--group", "2"});
  EXPECT_NE(GroupSection(page, 2), "");
  EXPECT_EQ(GroupSection(page, 1), "");
  EXPECT_EQ(GroupSection(page, 3), "");
  // The sentence about empty groups covers only the groups asked for, and group 2 has places.
  EXPECT_FALSE(Contains(page, "No place has"));
}

TEST_F(Report, AnEmptyGroupIsSaidToBeEmpty) {
  const std::string page = Page({"--group", "5"});
  EXPECT_TRUE(Contains(page, "No place has a name or a check in group 5."));
  EXPECT_FALSE(Contains(page, "<table"));
  EXPECT_TRUE(page.ends_with("</html>\n"));
}

TEST_F(Report, OutputOptionWritesThePageToAFile) {
  const std::string page = Page();
  const std::string file = (dir / "report.html").string();
  // The file exists beforehand to show that its content is replaced: a page appended to the old
  // text would not equal the one from standard output.
  WriteBytes(file, "an older report that is longer than nothing at all");
  const ToolRun run = Run({"report", registerFile, "-o", file});
  EXPECT_EQ(run.status, kExitDone) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadBytes(file), page);
}

TEST_F(Report, RefusesToWriteOverTheRegister) {
  const std::string before = ReadBytes(registerFile);
  // The extra "." spells the same file differently, so comparing the two arguments as text would
  // not be enough to protect the register.
  const std::string sameFile = (dir / "." / "Spisok.dat").string();
  const ToolRun run = Run({"report", registerFile, "--output", sameFile});
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_TRUE(Contains(run.err, "would overwrite the register")) << run.err;
  EXPECT_EQ(ReadBytes(registerFile), before);
}

TEST_F(Report, ACellTellsTheTimeOfItsLastCheckInTheJournal) {
  JournalEntry check;
  check.group = 1;
  check.number = 1;
  check.topic = 1;
  for (const char* time : {"2026-12-15T08:00:00Z", "2026-12-16T09:05:00Z"}) {
    check.time = time;
    check.check += 1;
    journal_ += FormatJournalLine(check);
  }
  // The entry keeps the time of the second check. If corrections counted as checks, topic 2 would
  // show that time; instead its title has to end right after "5 checks".
  check.topic = 2;
  check.event = JournalEvent::Correction;  // not a check
  journal_ += FormatJournalLine(check);
  WriteBytes(JournalFileFor(registerFile), std::string(JournalHeader()) + journal_);

  const std::string place = Between(GroupSection(Page(), 1), "<tr><th>1</th>", "</tr>");
  EXPECT_TRUE(Contains(place, "2 checks, last check 2026-12-16T09:05:00Z\">")) << place;
  EXPECT_FALSE(Contains(place, "2026-12-15")) << place;
  EXPECT_TRUE(Contains(place, "5 checks\">")) << place;
}

// The last correction of a cell made through the service's pages names its instructor; a later
// one by the tool names nobody.
TEST_F(Report, ACellNamesTheInstructorOfItsLastCorrection) {
  JournalEntry correction;
  correction.group = 1;
  correction.number = 1;
  correction.event = JournalEvent::Correction;
  correction.origin = CheckOrigin::Instructor;
  // Topic 2 gets two lines, and the later one has no instructor, so the earlier name must
  // disappear from the page.
  for (const auto& [topic, instructor] :
       {std::pair{1, "Петрова"}, std::pair{2, "Сидоров"}, std::pair{2, ""}}) {
    correction.topic = topic;
    correction.instructor = instructor;
    journal_ += FormatJournalLine(correction);
  }
  WriteBytes(JournalFileFor(registerFile), std::string(JournalHeader()) + journal_);

  const std::string place = Between(GroupSection(Page(), 1), "<tr><th>1</th>", "</tr>");
  EXPECT_TRUE(Contains(place, "2 checks, corrected by Петрова\">")) << place;
  EXPECT_FALSE(Contains(place, "Сидоров")) << place;
}

TEST_F(Report, ALineWhoseChangeTheRecordNeverGotGivesNoTime) {
  // Topic 1 of 1/1 holds all six answers after 2 checks; a third check's line was written and
  // its write-back cut short.
  JournalEntry check;
  check.group = 1;
  check.number = 1;
  check.topic = 1;
  // Each Progress is a bit mask of correct answers and a count of checks: 0x01 is one correct
  // answer, 0x3F all six.
  const std::array<std::pair<const char*, Progress>, 3> lines = {
      {{"2026-12-15T08:00:00Z", {0x01, 1}},
       {"2026-12-16T09:05:00Z", {0x3F, 2}},
       {"2026-12-17T10:00:00Z", {0x3F, 3}}}};
  // Chains the lines, each one starting from the state the previous one left. The record matches
  // the second line's result, {0x3F, 2}, and not the third's count of 3, so the time shown is that
  // of the second.
  Progress before{0, 0};
  for (const auto& [time, after] : lines) {
    check.time = time;
    check.check = after.count;
    check.before = before;
    check.after = after;
    journal_ += FormatJournalLine(check);
    before = after;
  }
  WriteBytes(JournalFileFor(registerFile), std::string(JournalHeader()) + journal_);

  const std::string place = Between(GroupSection(Page(), 1), "<tr><th>1</th>", "</tr>");
  EXPECT_TRUE(Contains(place, "2 checks, last check 2026-12-16T09:05:00Z\">")) << place;
  EXPECT_FALSE(Contains(place, "2026-12-17")) << place;
}

TEST_F(Report, AnUnreadableJournalLeavesOutTheTimes) {
  // A directory in the journal's place cannot be read as a file. Page still expects success and an
  // empty error stream, so the journal is optional for the report.
  std::filesystem::create_directory(JournalFileFor(registerFile));
  EXPECT_FALSE(Contains(Page(), "last check"));
}

TEST_F(Report, FailuresNameTheirFile) {
  const std::string missing = (dir / "nowhere" / "report.html").string();
  const ToolRun unwritable = Run({"report", registerFile, "-o", missing});
  EXPECT_EQ(unwritable.status, kExitFailed);
  EXPECT_EQ(unwritable.err, "ortan-register: " + missing + ": " + kMissingFolderMessage + "\n");

  const std::string absent = (dir / "Absent.dat").string();
  const ToolRun noRegister = Run({"report", absent});
  EXPECT_EQ(noRegister.status, kExitFailed);
  EXPECT_EQ(noRegister.err, "ortan-register: " + absent + ": File not found\n");
  EXPECT_EQ(noRegister.out, "");

  // One place short: the last group cannot be read whole.
  std::filesystem::resize_file(registerFile, 53169);
  // Must follow the runs above, since the register stays cut short from here on. The empty output
  // shows that no partial page is written before the read fails.
  const ToolRun shortRegister = Run({"report", registerFile});
  EXPECT_EQ(shortRegister.status, kExitFailed);
  EXPECT_TRUE(Contains(shortRegister.err, "Read beyond end of file")) << shortRegister.err;
  EXPECT_EQ(shortRegister.out, "");
  // Group 11 lies wholly before the cut, so a report limited to it still succeeds.
  EXPECT_EQ(Run({"report", registerFile, "--group", "11"}).status, kExitDone);
}

// This fixture creates no register, so "S.dat" is only a name: the command line has to be rejected
// as a usage error before the file is opened.
class ReportUsage : public ToolTest,
                    public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(ReportUsage, IsRefusedWithStatusTwo) {
  const ToolRun run = Run(GetParam());
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_TRUE(run.err.starts_with("ortan-register: ")) << run.err;
  EXPECT_EQ(run.out, "");
}

// Groups run from 1 to 12, so 0 and 13 are the nearest values outside on either side. The other
// cases lack the register, lack the value of -o, or name two registers.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ReportUsage,
    testing::Values(std::vector<std::string>{"report"},
                    std::vector<std::string>{"report", "S.dat", "--group", "0"},
                    std::vector<std::string>{"report", "S.dat", "--group", "13"},
                    std::vector<std::string>{"report", "S.dat", "-o"},
                    std::vector<std::string>{"report", "S.dat", "T.dat"}));

TEST_F(ToolTest, ReportHelpSaysWhereThePageGoes) {
  const ToolRun run = Run({"report", "--help"});
  EXPECT_EQ(run.status, kExitDone);
  EXPECT_TRUE(Contains(run.out, "instead of the standard output")) << run.out;
}

}  // namespace
}  // namespace ortan
