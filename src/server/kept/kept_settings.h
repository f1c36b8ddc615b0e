#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace ortan {

class PrivateState;

// Where and how the service keeps what must outlast a restart (the check tokens, the instructor's
// sessions).
struct KeptStateSettings {
  // The private folder they are kept in; in memory only when there is none.
  std::shared_ptr<const PrivateState> state;
  // The wall clock of the kept moments (the tables' own clock starts anew with each boot).
  std::function<std::chrono::system_clock::time_point()> wallNow = std::chrono::system_clock::now;
  // How often the kept files are flushed and, once grown, rewritten by a thread of their own; at
  // zero only when their owner's Upkeep() is called.
  std::chrono::milliseconds upkeepEach{1000};
};

}  // namespace ortan
