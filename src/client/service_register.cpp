/*
 * Carries check-in and check to the service as JSON and turns its answers into the session's
 * outcomes. The readers throw Malformed at the first member that is absent or has the wrong form;
 * the code around them turns that into a stop, which travels as Stopped up to CheckIn or Check and
 * is returned in the outcome. The two calls share the token and the place it was given for:
 * CheckInOrStop sets both, and Check repeats the check-in when the place differs.
 */
#include "client/service_register.h"

#include <nlohmann/json.hpp>

#include "client/service_boxes.h"
#include "window/session_names.h"

namespace ortan {

namespace {

using nlohmann::json;

// The longest texts the window takes from the service: a name, a token, a box's line.
constexpr std::size_t kLongestName = 200;
constexpr std::size_t kLongestToken = 200;
constexpr std::size_t kLongestBoxText = 1000;

// An answer not as the API gives it.
struct Malformed {};

// What ended an exchange: thrown within this file only, and returned as the outcome's stop.
struct Stopped {
  SessionStop stop;
};

json Parsed(const std::string& body) {
  // The last argument turns off the library's exceptions, so text that is not JSON comes back as a
  // discarded value and is refused together with arrays and bare values.
  json parsed = json::parse(body, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) throw Malformed{};
  return parsed;
}

const json& Member(const json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) throw Malformed{};
  return *found;
}

std::string Text(const json& object, const char* name, std::size_t longest) {
  const json& value = Member(object, name);
  if (!value.is_string()) throw Malformed{};
  std::string text = value.get<std::string>();
  // The size is in bytes: a Cyrillic letter takes two in UTF-8, so a limit of 200 admits 100 of
  // them.
  if (text.size() > longest) throw Malformed{};
  return text;
}

bool IsJson(const HttpAnswer& answer) {
  // Only the beginning is compared, so "application/json; charset=utf-8" passes as well.
  return answer.contentType.starts_with("application/json");
}

Stopped Unreachable(Box box) {
  return {{.kind = StopKind::Unreachable, .box = std::move(box), .checkInGivenUp = true}};
}

// The service's error as the window's stop, or nothing when the answer is not one of its errors.
std::optional<SessionStop> ErrorStopOf(const ServiceAddress& address, const HttpAnswer& answer) {
  if (!IsJson(answer)) return std::nullopt;
  try {
    const json error = Parsed(answer.body);
    const std::string code = Text(error, "error", kLongestBoxText);
    SessionStop stop{.kind = StopKindOfErrorCode(code), .checkInGivenUp = true};
    // Returns before the "box" member is read, so this error needs none in the answer: the
    // window's own box is shown.
    if (code == "code_required") {
      stop.box = CodeRequiredBox(address);
      return stop;
    }
    const json& box = Member(error, "box");
    if (!box.is_object()) throw Malformed{};
    stop.box =
        ServiceErrorBox(Text(box, "title", kLongestBoxText), Text(box, "text", kLongestBoxText));
    if (stop.kind == StopKind::SolverFault) {
      stop.fault = FaultNamed(Text(error, "fault", kLongestBoxText));
      // A solver fault with an unknown name makes the whole answer count as no service error, and
      // Exchange then reports a foreign server.
      if (!stop.fault) throw Malformed{};
    }
    return stop;
  } catch (const Malformed&) {
    return std::nullopt;
  }
}

Progress ProgressOf(const json& answer) {
  const json& count = Member(answer, "count");
  const json& found = Member(answer, "found");
  // The type is tested before the value is taken, and the range before the count is narrowed to
  // eight bits; 256 would otherwise turn into 0.
  if (!count.is_number_integer() || count.get<long long>() < 0 || count.get<long long>() > 255 ||
      !found.is_array() || found.size() != kAnswerCount) {
    throw Malformed{};
  }
  Progress progress{.mask = 0, .count = static_cast<std::uint8_t>(count.get<int>())};
  for (int i = 0; i < kAnswerCount; ++i) {
    const json& answerFound = found[static_cast<std::size_t>(i)];
    if (!answerFound.is_boolean()) throw Malformed{};
    // Bit i stands for answer i, counted from zero: with only the first and third found, the mask
    // is 1 | 4 = 5.
    if (answerFound.get<bool>()) progress.mask = static_cast<std::uint8_t>(progress.mask | 1u << i);
  }
  return progress;
}

Verdicts VerdictsOf(const json& answer) {
  const json& given = Member(answer, "verdicts");
  if (!given.is_array() || given.size() != kAnswerCount) throw Malformed{};
  Verdicts verdicts{};
  for (std::size_t i = 0; i < verdicts.size(); ++i) {
    // A null leaves the entry as it was initialised; an unknown verdict name, by contrast, refuses
    // the whole answer.
    if (given[i].is_null()) continue;
    if (!given[i].is_string()) throw Malformed{};
    const std::optional<Verdict> verdict = VerdictNamed(given[i].get<std::string>());
    if (!verdict) throw Malformed{};
    verdicts[i] = *verdict;
  }
  return verdicts;
}

// The deadline an answer carries, where it carries one ("2027-01-15T18:00:00+03:00").
std::optional<Deadline> DeadlineOf(const json& answer) {
  const auto given = answer.find("deadline");
  if (given == answer.end()) return std::nullopt;
  if (!given->is_string()) throw Malformed{};
  const std::optional<Deadline> deadline = DeadlineFromIso(given->get<std::string>());
  if (!deadline) throw Malformed{};
  return deadline;
}

// The stop of a check that the service answered without a verdict, with the window's own box.
SessionStop OutcomeStop(StopKind kind, const json& answer) {
  switch (kind) {
    case StopKind::Late: {
      const std::optional<Deadline> deadline = DeadlineOf(answer);
      // A deadline may be absent from other answers, but the box for lateness shows its time, so
      // here it is required.
      if (!deadline) throw Malformed{};
      return {.kind = kind, .box = LateBox(deadline->wall), .deadline = deadline};
    }
    case StopKind::Refused:
      return {.kind = kind, .box = RefusedBox()};
    case StopKind::MissingTopic:
      return {.kind = kind, .box = MissingTopicBox()};
    default:
      return {.kind = kind};
  }
}

}  // namespace

ServiceRegister::ServiceRegister(ServiceAddress address, std::unique_ptr<HttpTransport> transport)
    : address_(std::move(address)), transport_(std::move(transport)) {}

std::string ServiceRegister::Exchange(Stage stage, const std::string& path,
                                      const std::string& request) {
  HttpAnswer answer;
  try {
    // The base path has no trailing slash and `path` starts with one: "/c/algebra" gives
    // "/c/algebra/api/v2/check".
    answer = transport_->PostJson(address_.basePath + path, request);
  } catch (const WireError& error) {
    // Only a fault in the check stage may say that the check was perhaps recorded; a check-in
    // repeated inside Check is still the check-in stage.
    throw Unreachable(WireFaultBox(address_, error, stage == Stage::Check));
  }
  if (answer.status == 200 && IsJson(answer)) return answer.body;
  // Reached by any other status and by a 200 that is not JSON. The service's own error is tried
  // first, since it explains more than the general box.
  if (auto stop = ErrorStopOf(address_, answer)) throw Stopped{std::move(*stop)};
  throw Unreachable(NotTheServiceBox(address_, answer.status));
}

Progress ServiceRegister::CheckInOrStop(const Identification& place, std::string& name,
                                        std::optional<Deadline>& deadline) {
  // Forgotten before the request goes out, so a failed check-in cannot leave the token of an
  // earlier place in use.
  checkedIn_.reset();
  token_.clear();
  const json request = {{"group", place.group}, {"number", place.number}, {"topic", place.topic}};
  const std::string body = Exchange(Stage::CheckIn, "/api/v2/check-in", request.dump());
  Progress progress;
  try {
    const json answer = Parsed(body);
    name = Text(answer, "name", kLongestName);
    progress = ProgressOf(answer);
    deadline = DeadlineOf(answer);
    token_ = Text(answer, "token", kLongestToken);
    if (token_.empty()) throw Malformed{};
  } catch (const Malformed&) {
    token_.clear();
    throw Unreachable(NotTheServiceBox(address_, 200));
  }
  // Set last, after every field has been read: while it holds a place, the token belongs to that
  // place.
  checkedIn_ = place;
  return progress;
}

CheckInOutcome ServiceRegister::CheckIn(const Identification& place) {
  CheckInOutcome outcome;
  try {
    outcome.record.progress = CheckInOrStop(place, outcome.record.name, outcome.deadline);
  } catch (Stopped& stopped) {
    outcome.stop = std::move(stopped.stop);
  }
  return outcome;
}

AnswerCheckOutcome ServiceRegister::Check(const CheckInput& input) {
  AnswerCheckOutcome outcome;
  try {
    // The fields may have been changed since the check-in: the check is for what they say now.
    std::string name;
    std::optional<Deadline> deadline;
    // An empty optional differs from any place, so this also checks in when there was no check-in
    // or a stop discarded it. The name and deadline received here are not passed on.
    if (checkedIn_ != input.place) CheckInOrStop(input.place, name, deadline);

    const json request = {{"token", token_}, {"answers", input.answers}};
    const std::string body = Exchange(Stage::Check, "/api/v2/check", request.dump());
    try {
      const json answer = Parsed(body);
      const std::string outcomeName = Text(answer, "outcome", kLongestBoxText);
      if (outcomeName == kCheckedOutcome) {
        outcome.verdicts = VerdictsOf(answer);
        outcome.progress = ProgressOf(answer);
      } else if (const auto kind = OutcomeNamed(outcomeName)) {
        // This stop is assigned, not thrown, so the check-in and its token are kept, unlike after
        // the stops caught below.
        outcome.stop = OutcomeStop(*kind, answer);
      } else {
        throw Malformed{};
      }
    } catch (const Malformed&) {
      throw Unreachable(NotTheServiceBox(address_, 200));
    }
  } catch (Stopped& stopped) {
    checkedIn_.reset();  // the window goes back to the check-in, which asks again
    // The verdicts may already be filled when the progress after them proves malformed; a stopped
    // check must not show them.
    outcome.verdicts.reset();
    outcome.stop = std::move(stopped.stop);
  }
  return outcome;
}

}  // namespace ortan
