#include "register/register_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "register/child_process.h"
#include "register/io_error.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

// A register of `size` bytes in which every byte tells its own offset apart from its
// neighbours, so that a read of the wrong offset shows.
std::string PatternBytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) % 251);
  return bytes;
}

std::string RecordBytes(const TStudentRec& rec) {
  return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// The message of the IoError that `work` throws, or "" when it throws none.
template <class Work>
std::string IoErrorMessage(Work&& work) {
  try {
    work();
  } catch (const IoError& error) {
    return error.what();
  }
  return "";
}

class RegisterFileTest : public testing::Test {
 protected:
  void WriteRegister(std::size_t size) { WriteBytes(file, PatternBytes(size)); }

  ScratchDir dir;
  const std::filesystem::path file = dir / "Spisok.dat";
};

TEST_F(RegisterFileTest, ReadsEachRecordFromItsOwnOffset) {
  WriteRegister(kRegisterSize);
  const std::string bytes = PatternBytes(kRegisterSize);
  RegisterFile registerFile(file);
  for (const int r : {0, 1, 240, 479}) {
    EXPECT_EQ(RecordBytes(registerFile.ReadStudentRec(r)), bytes.substr(111 * r, 111))
        << "record " << r;
  }
}

TEST_F(RegisterFileTest, WritesOnlyTheRecordItIsGiven) {
  WriteRegister(kRegisterSize);
  TStudentRec rec;
  std::memset(&rec, 0xEE, sizeof rec);
  RegisterFile(file).WriteStudentRec(479, rec);

  std::string expected = PatternBytes(kRegisterSize);
  expected.replace(53169, 111, std::string(111, '\xEE'));
  EXPECT_EQ(ReadBytes(file), expected);
}

TEST_F(RegisterFileTest, ReadModifyWriteOfATopicChangesOnlyItsTwoBytes) {
  WriteRegister(kRegisterSize);
  const KeyTable keys = BuildKeyTable(0);
  const int r = RecordIndex(5, 17);
  const KeyString& key = keys[static_cast<std::size_t>(r)];
  RegisterFile registerFile(file);
  TStudentRec rec = registerFile.ReadStudentRec(r);
  Progress progress = DecodeProgress(rec, key, 5);
  progress.mask ^= 0x01;
  ++progress.count;
  EncodeProgress(rec, key, 5, progress);
  registerFile.WriteStudentRec(r, rec);

  const std::string before = PatternBytes(kRegisterSize);
  const std::string after = ReadBytes(file);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    const bool topicFive = i == 111u * r + 39 || i == 111u * r + 40;
    EXPECT_EQ(before[i] != after[i], topicFive) << "file offset " << i;
  }
  EXPECT_EQ(DecodeProgress(RegisterFile(file).ReadStudentRec(r), key, 5), progress);
}

TEST_F(RegisterFileTest, AMissingFileIsNotFoundAndNotCreated) {
  EXPECT_EQ(IoErrorMessage([&] { RegisterFile{file}; }), "File not found");
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(RegisterFileTest, AFileThatCannotBeWrittenIsDeniedAtTheOpen) {
  WriteRegister(kRegisterSize);
  const std::string message =
      RunWithoutWriteAccess(file, [&] { return IoErrorMessage([&] { RegisterFile{file}; }); });
  EXPECT_EQ(message, "File access denied");
}

TEST_F(RegisterFileTest, AShortFileServesEveryPlaceButTheLast) {
  WriteRegister(53169);
  RegisterFile registerFile(file);
  EXPECT_EQ(IoErrorMessage([&] { registerFile.ReadStudentRec(478); }), "");
  EXPECT_EQ(IoErrorMessage([&] { registerFile.ReadStudentRec(479); }), "Read beyond end of file");
}

TEST_F(RegisterFileTest, APartRecordAtTheEndIsBeyondEndOfFile) {
  WriteRegister(53169 + 50);
  EXPECT_EQ(IoErrorMessage([&] { RegisterFile(file).ReadStudentRec(479); }),
            "Read beyond end of file");
}

TEST_F(RegisterFileTest, AWriteToAFullDeviceIsDiskFull) {
  // /dev/full reads as zeros and refuses every write with "no space left on device".
  if (::access("/dev/full", R_OK | W_OK) != 0) GTEST_SKIP() << "/dev/full is not available here";
  std::filesystem::create_symlink("/dev/full", file);
  RegisterFile registerFile(file);
  const TStudentRec rec = registerFile.ReadStudentRec(7);
  EXPECT_EQ(IoErrorMessage([&] { registerFile.WriteStudentRec(7, rec); }), "Disk full");
}

}  // namespace
}  // namespace ortan
