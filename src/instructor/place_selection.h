#pragma once

#include <optional>

namespace ortan {

// The places and topics a command is restricted to by --group, --number and --topic; an unset
// field means all of them.
struct PlaceSelection {
  std::optional<int> group;
  std::optional<int> number;
  std::optional<int> topic;

  bool Includes(int g, int n, int t) const {
    return (!group || *group == g) && (!number || *number == n) && (!topic || *topic == t);
  }
};

}  // namespace ortan
