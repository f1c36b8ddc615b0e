#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_access.h"
#include "platform/io_error.h"
#include "register/record_lock.h"

namespace ortan {

// The appenders lock one byte far beyond any journal's end, so that the lock never covers the
// lines themselves and a reader (Windows locks are mandatory) is never kept out.
inline constexpr std::uint64_t kJournalAppendLockOffset = std::uint64_t{1} << 62;

// A journal that could not take a line: anything but a regular file of its own in its place (a
// link, a second name of another file, a folder, a pipe, a device), or a failed open, write or
// flush. Nothing was written anywhere else. Carries the journal and the cause.
class JournalUnavailable : public IoError {
 public:
  JournalUnavailable(std::filesystem::path journal, const IoError& cause)
      : IoError(cause), journal_(std::move(journal)) {}
  const std::filesystem::path& journal() const { return journal_; }

 private:
  std::filesystem::path journal_;
};

// Appends `line` to a journal file, creating the file with `header` first when it is new or empty;
// a journal it creates gets the permissions and, where this process may set it, the owner of
// `accessOf` (the register; none when empty). Appends from several lab PCs exclude each other by a
// lock held from reading the file's end to writing the line, so lines never interleave; each line
// is on stable storage before the call returns, flushed after the lock so that the next append need
// not wait for the flush. A last line left torn by an earlier failure is ended first, so that the
// new line stays whole. The journal's own name is never followed: only a regular file of its own is
// written. Throws RecordBusy() when another appender holds the lock longer than `timeout`, with
// nothing written, and JournalUnavailable for every other failure.
void AppendJournalLine(const std::filesystem::path& file, std::string_view header,
                       std::string_view line, const std::filesystem::path& accessOf = {},
                       std::chrono::milliseconds timeout = kLockTimeout);

// The whole text of a journal file; empty when there is none. Throws IoError.
std::string ReadJournalText(const std::filesystem::path& file);

// Reads a journal a piece at a time, so that a long one is never held whole. What it reads is the
// journal as long as it was when opened. A missing journal reads as empty; anything but a regular
// file in its place (a pipe would never end) is refused. Throws IoError.
class JournalReader {
 public:
  explicit JournalReader(const std::filesystem::path& file);

  // Calls `line(text, offset)` for each line, oldest first, without its line end; a last line
  // without one was torn by a failed append and is left out.
  void ForEachLine(const std::function<void(std::string_view text, std::uint64_t offset)>& line);
  // Calls `line` for the lines that start at `offsets` (ascending, as ForEachLine gave them),
  // reading only the pieces of the journal that hold them.
  void ForEachLineAt(const std::vector<std::uint64_t>& offsets,
                     const std::function<void(std::string_view text, std::uint64_t offset)>& line);

 private:
  std::optional<OpenFile> file_;
  std::uint64_t size_ = 0;
};

}  // namespace ortan
