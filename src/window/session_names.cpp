/*
 * Translates verdicts, floating-point faults and stop kinds to their API names and back. Each
 * table serves both directions through a pair of linear searches, so a name that is written reads
 * back as the same value. Stop kinds are split over two tables: a kind with a row in one has none
 * in the other, which is how a caller tells an outcome from a failure.
 */
#include "window/session_names.h"

#include <array>
#include <utility>

namespace ortan {

namespace {

template <class Value, std::size_t N>
using Names = std::array<std::pair<Value, std::string_view>, N>;

// Unchanged has no row, so VerdictName gives nothing for it.
constexpr Names<Verdict, 2> kVerdicts = {
    {{Verdict::Correct, "correct"}, {Verdict::Wrong, "wrong"}}};

constexpr Names<FloatingPointFault, 3> kFaults = {{
    {FloatingPointFault::InvalidOperation, "invalid_operation"},
    {FloatingPointFault::DivisionByZero, "division_by_zero"},
    {FloatingPointFault::Overflow, "overflow"},
}};

constexpr Names<StopKind, 4> kOutcomes = {{
    {StopKind::Refused, "refused"},
    {StopKind::MissingTopic, "missing_topic"},
    {StopKind::UnconvertedAnswer, "unconverted_answer"},
    {StopKind::Late, "late"},
}};

constexpr Names<StopKind, 5> kErrors = {{
    {StopKind::MissingRegister, "register_missing"},
    {StopKind::RecordBusy, "record_busy"},
    {StopKind::SolverFault, "solver_fault"},
    {StopKind::JournalUnavailable, "journal_unavailable"},
    {StopKind::Error, "register_error"},
}};

template <class Value, std::size_t N>
std::optional<std::string_view> NameOf(const Names<Value, N>& names, Value value) {
  for (const auto& [named, name] : names) {
    if (named == value) return name;
  }
  return std::nullopt;
}

template <class Value, std::size_t N>
std::optional<Value> ValueNamed(const Names<Value, N>& names, std::string_view name) {
  // Names must match exactly, case included: "correct" is found, "Correct" is not.
  for (const auto& [value, named] : names) {
    if (named == name) return value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> VerdictName(Verdict verdict) {
  return NameOf(kVerdicts, verdict);
}

std::optional<Verdict> VerdictNamed(std::string_view name) {
  return ValueNamed(kVerdicts, name);
}

std::string_view FaultName(FloatingPointFault fault) {
  // Dereferenced without a check, so every fault passed in needs a row in kFaults; a new
  // enumerator must be added there too.
  return *NameOf(kFaults, fault);
}

std::optional<FloatingPointFault> FaultNamed(std::string_view name) {
  return ValueNamed(kFaults, name);
}

std::optional<std::string_view> OutcomeName(StopKind kind) {
  return NameOf(kOutcomes, kind);
}

std::optional<StopKind> OutcomeNamed(std::string_view name) {
  return ValueNamed(kOutcomes, name);
}

std::string_view ErrorCode(StopKind kind) {
  // A kind without a row falls back to the general code, so the trip back may lose it: Unreachable
  // goes out as "register_error" and reads as Error.
  return NameOf(kErrors, kind).value_or("register_error");
}

StopKind StopKindOfErrorCode(std::string_view code) {
  return ValueNamed(kErrors, code).value_or(StopKind::Error);
}

}  // namespace ortan
