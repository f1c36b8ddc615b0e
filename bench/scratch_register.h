#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "instructor/new_register.h"
#include "register/key_table.h"

namespace ortan {

// A complete register without names, scrambled with `keys`, in a folder of its own that is
// removed afterwards.
class ScratchRegister {
 public:
  explicit ScratchRegister(const KeyTable& keys) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ortan-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    WriteNewRegister(file(), NewRegisterRecords({}, keys), Language::English);
  }
  ~ScratchRegister() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  ScratchRegister(const ScratchRegister&) = delete;
  ScratchRegister& operator=(const ScratchRegister&) = delete;

  std::filesystem::path file() const { return dir_ / "Spisok.dat"; }
  std::filesystem::path missing() const { return dir_ / "Missing.dat"; }

 private:
  std::filesystem::path dir_;
};

}  // namespace ortan
