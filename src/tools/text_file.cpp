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

std::string ReadWholeFile(const std::filesystem::path& file) {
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

}  // namespace ortan
