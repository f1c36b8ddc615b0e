#pragma once

#include <optional>

#include "platform/file_access.h"

namespace ortan {

class PrivateState;

// While a service serves a course it holds a lock on a file of the course's private state, so
// that a restore can tell a running course from a stopped one. The lock ends with the process,
// however it ends, so that a service that was killed leaves no course marked running.
class ServicePresence {
 public:
  // The lock now, or nothing while another service holds it. Throws IoError.
  static std::optional<ServicePresence> TryTake(const PrivateState& state);

 private:
  explicit ServicePresence(OpenFile file) : file_(std::move(file)) {}
  OpenFile file_;
};

}  // namespace ortan
