/*
 * Reads and replaces small private files, keeping a missing file apart from one that cannot be
 * read.
 */
#include "access/secret_file.h"

#include "platform/whole_file.h"

#include <system_error>

#include "platform/file_access.h"
#include "platform/temporary_file.h"

namespace ortan {

std::optional<std::string> ReadSecretFile(const std::filesystem::path& file) {
  std::error_code error;
  // With the error code, status does not throw. Only not_found means "no file"; any other state
  // goes on to ReadWholeFile.
  if (std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found) {
    return std::nullopt;
  }
  return ReadWholeFile(file);
}

void WriteSecretFile(const std::filesystem::path& file, std::string_view text) {
  TemporaryFile temporary(file, ReplacementAccess::OwnerOnly);
  temporary.file().WriteAt(0, text.data(), text.size());
  // Comes last, once the whole text is in the temporary file.
  temporary.ReplaceTarget();
}

}  // namespace ortan
