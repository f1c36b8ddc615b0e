/*
 * Reads a regular file piece by piece into one string.
 */
#include "platform/whole_file.h"

#include "platform/file_access.h"

namespace ortan {

std::string ReadWholeFile(const std::filesystem::path& file) {
  OpenFile input = OpenFile::OpenRegular(file, FileAccess::Read);
  std::string text;
  char buffer[8192];
  for (;;) {
    // The text's size is the next offset: 10000 bytes arrive as 8192 and 1808, and the short piece
    // ends the loop.
    const std::size_t got = input.ReadAt(text.size(), buffer, sizeof buffer);
    text.append(buffer, got);
    if (got < sizeof buffer) break;
  }
  input.Close();
  return text;
}

}  // namespace ortan
