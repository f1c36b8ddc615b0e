#pragma once

#include <chrono>
#include <cstdint>

namespace ortan {

// The kept records tell their moments in wall-clock time, milliseconds since 1970, since the
// tables' steady clock starts anew with each boot.

// The two clocks read at one moment.
struct ClockReading {
  std::chrono::steady_clock::time_point steady;
  std::chrono::system_clock::time_point wall;
};

// The latest moment a kept record may name (the year 9999), so that converting it cannot
// overflow.
inline constexpr std::int64_t kLatestKeptMoment = 253402300799999;

std::int64_t KeptMoment(std::chrono::steady_clock::time_point moment, const ClockReading& now);
std::chrono::steady_clock::time_point SteadyMoment(std::int64_t kept, const ClockReading& now);

}  // namespace ortan
