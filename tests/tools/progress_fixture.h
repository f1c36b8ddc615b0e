#pragma once

#include <string>

#include <gtest/gtest.h>

#include "register/register_file.h"
#include "tools/tool_fixture.h"

namespace ortan {

// A register with known progress:
//   group 1: 1 "Абрамов <А.> & Ко" topic 1 all six correct after 2 checks, topic 2 none
//            correct after 5 checks; 2 "Петров, П.П. "мл."" topic 30 answers 1 and 3 after 13
//            checks; 3 "Сидоров С.С." nothing yet
//   group 2: 7 without a name: topic 4 one check whose mask has only bits 6 and 7 (no answer),
//            topic 9 answers 1 and 2 marked correct by hand without a check
//   group 3: 9 "Яковлева Я.Я." nothing yet
// Groups 4..12 have no place with a name or a check.
class ProgressTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    ASSERT_EQ(Init("group,number,name\n"
                   "1,1,Абрамов <А.> & Ко\n"
                   "1,2,\"Петров, П.П. \"\"мл.\"\"\"\n"
                   "1,3,Сидоров С.С.\n"
                   "3,9,Яковлева Я.Я.\n")
                  .status,
              kExitDone);
    Set(1, 1, 1, {0x3F, 2});
    Set(1, 1, 2, {0x00, 5});
    Set(1, 2, 30, {0x05, 13});
    Set(2, 7, 4, {0xC0, 1});
    Set(2, 7, 9, {0x03, 0});
  }

  // Writes one progress word as a checker would leave it, bits 6 and 7 included.
  void Set(int group, int number, int topic, Progress progress) {
    const int r = RecordIndex(group, number);
    const KeyString& key = keys_[static_cast<std::size_t>(r)];
    RegisterFile file(registerFile);
    TStudentRec rec = file.ReadStudentRec(r);
    EncodeProgress(rec, key, topic, progress);
    file.WriteStudentRec(r, rec);
  }

 private:
  const KeyTable keys_ = BuildKeyTable(0);
};

}  // namespace ortan
