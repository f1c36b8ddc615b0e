#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "register/student_rec.h"

namespace ortan {

// The length of a whole register: 480 places of 111 bytes.
inline constexpr std::uint64_t kRegisterLength =
    std::uint64_t{kRecordCount} * std::uint64_t{kRecordSize};

// A file in a register's place of another length: it may be damaged, or not a register at all.
class NotAWholeRegister : public std::runtime_error {
 public:
  explicit NotAWholeRegister(std::uint64_t length);
  std::uint64_t length() const { return length_; }

 private:
  std::uint64_t length_;
};

// Refuses a register that is to be written into by hand unless it is a regular file of a whole
// register's length: a correction is never written into what may not be a register. Throws
// IoError when it is no regular file (a folder, a pipe, a device, a link to one) or cannot be
// opened, NotAWholeRegister when its length is another.
void CheckWholeRegister(const std::filesystem::path& file);

}  // namespace ortan
