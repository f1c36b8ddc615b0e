/*
 * Computes the reference answers of the chosen variants, one row per topic, group and number.
 * ComputeAnswerKey turns the selection into two inclusive ranges and a topic list, then runs each
 * topic's solver over the ranges. A floating-point fault becomes a row with a message, so the
 * remaining variants are still computed.
 */
#include "tools/answer_key.h"

#include <span>

#include "numeric/fp_guard.h"
#include "register/student_rec.h"
#include "tools/tool_texts.h"
#include "tools/usage_error.h"
#include "topics/dispatch.h"

namespace ortan {

namespace {

// A chosen topic is checked here, before any row is computed, so the loop in ComputeAnswerKey gets
// a null solver for no chosen topic. The error lists the implemented topics: 1, 2 and 5 would read
// "1, 2, 5".
std::vector<int> SelectedTopics(const std::optional<int>& topic, Language language) {
  const std::span<const int> implemented = ImplementedTopics();
  if (!topic) return {implemented.begin(), implemented.end()};
  if (FindSolver(*topic) == nullptr) {
    std::string list;
    for (const int t : implemented) list += (list.empty() ? "" : ", ") + std::to_string(t);
    throw UsageError(Tr(ToolTexts(language), "topic {1} has no solver (topics with one: {2})",
                        {std::to_string(*topic), list}));
  }
  return {*topic};
}

// Both ends are inclusive: a chosen 3 gives {3, 3}, no choice gives {1, count}. The chosen value
// is not checked against count.
std::pair<int, int> Bounds(const std::optional<int>& chosen, int count) {
  return chosen ? std::pair{*chosen, *chosen} : std::pair{1, count};
}

}  // namespace

std::vector<AnswerRow> ComputeAnswerKey(const PlaceSelection& selection, Language language) {
  const auto [firstGroup, lastGroup] = Bounds(selection.group, kGroupCount);
  const auto [firstNumber, lastNumber] = Bounds(selection.number, kPlacesPerGroup);
  const std::vector<int> topics = SelectedTopics(selection.topic, language);
  std::vector<AnswerRow> rows;
  // The + 1 counts both ends of each range: groups 2 to 2 are one group, not zero.
  rows.reserve(topics.size() * static_cast<std::size_t>((lastGroup - firstGroup + 1) *
                                                        (lastNumber - firstNumber + 1)));
  for (const int topic : topics) {
    const TopicSolver solver = FindSolver(topic);
    for (int g = firstGroup; g <= lastGroup; ++g) {
      for (int n = firstNumber; n <= lastNumber; ++n) {
        AnswerRow row{g, n, topic, std::nullopt, {}};
        try {
          // If the solver faults, this assignment does not happen and answers stays empty. Other
          // exceptions leave the function and no rows are returned.
          row.answers = SolveGuarded(solver, g, n);
        } catch (const FloatingPointError& fault) {
          row.error = fault.what();
        }
        rows.push_back(std::move(row));
      }
    }
  }
  return rows;
}

}  // namespace ortan
