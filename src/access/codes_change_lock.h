#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>

#include "platform/file_access.h"

namespace ortan {

class PrivateState;

// Another holder kept the lock longer than we would wait.
class CodesBusy : public std::runtime_error {
 public:
  CodesBusy();
};

// Held from reading the codes file to writing it back changed, by the instructor's tool, the
// code sheet page and the service's rehashing, so that none writes back a file without what
// another wrote meanwhile. A lock on a file of the private state, which they share: it keeps
// processes and the threads of one process apart alike, and ends with the holder.
class CodesChangeLock {
 public:
  static constexpr std::chrono::seconds kPatience{10};

  // The lock now, or nothing while another holds it. Throws IoError.
  static std::optional<CodesChangeLock> TryTake(const PrivateState& state);
  // The lock, waiting for it up to `patience`. Throws CodesBusy, IoError.
  static CodesChangeLock Take(const PrivateState& state,
                              std::chrono::milliseconds patience = kPatience);

 private:
  explicit CodesChangeLock(OpenFile file) : file_(std::move(file)) {}
  OpenFile file_;
};

}  // namespace ortan
