// journal_appender FILE WRITER LINES: appends LINES test lines of WRITER to the journal FILE, as
// one lab PC would.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

#include "register/journal_fixture.h"

int main() {
  int count = 0;
  wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (args == nullptr || count != 4) return 2;
  try {
    ortan::testing::AppendLines(std::filesystem::path(args[1]), std::stoi(args[2]),
                                std::stoi(args[3]));
  } catch (...) {
    return 1;
  }
  return 0;
}
