/*
 * Exercises RegisterFile on a scratch register of 480 records of 111 bytes, filled with a pattern
 * that depends on the offset. Reads and writes are checked against the bytes of the whole file, so
 * a wrong offset or a stray write shows. The remaining tests cover opens that must fail, two opens
 * at once, a non-ASCII folder and files that end too early.
 */
#include "register/register_file.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/io_error.h"
#include "platform/utf8_path.h"
#include "register/register_file_fixture.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

TEST_F(RegisterFileTest, ReadsEachRecordFromItsOwnOffset) {
  WriteRegister(kRegisterSize);
  const std::string bytes = PatternBytes(kRegisterSize);
  RegisterFile registerFile(file);
  // The first two records, one from the middle and the last, which starts at 479 * 111 = 53169.
  for (const int r : {0, 1, 240, 479}) {
    EXPECT_EQ(RecordBytes(registerFile.ReadStudentRec(r)), bytes.substr(111 * r, 111))
        << "record " << r;
  }
}

TEST_F(RegisterFileTest, WritesOnlyTheRecordItIsGiven) {
  WriteRegister(kRegisterSize);
  TStudentRec rec;
  std::memset(&rec, 0xEE, sizeof rec);
  // The temporary is destroyed at the end of this statement, so the file is closed before it is
  // read back.
  RegisterFile(file).WriteStudentRec(479, rec);

  std::string expected = PatternBytes(kRegisterSize);
  expected.replace(53169, 111, std::string(111, '\xEE'));
  EXPECT_EQ(ReadBytes(file), expected);
}

TEST_F(RegisterFileTest, ReadModifyWriteOfATopicChangesOnlyItsTwoBytes) {
  WriteRegister(kRegisterSize);
  const KeyTable keys = BuildKeyTable(0);
  // Group 5, number 17 is record 4 * 40 + 16 = 176, which starts at file offset 19536.
  const int r = RecordIndex(5, 17);
  const KeyString& key = keys[static_cast<std::size_t>(r)];
  RegisterFile registerFile(file);
  TStudentRec rec = registerFile.ReadStudentRec(r);
  Progress progress = DecodeProgress(rec, key, 5);
  // Flipping a mask bit and raising the count changes both values, and as the key bytes stay the
  // same, both stored bytes must change too.
  progress.mask ^= 0x01;
  ++progress.count;
  EncodeProgress(rec, key, 5, progress);
  registerFile.WriteStudentRec(r, rec);

  const std::string before = PatternBytes(kRegisterSize);
  const std::string after = ReadBytes(file);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Topic 5 has its mask at byte 39 of the record and its count at byte 40, here file offsets
    // 19575 and 19576.
    const bool topicFive = i == 111u * r + 39 || i == 111u * r + 40;
    EXPECT_EQ(before[i] != after[i], topicFive) << "file offset " << i;
  }
  EXPECT_EQ(DecodeProgress(RegisterFile(file).ReadStudentRec(r), key, 5), progress);
}

TEST_F(RegisterFileTest, AMissingFileIsNotFoundAndNotCreated) {
  // The braces matter: RegisterFile(file); as a statement would declare a variable named file
  // instead of opening the path.
  EXPECT_EQ(IoErrorMessage([&] { RegisterFile{file}; }), "File not found");
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(RegisterFileTest, AFileInAMissingFolderIsNotFound) {
  EXPECT_EQ(IoErrorMessage([&] { RegisterFile{dir / "nowhere" / "Spisok.dat"}; }),
            kMissingFolderMessage);
}

TEST_F(RegisterFileTest, ADirectoryIsDeniedAtTheOpen) {
  std::filesystem::create_directory(file);
  EXPECT_EQ(IoErrorMessage([&] { RegisterFile{file}; }), "File access denied");
}

// Several lab PCs have the register open at once, each reading and writing its own records.
TEST_F(RegisterFileTest, TwoOpensAtOnceShareTheFile) {
  WriteRegister(kRegisterSize);
  RegisterFile first(file);
  RegisterFile second(file);
  // The two opens lock different records, so neither has to wait for the other.
  first.LockRecord(3, LockKind::Exclusive);
  second.LockRecord(4, LockKind::Exclusive);
  TStudentRec rec;
  std::memset(&rec, 0xAB, sizeof rec);
  second.WriteStudentRec(4, rec);
  // The first open holds no lock on record 4, yet reads what the second has just written. Record
  // 3, at offset 333, keeps its pattern.
  EXPECT_EQ(RecordBytes(first.ReadStudentRec(4)), std::string(111, '\xAB'));
  EXPECT_EQ(RecordBytes(first.ReadStudentRec(3)), PatternBytes(kRegisterSize).substr(333, 111));
}

TEST_F(RegisterFileTest, AFolderWithACyrillicNameServesTheRegister) {
  // Converted from UTF-8 explicitly, because Windows would read a narrow string in its own code
  // page.
  const std::filesystem::path folder = dir / PathFromUtf8("Группа №5");
  std::filesystem::create_directory(folder);
  const std::filesystem::path cyrillicFile = folder / "Spisok.dat";
  WriteBytes(cyrillicFile, PatternBytes(kRegisterSize));
  TStudentRec rec;
  std::memset(&rec, 0x5A, sizeof rec);
  RegisterFile(cyrillicFile).WriteStudentRec(0, rec);
  // 0x5A is the letter Z.
  EXPECT_EQ(RecordBytes(RegisterFile(cyrillicFile).ReadStudentRec(0)), std::string(111, 'Z'));
  EXPECT_EQ(PathToUtf8(cyrillicFile.parent_path().filename()), "Группа №5");
}

TEST_F(RegisterFileTest, AShortFileServesEveryPlaceButTheLast) {
  // 53169 bytes are exactly 479 records, so record 478 is the last one present. Opening the short
  // file succeeds; reading record 479 is what fails.
  WriteRegister(53169);
  RegisterFile registerFile(file);
  EXPECT_EQ(IoErrorMessage([&] { registerFile.ReadStudentRec(478); }), "");
  EXPECT_EQ(IoErrorMessage([&] { registerFile.ReadStudentRec(479); }), "Read beyond end of file");
}

TEST_F(RegisterFileTest, APartRecordAtTheEndIsBeyondEndOfFile) {
  // Only 50 of the last record's 111 bytes exist; the read must fail and not return a part.
  WriteRegister(53169 + 50);
  EXPECT_EQ(IoErrorMessage([&] { RegisterFile(file).ReadStudentRec(479); }),
            "Read beyond end of file");
}

}  // namespace
}  // namespace ortan
