/*
 * Keeps a record log on disk in step with a table in memory, and after a write failure marks the
 * log broken until a rewrite succeeds. Append, Flush and Rewrite share `log_` and its flags under
 * two mutexes, with `fileMutex_` taken first whenever both are needed. A rewrite writes its draft
 * while appends continue, then adds the records that arrived meanwhile and swaps the file in.
 */
#include "server/kept/kept_log.h"

#include <iostream>
#include <utility>

#include "platform/utf8_path.h"

namespace ortan {

KeptLog::KeptLog(std::filesystem::path file, RecordLogKind kind,
                 const std::vector<std::string>& live)
    : file_(std::move(file)), kind_(kind) {
  BeginRewrite();
  Rewrite(live);
}

KeptLog::~KeptLog() {
  Flush();
}

// Called with `appendMutex_` held, which guards `broken_`.
void KeptLog::Broke(const std::exception& failure) {
  if (!broken_) {
    // One write, so that the lines of several workers do not interleave.
    std::cerr << "ortan-server: the " + std::string(kind_.what) + " cannot be kept in " +
                     PathToUtf8(file_) + " (" + failure.what() +
                     "): until it can, they are lost when the service stops\n";
  }
  broken_ = true;
}

void KeptLog::Append(const std::string& record) {
  const std::lock_guard lock(appendMutex_);
  // Remembered even when the log is broken, since the live records of the rewrite were taken
  // before this one.
  if (rewriting_) appendedSince_.push_back(record);
  if (broken_ || !log_) return;  // the next rewrite writes the whole table
  try {
    log_->Append(record);
    unflushed_ = true;
  } catch (const std::exception& failure) {
    Broke(failure);
  }
}

bool KeptLog::RewriteDue(std::size_t live) {
  const std::lock_guard lock(appendMutex_);
  // With 100 live records the limit is 2 * 100 + 1024 = 1224, so the 1225th record makes a rewrite
  // due.
  return broken_ || !log_ || log_->Records() > 2 * live + kRewriteSlack;
}

void KeptLog::BeginRewrite() {
  const std::lock_guard lock(appendMutex_);
  rewriting_ = true;
  appendedSince_.clear();
}

void KeptLog::Rewrite(const std::vector<std::string>& live) {
  const std::lock_guard file(fileMutex_);
  std::optional<RecordLogDraft> draft;
  try {
    draft.emplace(file_, kind_, live);
  } catch (const std::exception& failure) {
    const std::lock_guard lock(appendMutex_);
    rewriting_ = false;
    appendedSince_.clear();
    Broke(failure);
    return;
  }
  const std::lock_guard lock(appendMutex_);
  rewriting_ = false;
  try {
    for (const std::string& record : appendedSince_) draft->Append(record);
    appendedSince_.clear();
    log_.reset();  // closed first: Windows replaces no open file
    log_ = std::move(*draft).Install();
    unflushed_ = false;
    if (broken_) {
      std::cerr << "ortan-server: the " + std::string(kind_.what) + " are kept in " +
                       PathToUtf8(file_) + " again\n";
    }
    broken_ = false;
  } catch (const std::exception& failure) {
    appendedSince_.clear();
    // `log_` may already be closed here; the broken flag makes the next upkeep write the whole
    // table again.
    Broke(failure);
  }
}

void KeptLog::Flush() {
  const std::lock_guard file(fileMutex_);
  {
    const std::lock_guard lock(appendMutex_);
    if (!unflushed_ || broken_ || !log_) return;
    // Cleared before the flush, so that an append made during it sets the flag again.
    unflushed_ = false;
  }
  try {
    // `fileMutex_` keeps Rewrite from replacing `log_` during this call.
    log_->Flush();  // appends go on meanwhile
  } catch (const std::exception& failure) {
    const std::lock_guard lock(appendMutex_);
    Broke(failure);
  }
}

}  // namespace ortan
