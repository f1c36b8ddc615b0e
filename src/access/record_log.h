#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_access.h"
#include "platform/temporary_file.h"

namespace ortan {

// A file of the private state that keeps records over a restart of the service: a first line
// that names what it holds, then one record a line, each line with a checksum of its own. Records
// are appended as they happen, each line by one write, so a killed process leaves whole lines; now
// and then the file is rewritten whole with only the records that still count, complete or not at
// all. A power cut may leave a torn or garbled last line: reading stops at the first line that is
// not sound, since what follows a damaged line cannot be trusted to follow it.

struct RecordLogKind {
  std::string_view firstLine;  // "ortan check tokens 1"
  std::string_view what;       // for messages: "check tokens"
};

// Hands the records of `file` to `take` in order, up to the first line that is not sound or that
// `take` refuses (returns false). Never throws: what stopped the reading short is returned, a
// sentence that names the file and says how many records were read; nothing when the whole file
// was read or there is none. A link, a file that is not regular, another user's or one that others
// may read is not read at all.
std::optional<std::string> ReadRecordLog(const std::filesystem::path& file, RecordLogKind kind,
                                         const std::function<bool(std::string_view)>& take);

// The log's file, open for appending.
class RecordLog {
 public:
  // Appends one record (without a line end). Throws IoError.
  void Append(std::string_view record);
  // Puts what was appended on stable storage. Throws IoError.
  void Flush();
  // How many records the file holds.
  std::size_t Records() const { return records_; }

 private:
  friend class RecordLogDraft;
  RecordLog(OpenFile file, std::uint64_t end, std::size_t records);

  OpenFile file_;
  std::uint64_t end_;
  std::size_t records_;
};

// A new file for a log, written beside it and flushed, then put in its place: the log's file is
// complete with its old records or with the new ones, whenever the service ends.
class RecordLogDraft {
 public:
  // Writes the first line and `records` to a new file (mode 0600) and flushes it. Throws IoError.
  RecordLogDraft(const std::filesystem::path& file, RecordLogKind kind,
                 const std::vector<std::string>& records);

  void Append(std::string_view record);
  // Replaces the log's file (a link in its place is replaced, never followed) and opens it for
  // appending. The log's old file must be closed first where the system cannot replace an open
  // file. Throws IoError.
  RecordLog Install() &&;

 private:
  std::filesystem::path file_;
  TemporaryFile temporary_;
  std::uint64_t end_ = 0;
  std::size_t records_ = 0;
};

}  // namespace ortan
