// record_holder FILE R: opens the register FILE as another lab PC would, holds record R
// exclusively, says "locked" on its standard output and keeps the lock until its standard input
// ends.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

#include "register/register_file.h"

int main() {
  int count = 0;
  wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (args == nullptr || count != 3) return 2;
  ortan::RegisterFile file{std::filesystem::path(args[1])};
  file.LockRecord(std::stoi(args[2]), ortan::LockKind::Exclusive);
  DWORD done = 0;
  ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), "locked\n", 7, &done, nullptr);
  char received = 0;
  while (::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), &received, 1, &done, nullptr) && done == 1) {
  }
  return 0;
}
