#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/io_error.h"
#include "register/student_rec.h"
#include "support/io_error_message.h"
#include "support/missing_folder.h"
#include "support/scratch_dir.h"

namespace ortan {

// A register of `size` bytes in which every byte tells its own offset apart from its
// neighbours, so that a read of the wrong offset shows.
inline std::string PatternBytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) % 251);
  return bytes;
}

inline std::string RecordBytes(const TStudentRec& rec) {
  return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
}

class RegisterFileTest : public testing::Test {
 protected:
  void WriteRegister(std::size_t size) { WriteBytes(file, PatternBytes(size)); }

  ScratchDir dir;
  const std::filesystem::path file = dir / "Spisok.dat";
};

}  // namespace ortan
