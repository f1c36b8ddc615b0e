/*
 * Runs the register tool's init command on class lists, faulty and sound, and checks its exit
 * status, its messages and the files left in the folder. A table of refused lists drives one
 * parameterized test; two further tests cover the report of several faults in one run and its
 * cut-off. The accepted lists go through init and are mostly read back with the list command, so
 * parsing is judged by what the register then holds. A refusal must leave class.csv alone in the
 * folder, with no register or ids file beside it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/tool_fixture.h"

namespace ortan {
namespace {

struct RefusedList {
  const char* fault;
  std::string csv;
  int line;
  std::string cause;
};

// GoogleTest finds this by argument-dependent lookup and prints the short fault name for a failed
// case instead of the struct's contents.
void PrintTo(const RefusedList& list, std::ostream* out) {
  *out << list.fault;
}

const std::string kHeader = "group,number,name\n";
// Under this header each row needs four fields. An empty id still needs its comma: "1,3,Смит Д.,"
// is accepted below, while "1,2,B" is refused.
const std::string kIdsHeader = "group,number,name,id\n";

class RefusedClassList : public ToolTest, public testing::WithParamInterface<RefusedList> {};

TEST_P(RefusedClassList, IsRefusedWholeNamingTheLineAndNothingIsWritten) {
  const RefusedList& list = GetParam();
  const ToolRun run = Init(list.csv);
  EXPECT_EQ(run.status, kExitFailed);
  // The cause is joined to the place, so the two must stand side by side in the message; a right
  // cause told of another line does not pass.
  const std::string where = classListFile + " line " + std::to_string(list.line) + ": ";
  EXPECT_TRUE(Contains(run.err, where + list.cause)) << run.err;
  // The first line break must also be the last character, so exactly one fault is told. Empty
  // output would pass this comparison too, since npos equals 0 - 1, but the check above has
  // already failed on it.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  EXPECT_EQ(DirectoryEntries(), (std::vector<std::string>{"class.csv"}));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedClassList,
    testing::Values(
        RefusedList{"empty file", "", 1, "the header must be group,number,name"},
        RefusedList{"other header", "group,place,name\n1,1,A\n", 1, "the header must be"},
        RefusedList{"header with a fourth column", "group,number,name,mail\n", 1,
                    "the header must be"},
        RefusedList{"group 0", kHeader + "0,1,Абрамов А.А.\n", 2,
                    "group '0' is not a whole number from 1 to 12"},
        RefusedList{"group 13", kHeader + "1,1,A\n13,1,B\n", 3,
                    "group '13' is not a whole number from 1 to 12"},
        RefusedList{"group not a number", kHeader + "first,1,A\n", 2, "group 'first'"},
        RefusedList{"negative group", kHeader + "-1,1,A\n", 2, "group '-1'"},
        RefusedList{"number 41", kHeader + "1,41,A\n", 2,
                    "number '41' is not a whole number from 1 to 40"},
        RefusedList{"number with a fraction", kHeader + "1,2.5,A\n", 2, "number '2.5'"},
        RefusedList{"place given twice", kHeader + "2,7,A\n3,7,B\n2,7,C\n", 4,
                    "group 2, number 7 is already given on line 2"},
        RefusedList{
            "name of 31 characters", kHeader + "1,1,Щербаковская-Ёлкина Эльвира Юрь\n", 2,
            "the name \"Щербаковская-Ёлкина Эльвира Юрь\" has 31 characters; at most 30 fit"},
        RefusedList{"name not storable in Windows-1251", kHeader + "1,1,Łukasz Ż.\n", 2,
                    "the name \"Łukasz Ż.\" holds \"Ł\" (U+0141), which Windows-1251 cannot "
                    "store"},
        RefusedList{"combining mark shown on its letter", kHeader + "1,1,Пётр ё\u0308\n", 2,
                    "the name \"Пётр ё\u0308\" holds \"ё\u0308\" (U+0308), which Windows-1251 "
                    "cannot store"},
        RefusedList{"name not UTF-8", kHeader + "1,1,\xCF\xE5\xF2\xF0\xEE\xE2\n", 2,
                    "the name holds the byte \\xCF, which is not UTF-8: save the list as UTF-8"},
        RefusedList{"empty name", kHeader + "1,1,\"\"\n", 2, "the name is empty"},
        RefusedList{"control character in a name", kHeader + "1,1,\"Tab\tName\"\n", 2,
                    "the name holds the control character U+0009"},
        RefusedList{"too few fields", kHeader + "1,1,A\n1,2\n", 3,
                    "expected 3 fields group,number,name, found 2"},
        RefusedList{"too many fields", kHeader + "1,1,A,extra\n", 2,
                    "expected 3 fields group,number,name, found 4"},
        RefusedList{"text after a closing quote", kHeader + "1,1,\"Abc\"def\n", 2,
                    "after the closing quote of the field \"name\" comes \"d\" instead of a comma"},
        RefusedList{"a letter after a closing quote", kHeader + "\"1\"Я,1,A\n", 2,
                    "after the closing quote of the field \"group\" comes \"Я\" instead of a "
                    "comma"},
        RefusedList{"quote inside an unquoted field", kHeader + "1,1,Ab\"c\n", 2,
                    "the field \"name\" holds a quote but does not start with one: put the whole "
                    "field in quotes and double the quote inside (\"\")"},
        RefusedList{"quote inside a fourth field", kHeader + "1,1,A,b\"\n", 2,
                    "field 4 holds a quote"},
        RefusedList{"quote never closed", kHeader + "1,1,A\n1,2,\"Abc\n", 3,
                    "a quoted field is not closed: its closing quote is missing"},
        RefusedList{"line counted across blank lines", kHeader + "\n1,1,A\n\n1,41,B\n", 5,
                    "number '41'"},
        RefusedList{"line counted with CRLF ends", "group,number,name\r\n1,1,A\r\n1,0,B\r\n", 3,
                    "number '0'"},
        RefusedList{"ids header, a line without the id", kIdsHeader + "1,1,A,a1\n1,2,B\n", 3,
                    "expected 4 fields group,number,name,id, found 3"},
        RefusedList{"id of 65 bytes", kIdsHeader + "1,1,A," + std::string(65, 'x') + "\n", 2,
                    "the id \"" + std::string(60, 'x') + "…\" has 65 bytes; at most 64 fit"},
        RefusedList{"control character in an id", kIdsHeader + "1,1,A,\"s1\ts2\"\n", 2,
                    "the id is not UTF-8 text without control characters"},
        RefusedList{"C1 control character in an id",
                    kIdsHeader + "1,1,A,s\xC2\x9B"
                                 "1\n",
                    2, "the id is not UTF-8 text without control characters"},
        RefusedList{"id not UTF-8", kIdsHeader + "1,1,A,\xCF\xE5\n", 2,
                    "the id is not UTF-8 text without control characters"}));

// Every faulty line is told at once, in the order of the lines, and nothing is written.
TEST_F(ToolTest, EveryFaultyLineOfAClassListIsToldAtOnce) {
  const ToolRun run = Init(kHeader +
                           "0,1,Абрамов А.А.\n"   // 2: the group
                           "1,1,Ab\"c\n"          // 3: a quote, the line read no further
                           "1,2,Верный В.В.\n"    // 4: right
                           "13,41,\n"             // 5: the group, the number and the name
                           "1,2,Второй В.В.\n");  // 6: the place of line 4
  EXPECT_EQ(run.status, kExitFailed);
  const std::string where = "ortan-register: " + classListFile + " line ";
  EXPECT_EQ(run.err, where + "2: group '0' is not a whole number from 1 to 12\n" + where +
                         "3: the field \"name\" holds a quote but does not start with one: put "
                         "the whole field in quotes and double the quote inside (\"\")\n" +
                         where + "5: group '13' is not a whole number from 1 to 12\n" + where +
                         "5: number '41' is not a whole number from 1 to 40\n" + where +
                         "5: the name is empty\n" + where +
                         "6: group 1, number 2 is already given on line 4\n");
  EXPECT_EQ(DirectoryEntries(), (std::vector<std::string>{"class.csv"}));
}

TEST_F(ToolTest, AClassListOfManyFaultsShowsTheFirstFiftyAndCountsTheRest) {
  std::string csv = kHeader;
  for (int line = 2; line <= 61; ++line) csv += "1,41,A\n";
  const ToolRun run = Init(csv);
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 51) << run.err;
  EXPECT_TRUE(Contains(run.err, classListFile + " line 51: number '41'")) << run.err;
  EXPECT_FALSE(Contains(run.err, " line 52: ")) << run.err;
  EXPECT_TRUE(run.err.ends_with("ortan-register: and 10 more faults\n")) << run.err;
  EXPECT_EQ(DirectoryEntries(), (std::vector<std::string>{"class.csv"}));
}

using AcceptedClassList = ToolTest;

TEST_F(AcceptedClassList, ReadsQuotingBlankLinesCrLfAndAByteOrderMark) {
  // The byte order mark must not become part of the first header field, and the last row ends
  // without a line break. Spaces around unquoted fields are dropped, a comma inside quotes stays
  // in the name, and a doubled quote becomes one.
  const ToolRun run = Init(
      "\xEF\xBB\xBFgroup,number,name\r\n"
      "\r\n"
      "5,10,\"Петров, П.П.\"\r\n"
      "  5 , 2 ,  Сидоров С.С.  \r\n"
      "5,3,\"Смит \"\"Джон\"\" Д.\"\r\n"
      "6,1,Последняя П.П.");
  ASSERT_EQ(run.status, kExitDone) << run.err;
  // The list comes out by group and number, not in the order given: number 10 was read first in
  // group 5 and is printed after 2 and 3.
  EXPECT_EQ(Run({"list", registerFile}).out,
            "group number  name\n"
            "    5      2  Сидоров С.С.\n"
            "    5      3  Смит \"Джон\" Д.\n"
            "    5     10  Петров, П.П.\n"
            "    6      1  Последняя П.П.\n");
}

TEST_F(AcceptedClassList, AHeaderAloneMakesARegisterWithoutNames) {
  ASSERT_EQ(Init(kHeader).status, kExitDone);
  // The size does not depend on the names: 12 groups of 40 numbers are 480 places, and 53280 bytes
  // come to 111 for each.
  EXPECT_EQ(std::filesystem::file_size(registerFile), 53280u);
  EXPECT_EQ(Run({"list", registerFile}).out, "group number  name\n");
}

TEST_F(AcceptedClassList, KeepsTheIdsBesideTheRegisterAndReplacesAnEarlierClasssIds) {
  ASSERT_EQ(
      Init(kIdsHeader + "2,7,Петров П.П.,\"petrov,p@uni.edu\"\n1,3,Смит Д.,\n1,1,А,id-1\n").status,
      kExitDone);
  // The ids keep the order of the class list, unlike the listing below, which is sorted. The row
  // with an empty id is left out, and the id with a comma is quoted again.
  EXPECT_EQ(ReadBytes(dir / "Spisok.ids.csv"),
            "group,number,id\n2,7,\"petrov,p@uni.edu\"\n1,1,id-1\n");
  EXPECT_EQ(
      Run({"list", registerFile}).out,
      "group number  name\n    1      1  А\n    1      3  Смит Д.\n    2      7  Петров П.П.\n");

  // The next class's list has no ids: the earlier class's would name the wrong students.
  WriteBytes(classListFile, kHeader + "2,7,Другой Д.Д.\n");
  ASSERT_EQ(Run({"init", registerFile, "--from", classListFile, "--force"}).status, kExitDone);
  // The file is cut down to its header, not left with the old ids.
  EXPECT_EQ(ReadBytes(dir / "Spisok.ids.csv"), "group,number,id\n");
}

TEST_F(AcceptedClassList, AListWithoutIdsWritesNoIdsFile) {
  ASSERT_EQ(Init(kHeader + "1,1,A\n").status, kExitDone);
  EXPECT_EQ(DirectoryEntries(), (std::vector<std::string>{"Spisok.dat", "class.csv"}));
}

TEST_F(AcceptedClassList, AMissingListIsNamedWithTheCause) {
  // Init would put class.csv into the folder first, so the command is run directly here.
  const ToolRun run = Run({"init", registerFile, "--from", classListFile});
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_EQ(run.err, "ortan-register: " + classListFile + ": File not found\n");
  EXPECT_TRUE(DirectoryEntries().empty());
}

}  // namespace
}  // namespace ortan
