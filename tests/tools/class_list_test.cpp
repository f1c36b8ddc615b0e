/*
 * Feeds class lists to the init command and checks both outcomes. A faulty list must give one
 * error line with the file, the line number and the cause, and must leave no register behind. A
 * good list is read back through the list command, which shows how quoting, spaces and line ends
 * were understood.
 */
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

// GoogleTest finds this overload by the argument's type and uses it to show a parameter by its
// label instead of by its bytes.
void PrintTo(const RefusedList& list, std::ostream* out) {
  *out << list.fault;
}

const std::string kHeader = "group,number,name\n";

class RefusedClassList : public ToolTest, public testing::WithParamInterface<RefusedList> {};

TEST_P(RefusedClassList, IsRefusedWholeNamingTheLineAndNothingIsWritten) {
  const RefusedList& list = GetParam();
  const ToolRun run = Init(list.csv);
  EXPECT_EQ(run.status, kExitFailed);
  const std::string where = classListFile + " line " + std::to_string(list.line) + ": ";
  EXPECT_TRUE(Contains(run.err, where + list.cause)) << run.err;
  // The first newline must also be the last character, so the message cannot spill onto a second
  // line.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  // The list itself is the sole file left, so neither a register nor a partly written one remains.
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
                    "the name is not UTF-8 text that Windows-1251 can store"},
        RefusedList{"name not UTF-8", kHeader + "1,1,\xCF\xE5\xF2\xF0\xEE\xE2\n", 2,
                    "the name is not UTF-8 text that Windows-1251 can store"},
        RefusedList{"empty name", kHeader + "1,1,\"\"\n", 2, "the name is empty"},
        RefusedList{"control character in a name", kHeader + "1,1,\"Tab\tName\"\n", 2,
                    "the name holds a control character"},
        RefusedList{"too few fields", kHeader + "1,1,A\n1,2\n", 3,
                    "expected 3 fields group,number,name, found 2"},
        RefusedList{"too many fields", kHeader + "1,1,A,extra\n", 2,
                    "expected 3 fields group,number,name, found 4"},
        RefusedList{"text after a closing quote", kHeader + "1,1,\"Abc\"def\n", 2,
                    "malformed line"},
        RefusedList{"quote inside an unquoted field", kHeader + "1,1,Ab\"c\n", 2, "malformed line"},
        RefusedList{"quote never closed", kHeader + "1,1,A\n1,2,\"Abc\n", 3,
                    "a quoted field is not closed"},
        RefusedList{"line counted across blank lines", kHeader + "\n1,1,A\n\n1,41,B\n", 5,
                    "number '41'"},
        RefusedList{"line counted with CRLF ends", "group,number,name\r\n1,1,A\r\n1,0,B\r\n", 3,
                    "number '0'"}));

using AcceptedClassList = ToolTest;

// Spaces around unquoted fields are dropped, a doubled quote inside a quoted field becomes one,
// and the last row counts although no line end follows it. The list command sorts by place, so
// number 10 of group 5 comes last in its group despite being first in the file.
TEST_F(AcceptedClassList, ReadsQuotingBlankLinesCrLfAndAByteOrderMark) {
  const ToolRun run = Init(
      "\xEF\xBB\xBFgroup,number,name\r\n"
      "\r\n"
      "5,10,\"Петров, П.П.\"\r\n"
      "  5 , 2 ,  Сидоров С.С.  \r\n"
      "5,3,\"Смит \"\"Джон\"\" Д.\"\r\n"
      "6,1,Последняя П.П.");
  ASSERT_EQ(run.status, kExitDone) << run.err;
  EXPECT_EQ(Run({"list", registerFile}).out,
            "group number  name\n"
            "    5      2  Сидоров С.С.\n"
            "    5      3  Смит \"Джон\" Д.\n"
            "    5     10  Петров, П.П.\n"
            "    6      1  Последняя П.П.\n");
}

// The size is that of a full register, 480 places of 111 bytes each, because places without a name
// still take up a record.
TEST_F(AcceptedClassList, AHeaderAloneMakesARegisterWithoutNames) {
  ASSERT_EQ(Init(kHeader).status, kExitDone);
  EXPECT_EQ(std::filesystem::file_size(registerFile), 53280u);
  EXPECT_EQ(Run({"list", registerFile}).out, "group number  name\n");
}

// The command is run directly, without Init and its list text, so the file named after --from does
// not exist. The directory must still be empty afterwards.
TEST_F(AcceptedClassList, AMissingListIsNamedWithTheCause) {
  const ToolRun run = Run({"init", registerFile, "--from", classListFile});
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_EQ(run.err, "ortan-register: " + classListFile + ": File not found\n");
  EXPECT_TRUE(DirectoryEntries().empty());
}

}  // namespace
}  // namespace ortan
