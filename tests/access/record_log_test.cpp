/*
 * Writes logs through RecordLogDraft, appends through the RecordLog that Install returns, and
 * reads them back with ReadRecordLog, which hands each record to a callback and returns a fault
 * message or nothing. The fixture gives each test its own scratch folder, and the damage cases
 * change the file's bytes between writing and reading. The last tests cover the fields inside a
 * record: escaped text, splitting at spaces, and integers with a single accepted spelling.
 */
#include "access/record_log.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "access/record_fields.h"
#include "platform/utf8_path.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

constexpr RecordLogKind kKind{"ortan test records 1", "test records"};

// Both members can be filled at once: records taken before the first fault stay, so a test can
// check what was read as well as why reading stopped.
struct Reading {
  std::vector<std::string> records;
  std::optional<std::string> fault;
};

// Every record is taken but "refused".
Reading Read(const std::filesystem::path& file) {
  Reading reading;
  reading.fault = ReadRecordLog(file, kKind, [&](std::string_view record) {
    // Returning false ends the read with a fault, so a record after "refused" is not reached.
    if (record == "refused") return false;
    reading.records.emplace_back(record);
    return true;
  });
  return reading;
}

class RecordLogTest : public ::testing::Test {
 protected:
  RecordLog Fresh(const std::vector<std::string>& records) {
    return RecordLogDraft(file_, kKind, records).Install();
  }

  const ScratchDir dir_;
  // Must stay below dir_: members are initialised in declaration order, and this path is built
  // from that folder.
  const std::filesystem::path file_ = dir_ / "test.log";
};

TEST_F(RecordLogTest, RecordsAppendedAfterARewriteAreReadBackInOrder) {
  EXPECT_EQ(Read(file_).records, std::vector<std::string>{}) << "no file: nothing, no fault";
  EXPECT_FALSE(Read(file_).fault);
  {
    RecordLog log = Fresh({"a 1", "b 2"});
    log.Append("c with spaces");
    // An empty record is still a record: it counts towards the 4 and is read back as "".
    log.Append("");
    log.Flush();
    EXPECT_EQ(log.Records(), 4u);
  }
  const Reading reading = Read(file_);
  EXPECT_EQ(reading.records, (std::vector<std::string>{"a 1", "b 2", "c with spaces", ""}));
  EXPECT_FALSE(reading.fault) << *reading.fault;

  // A rewrite leaves only its own records, and later appends follow them.
  RecordLogDraft draft(file_, kKind, {"d"});
  draft.Append("e");
  RecordLog log = std::move(draft).Install();
  log.Append("f");
  EXPECT_EQ(log.Records(), 3u);
  EXPECT_EQ(Read(file_).records, (std::vector<std::string>{"d", "e", "f"}));
}

TEST_F(RecordLogTest, ADraftNotInstalledLeavesTheLogAsItWas) {
  Fresh({"kept"});
  { RecordLogDraft abandoned(file_, kKind, {"new"}); }
  EXPECT_EQ(Read(file_).records, std::vector<std::string>{"kept"});
  // The one entry is test.log itself; a leftover of the draft would make it 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1)
      << "its temporary file is gone";
}

// What a crash, a power cut or a stray edit may leave: read as far as it is sound.
TEST_F(RecordLogTest, ADamagedFileIsReadUpToItsFirstUnsoundLine) {
  const struct {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    std::vector<std::string> read;
    const char* fault;  // a piece of the message
  } cases[] = {
      {"the last line torn",
       [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 3); },
       {"one", "two"},
       "line 4 is torn (the file ends within it): the 2 records before it read"},
      {"only the last line end missing",
       [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 1); },
       {"one", "two"},
       "line 4 is torn"},
      {"zeros after the end",
       [](const std::string& bytes) { return bytes + std::string(8, '\0'); },
       {"one", "two", "three"},
       "line 5 is torn"},
      {"a byte of a record changed",
       [](std::string bytes) {
         // The checksum on the line is left as it was, so the changed text no longer agrees with
         // it.
         bytes[bytes.find("two")] = 'T';
         return bytes;
       },
       {"one"},
       "line 3 does not match its checksum: the one record before it read"},
      {"a line without a checksum",
       [](std::string bytes) { return bytes.insert(bytes.find('\n') + 1, "one\n"); },
       {},
       "line 2 does not match its checksum: none of its test records read"},
      {"a record refused by its reader",
       [](const std::string&) {
         // These bytes come from a log written whole in another folder, so its checksums match and
         // only the callback's refusal can stop the read.
         std::string bytes;
         {
           const ScratchDir other;
           RecordLogDraft(other / "log", kKind, {"one", "refused", "three"}).Install();
           bytes = ReadBytes(other / "log");
         }
         return bytes;
       },
       {"one"},
       "line 3 is not a record of test records: the one record before it read"},
      {"another first line",
       [](std::string bytes) { return "x" + bytes; },
       {},
       "is not a file of test records: none of its test records read"},
      {"empty", [](const std::string&) { return std::string(); }, {}, "is not a file of"},
      {"cut within the first line",
       [](const std::string& bytes) { return bytes.substr(0, 5); },
       {},
       "is not a file of"},
  };
  for (const auto& c : cases) {
    Fresh({"one", "two", "three"});
    WriteBytes(file_, c.damage(ReadBytes(file_)));  // the file keeps its owner-only mode
    const Reading reading = Read(file_);
    EXPECT_EQ(reading.records, c.read) << c.name;
    ASSERT_TRUE(reading.fault) << c.name;
    EXPECT_NE(reading.fault->find(c.fault), std::string::npos) << c.name << ": " << *reading.fault;
    EXPECT_NE(reading.fault->find(PathToUtf8(file_)), std::string::npos) << c.name;
  }
}

TEST(RecordFields, TextFieldsHoldNoSpaceOrLineEndAndComeBackWhole) {
  const std::string texts[] = {"", "Иванов И. И.", "a b\nc\r\t%", std::string("\0\x7f", 2),
                               "2001:db8::/64"};
  for (const std::string& text : texts) {
    const std::string field = EscapedField(text);
    // The length 5 is spelled out so that the NUL is searched for as well; a plain literal would
    // end before it.
    EXPECT_EQ(field.find_first_of(std::string(" \n\r\t\0", 5)), std::string::npos) << field;
    EXPECT_EQ(UnescapedField(field), text) << field;
  }
  // A cut or non-hex escape, a needless one and a raw tab are all refused rather than passed
  // through.
  for (const char* field : {"%", "%4", "%zz", "%41" /* 'A' needs no escape */, "a\tb"}) {
    EXPECT_FALSE(UnescapedField(field)) << field;
  }
  // Two spaces in a row enclose an empty field and a trailing space is followed by one, so this
  // text has four fields.
  EXPECT_EQ(RecordFields("a  b "), (std::vector<std::string_view>{"a", "", "b", ""}));
}

TEST(RecordFields, IntegersAreWrittenOneWayOnly) {
  const struct {
    const char* field;
    std::optional<std::int64_t> value;
  } cases[] = {{"0", 0},
               {"42", 42},
               {"100", 100},
               {"101", std::nullopt},
               {"007", std::nullopt},
               {"-1", std::nullopt},
               {"+1", std::nullopt},
               {"", std::nullopt},
               {"1 ", std::nullopt},
               {"99999999999999999999", std::nullopt}};
  // Both bounds are inclusive: 0 and 100 are read, 101 is not. The last case is too large for
  // std::int64_t and must give nothing, not a wrapped value.
  for (const auto& c : cases) EXPECT_EQ(IntegerField(c.field, 0, 100), c.value) << c.field;
}

}  // namespace
}  // namespace ortan
