/*
 * Checks the journal on Windows against other processes and against symbolic links. Windows has no
 * fork, so the first test starts several copies of the helper program journal_appender.exe, waits
 * for each to end and then reads the journal they shared. The second puts a link in the journal's
 * place and expects the append to be refused with the target unchanged; it is skipped where no
 * link can be made.
 */
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "register/journal_file.h"
#include "register/journal_fixture.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

// The helper is looked for in the folder of the running test program, so the two must be built
// into the same place, whatever the current folder is.
std::filesystem::path AppenderPath() {
  wchar_t self[MAX_PATH];
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  return std::filesystem::path(self).parent_path() / "journal_appender.exe";
}

TEST(JournalFile, AppendsFromSeveralProcessesNeitherInterleaveNorTear) {
  const ScratchDir dir;
  const auto journal = dir / "journal.csv";
  constexpr int kWriters = 4;
  constexpr int kLines = 40;
  std::vector<PROCESS_INFORMATION> writers;
  for (int w = 0; w < kWriters; ++w) {
    // The program is named by the first part of this command line, so the quotes are needed for
    // paths with spaces. The helper wants exactly three arguments after its name: journal, writer
    // and number of lines.
    std::wstring commandLine = L"\"" + AppenderPath().wstring() + L"\" \"" + journal.wstring() +
                               L"\" " + std::to_wstring(w) + L" " + std::to_wstring(kLines);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line it is given, hence a string of its own for
    // each process and data(), not a constant.
    ASSERT_TRUE(::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &process));
    writers.push_back(process);
  }
  for (const PROCESS_INFORMATION& process : writers) {
    ::WaitForSingleObject(process.hProcess, INFINITE);
    // Starts as a failure, so an exit code that could not be read does not pass for success.
    DWORD exitCode = 1;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    // The helper returns 1 when an append threw and 2 when its arguments were wrong.
    EXPECT_EQ(exitCode, 0u);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
  }
  testing::ExpectWholeLines(journal, kWriters, kLines);
}

// A symbolic link is a reparse point: the journal opens the point itself and refuses it, whatever
// it leads to.
TEST(JournalFile, AReparsePointInItsPlaceIsRefusedAndWhatItLeadsToLeftAlone) {
  const ScratchDir dir;
  const auto other = dir / "other.txt";
  WriteBytes(other, "kept\n");
  const auto journal = dir / "journal.csv";
  // Wine answers success and makes nothing; Windows without developer mode refuses.
  const DWORD made = ::CreateSymbolicLinkW(journal.c_str(), other.c_str(),
                                           SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)
                         ? ::GetFileAttributesW(journal.c_str())
                         : INVALID_FILE_ATTRIBUTES;
  // Looks at what now stands at the path instead of trusting the call's answer: a missing file and
  // a file that is no reparse point both lead to the skip.
  if (made == INVALID_FILE_ATTRIBUTES || (made & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    GTEST_SKIP() << "symbolic links are not made here";
  }
  try {
    testing::AppendLines(journal, 0, 1);
    ADD_FAILURE() << "appended";
  } catch (const JournalUnavailable& failure) {
    EXPECT_EQ(failure.journal(), journal);
    EXPECT_STREQ(failure.what(), "Is a link, not a file");
  }
  EXPECT_EQ(ReadBytes(other), "kept\n");
}

}  // namespace
}  // namespace ortan
