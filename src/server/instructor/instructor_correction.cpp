/*
 * Turns the posted correction form into a TopicCorrection, or into nothing at the first field that
 * breaks a rule, so a caller never gets a half-read correction.
 */
#include "server/instructor/instructor_correction.h"

#include "checker/answer_check.h"
#include "register/student_rec.h"

namespace ortan {

std::optional<TopicCorrection> ReadTopicCorrection(const FormFields& form) {
  if (!form.OnlyNamed({"csrf", "group", "number", "topic", "count", "answers", "found"})) {
    return std::nullopt;
  }
  const auto number = [&](std::string_view name, int min, int max) -> std::optional<int> {
    const auto text = form.One(name);
    return text ? WholeNumberIn(*text, min, max) : std::nullopt;
  };
  const auto group = number("group", 1, kGroupCount);
  const auto place = number("number", 1, kPlacesPerGroup);
  const auto topic = number("topic", 1, kTopicCount);
  const auto count = number("count", 0, kMaxChecks);
  const auto answers = form.One("answers");
  if (!group || !place || !topic || !count || !answers) return std::nullopt;
  // The mask starts empty, which stands for "keep"; a mask of 0 is different and says that no
  // answer was found correct.
  TopicCorrection correction{*group, *place, *topic, *count, std::nullopt};
  const std::vector<std::string> found = form.All("found");
  // Ticked answers contradict "keep", so the form is refused rather than the ticks dropped.
  if (*answers == "keep") return found.empty() ? std::optional(correction) : std::nullopt;
  if (*answers != "set") return std::nullopt;
  int mask = 0;
  for (const std::string& text : found) {
    const auto answer = WholeNumberIn(text, 1, kAnswerCount);
    // Answer n is bit n - 1: found=1 and found=3 give 1 | 4 = 5, and a second found=3 meets its
    // bit already set.
    if (!answer || (mask & (1 << (*answer - 1))) != 0) return std::nullopt;
    mask |= 1 << (*answer - 1);
  }
  correction.mask = mask;
  return correction;
}

}  // namespace ortan
