#pragma once

#include <string>

#include "register/register_place.h"
#include "server/deadlines/course_zone.h"
#include "server/http/course_prefix.h"

namespace ortan {

// Where the corrections are listed.
inline constexpr std::string_view kAuditPath = "/instructor/audit";

// Every correction by hand in the journal of the register at `registerPlace` (through these
// pages or `ortan-register set`), newest first, `page` (1: the newest; past the last, the last)
// of kHistoryPageLines with links to the newer and older pages: its time as the history shows
// it, the instructor, the student (group, number, name), the topic, the progress before and
// after, and where it came from. Only the page's lines are read back whole. Throws ToolFailure
// naming the register or the journal when it cannot be read.
std::string AuditSection(const CoursePrefix& course, const CourseZone& zone,
                         const RegisterPlace& registerPlace, int page = 1);

}  // namespace ortan
