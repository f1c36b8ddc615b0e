#include <windows.h>

#include "platform/workstation.h"

namespace ortan {

namespace {

std::string Utf8(const wchar_t* text, int length) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return "?";
  std::string utf8(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace

std::string ComputerName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
  DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
  if (!::GetComputerNameW(name, &length) || length == 0) return "?";
  return Utf8(name, static_cast<int>(length));
}

std::string UserName() {
  wchar_t name[257];
  DWORD length = 257;  // with the terminating zero on success
  if (!::GetUserNameW(name, &length) || length <= 1) return "?";
  return Utf8(name, static_cast<int>(length - 1));
}

}  // namespace ortan
