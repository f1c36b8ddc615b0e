#pragma once

#include <string>
#include <string_view>

#include "server/deadlines/course_zone.h"

namespace ortan {

// A journal line's time as the history shows it: the UTC stamp the journal holds
// ("2027-01-04T04:15:32Z") in the course's time zone, the zone named ("2027-01-04 07:15:32 MSK",
// or by its offset, "+03:00", where it has no name). Any other text as it is.
std::string ShownJournalTime(std::string_view recorded, const CourseZone& zone);

}  // namespace ortan
