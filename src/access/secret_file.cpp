#include "access/secret_file.h"

#include <system_error>

#include "platform/file_access.h"
#include "platform/temporary_file.h"

namespace ortan {

std::optional<std::string> ReadSecretFile(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found) {
    return std::nullopt;
  }
  OpenFile input = OpenFile::OpenRegular(file, FileAccess::Read);
  std::string text;
  char buffer[8192];
  for (;;) {
    const std::size_t got = input.ReadAt(text.size(), buffer, sizeof buffer);
    text.append(buffer, got);
    if (got < sizeof buffer) break;
  }
  input.Close();
  return text;
}

void WriteSecretFile(const std::filesystem::path& file, std::string_view text) {
  TemporaryFile temporary(file, ReplacementAccess::OwnerOnly);
  temporary.file().WriteAt(0, text.data(), text.size());
  temporary.ReplaceTarget();
}

}  // namespace ortan
