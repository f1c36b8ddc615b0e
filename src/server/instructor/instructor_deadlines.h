#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/http/course_prefix.h"

#include "server/deadlines/deadline_table.h"

namespace ortan {

class FormFields;

// The deadline form's fields as they were typed, shown again with the reason it was refused.
struct DeadlineDraft {
  std::string topic;
  std::string group;
  std::string date;
  std::string time;
  std::string refusal;
};

// What the deadlines page tells above its form: the change just made (the topic's and group's
// deadline now is read from the file), or a refused form.
struct DeadlineNote {
  std::optional<DeadlineKey> changed{};
  std::optional<DeadlineDraft> refused{};
};

// A change the deadline form asks for: set the key's deadline to `time`, or clear it.
struct DeadlineChange {
  DeadlineKey key;
  std::optional<WallTime> time;  // none: clear
};

// The form read: the change, or the draft with the reason it was refused.
std::optional<DeadlineChange> ReadDeadlineChange(const FormFields& form, DeadlineDraft& draft);

// The page's main part: the course's deadlines (a table, topic by topic) and the form that sets
// or clears one (carrying `formToken`), `note` before the form (a confirmation as role="status",
// a refusal as role="alert" in a form filled in as it was sent).
std::string DeadlinesSection(const CoursePrefix& course, const DeadlineTable& table,
                             std::string_view formToken, const DeadlineNote& note);

// Where the page is, and where a change leads: the page confirming the change of `key`.
inline constexpr std::string_view kDeadlinesPath = "/instructor/deadlines";
std::string DeadlineChangedPath(const CoursePrefix& course, const DeadlineKey& key);

}  // namespace ortan
