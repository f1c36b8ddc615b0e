/*
 * Exercises InjectedFault, which makes a chosen kind of file operation fail with a chosen error,
 * on real files opened through OpenFile. A test creates the fault, runs operations on a path in
 * its scratch directory and looks at what came of them: the error's message, the fault's own
 * record of having struck, or the bytes on disk. The lifetime of the fault object matters, since
 * operations after its end reach the real calls again.
 */
#include "platform/fault_injection.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/file_access.h"
#include "platform/io_error.h"
#include "support/io_error_message.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

using namespace std::string_literals;

class FaultInjection : public testing::Test {
 protected:
  void WriteOne(OpenFile& file, std::uint64_t offset) { file.WriteAt(offset, "x", 1); }

  ScratchDir dir;
  // Initialised from `dir`, so it has to stay declared after it.
  const std::filesystem::path path = dir / "file";
};

TEST_F(FaultInjection, FailsOnlyTheNthCallAndGivesTheErrorsMessage) {
  struct Case {
    const int& error;
    std::string message;
  };
  const Case cases[] = {
      {kDiskFullError, "Disk full"},
      {kAccessDeniedError, "File access denied"},
      {kDeviceError, "I/O error " + std::to_string(kDeviceError)},
  };
  for (const Case& c : cases) {
    // Each round starts without the file, so the bytes read at its end come from this round's
    // writes alone.
    std::filesystem::remove(path);
    OpenFile file = OpenFile::OpenOrCreate(path);
    // The 2 lets the first write through, fails the second and leaves the third alone.
    const InjectedFault fault(FileOperation::Write, c.error, 2);
    EXPECT_EQ(IoErrorMessage([&] { WriteOne(file, 0); }), "");
    EXPECT_FALSE(fault.happened());
    EXPECT_EQ(IoErrorMessage([&] { WriteOne(file, 1); }), c.message);
    EXPECT_TRUE(fault.happened());
    EXPECT_EQ(IoErrorMessage([&] { WriteOne(file, 2); }), "");
    file.Close();
    // The writes at 0 and 2 succeeded, so the file has three bytes with a zero at offset 1. The s
    // suffix keeps that zero in the expected string; a plain literal would be read as ending
    // there.
    EXPECT_EQ(ReadBytes(path), "x\0x"s) << "the failed write wrote nothing";
  }
}

TEST_F(FaultInjection, EachOperationFailsWhereTheFileAccessMakesIt) {
  struct Case {
    FileOperation operation;
    const char* step;
  };
  const Case cases[] = {{FileOperation::Write, "write"},
                        {FileOperation::Flush, "flush"},
                        {FileOperation::Close, "close"},
                        {FileOperation::Lock, "lock"}};
  for (const Case& c : cases) {
    OpenFile file = OpenFile::OpenOrCreate(path);
    const InjectedFault fault(c.operation, kDeviceError);
    // One sequence serves every case: the steps before the failing one must succeed, and the error
    // of the failing one ends it.
    const std::string message = IoErrorMessage([&] {
      WriteOne(file, 0);
      file.Flush();
      file.TryLock(0, 1, LockKind::Exclusive);
      file.Close();
    });
    EXPECT_EQ(message, "I/O error " + std::to_string(kDeviceError)) << c.step;
    EXPECT_TRUE(fault.happened()) << c.step;
  }
}

TEST_F(FaultInjection, ALockHeldElsewhereIsNotAnError) {
  OpenFile file = OpenFile::OpenOrCreate(path);
  const InjectedFault fault(FileOperation::Lock, kLockHeldError);
  // The fault strikes the first TryLock, which answers false instead of throwing; the second gets
  // the real lock.
  EXPECT_FALSE(file.TryLock(0, 1, LockKind::Exclusive));
  EXPECT_TRUE(file.TryLock(0, 1, LockKind::Exclusive));
}

TEST_F(FaultInjection, AFailedCloseClosesAllTheSame) {
  WriteBytes(path, "old");
  {
    OpenFile file = OpenFile::OpenExisting(path, FileAccess::ReadWrite);
    const InjectedFault fault(FileOperation::Close, kDeviceError);
    EXPECT_NE(IoErrorMessage([&] { file.Close(); }), "");
  }
  // An open handle would keep Windows from removing the file.
  std::filesystem::remove(path);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(FaultInjection, TheRealCallsComeBackWhenTheFaultEnds) {
  { const InjectedFault fault(FileOperation::Write, kDeviceError); }
  // The fault above ended with its block before it had struck.
  OpenFile file = OpenFile::OpenOrCreate(path);
  EXPECT_EQ(IoErrorMessage([&] { WriteOne(file, 0); }), "");
  file.Close();
  EXPECT_EQ(ReadBytes(path), "x");
}

}  // namespace
}  // namespace ortan
