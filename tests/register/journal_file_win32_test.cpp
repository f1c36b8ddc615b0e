/*
 * Starts four journal_appender.exe processes on one journal, each given its writer number and 40
 * lines to append, and waits for them to exit. ExpectWholeLines from the fixture then reads the
 * journal back and checks every line.
 */
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "register/journal_fixture.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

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
  // Every writer is started before the first is waited for, so that their appends can overlap.
  for (int w = 0; w < kWriters; ++w) {
    std::wstring commandLine = L"\"" + AppenderPath().wstring() + L"\" \"" + journal.wstring() +
                               L"\" " + std::to_wstring(w) + L" " + std::to_wstring(kLines);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line it is given, hence the mutable buffer from
    // data().
    ASSERT_TRUE(::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &process));
    writers.push_back(process);
  }
  for (const PROCESS_INFORMATION& process : writers) {
    ::WaitForSingleObject(process.hProcess, INFINITE);
    // Preset to a failure, so that an exit code that could not be fetched fails the check below.
    DWORD exitCode = 1;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
  }
  testing::ExpectWholeLines(journal, kWriters, kLines);
}

}  // namespace
}  // namespace ortan
