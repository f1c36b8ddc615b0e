/*
 * Answers the students' check-in and check requests. A check-in goes from the parsed body through
 * the refusals (a burst limit for lab addresses, the access code for others) to a run of the
 * window, and ends with a token issued for the place and the client. A check takes its place from
 * that token, so a check-in has to come first. Both turn a stopped run into a status and an error
 * name through one mapping, and one clock from the settings drives the limits and the tokens.
 */
#include "server/student_api.h"

#include <variant>

#include "access/access_code_file.h"
#include "checker/journal_recorder.h"
#include "server/address_group.h"
#include "server/api_requests.h"
#include "server/api_responses.h"
#include "server/codes_beside_register.h"
#include "server/wait_text.h"
#include "server/window_runs.h"

namespace ortan {

namespace {

using nlohmann::json;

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
constexpr const char* kTokenExpired =
    "Время проверки истекло: нажмите «ПРОВЕРКА ИСХОДНЫХ ДАННЫХ» ещё раз";

// The header never goes below one second: a wait of 0 s is sent as "1", one of 125 s as "125".
HttpResponse WithRetryAfter(HttpResponse response, std::chrono::seconds wait) {
  response.headers.emplace_back("Retry-After",
                                std::to_string(std::max<long long>(1, wait.count())));
  return response;
}

// 429 with the wait, in the header and told in the message ("... через 2 мин 5 с").
HttpResponse WaitResponse(std::string_view error, std::string_view message,
                          std::chrono::seconds wait) {
  return WithRetryAfter(ApiError(429, error, std::string(message) + WaitText(wait)), wait);
}

// There is no default label, so a compiler can warn when a new WindowFailure has no case. Error
// leaves the switch for the 500 below. A busy record is the one stop sent with a time to retry.
HttpResponse StopResponse(const WindowStop& stop) {
  switch (stop.failure) {
    case WindowFailure::MissingRegister:
      return ApiError(503, "register_missing", stop.box);
    case WindowFailure::RecordBusy:
      return WithRetryAfter(ApiError(503, "record_busy", stop.box), std::chrono::seconds(1));
    case WindowFailure::SolverFault:
      return ApiError(422, "solver_fault", stop.box);
    case WindowFailure::JournalUnavailable:
      return ApiError(503, "journal_unavailable", stop.box);
    case WindowFailure::Error:
      break;
  }
  return ApiError(500, "register_error", stop.box);
}

}  // namespace

StudentApi::StudentApi(StudentApiSettings settings) : settings_(std::move(settings)) {}

std::optional<HttpResponse> StudentApi::RefuseCheckIn(const std::string& client,
                                                      const HttpRequest& request,
                                                      const Identification& place,
                                                      const std::optional<std::string>& code) {
  // Lab clients do not reach RefuseCode: they spend the check-in burst instead, so a code sent
  // from a lab is not looked at and cannot count as wrong.
  if (!settings_.labNetworks.Contains(request.clientAddress)) {
    return RefuseCode(client, place, code);
  }
  if (const auto wait = labCheckIns_.Take(client, settings_.now()); wait.count() > 0) {
    return WaitResponse("too_many_requests", kLabCheckInsLimited, wait);
  }
  return std::nullopt;
}

std::optional<HttpResponse> StudentApi::RefuseCode(const std::string& client,
                                                   const Identification& place,
                                                   const std::optional<std::string>& code) {
  // Read once, so that the wait looked up and the wrong code recorded below belong to the same
  // moment.
  const auto now = settings_.now();
  const CodeWait before = guesses_.Before(client, place, now);
  // An address's wait is answered before a code is asked for, a place's wait only after: a request
  // without a code for a delayed place hears "code_required", not the delay. Both waits return
  // before the code is verified or counted.
  if (before.waitFor == CodeWaitFor::Client) {
    return WaitResponse("too_many_requests", kAddressLimited, before.wait);
  }
  // An empty code is taken as none sent, and does not count as a wrong one.
  if (!code || code->empty()) return ApiError(401, "code_required", kCodeRequired);
  if (before.waitFor == CodeWaitFor::Place) {
    return WaitResponse("place_locked", kPlaceLocked, before.wait);
  }
  bool matches = false;
  // Handlers are tried in order, so the two named failures stand before the general one. Each of
  // them returns before Wrong is reached: a verification that could not be made is not counted as
  // a wrong code.
  try {
    matches = settings_.codes && settings_.codes->Matches(place, *code);
  } catch (const VerificationsBusy&) {
    return WithRetryAfter(ApiError(503, "service_busy", kVerificationsBusy),
                          std::chrono::seconds(1));
  } catch (const CodesUnavailable&) {
    // Neither the place nor the address typed anything wrong.
    return ApiError(503, "codes_unavailable", kCodesUnavailable);
  } catch (const std::exception& failure) {
    return ApiError(500, "register_error", ErrorBox(failure.what()));
  }
  if (matches) {
    guesses_.Right(client, place);
    return std::nullopt;
  }
  guesses_.Wrong(client, place, now);
  return ApiError(401, "wrong_code", kWrongCode);
}

HttpResponse StudentApi::CheckIn(const HttpRequest& request) {
  const auto read = ReadCheckInRequest(request.body);
  if (const auto* bad = std::get_if<BadRequest>(&read)) {
    return ApiError(400, "bad_request", bad->message);
  }
  const CheckInRequest& checkIn = std::get<CheckInRequest>(read);
  const std::string client = ClientKey(request.clientAddress);
  // This stands before the window run, so that a refused request neither starts one nor gets a
  // token.
  if (auto refusal = RefuseCheckIn(client, request, checkIn.place, checkIn.code)) return *refusal;

  const CheckInShown shown = CheckInThroughWindow(checkIn.place, settings_.lockTimeout);
  // A stopped run has filled in nothing else, and has to leave here before a token is issued.
  if (shown.stop) return StopResponse(*shown.stop);
  json found = json::array();
  for (const bool answer : shown.found) found.push_back(answer);
  return JsonResponse(200, {{"name", shown.name},
                            {"count", shown.count},
                            {"heading", shown.heading},
                            {"found", found},
                            {"confirm", BoxJson(shown.confirm)},
                            {"token", tokens_.Issue(checkIn.place, client, settings_.now())}});
}

HttpResponse StudentApi::Check(const HttpRequest& request) {
  const auto read = ReadCheckRequest(request.body);
  if (const auto* bad = std::get_if<BadRequest>(&read)) {
    return ApiError(400, "bad_request", bad->message);
  }
  const CheckRequest& check = std::get<CheckRequest>(read);
  // The access code is not asked for again: the token alone says which place is checked.
  const auto place = tokens_.Find(check.token, settings_.now());
  if (!place) return ApiError(401, "token_expired", kTokenExpired);

  // A named local, so that it lives until the check below has finished; a temporary would be gone
  // before the run starts.
  const JournalOrigin origin(request.clientAddress);
  const CheckShown shown = CheckThroughWindow(*place, check.answers, settings_.lockTimeout);
  // Outcomes the window itself can show are answered with 200 and told apart by "outcome"; the
  // error statuses are left for a rejected answer and for a stopped run. The box is set for
  // Refused and MissingTopic, the two cases that dereference it.
  switch (shown.outcome) {
    case CheckShownOutcome::Checked:
      return JsonResponse(200, {{"outcome", "checked"}, {"verdicts", shown.verdicts}});
    case CheckShownOutcome::Refused:
      return JsonResponse(200, {{"outcome", "refused"}, {"box", BoxJson(*shown.box)}});
    case CheckShownOutcome::MissingTopic:
      return JsonResponse(200, {{"outcome", "missing_topic"}, {"box", BoxJson(*shown.box)}});
    case CheckShownOutcome::UnconvertedAnswer:
      return JsonResponse(200, {{"outcome", "unconverted_answer"}});
    // The index counts from 0 and the message from 1: rejectedAnswer 2 is reported as answer 3.
    case CheckShownOutcome::RejectedAnswer:
      return ApiError(400, "bad_request",
                      "Ответ " + std::to_string(shown.rejectedAnswer + 1) + " не является числом");
    case CheckShownOutcome::Stopped:
      break;
  }
  // CheckThroughWindow fills `stop` on each path that leaves the outcome at Stopped, so it can be
  // dereferenced here.
  return StopResponse(*shown.stop);
}

}  // namespace ortan
