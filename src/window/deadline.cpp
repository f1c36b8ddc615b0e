/*
 * Writes a deadline as text for people and as ISO text, and reads the ISO form back. The wall time
 * travels as written beside its UTC offset in minutes; nothing here converts between time zones.
 */
#include "window/deadline.h"

#include <cstdio>

namespace ortan {

namespace {

// The whole number of exactly `text.size()` digits; nothing otherwise.
std::optional<int> Digits(std::string_view text) {
  // Callers pass two or four characters, so the value stays at or below 9999 and cannot overflow.
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string WallTimeText(const WallTime& time) {
  char text[80];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", time.day, time.month, time.year,
                time.hour, time.minute);
  return text;
}

std::string DeadlineIso(const Deadline& deadline) {
  const WallTime& wall = deadline.wall;
  // The sign is printed separately, so hours and minutes come from the magnitude: -210 gives 210,
  // then 3 and 30, written "-03:30".
  const int offset =
      deadline.utcOffsetMinutes < 0 ? -deadline.utcOffsetMinutes : deadline.utcOffsetMinutes;
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:00%c%02d:%02d", wall.year, wall.month,
                wall.day, wall.hour, wall.minute, deadline.utcOffsetMinutes < 0 ? '-' : '+',
                offset / 60, offset % 60);
  return text;
}

std::optional<Deadline> DeadlineFromIso(std::string_view text) {
  // 2027-01-15T18:00:00+03:00
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:00+dd:dd";
  if (text.size() != kShape.size()) return std::nullopt;
  // Separators are matched here, while the digit places are left to Digits and the sign place to
  // the test below. The literal "00" refuses other seconds, which the result could not carry.
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const char shape = kShape[i];
    if (shape == 'd' || shape == '+') continue;
    if (text[i] != shape) return std::nullopt;
  }
  const char sign = text[19];
  if (sign != '+' && sign != '-') return std::nullopt;
  const auto year = Digits(text.substr(0, 4)), month = Digits(text.substr(5, 2)),
             day = Digits(text.substr(8, 2)), hour = Digits(text.substr(11, 2)),
             minute = Digits(text.substr(14, 2)), offsetHours = Digits(text.substr(20, 2)),
             offsetMinutes = Digits(text.substr(23, 2));
  if (!year || !month || !day || !hour || !minute || !offsetHours || !offsetMinutes) {
    return std::nullopt;
  }
  if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 ||
      *offsetHours > 23 || *offsetMinutes > 59) {
    return std::nullopt;
  }
  const int offset = *offsetHours * 60 + *offsetMinutes;
  return Deadline{.wall = {*year, *month, *day, *hour, *minute},
                  .utcOffsetMinutes = sign == '-' ? -offset : offset};
}

}  // namespace ortan
