#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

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
  EmptyIdentification,  // an identification field is empty: nothing happens
  MissingTopic,         // no solver for the topic: the window says so and returns to identification
  UnconvertedAnswer,    // an answer field does not convert (a lone "-"): nothing happens
  Refused,              // 13 or more checks made: nothing is written
  Checked,              // verdicts given and the record written back
};

struct CheckInput {
  std::array<std::string, 3> identification;  // group, number, topic texts
  std::array<std::string, kAnswerCount> answers;
};

struct CheckResult {
  CheckOutcome outcome = CheckOutcome::EmptyIdentification;
  Verdicts verdicts{};  // meaningful for Checked
  Progress stored{};    // the progress word written, for Checked
};

// The answer check. The record stays locked against other checkers from its read to its
// write-back (IoError with kRecordBusyMessage when that lock, or the journal's, is not had in
// time). The check's journal line is appended and flushed before the record is written back;
// `showVerdicts` runs once that line is written and before the write-back, so that a failed write
// still leaves the verdicts shown, and a journal that cannot take the line (JournalUnavailable)
// shows none. Throws ConversionError for an identification text that is not an integer,
// FloatingPointError for a solver fault and IoError for a register or journal failure; in each
// case, but a failed write-back, nothing is written. The record is unscrambled with the key drawn
// from `keySeed`.
CheckResult CheckAnswers(const std::filesystem::path& registerFile, std::uint32_t keySeed,
                         const CheckInput& input,
                         const std::function<void(const Verdicts&)>& showVerdicts,
                         std::chrono::milliseconds lockTimeout = kLockTimeout);

}  // namespace ortan
