#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <unordered_map>

#include "server/http/address_group.h"

namespace ortan {

// What each group of client addresses holds of the server: its connections, and its requests read
// and not yet answered, so that no one address (a script, one NAT) takes what the others need.
// Safe from any thread.
class AddressSlots {
 public:
  AddressSlots(std::size_t connectionsEach, std::size_t requestsEach);

  // False, and nothing taken, when the group already holds all its connections.
  bool TakeConnection(const AddressGroup& group);
  void ReturnConnection(const AddressGroup& group);

  // Runs `request` at once when the group has fewer than its share of requests running, or else
  // as soon as one of them ends, in the order they came.
  void StartRequest(const AddressGroup& group, std::function<void()> request);
  void EndRequest(const AddressGroup& group);

 private:
  struct Use {
    std::size_t connections = 0;
    std::size_t requests = 0;  // started and not ended
    std::deque<std::function<void()>> waiting;
  };
  void ForgetIfUnused(const AddressGroup& group, const Use& use);

  const std::size_t connectionsEach_;
  const std::size_t requestsEach_;
  std::mutex mutex_;
  std::unordered_map<AddressGroup, Use, AddressGroupHash> uses_;  // only the groups holding any
};

}  // namespace ortan
