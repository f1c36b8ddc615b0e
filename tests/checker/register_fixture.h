#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "register/key_table.h"
#include "register/student_rec.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"

namespace ortan::testing {

// A fresh directory holding a complete register whose places all have empty names and zero
// progress, scrambled with the default key table.
class RegisterFixture : public ::testing::Test {
 protected:
  void SetUp() override { CreateRegister(path_, keys_); }

  std::vector<char> FileBytes() const { return testing::FileBytes(path_); }

  // Rewrites one record whole, with a name (Windows-1251) and one topic's progress, through a
  // plain stream rather than the code under test.
  void PutRecord(int group, int number, const std::string& cp1251Name, int topic, Progress p) {
    const int r = RecordIndex(group, number);
    TStudentRec rec{};
    EncodeName(rec, keys_[r], cp1251Name);
    for (int t = 1; t <= kProgressWords; ++t) EncodeProgress(rec, keys_[r], t, {});
    EncodeProgress(rec, keys_[r], topic, p);
    std::fstream io(path_, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(static_cast<std::streamoff>(r) * static_cast<std::streamoff>(kRecordSize));
    io.write(reinterpret_cast<const char*>(&rec), static_cast<std::streamsize>(kRecordSize));
  }

  Progress GetProgress(int group, int number, int topic) const {
    return ReadProgress(path_, keys_, group, number, topic);
  }

  const std::uint32_t keySeed_ = KeyGenerator::kDefaultStartState;
  const KeyTable keys_ = BuildKeyTable(keySeed_);
  const ScratchDir scratch_;
  const std::filesystem::path& dir_ = scratch_.path();
  const std::filesystem::path path_ = dir_ / "Spisok.dat";
};

}  // namespace ortan::testing
