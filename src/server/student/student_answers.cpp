/*
 * Builds the JSON answers to check-ins and checks from what the session returned, shaped for the
 * version of the wire. CheckAnswer sends a stop that has an outcome name as a 200 answer, and
 * passes a stop without one to FailureAnswer, which picks an error status. An outcome without a
 * stop must carry verdicts, because they are read without a test. Version 1 gets captions where
 * version 2 gets plain values, and deadlines go to version 2 only.
 */
#include "server/student/student_answers.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "server/student/api_responses.h"
#include "window/captions.h"
#include "window/session_names.h"

namespace ortan {

namespace {

using nlohmann::json;

json FoundJson(const Progress& progress) {
  json found = json::array();
  // Bit i stands for answer i: a mask of 5 gives true, false, true, and false from there on.
  for (int i = 0; i < kAnswerCount; ++i) found.push_back((progress.mask & (1u << i)) != 0);
  return found;
}

json VerdictsJson(const Verdicts& verdicts) {
  json names = json::array();
  for (const Verdict verdict : verdicts) {
    const auto name = VerdictName(verdict);
    // A verdict without a name becomes null rather than being left out, so positions still match
    // the answers.
    names.push_back(name ? json(*name) : json(nullptr));
  }
  return names;
}

// v1's verdicts: the labels as the window showed them after the check, the answers found before
// it still showing their "ВЕРНО" from the check-in.
json VerdictLabelsJson(const AnswerCheckOutcome& outcome) {
  json labels = json::array();
  for (int i = 0; i < kAnswerCount; ++i) {
    const bool found = (outcome.progress.mask & (1u << i)) != 0;
    const Verdict verdict = (*outcome.verdicts)[static_cast<std::size_t>(i)];
    // Found wins over the verdict. With a mask of 3 and a third verdict of Wrong, the first two
    // labels are kCorrectCaption and the third is kWrongCaption.
    labels.push_back(found ? kCorrectCaption : verdict == Verdict::Wrong ? kWrongCaption : "");
  }
  return labels;
}

int FailureStatus(StopKind kind) {
  switch (kind) {
    case StopKind::MissingRegister:
    case StopKind::RecordBusy:
    case StopKind::JournalUnavailable:
      return 503;
    case StopKind::SolverFault:
      return 422;
    // A kind added to StopKind is answered as 500 until it is given a case of its own.
    default:
      return 500;
  }
}

}  // namespace

HttpResponse CheckInAnswer(ApiVersion version, const CheckInOutcome& outcome,
                           const std::string& token) {
  const CheckInRecord& record = outcome.record;
  json body = {{"name", record.name},
               {"count", record.progress.count},
               {"found", FoundJson(record.progress)},
               {"confirm", BoxJson(ConfirmInputBox())},
               {"token", token}};
  if (version == ApiVersion::V1) {
    body["heading"] = kCountCaptionPrefix + std::to_string(record.progress.count);
  } else if (outcome.deadline) {
    // The moment with the course's offset, and its wall time as the caption shows it.
    body["deadline"] = DeadlineIso(*outcome.deadline);
    body["deadline_text"] = WallTimeText(outcome.deadline->wall);
  }
  return JsonResponse(200, body);
}

HttpResponse CheckAnswer(ApiVersion version, const AnswerCheckOutcome& outcome) {
  if (outcome.stop) {
    const auto name = OutcomeName(outcome.stop->kind);
    if (!name) return FailureAnswer(version, *outcome.stop);
    json body = {{"outcome", *name}};
    if (outcome.stop->box) body["box"] = BoxJson(*outcome.stop->box);
    if (version == ApiVersion::V2 && outcome.stop->deadline) {
      body["deadline"] = DeadlineIso(*outcome.stop->deadline);
      body["deadline_text"] = WallTimeText(outcome.stop->deadline->wall);
    }
    return JsonResponse(200, body);
  }
  if (version == ApiVersion::V1) {
    return JsonResponse(200,
                        {{"outcome", kCheckedOutcome}, {"verdicts", VerdictLabelsJson(outcome)}});
  }
  return JsonResponse(200, {{"outcome", kCheckedOutcome},
                            {"verdicts", VerdictsJson(*outcome.verdicts)},
                            {"count", outcome.progress.count},
                            {"found", FoundJson(outcome.progress)}});
}

HttpResponse FailureAnswer(ApiVersion version, const SessionStop& stop) {
  // The stop's own box is preferred; without one, a box is made from its cause.
  json body = ApiErrorBody(ErrorCode(stop.kind), stop.box.value_or(ErrorBox(stop.cause)));
  if (version == ApiVersion::V2 && stop.fault) body["fault"] = FaultName(*stop.fault);
  HttpResponse response = JsonResponse(FailureStatus(stop.kind), body);
  // Another checker holds the record only for a moment.
  if (stop.kind == StopKind::RecordBusy) response.headers.emplace_back("Retry-After", "1");
  return response;
}

}  // namespace ortan
