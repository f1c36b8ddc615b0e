/*
 * Writes whole files by replacement: the bytes go to a temporary file, which then takes the
 * target's name. The public functions differ in the access given to the new file and in how
 * failures are reported.
 */
#include "instructor/text_file.h"

#include "instructor/tool_failure.h"
#include "platform/file_access.h"
#include "platform/temporary_file.h"

namespace ortan {

namespace {

void Replace(const std::filesystem::path& file, std::string_view bytes, ReplacementAccess access) {
  TemporaryFile temporary(file, access);
  temporary.file().WriteAt(0, bytes.data(), bytes.size());
  // Must come last: until here the target keeps its old contents, so a failed write does not harm
  // it.
  temporary.ReplaceTarget();
}

}  // namespace

void ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes) {
  Replace(file, bytes, ReplacementAccess::Target);
}

void WriteTextFile(const std::filesystem::path& file, std::string_view text, Language language) {
  OnFile(file, language, [&] { ReplaceFileContents(file, text); });
}

void WriteSecretTextFile(const std::filesystem::path& file, std::string_view text,
                         Language language) {
  // OwnerOnly keeps a looser mode on the old file from carrying over to the secrets.
  OnFile(file, language, [&] { Replace(file, text, ReplacementAccess::OwnerOnly); });
}

}  // namespace ortan
