#pragma once

#include <optional>
#include <string_view>

#include "checker/answer_check.h"
#include "numeric/fp_guard.h"
#include "window/checker_session.h"

namespace ortan {

// The names a session's outcomes go by on the service's API (/api/v2): the service writes them and
// the windows' service side reads them back into the same values.

// "correct", "wrong"; an answer with no verdict has no name (the API's null).
std::optional<std::string_view> VerdictName(Verdict verdict);
std::optional<Verdict> VerdictNamed(std::string_view name);

// "invalid_operation", "division_by_zero", "overflow".
std::string_view FaultName(FloatingPointFault fault);
std::optional<FloatingPointFault> FaultNamed(std::string_view name);

// A check's outcome where it is no failure: "checked" without a stop, else "refused",
// "missing_topic", "unconverted_answer" or "late" (after the topic's deadline); nothing for the
// stops that are failures.
inline constexpr std::string_view kCheckedOutcome = "checked";
std::optional<std::string_view> OutcomeName(StopKind kind);
std::optional<StopKind> OutcomeNamed(std::string_view name);

// The error code of a stop that is a failure: "register_missing", "record_busy", "solver_fault",
// "journal_unavailable", "register_error" (for Error, and for Unreachable, which the service
// never sends). The service's other codes ("token_expired", "wrong_code", ...) read as Error.
std::string_view ErrorCode(StopKind kind);
StopKind StopKindOfErrorCode(std::string_view code);

}  // namespace ortan
