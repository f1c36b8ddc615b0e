/*
 * Converts between a course's wall times and moments through the date library's tz database. The
 * constructor settles on one zone, and both forms of At ask that zone for its offset: one goes
 * from a wall time to a moment, the other from a moment to a wall time.
 */
#include "server/deadlines/course_zone.h"

#include <date/tz.h>

#include <stdexcept>

#include "platform/zone_setting.h"

namespace ortan {

namespace {

// A name passed in must exist, so locate_zone's exception reaches the caller; a name from the
// environment that fails falls back to the system's zone.
const date::time_zone* ZoneNamed(const std::string& name) {
  if (!name.empty()) return date::locate_zone(name);
  if (const auto named = ZoneNameInEnvironment()) {
    try {
      return date::locate_zone(*named);
    } catch (const std::runtime_error&) {
      // Not a name of the database (a POSIX rule such as "MSK-3"): the system's zone then.
    }
  }
  return date::current_zone();
}

WallTime WallOf(date::local_time<std::chrono::minutes> local) {
  const auto day = std::chrono::floor<date::days>(local);
  const date::year_month_day ymd{day};
  const date::hh_mm_ss<std::chrono::minutes> clock{local - day};
  return {.year = static_cast<int>(ymd.year()),
          .month = static_cast<int>(static_cast<unsigned>(ymd.month())),
          .day = static_cast<int>(static_cast<unsigned>(ymd.day())),
          .hour = static_cast<int>(clock.hours().count()),
          .minute = static_cast<int>(clock.minutes().count())};
}

}  // namespace

CourseZone::CourseZone(const std::string& name) : zone_(ZoneNamed(name)) {}

CourseZone::Moment CourseZone::At(const WallTime& wall) const {
  const date::local_days day{date::year{wall.year} / wall.month / wall.day};
  const date::local_time<std::chrono::minutes> local =
      day + std::chrono::hours(wall.hour) + std::chrono::minutes(wall.minute);
  const date::local_info info = zone_->get_info(local);
  // For a skipped or repeated wall time, `first` describes the zone before the change and `second`
  // after it, so the later offset is taken.
  const bool unique = info.result == date::local_info::unique;
  // Offsets may hold seconds in old data; +2:30:17 counts as 150 minutes.
  const auto offset =
      std::chrono::floor<std::chrono::minutes>(unique ? info.first.offset : info.second.offset);
  // If clocks jump from 02:00 (+1) to 03:00 (+2), 02:30 becomes the jump itself, 01:00 UTC, shown
  // as 03:00. If 02:30 comes twice, at +2 and then +1, the offset +1 gives 01:30 UTC, not 00:30.
  const date::sys_time<std::chrono::minutes> at =
      info.result == date::local_info::nonexistent
          ? std::chrono::floor<std::chrono::minutes>(info.second.begin)
          : date::sys_time<std::chrono::minutes>{local.time_since_epoch() - offset};
  // Adding the offset back gives the original wall time except in a gap, where it gives the time
  // after the jump.
  const date::local_time<std::chrono::minutes> shownLocal{at.time_since_epoch() + offset};
  return {
      .at = std::chrono::system_clock::time_point(at),
      .shown = {.wall = WallOf(shownLocal), .utcOffsetMinutes = static_cast<int>(offset.count())}};
}

CourseZone::Reading CourseZone::At(std::chrono::sys_seconds when) const {
  const date::sys_info info = zone_->get_info(when);
  const bool byOffset =
      info.abbrev.empty() || info.abbrev.front() == '+' || info.abbrev.front() == '-';
  return {.time = std::chrono::local_seconds(when.time_since_epoch() + info.offset),
          .offset = info.offset,
          .abbreviation = byOffset ? std::string() : info.abbrev};
}

}  // namespace ortan
