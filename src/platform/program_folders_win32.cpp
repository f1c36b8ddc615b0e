/*
 * Asks Windows for the two folders, sizing the buffers to fit, and returns an empty path on
 * failure.
 */
#include <windows.h>

#include <string>

#include "platform/program_folders.h"

namespace ortan {

std::filesystem::path ProgramFolder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    // A truncated path returns the full buffer size, so only a smaller length is complete;
    // otherwise 260 characters grow to 520, then 1040.
    if (length < name.size()) {
      name.resize(length);
      return std::filesystem::path(name).parent_path();
    }
    name.resize(name.size() * 2);  // cut off: a longer path
  }
}

std::filesystem::path UserConfigFolder() {
  const DWORD size = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
  if (size == 0) return {};
  std::wstring folder(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(L"APPDATA", folder.data(), size);
  // The size counted the terminating zero, this length does not; a length of at least the size
  // means the variable grew between the calls.
  if (length == 0 || length >= size) return {};
  folder.resize(length);
  return folder;
}

}  // namespace ortan
