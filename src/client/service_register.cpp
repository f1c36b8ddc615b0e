/*
 * Sends the check-in and the check to the service as JSON and turns the replies into the window's
 * own records. The helpers read a reply strictly and throw Malformed at the first deviation; it
 * never leaves this code, since ErrorBoxOf turns it into no box and CheckIn and Check turn it into
 * RegisterUnreached. Both calls go through Exchange, which sorts faults into boxes. Check depends
 * on the token and identification that CheckIn stores, and checks in by itself when they do not
 * match its input.
 */
#include "client/service_register.h"

#include <nlohmann/json.hpp>

#include "client/service_boxes.h"
#include "window/captions.h"

namespace ortan {

namespace {

using nlohmann::json;

// The longest texts the window takes from the service: a name, a token, a box's line.
constexpr std::size_t kLongestName = 200;
constexpr std::size_t kLongestToken = 200;
constexpr std::size_t kLongestBoxText = 1000;

// An answer not as the API gives it.
struct Malformed {};

// The false argument makes the parser return a discarded value instead of throwing, so broken
// syntax and a non-object such as [1] both end in Malformed.
json Parsed(const std::string& body) {
  json parsed = json::parse(body, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) throw Malformed{};
  return parsed;
}

// The reference points into `object`, so it must not outlive it.
const json& Member(const json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) throw Malformed{};
  return *found;
}

// The limit counts bytes, not characters; a text of exactly `longest` bytes passes.
std::string Text(const json& object, const char* name, std::size_t longest) {
  const json& value = Member(object, name);
  if (!value.is_string()) throw Malformed{};
  std::string text = value.get<std::string>();
  if (text.size() > longest) throw Malformed{};
  return text;
}

// Only the start is compared, so "application/json; charset=utf-8" passes too.
bool IsJson(const HttpAnswer& answer) {
  return answer.contentType.starts_with("application/json");
}

// The service's error as the window's box, or nothing when the answer is not one of its errors.
std::optional<Box> ErrorBoxOf(const ServiceAddress& address, const HttpAnswer& answer) {
  if (!IsJson(answer)) return std::nullopt;
  try {
    const json error = Parsed(answer.body);
    const std::string code = Text(error, "error", kLongestBoxText);
    // Decided before "box" is read, so this error needs no box of its own.
    if (code == "code_required") return CodeRequiredBox(address);
    const json& box = Member(error, "box");
    if (!box.is_object()) throw Malformed{};
    return ServiceErrorBox(Text(box, "title", kLongestBoxText), Text(box, "text", kLongestBoxText));
  } catch (const Malformed&) {
    return std::nullopt;
  }
}

Progress ProgressOf(const json& answer) {
  const json& count = Member(answer, "count");
  const json& found = Member(answer, "found");
  // The type test must come first: get on a non-number throws the library's own exception, which
  // no handler for Malformed catches. The range keeps the cast to eight bits lossless.
  if (!count.is_number_integer() || count.get<long long>() < 0 || count.get<long long>() > 255 ||
      !found.is_array() || found.size() != kAnswerCount) {
    throw Malformed{};
  }
  Progress progress{.mask = 0, .count = static_cast<std::uint8_t>(count.get<int>())};
  for (int i = 0; i < kAnswerCount; ++i) {
    const json& answer_found = found[static_cast<std::size_t>(i)];
    if (!answer_found.is_boolean()) throw Malformed{};
    // Entry i becomes bit i of the mask: true at index 1 adds 2.
    if (answer_found.get<bool>())
      progress.mask = static_cast<std::uint8_t>(progress.mask | 1u << i);
  }
  return progress;
}

Verdicts VerdictsOf(const json& answer) {
  const json& labels = Member(answer, "verdicts");
  if (!labels.is_array() || labels.size() != kAnswerCount) throw Malformed{};
  Verdicts verdicts{};
  for (std::size_t i = 0; i < verdicts.size(); ++i) {
    if (!labels[i].is_string()) throw Malformed{};
    const std::string label = labels[i].get<std::string>();
    // The labels are matched against the window's own captions, so changing a caption also changes
    // what is accepted here.
    if (label == kCorrectCaption) {
      verdicts[i] = Verdict::Correct;
    } else if (label == kWrongCaption) {
      verdicts[i] = Verdict::Wrong;
    } else if (label.empty()) {
      verdicts[i] = Verdict::Unchanged;
    } else {
      throw Malformed{};
    }
  }
  return verdicts;
}

CheckOutcome OutcomeOf(const std::string& outcome) {
  if (outcome == "checked") return CheckOutcome::Checked;
  if (outcome == "refused") return CheckOutcome::Refused;
  if (outcome == "missing_topic") return CheckOutcome::MissingTopic;
  if (outcome == "unconverted_answer") return CheckOutcome::UnconvertedAnswer;
  throw Malformed{};
}

}  // namespace

ServiceRegister::ServiceRegister(ServiceAddress address, std::unique_ptr<HttpTransport> transport)
    : address_(std::move(address)), transport_(std::move(transport)) {}

// Only a transport fault at the check stage is marked as possibly made by the service. A 200 that
// is not JSON gets no box from ErrorBoxOf and ends as NotTheServiceBox.
std::string ServiceRegister::Exchange(Stage stage, const std::string& path,
                                      const std::string& request) {
  HttpAnswer answer;
  try {
    answer = transport_->PostJson(address_.basePath + path, request);
  } catch (const WireError& error) {
    throw RegisterUnreached(WireFaultBox(address_, error, stage == Stage::Check));
  }
  if (answer.status == 200 && IsJson(answer)) return answer.body;
  if (const auto box = ErrorBoxOf(address_, answer)) throw RegisterUnreached(*box);
  throw RegisterUnreached(NotTheServiceBox(address_, answer.status));
}

CheckInRecord ServiceRegister::CheckIn(const Identification& id) {
  // Forgetting the old check-in first means that a failure below cannot leave a stale token paired
  // with an identification.
  checkedIn_.reset();
  token_.clear();
  const json request = {{"group", id.group}, {"number", id.number}, {"topic", id.topic}};
  const std::string body = Exchange(Stage::CheckIn, "/api/v1/check-in", request.dump());
  CheckInRecord record;
  try {
    const json answer = Parsed(body);
    record.name = Text(answer, "name", kLongestName);
    record.progress = ProgressOf(answer);
    token_ = Text(answer, "token", kLongestToken);
    if (token_.empty()) throw Malformed{};
  } catch (const Malformed&) {
    token_.clear();
    throw RegisterUnreached(NotTheServiceBox(address_, 200));
  }
  // Set only once the whole answer has been accepted, so a value here implies a token that is not
  // empty.
  checkedIn_ = id;
  return record;
}

CheckResult ServiceRegister::Check(const CheckInput& input,
                                   const std::function<void(const Verdicts&)>& showVerdicts) {
  CheckResult result;
  const std::optional<Identification> id = ReadCheckIdentification(input.identification);
  // Without a readable identification the default result goes back and the service is not asked.
  if (!id) return result;
  // The fields may have been changed since the check-in: the check is for what they say now.
  if (checkedIn_ != id) CheckIn(*id);

  json answers = json::array();
  for (const std::string& answer : input.answers) answers.push_back(answer);
  const json request = {{"token", token_}, {"answers", answers}};
  std::string body;
  try {
    body = Exchange(Stage::Check, "/api/v1/check", request.dump());
  } catch (const RegisterUnreached&) {
    checkedIn_.reset();  // the window goes back to the check-in, which asks again
    throw;
  }
  try {
    const json answer = Parsed(body);
    result.outcome = OutcomeOf(Text(answer, "outcome", kLongestBoxText));
    if (result.outcome == CheckOutcome::Checked) result.verdicts = VerdictsOf(answer);
  } catch (const Malformed&) {
    checkedIn_.reset();
    throw RegisterUnreached(NotTheServiceBox(address_, 200));
  }
  // Called after the answer has been read in full, so a malformed one shows no verdicts, and
  // outside the try block, so that an exception from the callback leaves the check-in in place.
  if (result.outcome == CheckOutcome::Checked) showVerdicts(result.verdicts);
  return result;
}

}  // namespace ortan
