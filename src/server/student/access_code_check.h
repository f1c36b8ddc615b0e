#pragma once

#include <string_view>

#include "checker/identification.h"

namespace ortan {

// Whether the code a student typed is the one issued for the place (group and list number).
class AccessCodeCheck {
 public:
  virtual ~AccessCodeCheck() = default;
  virtual bool Matches(const Identification& place, std::string_view code) = 0;
};

}  // namespace ortan
