#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/file_access.h"

namespace ortan {

// Flushes of one file by many threads of this process, combined: a flush puts on stable storage
// whatever was written to the file, by any handle, before it started. So a thread whose write is
// done takes a ticket and either waits for a flush that started after its ticket, or runs one
// itself that covers every ticket taken so far, the next threads' included.
class FlushGroups {
 public:
  class Ticket;

  // To be taken once the write to be flushed is done.
  Ticket TakeTicket(const FileIdentity& file);
  // Returns the result of a flush that started after `ticket` was taken: that of a running one
  // it waits for, or of `flush` (the system's error code, 0 for success) run by this thread.
  // Every thread a failed flush covered gets its error.
  int Flush(const Ticket& ticket, const std::function<int()>& flush);

 private:
  struct Group;
  struct Round;
  std::mutex mutex_;
  std::map<FileIdentity, std::weak_ptr<Group>> groups_;
};

class FlushGroups::Ticket {
 private:
  friend class FlushGroups;
  Ticket(std::shared_ptr<Group> group, std::shared_ptr<Round> before)
      : group_(std::move(group)), before_(std::move(before)) {}
  std::shared_ptr<Group> group_;   // keeps the file's group while a ticket waits
  std::shared_ptr<Round> before_;  // the last flush started before the ticket was taken
};

// The flushes of this process's file access.
FlushGroups& ProcessFlushGroups();

}  // namespace ortan
