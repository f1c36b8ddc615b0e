// Register failures that POSIX machinery brings about: another user, a full device.
#include <unistd.h>

#include <gtest/gtest.h>

#include "register/child_process.h"
#include "register/register_file.h"
#include "register/register_file_fixture.h"
#include "support/under_ci.h"

namespace ortan {
namespace {

TEST_F(RegisterFileTest, AFileThatCannotBeWrittenIsDeniedAtTheOpen) {
  WriteRegister(kRegisterSize);
  const std::string message =
      RunWithoutWriteAccess(file, [&] { return IoErrorMessage([&] { RegisterFile{file}; }); });
  EXPECT_EQ(message, "File access denied");
}

TEST_F(RegisterFileTest, AWriteToAFullDeviceIsDiskFull) {
  // /dev/full reads as zeros and refuses every write with "no space left on device".
  if (::access("/dev/full", R_OK | W_OK) != 0) {
    ORTAN_CANNOT_RUN("needs /dev/full");
  }
  std::filesystem::create_symlink("/dev/full", file);
  RegisterFile registerFile(file);
  const TStudentRec rec = registerFile.ReadStudentRec(7);
  EXPECT_EQ(IoErrorMessage([&] { registerFile.WriteStudentRec(7, rec); }), "Disk full");
}

}  // namespace
}  // namespace ortan
