/*
 * Converts moments between the steady and the wall clock by carrying over their distance from a
 * common reading of both.
 */
#include "server/kept/kept_time.h"

namespace ortan {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

std::int64_t KeptMoment(std::chrono::steady_clock::time_point moment, const ClockReading& now) {
  const auto wall =
      now.wall + duration_cast<std::chrono::system_clock::duration>(moment - now.steady);
  return duration_cast<milliseconds>(wall.time_since_epoch()).count();
}

std::chrono::steady_clock::time_point SteadyMoment(std::int64_t kept, const ClockReading& now) {
  // With the wall clock at 10:00 and the steady clock at 500 s, a kept 10:01 gives 560 s.
  const auto since = milliseconds(kept) - duration_cast<milliseconds>(now.wall.time_since_epoch());
  return now.steady + duration_cast<std::chrono::steady_clock::duration>(since);
}

}  // namespace ortan
