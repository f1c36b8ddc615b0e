/*
 * Fetches both names as UTF-16 and converts them through one helper, which turns an empty
 * conversion into "?".
 */
#include <windows.h>

#include "platform/utf16.h"
#include "platform/workstation.h"

namespace ortan {

namespace {

std::string Utf8(const wchar_t* text, DWORD length) {
  std::string utf8 = WideToUtf8(std::wstring_view(text, length));
  return utf8.empty() ? "?" : utf8;
}

}  // namespace

std::string ComputerName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
  // Goes in as the buffer size with the terminating zero and comes back as the length without it.
  DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
  if (!::GetComputerNameW(name, &length) || length == 0) return "?";
  return Utf8(name, length);
}

std::string UserName() {
  wchar_t name[257];
  DWORD length = 257;  // with the terminating zero on success
  // Here the zero is counted, so 1 means an empty name and one is taken off below.
  if (!::GetUserNameW(name, &length) || length <= 1) return "?";
  return Utf8(name, length - 1);
}

}  // namespace ortan
