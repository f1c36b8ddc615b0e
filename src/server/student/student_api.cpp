/*
 * Answers the student API's two requests, check-in and check, over one register. CheckIn reads the
 * request, lets RefuseCheckIn stop it, asks the session for the record and issues a token for the
 * place; Check turns that token back into the place, so no code is asked for again. Both test the
 * JSON, the register and the deadline before the session acts, and the first failure is the
 * answer. A ToldOnReturn in each carries the result to the events' callback, so it must hold the
 * right value at each return. Waits and tokens go by settings_.now, lateness by
 * settings_.wallClock.
 */
#include "server/student/student_api.h"

#include <iostream>
#include <variant>

#include "access/access_code_file.h"
#include "platform/utf8_path.h"
#include "server/guards/wait_text.h"
#include "server/http/address_group.h"
#include "server/student/api_requests.h"
#include "server/student/api_responses.h"
#include "server/student/codes_beside_register.h"
#include "window/answer_filter.h"

namespace ortan {

namespace {

constexpr const char* kCodeRequired = "Введите код доступа";
constexpr const char* kWrongCode = "Неверный код доступа";
constexpr const char* kPlaceLocked =
    "Слишком много неверных кодов для этого места: повторите через ";
constexpr const char* kAddressLimited =
    "Слишком много неверных кодов с этого адреса: повторите через ";
constexpr const char* kLabCheckInsLimited =
    "Слишком много входов с этого компьютера: повторите через ";
constexpr const char* kVerificationsBusy =
    "Сервер проверяет много кодов сразу: нажмите кнопку ещё раз через секунду";
constexpr const char* kCodesUnavailable =
    "Коды доступа сейчас не удаётся прочитать: вход из дома временно невозможен, сообщите "
    "преподавателю";
constexpr const char* kDeadlinesUnavailable =
    "Сроки сдачи сейчас не удаётся прочитать: проверка временно невозможна, сообщите "
    "преподавателю";
constexpr const char* kTokenExpired =
    "Время проверки истекло: нажмите «ПРОВЕРКА ИСХОДНЫХ ДАННЫХ» ещё раз";

// Both requests are JSON, and a body sent as anything else is not read.
HttpResponse NotJson() {
  return ApiError(415, "unsupported_media_type", "Запрос должен быть в формате JSON");
}

HttpResponse WithRetryAfter(HttpResponse response, std::chrono::seconds wait) {
  // A wait of zero is sent as 1, so the client is not told to retry at once.
  response.headers.emplace_back("Retry-After",
                                std::to_string(std::max<long long>(1, wait.count())));
  return response;
}

// 429 with the wait, in the header and told in the message ("... через 2 мин 5 с").
HttpResponse WaitResponse(std::string_view error, std::string_view message,
                          std::chrono::seconds wait) {
  return WithRetryAfter(ApiError(429, error, std::string(message) + WaitText(wait)), wait);
}

// A check stopped by its journal is named in the service's log (the student's box does not name
// the journal).
void LogJournalUnavailable(const SessionStop& stop) {
  // One write, so that the lines of several workers do not interleave.
  std::cerr << "ortan-server: the check journal " + PathToUtf8(stop.journal) +
                   " cannot take a line (" + stop.cause + "): the check was not made\n";
}

// A deadlines file that cannot be read holds up every check of the course, lest a late check
// pass unmarked; it is named in the service's log.
HttpResponse DeadlinesUnavailable(const std::exception& failure) {
  std::cerr << std::string("ortan-server: the deadlines cannot be read (") + failure.what() +
                   "): no check is made until they can\n";
  return ApiError(503, "deadlines_unavailable", kDeadlinesUnavailable);
}

// Tells the result of one answer once it leaves, whichever return it takes; the last result set
// is told.
template <typename Result>
class ToldOnReturn {
 public:
  ToldOnReturn(const std::function<void(Result)>& tell, Result result)
      : tell_(tell), result_(result) {}
  // Destructors are noexcept by default, so a callback that throws here ends the process. An empty
  // callback is skipped.
  ~ToldOnReturn() {
    if (tell_) tell_(result_);
  }
  ToldOnReturn(const ToldOnReturn&) = delete;
  ToldOnReturn& operator=(const ToldOnReturn&) = delete;
  Result& result() { return result_; }

 private:
  // Only a reference: the function must outlive this object. CheckIn and Check pass functions held
  // in settings_, not temporaries.
  const std::function<void(Result)>& tell_;
  Result result_;
};

}  // namespace

// settings_ takes over the parameter, and the other initialisers read settings_ rather than the
// moved-from value, so it must be declared before the members that use it. Guess limits passed in
// are shared with whoever else holds them; otherwise this object makes its own.
StudentApi::StudentApi(RegisterPlace registerPlace, StudentApiSettings settings)
    : settings_(std::move(settings)),
      session_(registerPlace, settings_.lockTimeout),
      deadlines_(registerPlace.file, settings_.timeZone),
      tokens_(settings_.kept, settings_.now),
      guesses_(settings_.codeGuesses ? settings_.codeGuesses
                                     : std::make_shared<CodeGuessLimits>()) {}

// An empty return means the client may go on. A lab client is not asked for a code, and one it
// sends is ignored; it is only held to the labCheckIns_ limit. Other clients go to RefuseCode.
// Networks are matched on the raw address, while limits are counted by the key made from it.
std::optional<HttpResponse> StudentApi::RefuseCheckIn(const std::string& client,
                                                      const HttpRequest& request,
                                                      const Identification& place,
                                                      const std::optional<std::string>& code,
                                                      ApiCheckInResult& result) {
  if (!settings_.labNetworks.Contains(request.clientAddress)) {
    return RefuseCode(client, request, place, code, result);
  }
  if (const auto wait = labCheckIns_.Take(client, settings_.now()); wait.count() > 0) {
    result = ApiCheckInResult::Delayed;
    return WaitResponse("too_many_requests", kLabCheckInsLimited, wait);
  }
  return std::nullopt;
}

// The order of the tests decides the answer. A waiting client is turned away first, whatever it
// sent; a missing code is asked for next, even when the place is locked; a locked place refuses
// before the code is compared, so even a right code does not get in during the wait.
std::optional<HttpResponse> StudentApi::RefuseCode(const std::string& client,
                                                   const HttpRequest& request,
                                                   const Identification& place,
                                                   const std::optional<std::string>& code,
                                                   ApiCheckInResult& result) {
  const auto now = settings_.now();
  const CodeWait before = guesses_->Before(client, place, now);
  const auto delayed = [&] {
    result = ApiCheckInResult::Delayed;
    if (settings_.events.guessingDelay) settings_.events.guessingDelay();
  };
  if (before.waitFor == CodeWaitFor::Client) {
    delayed();
    return WaitResponse("too_many_requests", kAddressLimited, before.wait);
  }
  if (!code || code->empty()) {
    result = ApiCheckInResult::CodeRequired;
    return ApiError(401, "code_required", kCodeRequired);
  }
  if (before.waitFor == CodeWaitFor::Place) {
    delayed();
    return WaitResponse("place_locked", kPlaceLocked, before.wait);
  }
  bool matches = false;
  try {
    // Without a codes source no code matches, and each one counts as wrong. An exception returns
    // before Wrong is reached, so it costs the client no guess.
    matches = settings_.codes && settings_.codes->Matches(place, *code);
  } catch (const VerificationsBusy&) {
    // VerificationsBusy is a std::exception too, so its handler must stay ahead of the general
    // one, which answers 500.
    result = ApiCheckInResult::Busy;
    return WithRetryAfter(ApiError(503, "service_busy", kVerificationsBusy),
                          std::chrono::seconds(1));
  } catch (const CodesUnavailable&) {
    // Neither the place nor the address typed anything wrong.
    return ApiError(503, "codes_unavailable", kCodesUnavailable);
  } catch (const std::exception& failure) {
    return ApiError(500, "register_error", ErrorBox(failure.what()));
  }
  if (matches) {
    guesses_->Right(client, place);
    return std::nullopt;
  }
  guesses_->Wrong(client, place, now);
  // The wrong code that makes the client or the place wait is told, not each refusal after it.
  if (const CodeWait after = guesses_->Before(client, place, now);
      after.waitFor != CodeWaitFor::Nothing) {
    LogEvent(request, {.name = "guess_delay",
                       .details = {{"of", "access_code"},
                                   {"group", std::to_string(place.group)},
                                   {"number", std::to_string(place.number)},
                                   {"seconds", std::to_string(after.wait.count())}}});
  }
  // The guess that starts a wait is still answered 401; the next code sent within the wait gets
  // the 429.
  result = ApiCheckInResult::WrongCode;
  return ApiError(401, "wrong_code", kWrongCode);
}

void StudentApi::ForgetCheckIns() {
  // Check answers token_expired for a token it cannot find, so clients whose tokens are dropped
  // must check in again.
  tokens_.Clear();
}

HttpResponse StudentApi::CheckIn(const HttpRequest& request, ApiVersion version) {
  ToldOnReturn told(settings_.events.checkIn, ApiCheckInResult::Rejected);
  if (!IsJsonContent(request.contentType)) return NotJson();
  const auto read = ReadCheckInRequest(request.body);
  if (const auto* bad = std::get_if<BadRequest>(&read)) {
    return ApiError(400, "bad_request", bad->message);
  }
  const CheckInRequest& checkIn = std::get<CheckInRequest>(read);
  const std::string client = ClientKey(request.clientAddress);
  // Rejected covers requests that could not be read. From here on, a return that sets nothing else
  // counts as Failed; RefuseCheckIn writes its own result through the reference.
  told.result() = ApiCheckInResult::Failed;
  // Admission comes before the session is asked, so a client without a right code learns nothing
  // of the record.
  if (auto refusal = RefuseCheckIn(client, request, checkIn.place, checkIn.code, told.result()))
    return *refusal;

  if (const auto missing = session_.MissingRegister()) return FailureAnswer(version, *missing);
  std::optional<CourseZone::Moment> deadline;
  try {
    // Read before the session is asked, so a failure here issues no token.
    deadline = deadlines_.For(checkIn.place);
  } catch (const std::exception& failure) {
    return DeadlinesUnavailable(failure);
  }
  CheckInOutcome outcome = session_.CheckIn(checkIn.place);
  if (outcome.stop) {
    told.result() = ApiCheckInResultOf(*outcome.stop);
    return FailureAnswer(version, *outcome.stop);
  }
  told.result() = ApiCheckInResult::In;
  if (deadline) outcome.deadline = deadline->shown;
  return CheckInAnswer(version, outcome, tokens_.Issue(checkIn.place, client, settings_.now()));
}

HttpResponse StudentApi::Check(const HttpRequest& request, ApiVersion version) {
  ToldOnReturn told(settings_.events.check, ApiCheckResult::Rejected);
  if (!IsJsonContent(request.contentType)) return NotJson();
  const auto read = ReadCheckRequest(request.body);
  if (const auto* bad = std::get_if<BadRequest>(&read)) {
    return ApiError(400, "bad_request", bad->message);
  }
  const CheckRequest& check = std::get<CheckRequest>(read);
  // The place used below comes from the token, not from anything else in the request.
  const auto place = tokens_.Find(check.token, settings_.now());
  if (!place) {
    told.result() = ApiCheckResult::TokenExpired;
    return ApiError(401, "token_expired", kTokenExpired);
  }

  told.result() = ApiCheckResult::Failed;
  if (const auto missing = session_.MissingRegister()) return FailureAnswer(version, *missing);
  // What the window's answer filters would have cleared was never typed there.
  for (std::size_t i = 0; i < check.answers.size(); ++i) {
    // Index 0 is reported as answer 1. One bad answer rejects the whole check before anything is
    // judged.
    if (!AnswerFilterKeeps(check.answers[i])) {
      told.result() = ApiCheckResult::Rejected;
      return ApiError(400, "bad_request", "Ответ " + std::to_string(i + 1) + " не является числом");
    }
  }
  // A client of the lab's networks needs no code; any other was let in by its code.
  const CheckOrigin source = settings_.labNetworks.Contains(request.clientAddress)
                                 ? CheckOrigin::LabNetwork
                                 : CheckOrigin::AccessCode;
  std::optional<CourseZone::Moment> deadline;
  try {
    deadline = deadlines_.For(*place);
  } catch (const std::exception& failure) {
    return DeadlinesUnavailable(failure);
  }
  // The deadline moment itself is still on time; only a later one is late. Without a deadline
  // nothing is late.
  const bool late = deadline && settings_.wallClock() > deadline->at;
  if (late && settings_.lateChecks == LateChecks::Refuse) {
    // Refused before session_.Check, so these answers are not judged. The outcome is built by hand
    // to pass through CheckAnswer like a session's own stop.
    AnswerCheckOutcome refused;
    refused.stop = SessionStop{
        .kind = StopKind::Late, .box = LateBox(deadline->shown.wall), .deadline = deadline->shown};
    told.result() = ApiCheckResult::RefusedLate;
    return CheckAnswer(version, refused);
  }
  // A late check that is not refused goes on with `late` set, and is told as CheckedLate if
  // nothing stops it.
  const AnswerCheckOutcome outcome = session_.Check({.place = *place,
                                                     .answers = check.answers,
                                                     .origin = request.clientAddress,
                                                     .source = source,
                                                     .late = late});
  if (outcome.stop && outcome.stop->kind == StopKind::JournalUnavailable) {
    LogJournalUnavailable(*outcome.stop);
  }
  if (outcome.stop) {
    told.result() = ApiCheckResultOf(*outcome.stop);
  } else {
    told.result() = late ? ApiCheckResult::CheckedLate : ApiCheckResult::Checked;
  }
  return CheckAnswer(version, outcome);
}

}  // namespace ortan
