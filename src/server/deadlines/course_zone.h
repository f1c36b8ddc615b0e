#pragma once

#include <chrono>
#include <string>

#include "window/deadline.h"

namespace date {
class time_zone;
}

namespace ortan {

// The time zone a course's wall times are in, from the system's tz database.
class CourseZone {
 public:
  // A tz database name ("Europe/Moscow"); empty: the server's own zone (TZ where it names one,
  // else the system's). Throws std::runtime_error for a name the database does not hold.
  explicit CourseZone(const std::string& name);

  // The moment a wall time names and the zone's offset then. A wall time that the clocks skip
  // (the hour a summer time begins) names the moment they jump, shown as the wall time after it;
  // one they show twice (the hour it ends) names the later moment, the more time for a student.
  struct Moment {
    std::chrono::system_clock::time_point at;
    Deadline shown;
  };
  Moment At(const WallTime& wall) const;

  // The zone at moment `when`: its wall time, its offset east of UTC and its abbreviation
  // ("MSK"; empty where the database names the zone by its offset alone, as "+04").
  struct Reading {
    std::chrono::local_seconds time;
    std::chrono::seconds offset;
    std::string abbreviation;
  };
  Reading At(std::chrono::sys_seconds when) const;

 private:
  const date::time_zone* zone_;
};

}  // namespace ortan
