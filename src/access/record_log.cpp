/*
 * Writes and reads back files of checksummed records, one a line after a header line. A
 * RecordLogDraft fills a new file beside the old one, and its Install puts that file in place and
 * yields the RecordLog that later records are appended to. Both track the write offset and record
 * count themselves and do not ask the file. ReadRecordLog checks each line in turn and hands its
 * record on at once.
 */
#include "access/record_log.h"

#include <sodium.h>

#include <array>
#include <utility>

#include "access/sodium_ready.h"
#include "platform/io_error.h"
#include "platform/private_files.h"
#include "platform/utf8_path.h"

namespace ortan {

namespace {

// 16 hexadecimal digits: 64 bits of a BLAKE2b of the record, against torn and garbled lines
// (not against someone who may write the folder: nobody but the service may).
constexpr std::size_t kChecksumLength = 16;

std::string Checksum(std::string_view record) {
  RequireSodium();
  std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
  crypto_generichash(hash.data(), hash.size(),
                     reinterpret_cast<const unsigned char*>(record.data()), record.size(), nullptr,
                     0);
  // One char more than the digits, for the NUL that sodium_bin2hex writes; only the first 8 of the
  // 16 hash bytes are used.
  std::array<char, kChecksumLength + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), hash.data(), kChecksumLength / 2);
  return std::string(hex.data(), kChecksumLength);
}

// The record must hold no '\n', which would end its line early and make the checksum fail on
// reading. A one-letter record takes 16 + 1 + 1 + 1 = 19 bytes.
std::string Line(std::string_view record) {
  return Checksum(record) + " " + std::string(record) + "\n";
}

std::string Read(std::size_t records, RecordLogKind kind) {
  if (records == 0) return "none of its " + std::string(kind.what) + " read";
  if (records == 1) return "the one record before it read";
  return "the " + std::to_string(records) + " records before it read";
}

}  // namespace

// Records handed to `take` before a fault stay handed over; a returned sentence means a shortened
// reading, not an undone one.
std::optional<std::string> ReadRecordLog(const std::filesystem::path& file, RecordLogKind kind,
                                         const std::function<bool(std::string_view)>& take) {
  std::optional<std::string> content;
  try {
    content = ReadPrivateFile(file);
  } catch (const NotPrivate& refused) {
    return std::string(refused.what()) + ": " + Read(0, kind);
  } catch (const std::exception& failure) {
    return PathToUtf8(file) + " cannot be read (" + failure.what() + "): " + Read(0, kind);
  }
  if (!content) return std::nullopt;
  const std::string_view text = *content;
  const std::string first = std::string(kind.firstLine) + "\n";
  // The line end is part of the comparison, so a header that merely begins with the expected words
  // is refused, and so is an empty file.
  if (!text.starts_with(first)) {
    return PathToUtf8(file) + " is not a file of " + std::string(kind.what) + ": " + Read(0, kind);
  }
  std::size_t records = 0;
  for (std::size_t start = first.size(); start < text.size();) {
    // Lines count from 1 and the header is the first, so with 0 records read the current line is
    // 2.
    const std::string at = PathToUtf8(file) + ": line " + std::to_string(records + 2);
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      return at + " is torn (the file ends within it): " + Read(records, kind);
    }
    const std::string_view line = text.substr(start, end - start);
    // The length test comes first, as it guards the index. A line of exactly 17 characters passes
    // it and carries an empty record.
    if (line.size() <= kChecksumLength || line[kChecksumLength] != ' ' ||
        line.substr(0, kChecksumLength) != Checksum(line.substr(kChecksumLength + 1))) {
      return at + " does not match its checksum: " + Read(records, kind);
    }
    if (!take(line.substr(kChecksumLength + 1))) {
      return at + " is not a record of " + std::string(kind.what) + ": " + Read(records, kind);
    }
    ++records;
    start = end + 1;
  }
  return std::nullopt;
}

RecordLog::RecordLog(OpenFile file, std::uint64_t end, std::size_t records)
    : file_(std::move(file)), end_(end), records_(records) {}

void RecordLog::Append(std::string_view record) {
  const std::string line = Line(record);
  file_.WriteAt(end_, line.data(), line.size());
  // Moved only once the write has returned: after one that throws, the next record starts at the
  // same offset again.
  end_ += line.size();
  ++records_;
}

void RecordLog::Flush() {
  file_.Flush();
}

RecordLogDraft::RecordLogDraft(const std::filesystem::path& file, RecordLogKind kind,
                               const std::vector<std::string>& records)
    : file_(file), temporary_(file, ReplacementAccess::OwnerOnly) {
  std::string content = std::string(kind.firstLine) + "\n";
  for (const std::string& record : records) content += Line(record);
  temporary_.file().WriteAt(0, content.data(), content.size());
  end_ = content.size();
  records_ = records.size();
  // Flushed before Install can rename it, so these records are on storage before the new file
  // replaces the old.
  temporary_.file().Flush();
}

void RecordLogDraft::Append(std::string_view record) {
  const std::string line = Line(record);
  temporary_.file().WriteAt(end_, line.data(), line.size());
  end_ += line.size();
  ++records_;
}

// Callable only on an rvalue, as the draft is spent afterwards. The file is reopened under its
// final name, and the log goes on at the draft's offset without reading it again.
RecordLog RecordLogDraft::Install() && {
  temporary_.ReplaceTarget();
  OpenFile file = OpenFile::OpenOrCreateOwnFile(file_);
  file.RestrictToOwner();
  return RecordLog(std::move(file), end_, records_);
}

}  // namespace ortan
