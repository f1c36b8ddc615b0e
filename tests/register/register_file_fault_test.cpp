// A write-back that the system refuses at any step: the check ends with the step's IoError, and
// the file holds every record whole.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/fault_injection.h"
#include "register/register_file.h"
#include "register/register_file_fixture.h"

namespace ortan {
namespace {

// One refused step of a write-back: the operation that fails, the system error it fails with, the
// message expected from it and the state the file is left in.
struct WriteBackFault {
  FileOperation operation;
  const int& error;
  std::string message;
  bool recordWritten;  // whether the record was handed over before the failing step
};

TEST_F(RegisterFileTest, AFailedWriteBackStepIsReportedAndLeavesEveryRecordWhole) {
  const std::string device = "I/O error " + std::to_string(kDeviceError);
  const WriteBackFault faults[] = {
      {FileOperation::Lock, kDeviceError, device, false},
      {FileOperation::Write, kDiskFullError, "Disk full", false},
      {FileOperation::Write, kAccessDeniedError, "File access denied", false},
      {FileOperation::Flush, kDeviceError, device, true},
      {FileOperation::Flush, kDiskFullError, "Disk full", true},
      {FileOperation::Close, kDeviceError, device, true},
  };
  TStudentRec rec;
  std::memset(&rec, 0xEE, sizeof rec);
  const std::string before = PatternBytes(kRegisterSize);
  // The whole file as it looks with record 17 replaced: bytes 1887 to 1997 (17 * 111 onwards) are
  // 0xEE and the rest keeps the pattern.
  std::string written = before;
  written.replace(17 * 111, 111, std::string(111, '\xEE'));
  for (const WriteBackFault& f : faults) {
    // Rewritten for each case, because the flush and close cases leave record 17 changed.
    WriteRegister(kRegisterSize);
    const InjectedFault fault(f.operation, f.error);
    // The register is opened and destroyed inside the lambda, so a failure at any step has to come
    // out as this message, and the file is closed before ReadBytes looks at it.
    EXPECT_EQ(IoErrorMessage([&] {
                RegisterFile registerFile(file);
                registerFile.LockRecord(17, LockKind::Exclusive);
                registerFile.WriteStudentRec(17, rec);
              }),
              f.message);
    EXPECT_TRUE(fault.happened());
    // A refused lock or write leaves the old bytes. When the flush or the close fails, the record
    // has already been handed over and the new bytes are there.
    EXPECT_EQ(ReadBytes(file), f.recordWritten ? written : before) << f.message;
  }
}

TEST_F(RegisterFileTest, ARecordHeldForAMomentIsWaitedFor) {
  WriteRegister(kRegisterSize);
  const InjectedFault fault(FileOperation::Lock, kLockHeldError);
  RegisterFile registerFile(file);
  // The first try finds the record held; LockRecord must try again and succeed instead of
  // reporting it busy.
  EXPECT_EQ(IoErrorMessage([&] { registerFile.LockRecord(17, LockKind::Exclusive); }), "");
  EXPECT_TRUE(fault.happened());
}

}  // namespace
}  // namespace ortan
