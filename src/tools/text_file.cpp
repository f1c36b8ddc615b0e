/*
 * Writes files by replacing them whole; the target keeps its old contents until ReplaceTarget,
 * which is called only after the bytes have been written.
 */
#include "tools/text_file.h"

#include "platform/file_access.h"
#include "platform/temporary_file.h"
#include "tools/tool_error.h"

namespace ortan {

void ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes) {
  TemporaryFile temporary(file);
  temporary.file().WriteAt(0, bytes.data(), bytes.size());
  temporary.ReplaceTarget();
}

void WriteTextFile(const std::filesystem::path& file, std::string_view text) {
  OnFile(file, [&] { ReplaceFileContents(file, text); });
}

}  // namespace ortan
