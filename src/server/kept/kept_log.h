#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "access/record_log.h"

namespace ortan {

// The record log of an in-memory table (the check tokens, the instructor's sessions). The table
// appends each change while it holds its own lock, so the log's order is the table's; its upkeep
// flushes the log now and then and, once the log has grown well past the table, rewrites it with
// the table's live records. Neither keeps a request waiting on the disk: an append is one write
// into the system's cache, which a killed process does not lose; the flush and most of a rewrite
// run on the upkeep's thread without holding the table or the appends.
//
// A log that cannot be written leaves the table in memory only: that is said once on stderr, and
// each upkeep tries to rewrite the log until it can. The service never stops for it.
class KeptLog {
 public:
  // Starts the log afresh with `live`, the records read back from it that still count.
  KeptLog(std::filesystem::path file, RecordLogKind kind, const std::vector<std::string>& live);
  // Flushes what is left, as the service stops.
  ~KeptLog();
  KeptLog(const KeptLog&) = delete;
  KeptLog& operator=(const KeptLog&) = delete;

  // Under the table's lock.
  void Append(const std::string& record);
  // Whether the log is due a rewrite, with `live` records in the table: it has grown to more
  // than twice that and kRewriteSlack more, or could not be written. Under the table's lock.
  bool RewriteDue(std::size_t live);
  // Under the table's lock, as the live records are taken for a rewrite: the records appended
  // from now on go into the rewritten log too.
  void BeginRewrite();
  // Outside the table's lock: the log rewritten with `live` and what was appended since
  // BeginRewrite().
  void Rewrite(const std::vector<std::string>& live);
  // Puts what was appended on stable storage, when anything was. Outside the table's lock.
  void Flush();

  // One round of the upkeep of a table guarded by `tableLock`: the log rewritten with
  // `liveRecords()` when it is due with `liveCount()` records in the table (both taken under the
  // lock), else flushed.
  template <class LiveCount, class LiveRecords>
  void Upkeep(std::mutex& tableLock, LiveCount liveCount, LiveRecords liveRecords) {
    std::optional<std::vector<std::string>> live;
    {
      const std::lock_guard lock(tableLock);
      if (RewriteDue(liveCount())) {
        live = liveRecords();
        BeginRewrite();
      }
    }
    if (live) {
      Rewrite(*live);
    } else {
      Flush();
    }
  }

  static constexpr std::size_t kRewriteSlack = 1024;

 private:
  // Says once that the log cannot be written.
  void Broke(const std::exception& failure);

  const std::filesystem::path file_;
  const RecordLogKind kind_;
  // Held while the file is flushed or replaced, before appendMutex_.
  std::mutex fileMutex_;
  std::mutex appendMutex_;
  std::optional<RecordLog> log_;  // replaced only with both mutexes held
  bool broken_ = false;
  bool unflushed_ = false;
  bool rewriting_ = false;
  std::vector<std::string> appendedSince_;
};

}  // namespace ortan
