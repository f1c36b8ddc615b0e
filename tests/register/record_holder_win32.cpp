// record_holder FILE R: opens the register FILE as another lab PC would, holds record R
// exclusively, says "locked" on its standard output and keeps the lock until its standard input
// ends.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "register/register_file.h"

int main() {
  int count = 0;
  wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (args == nullptr || count != 3) return 2;
  ortan::RegisterFile file{std::filesystem::path(args[1])};
  file.LockRecord(std::stoi(args[2]), ortan::LockKind::Exclusive);
  std::fputs("locked\n", stdout);
  std::fflush(stdout);
  char byte = 0;
  while (std::fread(&byte, 1, 1, stdin) == 1) {
  }
  return 0;
}
