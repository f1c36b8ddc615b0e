#include "register/journal_file.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/file_access.h"
#include "register/record_lock.h"

namespace ortan {

namespace {
constexpr std::size_t kReadPiece = std::size_t{1} << 20;

// Ends the append lock when it goes out of scope, whatever happened.
struct AppendLockRelease {
  OpenFile& journal;
  ~AppendLockRelease() { journal.Unlock(kJournalAppendLockOffset, 1); }
};
}  // namespace

void AppendJournalLine(const std::filesystem::path& file, std::string_view header,
                       std::string_view line, const std::filesystem::path& accessOf,
                       std::chrono::milliseconds timeout) {
  try {
    OpenFile journal = OpenFile::OpenOrCreateOwnFile(file);
    {
      const LockQueues::Turn turn =
          LockWaiting(journal, kJournalAppendLockOffset, 1, LockKind::Exclusive, timeout);
      // The next appender need not wait for this line's flush; the lock ends before the turn.
      const AppendLockRelease release{journal};
      const std::uint64_t end = journal.Size();
      std::string text;
      if (end == 0) {
        try {
          journal.TakeAccessOf(accessOf);
        } catch (const IoError&) {
          // An empty journal that another user made keeps the permissions that user gave it.
        }
        text.append(header);
      } else {
        char last = '\n';
        journal.ReadAt(end - 1, &last, 1);
        if (last != '\n') text.push_back('\n');
      }
      text.append(line);
      journal.WriteAt(end, text.data(), text.size());
    }
    journal.Flush();
    journal.Close();
  } catch (const IoError& failure) {
    if (IsRecordBusy(failure)) throw;
    throw JournalUnavailable(file, failure);
  }
}

std::string ReadJournalText(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  OpenFile journal = OpenFile::OpenRegular(file, FileAccess::Read);
  std::string text(journal.Size(), '\0');
  text.resize(journal.ReadAt(0, text.data(), text.size()));
  journal.Close();
  return text;
}

JournalReader::JournalReader(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return;
  file_ = OpenFile::OpenRegular(file, FileAccess::Read);
  size_ = file_->Size();
}

void JournalReader::ForEachLine(
    const std::function<void(std::string_view text, std::uint64_t offset)>& line) {
  if (!file_) return;
  std::string pending;          // the lines read and not yet given, then the start of the next one
  std::uint64_t pendingAt = 0;  // the offset of pending's first byte
  pending.reserve(2 * kReadPiece);
  for (std::uint64_t next = 0; next < size_;) {
    const std::size_t kept = pending.size();
    pending.resize(kept +
                   static_cast<std::size_t>(std::min<std::uint64_t>(kReadPiece, size_ - next)));
    const std::size_t got = file_->ReadAt(next, pending.data() + kept, pending.size() - kept);
    pending.resize(kept + got);
    if (got == 0) break;
    next += got;
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
      line(std::string_view(pending).substr(start, end - start), pendingAt + start);
    }
    pending.erase(0, start);
    pendingAt += start;
  }
}

void JournalReader::ForEachLineAt(
    const std::vector<std::uint64_t>& offsets,
    const std::function<void(std::string_view text, std::uint64_t offset)>& line) {
  if (!file_) return;
  std::string piece;  // the journal's bytes from pieceAt on
  std::uint64_t pieceAt = 0;
  for (const std::uint64_t offset : offsets) {
    for (std::size_t length = kReadPiece; offset < size_; length *= 2) {
      if (offset >= pieceAt && offset < pieceAt + piece.size()) {
        const std::size_t start = static_cast<std::size_t>(offset - pieceAt);
        const std::size_t end = piece.find('\n', start);
        if (end != std::string::npos) {
          line(std::string_view(piece).substr(start, end - start), offset);
          break;
        }
        if (pieceAt + piece.size() >= size_) break;  // a torn last line
      }
      // A piece from the line's start on, longer each time the line does not end within it.
      pieceAt = offset;
      piece.resize(static_cast<std::size_t>(std::min<std::uint64_t>(length, size_ - offset)));
      piece.resize(file_->ReadAt(offset, piece.data(), piece.size()));
      if (piece.empty()) break;
    }
  }
}

}  // namespace ortan
