/*
 * Checks how a gradebook is put together from a register, its journal and a file of ids, and how
 * it is written as CSV. The reading tests go through the fixture's files, while the writing tests
 * use a gradebook built by hand, so a fault in reading cannot disturb them. Malformed id files run
 * as parameters of a single test that compares the whole message.
 */
#include "instructor/gradebook.h"

#include <map>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "instructor/gradebook_csv.h"
#include "instructor/gradebook_fixture.h"
#include "instructor/gradebook_formats.h"
#include "instructor/student_ids.h"
#include "instructor/tool_failure.h"
#include "platform/utf8_path.h"
#include "topics/dispatch.h"

namespace ortan {
namespace {

// A row's topics that hold anything: topic -> (answers found, checks used, late checks).
using Cells = std::map<int, std::tuple<int, int, int>>;
// Leaves out topics whose three numbers are all zero, so comparing the result with a short list
// also proves that the topics not listed are empty.
Cells Touched(const GradebookRow& row) {
  Cells cells;
  for (const GradebookTopic& t : row.topics) {
    if (t.answersFound != 0 || t.checksUsed != 0 || t.lateChecks != 0) {
      cells[t.topic] = {t.answersFound, t.checksUsed, t.lateChecks};
    }
  }
  return cells;
}

TEST_F(GradebookTest, RowsHoldTheRegistersCountsTheCountedLateChecksAndTotals) {
  // Topic 1 complete in three checks, the last two late.
  Student(1, 1, "Иванов И.И.", 1, {0x3F, 3});
  Line(1, 1, 1, {0, 0}, {0x01, 1}, false);
  Line(1, 1, 1, {0x01, 1}, {0x03, 2}, true);
  Line(1, 1, 1, {0x03, 2}, {0x3F, 3}, true);
  // A copy of the register shares the journal's name; its lines are its own.
  Line(1, 1, 1, {0x3F, 3}, {0x3F, 4}, true, JournalEvent::Check, "Spisok.bak");
  // Topic 2: the late 13th check's record was never written (the record holds the word before).
  Student(1, 1, "Иванов И.И.", 2, {0x05, 12});
  // The register's count decides which late lines count: it stands at 12, so the late 12th check
  // is included and the 13th is not. The topic therefore shows 12 checks with one late, and two
  // answers from the two bits of 0x05.
  Line(1, 1, 2, {0x05, 11}, {0x05, 12}, true);
  Line(1, 1, 2, {0x05, 12}, {0x07, 13}, true);
  // Topic 15 has no solver: no column, no share of the totals.
  Student(1, 1, "Иванов И.И.", 15, {0x3F, 2});
  // A correction made after the deadline is no late check.
  Student(1, 2, "Петров П.П.", 3, {0x3F, 1});
  Line(1, 2, 3, {0, 0}, {0x3F, 1}, true, JournalEvent::Correction);
  // A place without a name is nobody's row, whatever it holds.
  Student(2, 1, "", 1, {0x3F, 1});
  // The quoted id holds a comma and the lines end in CRLF, so this also tests the parsing of
  // quotes and line ends. The second student is not listed and must get an empty id.
  WriteBytes(dir / "Spisok.ids.csv", "group,number,id\r\n1,1,\"s-001, ИВТ\"\r\n");

  const Gradebook gradebook = Read();
  const auto implemented = ImplementedTopics();
  EXPECT_EQ(gradebook.topics, std::vector<int>(implemented.begin(), implemented.end()));
  // Seven journal lines were added, and the last is the correction: it adds no late check, yet it
  // still sets the latest time.
  EXPECT_EQ(gradebook.lastJournalTime, "2027-01-04T10:00:07Z");
  ASSERT_EQ(gradebook.rows.size(), 2u);

  const GradebookRow& first = gradebook.rows[0];
  EXPECT_EQ(std::tie(first.group, first.number, first.name, first.id),
            std::make_tuple(1, 1, std::string("Иванов И.И."), std::string("s-001, ИВТ")));
  EXPECT_EQ(first.topics.size(), gradebook.topics.size());
  // Each bit of the answer word is one answer found: 0x3F has six bits set and 0x05 has two.
  EXPECT_EQ(Touched(first), (Cells{{1, {6, 3, 2}}, {2, {2, 12, 1}}}));
  // Six answers from topic 1 and two from topic 2 make 8; counting topic 15 as well would give 14.
  EXPECT_EQ(first.answersFound, 8);
  EXPECT_EQ(first.topicsComplete, 1);

  const GradebookRow& second = gradebook.rows[1];
  EXPECT_EQ(std::tie(second.group, second.number, second.name, second.id),
            std::make_tuple(1, 2, std::string("Петров П.П."), std::string()));
  EXPECT_EQ(Touched(second), (Cells{{3, {6, 1, 0}}}));
  EXPECT_EQ(second.answersFound, 6);
  EXPECT_EQ(second.topicsComplete, 1);
}

// A missing journal leaves the late counts at zero and the last time empty, and a missing id file
// leaves the id empty; neither may cause a warning, which Read checks.
TEST_F(GradebookTest, WithoutJournalOrIdsTheRowsStillStand) {
  Student(3, 7, "Сидоров С.С.", 1, {0x01, 1});
  const Gradebook gradebook = Read();
  ASSERT_EQ(gradebook.rows.size(), 1u);
  EXPECT_EQ(gradebook.rows[0].id, "");
  EXPECT_EQ(Touched(gradebook.rows[0]), (Cells{{1, {1, 1, 0}}}));
  EXPECT_EQ(gradebook.lastJournalTime, "");
}

// One malformed id file: `fault` labels the case in test output, `text` is the file's content, and
// `cause` is the message expected after the file's path.
struct BadIds {
  const char* fault;
  std::string text;
  std::string cause;
};

// GoogleTest finds this function by argument-dependent lookup and prints the label instead of a
// dump of the struct's bytes.
void PrintTo(const BadIds& ids, std::ostream* out) {
  *out << ids.fault;
}

class BadIdsFile : public GradebookTest, public ::testing::WithParamInterface<BadIds> {};

TEST_P(BadIdsFile, FailsNamingTheFileAndLine) {
  WriteBytes(dir / "Spisok.ids.csv", GetParam().text);
  // The exception is caught by hand because its message is compared too; reaching ADD_FAILURE
  // means the bad file was accepted.
  try {
    Read();
    ADD_FAILURE() << "read";
  } catch (const ToolFailure& failure) {
    EXPECT_EQ(failure.what(),
              PathToUtf8(StudentIdsFileFor(registerFile)) + ": " + GetParam().cause);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadIdsFile,
    ::testing::Values(BadIds{"empty", "", "line 1: the header must be group,number,id"},
                      BadIds{"other header", "group,number,mail\n",
                             "line 1: the header must be group,number,id"},
                      BadIds{"two fields", "group,number,id\n1,1,a\n1,2\n",
                             "line 3: expected a group, a number and an id"},
                      BadIds{"group 13", "group,number,id\n13,1,a\n",
                             "line 2: expected a group, a number and an id"},
                      BadIds{"quote left open", "group,number,id\n1,1,\"a\n",
                             "line 2: expected a group, a number and an id"},
                      BadIds{"control character", "group,number,id\n1,1,\"a\x1b[2J\"\n",
                             "line 2: the id is not UTF-8 text without control characters"}));

// Two topics keep the lines short; the rows' cells are what the register gave.
Gradebook SmallGradebook() {
  Gradebook gradebook;
  gradebook.topics = {1, 2};
  const auto row = [](int group, int number, std::string name, std::string id,
                      std::vector<GradebookTopic> topics, int found, int complete) {
    GradebookRow r;
    r.group = group;
    r.number = number;
    r.name = std::move(name);
    r.id = std::move(id);
    r.topics = std::move(topics);
    r.answersFound = found;
    r.topicsComplete = complete;
    return r;
  };
  // Each topic lists its number, answers found, checks used and late checks, so the first row's
  // total of 8 is 6 + 2. The names and ids are chosen for the CSV tests: a formula, a negative
  // number, an at sign inside and at the start of a text, and a name holding both separators and
  // quotes.
  gradebook.rows = {
      row(1, 1, "Иванов И.И.", "s001@uni.edu", {{1, 6, 3, 1}, {2, 2, 13, 0}}, 8, 1),
      row(1, 2, "=1+1", "-3", {{1, 0, 0, 0}, {2, 0, 0, 0}}, 0, 0),
      row(2, 40, "Smith; \"J\", Jr", "@id", {{1, 1, 1, 0}, {2, 0, 0, 0}}, 1, 0),
  };
  return gradebook;
}

TEST(GradebookCsv, CommaAndSemicolonFilesAreByteExactWithFormulasNeutralised) {
  // A text starting with = or @ gets an apostrophe in front, so a spreadsheet does not run it as a
  // formula; the plain number -3 and the at sign inside an address stay as they are. The file
  // opens with the UTF-8 byte order mark, whose last escape ends properly only because the g after
  // it is not a hex digit.
  EXPECT_EQ(GradebookCsv(SmallGradebook(), ','),
            "\xEF\xBB\xBFgroup,number,name,id,topic1_found,topic1_checks,topic1_late,"
            "topic2_found,topic2_checks,topic2_late,found_total,topics_complete\n"
            "1,1,Иванов И.И.,s001@uni.edu,6,3,1,2,13,0,8,1\n"
            "1,2,'=1+1,-3,0,0,0,0,0,0,0,0\n"
            "2,40,\"Smith; \"\"J\"\", Jr\",'@id,1,1,0,0,0,0,1,0\n");
  // The name contains a comma and a semicolon, so it is quoted under either separator, with its
  // inner quotes doubled.
  EXPECT_EQ(GradebookCsv(SmallGradebook(), ';'),
            "\xEF\xBB\xBFgroup;number;name;id;topic1_found;topic1_checks;topic1_late;"
            "topic2_found;topic2_checks;topic2_late;found_total;topics_complete\n"
            "1;1;Иванов И.И.;s001@uni.edu;6;3;1;2;13;0;8;1\n"
            "1;2;'=1+1;-3;0;0;0;0;0;0;0;0\n"
            "2;40;\"Smith; \"\"J\"\", Jr\";'@id;1;1;0;0;0;0;1;0\n");
}

// Turning a format into its name and back must give the same format, so a format whose name is not
// recognised fails here.
TEST(GradebookFormats, TheCommandLineNamesEachFormatThisBuildWrites) {
  for (const GradebookFormat format : AvailableGradebookFormats()) {
    EXPECT_EQ(GradebookFormatNamed(GradebookFormatName(format)), format);
  }
  EXPECT_EQ(GradebookFormatNamed("csv"), GradebookFormat::Csv);
  EXPECT_EQ(GradebookFormatNamed("csv-semicolon"), GradebookFormat::CsvSemicolon);
  // Names are matched with their case, and an unknown one gives no format instead of a default.
  EXPECT_EQ(GradebookFormatNamed("CSV"), std::nullopt);
  EXPECT_EQ(GradebookFile(SmallGradebook(), GradebookFormat::CsvSemicolon),
            GradebookCsv(SmallGradebook(), ';'));
}

}  // namespace
}  // namespace ortan
