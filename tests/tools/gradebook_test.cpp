/*
 * Runs the gradebook command on the register that the progress fixture prepares and checks the
 * table it prints, one row for each named student. Output is cut into lines, and each line is
 * checked by its start, its end and its number of separators, so the long run of zeros between
 * need not be written out. Other tests compare the -o file with the printed text, bring in ids
 * through a new class list, and provoke refusals and failures.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checker/journal_recorder.h"
#include "instructor/gradebook_formats.h"
#include "tools/progress_fixture.h"

namespace ortan {
namespace {

using GradebookCommand = ProgressTest;

// A line break at the end of the text adds no empty last line, so the number of lines equals the
// number of rows, header included.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Topic 1 and the start of topic 2, and the totals: the 23 topics between are zeros here.
struct RowEnds {
  std::string start;
  std::string end;
  // Separators inside a quoted field, which the plain character count below picks up as well.
  int quotedSeparators = 0;
};

void ExpectRows(const std::string& csv, char separator, const std::vector<RowEnds>& rows) {
  const std::vector<std::string> lines = Lines(csv);
  // Guards the indexing below. A failure here leaves only this helper; the calling test goes on.
  ASSERT_EQ(lines.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_TRUE(lines[i].starts_with(rows[i].start)) << lines[i];
    EXPECT_TRUE(lines[i].ends_with(rows[i].end)) << lines[i];
    // 4 fields of the student, 3 of each of the 25 topics with a solver, 2 totals.
    EXPECT_EQ(std::ranges::count(lines[i], separator),
              4 + 3 * 25 + 2 - 1 + rows[i].quotedSeparators)
        << lines[i];
  }
}

TEST_F(GradebookCommand, PrintsARowPerNamedStudentWithTheTopicsThatHaveASolver) {
  const ToolRun run = Run({"gradebook", registerFile});
  EXPECT_EQ(run.status, kExitDone) << run.err;
  // Topic 30 has no solver: its answers are no share of the totals. The place without a name
  // (group 2, number 7) has no row.
  ExpectRows(run.out, ',',
             {{"\xEF\xBB\xBFgroup,number,name,id,topic1_found,topic1_checks,topic1_late,topic2_",
               ",topic29_late,found_total,topics_complete"},
              {"1,1,Абрамов <А.> & Ко,,6,2,0,0,5,0,", ",6,1"},
              {"1,2,\"Петров, П.П. \"\"мл.\"\"\",,0,0,0,0,0,0,", ",0,0", 1},
              {"1,3,Сидоров С.С.,,0,0,0,", ",0,0"},
              {"3,9,Яковлева Я.Я.,,0,0,0,", ",0,0"}});
  // Without --format the command prints the comma-separated form.
  EXPECT_EQ(Run({"gradebook", registerFile, "--format", "csv"}).out, run.out);
}

TEST_F(GradebookCommand, TheSemicolonFileSplitsBySemicolons) {
  const ToolRun run = Run({"gradebook", registerFile, "--format", "csv-semicolon"});
  EXPECT_EQ(run.status, kExitDone) << run.err;
  // The name with a comma is still quoted, but here its comma separates nothing, so the row needs
  // no allowance for it.
  ExpectRows(run.out, ';',
             {{"\xEF\xBB\xBFgroup;number;name;id;topic1_found;", ";found_total;topics_complete"},
              {"1;1;Абрамов <А.> & Ко;;6;2;0;0;5;0;", ";6;1"},
              {"1;2;\"Петров, П.П. \"\"мл.\"\"\";;0;", ";0;0"},
              {"1;3;Сидоров С.С.;;0;", ";0;0"},
              {"3;9;Яковлева Я.Я.;;0;", ";0;0"}});
}

TEST_F(GradebookCommand, TakesTheIdsTheClassListGave) {
  // The id begins with "=", which a spreadsheet would take for a formula. It must come out with an
  // apostrophe before it, so that it is read as text.
  WriteBytes(classListFile, "group,number,name,id\n4,1,Орлов О.О.,=cmd|' /C calc'!A0\n");
  ASSERT_EQ(Run({"init", registerFile, "--from", classListFile, "--force"}).status, kExitDone);
  const std::vector<std::string> lines = Lines(Run({"gradebook", registerFile}).out);
  // The header and one row: --force has replaced the fixture's class with the list of a single
  // student.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[1].starts_with("4,1,Орлов О.О.,'=cmd|' /C calc'!A0,0,")) << lines[1];
}

TEST_F(GradebookCommand, OutputOptionWritesEachFormatToAFile) {
  const std::string file = (dir / "gradebook.out").string();
  // The formats are asked for, not listed, so one added later is covered here without a change.
  for (const GradebookFormat format : AvailableGradebookFormats()) {
    const std::string name(GradebookFormatName(format));
    // Old contents show that the file is replaced and not added to.
    WriteBytes(file, "an older gradebook");
    const ToolRun run = Run({"gradebook", registerFile, "--format", name, "-o", file});
    EXPECT_EQ(run.status, kExitDone) << run.err;
    EXPECT_EQ(run.out, "");
    // A second run prints to standard output, so each format must give the same bytes twice for
    // the same register.
    EXPECT_EQ(ReadBytes(file), Run({"gradebook", registerFile, "--format", name}).out) << name;
  }
}

TEST_F(GradebookCommand, RefusesToWriteOverTheRegister) {
  const std::string before = ReadBytes(registerFile);
  // The added "." gives the register another spelling, which must still be recognized as the same
  // file. The refusal is a usage error, and the bytes are compared to see that nothing was written
  // first.
  const ToolRun run = Run({"gradebook", registerFile, "-o", (dir / "." / "Spisok.dat").string()});
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_TRUE(Contains(run.err, "the gradebook would overwrite the register")) << run.err;
  EXPECT_EQ(ReadBytes(registerFile), before);
}

TEST_F(GradebookCommand, FailuresNameTheirFile) {
  const std::string absent = (dir / "Absent.dat").string();
  const ToolRun noRegister = Run({"gradebook", absent});
  EXPECT_EQ(noRegister.status, kExitFailed);
  EXPECT_EQ(noRegister.err, "ortan-register: " + absent + ": File not found\n");
  EXPECT_EQ(noRegister.out, "");

  // A folder at the journal's path makes reading it fail. Only the path is checked in the message,
  // not the wording of the cause after it.
  std::filesystem::create_directory(JournalFileFor(registerFile));
  const ToolRun noJournal = Run({"gradebook", registerFile});
  EXPECT_EQ(noJournal.status, kExitFailed);
  EXPECT_TRUE(
      Contains(noJournal.err, "ortan-register: " + JournalFileFor(registerFile).string() + ": "))
      << noJournal.err;
  EXPECT_EQ(noJournal.out, "");
}

// No register is made for these cases: the command line alone must be enough to refuse them.
class GradebookUsage : public ToolTest,
                       public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(GradebookUsage, IsRefusedWithStatusTwo) {
  const ToolRun run = Run(GetParam());
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_TRUE(run.err.starts_with("ortan-register: ")) << run.err;
  EXPECT_EQ(run.out, "");
}

// Format names are matched by case, so "CSV" is refused though "csv" is known. --group belongs to
// other commands and is not accepted here.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, GradebookUsage,
    testing::Values(std::vector<std::string>{"gradebook"},
                    std::vector<std::string>{"gradebook", "S.dat", "--format", "ods"},
                    std::vector<std::string>{"gradebook", "S.dat", "--format", "CSV"},
                    std::vector<std::string>{"gradebook", "S.dat", "--group", "1"}));

}  // namespace
}  // namespace ortan
