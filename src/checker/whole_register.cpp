/*
 * Tells a whole register from other files by its length alone, reading none of its contents.
 */
#include "checker/whole_register.h"

#include <string>

#include "platform/file_access.h"

namespace ortan {

NotAWholeRegister::NotAWholeRegister(std::uint64_t length)
    : std::runtime_error("a register of " + std::to_string(length) + " bytes, not " +
                         std::to_string(kRegisterLength)),
      length_(length) {}

void CheckWholeRegister(const std::filesystem::path& file) {
  OpenFile opened = OpenFile::OpenRegular(file, FileAccess::Read);
  const std::uint64_t length = opened.Size();
  opened.Close();
  // A longer file is refused like a shorter one: 480·111 is 53280, so 53279 and 53281 both throw.
  if (length != kRegisterLength) throw NotAWholeRegister(length);
}

}  // namespace ortan
