#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "register/register_place.h"
#include "server/http/course_prefix.h"
#include "server/http/http_types.h"

namespace ortan {

class PrivateState;

// The form of `course`'s pages that asks for a group's code sheet, carrying `formToken`, and which
// address the slips name (`publicAddress`, none when empty).
std::string CodesSection(const CoursePrefix& course, std::string_view formToken,
                         std::string_view publicAddress);

// Where the sheet served by the service finds its style (the service allows no inline style).
inline constexpr std::string_view kCodeSheetStylesheetPath = "/instructor/code-sheet.css";

// Issues access codes to the named places of `group` of `course`'s register at `place` that have
// none yet and answers with their sheet to print and hand out; `serviceAddress` is printed on each
// slip. The codes are hashed with the key of `state`. A damaged codes file, or one that another
// program is changing, is told on a page of its own. Throws IoError.
// `renewGroup`: every named place of the group gets a new code instead, its old one no longer
// let in. `logged` runs once codes are drawn and before the codes file is written.
HttpResponse CodeSheet(const CoursePrefix& course, const RegisterPlace& place, int group,
                       std::string_view serviceAddress, const PrivateState& state,
                       bool renewGroup = false, const std::function<void()>& logged = {});

// One student's slip: place (`group`, `number`) gets a new code, which replaces any it had (a
// code is shown only when it is issued), told on a page of its own where the place has no name.
// As CodeSheet otherwise.
HttpResponse StudentSlip(const CoursePrefix& course, const RegisterPlace& place, int group,
                         int number, std::string_view serviceAddress, const PrivateState& state,
                         const std::function<void()>& logged);

}  // namespace ortan
