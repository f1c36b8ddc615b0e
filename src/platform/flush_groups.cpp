#include "platform/flush_groups.h"

#include <condition_variable>
#include <utility>

namespace ortan {

// One flush of a group's file. The rounds of a group run one at a time, each linked to the next.
struct FlushGroups::Round {
  bool finished = false;
  int error = 0;
  std::shared_ptr<Round> next;  // started after this one finished
};

struct FlushGroups::Group {
  Group() { last->finished = true; }  // none started yet: the next one is the first
  std::mutex mutex;
  std::condition_variable finished;
  std::shared_ptr<Round> last = std::make_shared<Round>();  // the latest started
};

FlushGroups::Ticket FlushGroups::TakeTicket(const FileIdentity& file) {
  std::shared_ptr<Group> group;
  {
    const std::lock_guard lock(mutex_);
    group = groups_[file].lock();
    if (!group) {
      std::erase_if(groups_, [](const auto& other) { return other.second.expired(); });
      group = std::make_shared<Group>();
      groups_[file] = group;
    }
  }
  std::shared_ptr<Round> before;
  {
    const std::lock_guard lock(group->mutex);
    before = group->last;
  }
  return Ticket(std::move(group), std::move(before));
}

int FlushGroups::Flush(const Ticket& ticket, const std::function<int()>& flush) {
  Group& group = *ticket.group_;
  Round& before = *ticket.before_;
  std::unique_lock lock(group.mutex);
  for (;;) {
    // The first round that started after the ticket covers it; a later one may not report a
    // failure of the first.
    if (const std::shared_ptr<Round> covering = before.next) {
      group.finished.wait(lock, [&] { return covering->finished; });
      return covering->error;
    }
    if (!before.finished) {  // still the latest, started before the write was done
      group.finished.wait(lock, [&] { return before.finished; });
      continue;
    }
    const auto round = std::make_shared<Round>();
    before.next = round;
    group.last = round;
    lock.unlock();
    const int error = flush();
    lock.lock();
    round->error = error;
    round->finished = true;
    group.finished.notify_all();
    return error;
  }
}

FlushGroups& ProcessFlushGroups() {
  static FlushGroups groups;
  return groups;
}

}  // namespace ortan
