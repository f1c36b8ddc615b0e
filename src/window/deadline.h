#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ortan {

// A minute on a course's wall clock, as the instructor sets a deadline and the student reads it.
struct WallTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  auto operator<=>(const WallTime&) const = default;
};

// A topic's deadline: the wall time in the course's zone and that zone's offset from UTC then.
struct Deadline {
  WallTime wall;
  int utcOffsetMinutes = 0;
  bool operator==(const Deadline&) const = default;
};

// "15.01.2027 18:00", as the caption and the box show a deadline.
std::string WallTimeText(const WallTime& time);
// "2027-01-15T18:00:00+03:00", as the service's API carries it.
std::string DeadlineIso(const Deadline& deadline);
// The ISO form back; nothing for any other text (seconds other than :00, no offset, ...).
std::optional<Deadline> DeadlineFromIso(std::string_view text);

}  // namespace ortan
