// What Windows does its own way: locks held by another process, the read-only attribute.
#include <windows.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "register/register_file.h"
#include "register/register_file_fixture.h"
#include "support/read_only_win32.h"

namespace ortan {
namespace {

using namespace std::chrono_literals;

// record_holder.exe, built beside this test program, holding one record of a register in a
// process of its own until Release().
class RecordHolder {
 public:
  // Starts the helper with one pipe as its standard input and another as its output, then blocks
  // until it has replied or ended. The pipes are created inheritable, but this process's ends are
  // taken out of inheritance: a child holding a copy of toChild_ would never see its input end.
  RecordHolder(const std::filesystem::path& file, int r) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE childInput = nullptr;
    HANDLE childOutput = nullptr;
    ::CreatePipe(&childInput, &toChild_, &inherited, 0);
    ::CreatePipe(&fromChild_, &childOutput, &inherited, 0);
    ::SetHandleInformation(toChild_, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(fromChild_, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    startup.hStdOutput = childOutput;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    std::wstring commandLine =
        L"\"" + HelperPath().wstring() + L"\" \"" + file.wstring() + L"\" " + std::to_wstring(r);
    // Handles must be inherited here, or the child could not use the pipe ends named in startup.
    started_ = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                nullptr, &startup, &process_);
    // The error is fetched before the CloseHandle calls below, which could replace it.
    if (!started_) reply_ = "CreateProcessW failed with error " + std::to_string(::GetLastError());
    ::CloseHandle(childInput);
    ::CloseHandle(childOutput);

    char received = 0;
    DWORD got = 0;
    // Reads a byte at a time up to the newline. This process has closed its copies of the child's
    // ends, so if the helper exits without replying, the read fails and the loop ends.
    while (started_ && ::ReadFile(fromChild_, &received, 1, &got, nullptr) && got == 1) {
      reply_ += received;
      if (received == '\n') break;
    }
  }
  ~RecordHolder() {
    Release();
    ::CloseHandle(fromChild_);
  }
  // Not copyable, since two objects would close the same handles.
  RecordHolder(const RecordHolder&) = delete;
  RecordHolder& operator=(const RecordHolder&) = delete;

  // "locked\n" once the child holds the record.
  const std::string& Reply() const { return reply_; }

  // Ends the child's input, so that it closes the register and exits.
  void Release() {
    // Closing the pipe ends the helper's read loop. The wait that follows means its lock is gone
    // when Release returns. Clearing the handle and started_ makes a second call harmless, as when
    // the destructor follows an explicit Release.
    if (toChild_ != nullptr) ::CloseHandle(toChild_);
    toChild_ = nullptr;
    if (started_) {
      ::WaitForSingleObject(process_.hProcess, INFINITE);
      ::CloseHandle(process_.hProcess);
      ::CloseHandle(process_.hThread);
      started_ = false;
    }
  }

 private:
  static std::filesystem::path HelperPath() {
    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    return std::filesystem::path(self).parent_path() / "record_holder.exe";
  }

  HANDLE toChild_ = nullptr;
  HANDLE fromChild_ = nullptr;
  PROCESS_INFORMATION process_{};
  bool started_ = false;
  // Holds the helper's line, or the start error if it could not be started; it stays empty if the
  // helper ended silently.
  std::string reply_;
};

TEST_F(RegisterFileTest, ARecordHeldByAnotherProcessIsBusyAndStaysUnchanged) {
  WriteRegister(kRegisterSize);
  const std::string before = ReadBytes(file);
  RecordHolder otherPc(file, 17);
  // The reply proves that the record is locked before the test goes on, so no sleep is needed; on
  // failure it shows what went wrong.
  ASSERT_EQ(otherPc.Reply(), "locked\n");

  TStudentRec rec;
  std::memset(&rec, 0xEE, sizeof rec);
  for (const LockKind kind : {LockKind::Exclusive, LockKind::Shared}) {
    EXPECT_EQ(IoErrorMessage([&] {
                RegisterFile registerFile(file);
                // Must throw after about 50 ms, so the write on the next line is never reached.
                registerFile.LockRecord(17, kind, 50ms);
                registerFile.WriteStudentRec(17, rec);
              }),
              kRecordBusyMessage);
  }
  EXPECT_EQ(ReadBytes(file), before);

  // The neighbours stay free, and the record is free again once the other process is done.
  RegisterFile neighbour(file);
  EXPECT_EQ(IoErrorMessage([&] { neighbour.LockRecord(18, LockKind::Exclusive, 50ms); }), "");
  neighbour.Close();
  otherPc.Release();
  RegisterFile registerFile(file);
  // A short timeout is enough, because Release has waited for the other process to exit.
  registerFile.LockRecord(17, LockKind::Exclusive, 50ms);
  registerFile.WriteStudentRec(17, rec);
  EXPECT_EQ(ReadBytes(file).substr(17 * 111, 111), std::string(111, '\xEE'));
}

TEST_F(RegisterFileTest, AReadOnlyFileIsDeniedAtTheOpen) {
  WriteRegister(kRegisterSize);
  // Set after the register is written, since the attribute would refuse that write.
  const ReadOnlyAttribute readOnly(file);
  if (!readOnly.Enforced()) GTEST_SKIP() << "the read-only attribute is not enforced here";
  EXPECT_EQ(IoErrorMessage([&] { RegisterFile{file}; }), "File access denied");
}

}  // namespace
}  // namespace ortan
