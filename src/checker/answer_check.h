#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "checker/check_origin.h"
#include "checker/identification.h"
#include "register/key_table.h"
#include "register/record_lock.h"
#include "register/student_rec.h"

namespace ortan {

inline constexpr int kAnswerCount = 6;
// The mask bits of the six answers; bits 6 and 7 are never read or changed.
inline constexpr int kAnswerMaskBits = (1 << kAnswerCount) - 1;
inline constexpr int kMaxChecks = 13;  // a topic is refused once this many checks were made

enum class Verdict { Unchanged, Correct, Wrong };
using Verdicts = std::array<Verdict, kAnswerCount>;

enum class CheckOutcome {
  MissingTopic,       // no solver for the topic: nothing is written
  UnconvertedAnswer,  // an answer does not convert (a lone "-"): nothing is written
  Refused,            // 13 or more checks made: nothing is written
  Checked,            // verdicts given and the record written back
};

struct CheckInput {
  Identification place{};
  std::array<std::string, kAnswerCount> answers{};  // as typed; empty where not typed
  // Where the answers were typed, as the journal's line names it: empty for this computer, the
  // client's address for a check that came over the network.
  std::string origin{};
  // How the student came to check: at a window of the register itself, or through the service.
  CheckOrigin source = CheckOrigin::Window;
  // Made after its topic's deadline, as the journal's line marks it (the service decides).
  bool late = false;
};

struct CheckResult {
  CheckOutcome outcome = CheckOutcome::MissingTopic;
  Verdicts verdicts{};  // meaningful for Checked
  Progress stored{};    // the progress word written, for Checked
};

// The answer check. The record stays locked against other checkers from its read to its
// write-back (IoError with kRecordBusyMessage when that lock, or the journal's, is not had in
// time). The check's journal line is appended and flushed before the record is written back;
// `showVerdicts` runs once that line is written and before the write-back, so that a failed write
// still leaves the verdicts shown, and a journal that cannot take the line (JournalUnavailable)
// shows none. Throws FloatingPointError for a solver fault, std::out_of_range for a place beyond
// the register's groups and IoError for a register or journal failure; in each case, but a
// failed write-back, nothing is written. The record is unscrambled with the key drawn
// from `keySeed`.
CheckResult CheckAnswers(const std::filesystem::path& registerFile, std::uint32_t keySeed,
                         const CheckInput& input,
                         const std::function<void(const Verdicts&)>& showVerdicts,
                         std::chrono::milliseconds lockTimeout = kLockTimeout);

}  // namespace ortan
