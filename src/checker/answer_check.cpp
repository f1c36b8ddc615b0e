#include "checker/answer_check.h"

#include <optional>
#include <stdexcept>

#include "checker/check_journal.h"
#include "checker/tolerance.h"
#include "number_text/conversion.h"
#include "register/register_file.h"
#include "topics/dispatch.h"

namespace ortan {

namespace {

bool AnyEmpty(const std::array<std::string, 3>& texts) {
  for (const auto& text : texts) {
    if (text.empty()) return true;
  }
  return false;
}

}  // namespace

CheckResult CheckAnswers(const std::filesystem::path& registerFile, std::uint32_t keySeed,
                         const CheckInput& input,
                         const std::function<void(const Verdicts&)>& showVerdicts,
                         std::chrono::milliseconds lockTimeout) {
  CheckResult result;
  // The filters keep the identification fields in range; only emptiness is tested again.
  if (AnyEmpty(input.identification)) return result;
  const std::int32_t g = TextToIntChecked(input.identification[0]);
  const std::int32_t n = TextToIntChecked(input.identification[1]);
  const std::int32_t t = TextToIntChecked(input.identification[2]);

  const TopicSolver solver = FindSolver(t);
  if (solver == nullptr) {
    result.outcome = CheckOutcome::MissingTopic;
    return result;
  }
  if (g < 1 || g > kGroupCount || n < 1 || n > kPlacesPerGroup) {
    throw std::out_of_range("group or list number out of range");
  }
  const TAnswers reference = SolveGuarded(solver, g, n);

  std::array<std::optional<Extended>, kAnswerCount> typed;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (input.answers[i].empty()) continue;
    typed[i] = TextToReal(input.answers[i]);
    if (!typed[i]) {
      result.outcome = CheckOutcome::UnconvertedAnswer;
      return result;
    }
  }

  const int r = RecordIndex(g, n);
  const KeyString key = RecordKey(keySeed, r);
  RegisterFile file(registerFile);
  file.LockRecord(r, LockKind::Exclusive, lockTimeout);
  TStudentRec rec = file.ReadStudentRec(r);
  const Progress before = DecodeProgress(rec, key, t);
  if (before.count >= kMaxChecks) {
    file.Close();
    result.outcome = CheckOutcome::Refused;
    return result;
  }

  Progress after = before;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const auto bit = static_cast<std::uint8_t>(1u << i);
    if ((before.mask & bit) != 0 || !typed[i]) continue;
    if (IsAnswerCorrect(*typed[i], reference[i])) {
      after.mask = static_cast<std::uint8_t>(after.mask | bit);
      result.verdicts[i] = Verdict::Correct;
    } else {
      result.verdicts[i] = Verdict::Wrong;
    }
  }
  showVerdicts(result.verdicts);

  after.count = static_cast<std::uint8_t>(before.count + 1);
  EncodeProgress(rec, key, t, after);
  file.WriteStudentRec(r, rec);
  result.outcome = CheckOutcome::Checked;
  result.stored = after;
  RecordInJournal(registerFile, CheckEntry(g, n, t, input, before, result));
  return result;
}

}  // namespace ortan
