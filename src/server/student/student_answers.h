#pragma once

#include <string>

#include "checker/check_in.h"
#include "server/http/http_types.h"
#include "window/checker_session.h"

namespace ortan {

// The student API's answers to what the session gave, in the two versions of the wire.
//
// /api/v2 speaks data: the verdicts ("correct", "wrong", null), the outcome, the answers found and
// the count are values; box titles and texts are the window's own, for the page to show.
// /api/v1 is deprecated, kept for the lab windows already installed: it answers as it always did,
// with the verdict labels' captions and the answers heading with its count.
enum class ApiVersion { V1, V2 };

// The record to confirm, the topic's deadline (v2 only) and the token for the check.
HttpResponse CheckInAnswer(ApiVersion version, const CheckInOutcome& outcome,
                           const std::string& token);
// The verdicts and the new progress, an outcome without a write (refused, a missing topic, an
// unconverted answer) or a failure.
HttpResponse CheckAnswer(ApiVersion version, const AnswerCheckOutcome& outcome);
// A stop that is a failure (a missing register, a busy record, a solver fault, the journal, any
// other error): the API's error, with the window's box.
HttpResponse FailureAnswer(ApiVersion version, const SessionStop& stop);

}  // namespace ortan
