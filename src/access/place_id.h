#pragma once

#include <compare>

namespace ortan {

// A place of the register: its group and list number.
struct PlaceId {
  int group = 0;
  int number = 0;
  friend auto operator<=>(const PlaceId&, const PlaceId&) = default;
};

}  // namespace ortan
