#pragma once

#include <stdexcept>

namespace ortan {

// A command line that asks for something that does not exist (a topic without a solver).
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ortan
