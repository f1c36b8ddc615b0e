/*
 * Judges typed answers against the solver's reference values and advances the topic's progress
 * word by one check. Solving and converting come first, so their failures end the check before the
 * register is touched. ChangeTopicProgress is then handed three callbacks that share `result`: one
 * judges, one builds the journal entry, one shows the verdicts.
 */
#include "checker/answer_check.h"

#include <optional>
#include <stdexcept>

#include "checker/check_journal.h"
#include "checker/record_update.h"
#include "checker/tolerance.h"
#include "number_text/conversion.h"
#include "topics/dispatch.h"

namespace ortan {

CheckResult CheckAnswers(const std::filesystem::path& registerFile, std::uint32_t keySeed,
                         const CheckInput& input,
                         const std::function<void(const Verdicts&)>& showVerdicts,
                         std::chrono::milliseconds lockTimeout) {
  CheckResult result;
  const std::int32_t g = input.place.group;
  const std::int32_t n = input.place.number;
  const std::int32_t t = input.place.topic;

  const TopicSolver solver = FindSolver(t);
  if (solver == nullptr) return result;
  if (g < 1 || g > kGroupCount || n < 1 || n > kPlacesPerGroup) {
    throw std::out_of_range("group or list number out of range");
  }
  const TAnswers reference = SolveGuarded(solver, g, n);

  std::array<std::optional<Extended>, kAnswerCount> typed;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    // An empty answer stays unset and is not judged; a typed one must convert even when its mask
    // bit is already set.
    if (input.answers[i].empty()) continue;
    typed[i] = TextToReal(input.answers[i]);
    if (!typed[i]) {
      result.outcome = CheckOutcome::UnconvertedAnswer;
      return result;
    }
  }

  const int r = RecordIndex(g, n);
  const auto judge = [&](Progress before) -> std::optional<Progress> {
    if (before.count >= kMaxChecks) return std::nullopt;
    Progress after = before;
    for (std::size_t i = 0; i < typed.size(); ++i) {
      const auto bit = static_cast<std::uint8_t>(1u << i);
      // With mask 5, answers 1 and 3 are skipped; a correct answer 2 sets bit 1 and gives mask 7,
      // a wrong one leaves 5.
      if ((before.mask & bit) != 0 || !typed[i]) continue;
      if (IsAnswerCorrect(*typed[i], reference[i])) {
        after.mask = static_cast<std::uint8_t>(after.mask | bit);
        result.verdicts[i] = Verdict::Correct;
      } else {
        result.verdicts[i] = Verdict::Wrong;
      }
    }
    // A check counts whatever was typed, even nothing; the limit above keeps the new count at 13
    // or less.
    after.count = static_cast<std::uint8_t>(before.count + 1);
    return after;
  };
  const auto journalEntry = [&](const ProgressChange& change) {
    // Must be set before CheckEntry, which takes the check's number from `result.stored`.
    result.stored = change.after;
    return CheckEntry(g, n, t, input, change, result);
  };
  const std::optional<ProgressChange> change = ChangeTopicProgress(
      registerFile, RecordKey(keySeed, r), r, t, judge, journalEntry, lockTimeout,
      [&](const ProgressChange&) { showVerdicts(result.verdicts); });
  result.outcome = change ? CheckOutcome::Checked : CheckOutcome::Refused;
  return result;
}

}  // namespace ortan
