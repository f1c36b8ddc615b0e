#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "checker/answer_check.h"

#include "register/register_place.h"
#include "server/deadlines/course_zone.h"
#include "server/http/course_prefix.h"

namespace ortan {

// How many of a place's journal lines one page shows.
inline constexpr std::size_t kHistoryPageLines = 200;

// The correction form's fields as they were typed, shown again with the reason it was refused.
struct CorrectionDraft {
  std::string topic;
  std::string count;
  bool onlyMarked = false;
  std::array<bool, kAnswerCount> found{};
  std::string refusal;
};

// What the history page tells above the correction form: the topic just corrected (its values
// now are read from the register), or a refused form.
struct CorrectionNote {
  std::optional<int> correctedTopic;
  std::optional<CorrectionDraft> refused;
};

// One place's page of `course`'s register at `registerPlace`: its name, its topics' progress, the
// form that corrects a topic (carrying `formToken`) and the journal's lines of the place as
// `ortan-register history` finds them, newest first, `page` (1: the newest lines; past the last,
// the last) of kHistoryPageLines lines with links to the newer and older pages; `note` is shown
// before the form (a confirmation as role="status", a refusal as role="alert" in a form filled in
// as it was sent). A field is shown
// up to its first 200 bytes. Only the page's lines are read back from the journal. Throws
// ToolFailure naming the register or the journal when it cannot be read.
std::string HistorySection(const CoursePrefix& course, const CourseZone& zone,
                           const RegisterPlace& registerPlace, int group, int number,
                           std::string_view formToken, int page = 1,
                           const CorrectionNote& note = {});

}  // namespace ortan
