/*
 * Builds and inspects scrambled register files for tests. A blank register is written straight to
 * disk, while later changes and reads of one place go through RegisterFile. The same key table
 * must be passed throughout, because a record is encoded and decoded with the key at its own
 * record index.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "register/cp1251.h"
#include "register/key_table.h"
#include "register/register_file.h"
#include "register/student_rec.h"

namespace ortan::testing {

// A register of 480 places with empty names and no progress, scrambled with `keys`.
inline void CreateRegister(const std::filesystem::path& path, const KeyTable& keys) {
  std::vector<TStudentRec> records(kRecordCount);
  for (int r = 0; r < kRecordCount; ++r) {
    const KeyString& key = keys[static_cast<std::size_t>(r)];
    TStudentRec& rec = records[static_cast<std::size_t>(r)];
    rec = {};
    // Blank values go through the encoders as well, so decoding with the same key gives back an
    // empty name and zero progress. Topics count from 1.
    EncodeName(rec, key, "");
    for (int t = 1; t <= kProgressWords; ++t) EncodeProgress(rec, key, t, {});
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The vector is written as one block, which relies on sizeof(TStudentRec) being equal to
  // kRecordSize.
  out.write(reinterpret_cast<const char*>(records.data()),
            static_cast<std::streamsize>(records.size() * kRecordSize));
}

// Gives place (group, number) a name (UTF-8) and one topic's progress, through the register code.
inline void PutStudent(const std::filesystem::path& path, const KeyTable& keys, int group,
                       int number, const std::string& utf8Name, int topic, Progress progress) {
  const int r = RecordIndex(group, number);
  const KeyString& key = keys[static_cast<std::size_t>(r)];
  RegisterFile file(path);
  // The record is read first so that progress in the other topics survives the write back.
  TStudentRec rec = file.ReadStudentRec(r);
  EncodeName(rec, key, Utf8ToCp1251(utf8Name).value());
  EncodeProgress(rec, key, topic, progress);
  file.WriteStudentRec(r, rec);
}

inline Progress ReadProgress(const std::filesystem::path& path, const KeyTable& keys, int group,
                             int number, int topic) {
  const int r = RecordIndex(group, number);
  RegisterFile file(path);
  const TStudentRec rec = file.ReadStudentRec(r);
  file.Close();
  return DecodeProgress(rec, keys[static_cast<std::size_t>(r)], topic);
}

inline std::vector<char> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace ortan::testing
