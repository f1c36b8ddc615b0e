/*
 * Counts connections and requests for each address group in one map under one mutex, and queues
 * the requests that find their group full. A returned connection or ended request must match an
 * earlier one that was taken, as its entry is looked up with at(). Requests are called after the
 * lock is released, so they may call back into this object.
 */
#include "server/http/address_slots.h"

#include <utility>

namespace ortan {

AddressSlots::AddressSlots(std::size_t connectionsEach, std::size_t requestsEach)
    : connectionsEach_(connectionsEach), requestsEach_(requestsEach) {}

bool AddressSlots::TakeConnection(const AddressGroup& group) {
  const std::lock_guard lock(mutex_);
  Use& use = uses_[group];
  if (use.connections >= connectionsEach_) return false;
  ++use.connections;
  return true;
}

void AddressSlots::ReturnConnection(const AddressGroup& group) {
  const std::lock_guard lock(mutex_);
  Use& use = uses_.at(group);
  --use.connections;
  ForgetIfUnused(group, use);
}

void AddressSlots::StartRequest(const AddressGroup& group, std::function<void()> request) {
  {
    const std::lock_guard lock(mutex_);
    Use& use = uses_[group];
    if (use.requests >= requestsEach_) {
      use.waiting.push_back(std::move(request));
      return;
    }
    ++use.requests;
  }
  request();
}

void AddressSlots::EndRequest(const AddressGroup& group) {
  std::function<void()> next;
  {
    const std::lock_guard lock(mutex_);
    Use& use = uses_.at(group);
    if (use.waiting.empty()) {
      --use.requests;
      ForgetIfUnused(group, use);
      return;
    }
    // The ended request's slot passes to the next one.
    next = std::move(use.waiting.front());
    use.waiting.pop_front();
  }
  next();
}

void AddressSlots::ForgetIfUnused(const AddressGroup& group, const Use& use) {
  // The erase destroys the entry that `use` refers to, so callers must not touch it afterwards.
  if (use.connections == 0 && use.requests == 0 && use.waiting.empty()) uses_.erase(group);
}

}  // namespace ortan
