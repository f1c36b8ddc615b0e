/*
 * Answers the requests for one course's instructor pages: the log-in, progress, history and
 * corrections, codes, deadlines and class changes. A page handler finds the session by its cookie,
 * checks the query and draws its section inside SessionPage. A form handler goes through
 * SessionForm, which checks the origin, the content type, the fields, the session and the form's
 * token, in that order, before the handler reads its own fields. Work on the register runs inside
 * OnRegister or OnRegisterFiles, which turn the failures they know into pages. Corrections,
 * deadlines and class changes answer with a redirect whose address names what was done.
 */
#include "server/instructor/instructor_pages.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "access/codes_change_lock.h"
#include "access/instructor_name.h"
#include "checker/whole_register.h"
#include "instructor/code_sheet.h"
#include "instructor/new_term.h"
#include "instructor/student_name.h"
#include "instructor/tool_failure.h"
#include "platform/io_error.h"
#include "platform/utf8_path.h"
#include "register/journal_file.h"
#include "register/student_rec.h"
#include "server/deadlines/deadlines_file.h"
#include "server/guards/random_token.h"
#include "server/guards/wait_text.h"
#include "server/instructor/instructor_audit.h"
#include "server/instructor/instructor_class.h"
#include "server/instructor/instructor_codes.h"
#include "server/instructor/instructor_correction.h"
#include "server/instructor/instructor_deadlines.h"
#include "server/instructor/instructor_form.h"
#include "server/instructor/instructor_gradebook.h"
#include "server/instructor/instructor_history.h"
#include "server/instructor/instructor_html.h"
#include "server/instructor/instructor_progress.h"
#include "server/instructor/instructor_style.h"
#include "server/instructor/late_checks_section.h"

namespace ortan {

namespace {

constexpr std::string_view kSessionCookie = "ortan_session";
// The log-in form's token: the form carries it and so does this cookie, which another site's
// page cannot read or set.
constexpr std::string_view kLoginCookie = "ortan_login";

// The highest page number a history's address may name (four digits, as every number there).
constexpr int kLastHistoryPage = 9999;

// Scoped to the course's pages: two courses' sessions in one browser keep apart.
std::string Cookie(const CoursePrefix& course, std::string_view name, std::string_view value,
                   bool secure, std::string_view extra = {}) {
  // HttpOnly keeps the cookie from the page's scripts, and SameSite=Strict keeps the browser from
  // sending it with requests that another site starts.
  std::string cookie = std::string(name) + "=" + std::string(value) +
                       "; Path=" + course.Of("/instructor") + "; HttpOnly; SameSite=Strict" +
                       std::string(extra);
  // Added only on a secure connection: over plain HTTP a browser may refuse to store a Secure
  // cookie, and no log-in would then hold.
  if (secure) cookie += "; Secure";
  return cookie;
}

// A browser replaces a cookie only when the name and the path are the same, so this goes through
// Cookie with the same course; Max-Age=0 makes the browser drop it at once.
std::string ClearedCookie(const CoursePrefix& course, std::string_view name, bool secure) {
  return Cookie(course, name, "", secure, "; Max-Age=0");
}

// The header is appended and not replaced, since one response may set several cookies.
HttpResponse WithCookie(HttpResponse response, std::string cookie) {
  response.headers.emplace_back("Set-Cookie", std::move(cookie));
  return response;
}

// RandomToken's: 32 bytes in base64url.
constexpr std::size_t kTokenLength = 43;

// Checks the shape only, not that this server issued the token. The length follows from the
// encoding: 32 bytes are 256 bits, at 6 bits a character that is 42 full characters and one for
// the last 4 bits, without padding.
bool LooksLikeToken(std::string_view text) {
  return text.size() == kTokenLength && std::ranges::all_of(text, [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
         });
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which the
// bytes of UTF-8 text can be where char is signed.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// A browser names the page a POST comes from; a page of another site must not post here.
bool FromOwnOrigin(const HttpRequest& request) {
  // A request that names no origin passes this check; the form's token, which both callers of
  // PostedForm compare, then decides.
  if (request.origin.empty()) return true;
  // An origin with no host to compare it to cannot be shown to be this server's own, so it is
  // refused.
  if (request.host.empty()) return false;
  // The scheme takes part in the comparison: a page opened over plain HTTP does not match the same
  // host over HTTPS. Letter case is ignored, as it has no meaning in a scheme or a host name.
  const std::string own = (request.secure ? "https://" : "http://") + request.host;
  return Lowered(request.origin) == Lowered(own);
}

// SessionForm and LogIn read the token under this field name, so renaming it here alone would make
// them refuse the forms that carry it.
std::string HiddenFormToken(std::string_view formToken) {
  return "<input type=\"hidden\" name=\"csrf\" value=\"" + HtmlEscaped(formToken) + "\">\n";
}

// A page of a logged-in instructor: the sections' links, whom the session is of and the log-out
// button above `main`.
HttpResponse SessionPage(const CoursePrefix& course, int status, std::string_view title,
                         std::string_view formToken, std::string_view main,
                         std::string_view instructor) {
  // `main` is put in as HTML and must be escaped by whoever built it; the instructor's name is
  // plain text and is escaped here. Logging out is a form with the token, not a link, because
  // LogOut goes through SessionForm.
  const std::string body =
      "<header>\n<nav aria-label=\"Разделы\">\n<a href=\"" + HtmlEscaped(course.Of("/instructor")) +
      "\">Успеваемость</a>\n<a href=\"" + HtmlEscaped(course.Of("/instructor/codes")) +
      "\">Коды доступа</a>\n<a href=\"" + HtmlEscaped(course.Of("/instructor/audit")) +
      "\">Исправления</a>\n<a href=\"" + HtmlEscaped(course.Of("/instructor/deadlines")) +
      "\">Сроки сдачи</a>\n<a href=\"" + HtmlEscaped(course.Of(kClassPath)) +
      "\">Группа и семестр</a>\n</nav>\n<p class=\"who\">Вы вошли как " + HtmlEscaped(instructor) +
      "</p>\n<form method=\"post\" action=\"" + HtmlEscaped(course.Of("/instructor/logout")) +
      "\">\n" + HiddenFormToken(formToken) +
      "<button type=\"submit\">Выйти</button>\n</form>\n</header>\n<main>\n" + std::string(main) +
      "</main>\n";
  return HtmlResponse(status, InstructorPage(course, title, body));
}

// A foreign origin and a token that does not match get the same page, so its text names both
// causes; the log tells them apart by the reason.
HttpResponse StaleForm(const CoursePrefix& course) {
  return MessagePage(course, 403, "Форма отклонена",
                     "Форма устарела или отправлена не со страницы этого сервера: ничего не "
                     "изменено. Откройте страницу заново и повторите.");
}

// For forms sent without a live session. The pages fetched by address redirect to /instructor
// instead, where the log-in form is.
HttpResponse NoSession(const CoursePrefix& course) {
  return MessagePage(course, 403, "Сеанс завершён",
                     "Сеанс преподавателя истёк или завершён: ничего не изменено. Войдите снова.");
}

// The instructors' accounts could not be read (a damaged file, a link in its place): nobody can
// log in until the file is mended, and the page says why.
HttpResponse AccountsUnavailable(const CoursePrefix& course, const std::exception& failure) {
  return MessagePage(course, 503, "Вход преподавателя",
                     std::string("Учётные записи преподавателей не удаётся прочитать: ") +
                         failure.what() + ". Вход невозможен, пока файл не исправлен на сервере.");
}

HttpResponse BadRequest(const CoursePrefix& course, std::string_view message) {
  return MessagePage(course, 400, "Неверный запрос", message);
}

// The page of a register that could not be read or written, with the cause.
HttpResponse RegisterFailure(const CoursePrefix& course, const std::exception& failure) {
  return MessagePage(course, 500, "Ошибка журнала", failure.what());
}

HttpResponse NoRegister(const CoursePrefix& course, const RegisterPlace& place) {
  return MessagePage(course, 503, "Нет журнала",
                     "В папке сервиса нет файла " + PathToUtf8(place.file.filename()) + ".");
}

// Runs `work` on the files of the register at `place`, there or not, and tells what stopped it on
// a page of `course`.
template <class Work>
HttpResponse OnRegisterFiles(const CoursePrefix& course, const RegisterPlace& place, Work&& work) {
  try {
    // What `work` returns goes out unchanged, refusals included; only exceptions are turned into
    // pages here. An exception of a type not listed below passes on to the caller.
    return std::forward<Work>(work)();
  } catch (const JournalUnavailable& failure) {
    return MessagePage(course, 503, "Журнал проверок недоступен",
                       "Журнал проверок " + PathToUtf8(failure.journal()) + ": " + failure.what() +
                           ". Ничего не изменено.");
  } catch (const IoError& failure) {
    // A lock violation means that somebody else holds the file, which passes: the answer is 503
    // with a hint to retry after a second. Other input and output errors are answered with 500.
    if (failure.code() == kLockViolation) {
      HttpResponse busy = MessagePage(course, 503, "Запись занята", failure.what());
      busy.headers.emplace_back("Retry-After", "1");
      return busy;
    }
    return RegisterFailure(course, failure);
  } catch (const NotAWholeRegister& refusal) {
    // The refusal is put into the pages' language and joined to the register's file, so the page
    // says which file is not whole.
    return RegisterFailure(course,
                           FileFailure(place.file, TranslatedRefusal(refusal, kPagesLanguage)));
  } catch (const ToolFailure& failure) {
    return RegisterFailure(course, failure);
  }
}

// OnRegisterFiles of a register that is there.
template <class Work>
HttpResponse OnRegister(const CoursePrefix& course, const RegisterPlace& place, Work&& work) {
  // Without the register `work` is not run at all. Handlers that must also serve a service before
  // its first term call OnRegisterFiles directly.
  if (!std::filesystem::exists(place.file)) return NoRegister(course, place);
  return OnRegisterFiles(course, place, std::forward<Work>(work));
}

// The guard of every form posted here: from this server's own page, a form, readable; `answer`
// answers the form after it.
template <class Answer>
HttpResponse PostedForm(const CoursePrefix& course, const HttpRequest& request, Answer&& answer) {
  // The origin is checked first, so the body of a form sent from another site is not even parsed.
  // The token is not checked here: LogIn compares it with a cookie and SessionForm with the
  // session.
  if (!FromOwnOrigin(request)) {
    LogEvent(request, {.name = "refused_form", .details = {{"reason", "origin"}}});
    return StaleForm(course);
  }
  // Tested before parsing, so that a body of another type is told apart from a form whose fields
  // do not read.
  if (!IsFormContent(request.contentType)) {
    return MessagePage(course, 415, "Неверный запрос", "Ожидалась отправка формы.");
  }
  const auto form = FormFields::Parse(request.body);
  if (!form) return BadRequest(course, "Поля формы не читаются.");
  return std::forward<Answer>(answer)(*form);
}

// The correction form as it was sent, each field kept as typed (a found answer only as 1..6).
CorrectionDraft DraftOf(const FormFields& form, std::string refusal) {
  // Takes the first text under a name, or an empty one when none was sent, without asking whether
  // it is a number: the form gives back what was typed, mistakes included.
  const auto first = [&](std::string_view name) {
    const std::vector<std::string> texts = form.All(name);
    return texts.empty() ? std::string() : texts.front();
  };
  // Any choice other than "set", a missing one included, is shown again as "keep".
  CorrectionDraft draft{.topic = first("topic"),
                        .count = first("count"),
                        .onlyMarked = form.One("answers") == "set",
                        .found = {},
                        .refusal = std::move(refusal)};
  for (const std::string& text : form.All("found")) {
    // Texts that are not a number from 1 to kAnswerCount are dropped, which also keeps the index
    // inside the array: answer 6 sets found[5], while 7 and 0 set nothing.
    if (const auto answer = WholeNumberIn(text, 1, kAnswerCount))
      draft.found[static_cast<std::size_t>(*answer - 1)] = true;
  }
  return draft;
}

}  // namespace

// The parameter is empty once it has been moved into settings_, so the later members are built
// from settings_. That holds only while settings_ is declared before zone_, login_ and sessions_
// in the class, since members are initialised in the order of declaration.
InstructorPages::InstructorPages(RegisterPlace registerPlace, InstructorSettings settings)
    : place_(std::move(registerPlace)),
      settings_(std::move(settings)),
      zone_(settings_.timeZone),
      login_(settings_.passwordMatches, settings_.passwordSet),
      sessions_(settings_.kept, settings_.now) {}

// Gives the session only while its cookie names a live one; an absent cookie and an ended session
// look the same to the caller.
std::optional<InstructorPages::Session> InstructorPages::SessionOf(const HttpRequest& request) {
  std::string token = CookieValue(request.cookie, kSessionCookie);
  if (token.empty()) return std::nullopt;
  auto live = sessions_.Use(token, settings_.now());
  if (!live) return std::nullopt;
  // A session can outlive its account. Asking on each use ends it at the first request after the
  // account is gone, without waiting for it to expire. When no accountExists is set, this check is
  // left out.
  if (settings_.accountExists && !settings_.accountExists(live->instructor)) {
    sessions_.End(token);
    return std::nullopt;
  }
  return Session{std::move(token), std::move(live->formToken), std::move(live->instructor)};
}

// Wraps the handlers of the forms that need a log-in. `answer` runs only after all the checks and
// gets the form and the session by reference, both valid only during the call.
template <class Answer>
HttpResponse InstructorPages::SessionForm(const HttpRequest& request, Answer&& answer) {
  return PostedForm(settings_.coursePrefix, request, [&](const FormFields& form) {
    const auto session = SessionOf(request);
    if (!session) return NoSession(settings_.coursePrefix);
    // The token is compared with the one kept in this session, so a form left open from an earlier
    // session is refused even though the browser now sends a valid cookie. A missing field is
    // compared as an empty text.
    if (!SameToken(form.One("csrf").value_or(""), session->formToken)) {
      LogEvent(request, {.name = "refused_form", .details = {{"reason", "stale_token"}}});
      return StaleForm(settings_.coursePrefix);
    }
    return std::forward<Answer>(answer)(form, *session);
  });
}

// Asks for no session, because the log-in page, drawn before there is one, links to the same style
// sheet.
HttpResponse InstructorPages::Stylesheet() {
  return {.status = 200,
          .contentType = "text/css; charset=utf-8",
          .body = InstructorStylesheet(),
          .headers = {{"Cache-Control", "no-store"}}};
}

HttpResponse InstructorPages::CodeSheetStylesheet() {
  return {.status = 200,
          .contentType = "text/css; charset=utf-8",
          .body = std::string(CodeSheetStyle()),
          .headers = {{"Cache-Control", "no-store"}}};
}

// One address serves both states: the log-in form without a session, the progress with one. This
// is why the other pages, the log-in and the log-out can all redirect here.
HttpResponse InstructorPages::Home(const HttpRequest& request) {
  const auto session = SessionOf(request);
  if (!session) return LoginPage(request, 200, {});
  return ProgressPage(*session);
}

HttpResponse InstructorPages::LoginPage(const HttpRequest& request, int status,
                                        std::string_view message, std::string_view typedName) {
  bool anyAccount = false;
  // PasswordSet asks the accounts, and reading those can fail; the page then names the cause
  // instead of offering a form that could not succeed.
  try {
    anyAccount = login_.PasswordSet();
  } catch (const std::runtime_error& failure) {
    return AccountsUnavailable(settings_.coursePrefix, failure);
  }
  if (!anyAccount) {
    // An ordinary visit keeps its 200, since being told how to set a password is a proper answer
    // to it; after an attempt to log in, the status is 503 whatever was passed.
    return MessagePage(settings_.coursePrefix, status == 200 ? 200 : 503, "Вход преподавателя",
                       "Пароль преподавателя не задан. Задайте его на сервере командой "
                       "ortan-server password DIR (DIR — папка с файлом Spisok.dat) и откройте "
                       "эту страницу снова.");
  }
  std::string loginToken = CookieValue(request.cookie, kLoginCookie);
  // A well-formed token from the browser's cookie is used again, so log-in forms open in several
  // tabs carry the same token and each of them can still be sent. Anything else is replaced with a
  // fresh one.
  if (!LooksLikeToken(loginToken)) loginToken = RandomToken();
  std::string body = "<main class=\"login\">\n<h1>Вход преподавателя</h1>\n";
  if (!message.empty())
    body += "<p class=\"error\" role=\"alert\">" + HtmlEscaped(message) + "</p>\n";
  // The focus goes to the first field left to fill: the name, or the password when the name is
  // given back. The password itself is never put back into the form.
  body += "<form method=\"post\" action=\"" +
          HtmlEscaped(settings_.coursePrefix.Of("/instructor/login")) + "\">\n" +
          HiddenFormToken(loginToken) +
          "<p><label for=\"name\">Имя преподавателя</label>\n"
          "<input id=\"name\" name=\"name\" type=\"text\" autocomplete=\"username\" maxlength=\"" +
          std::to_string(kLongestInstructorName) + "\" value=\"" + HtmlEscaped(typedName) +
          "\" required" + (typedName.empty() ? " autofocus" : "") +
          "></p>\n"
          "<p><label for=\"password\">Пароль преподавателя</label>\n"
          "<input id=\"password\" name=\"password\" type=\"password\" "
          "autocomplete=\"current-password\" required" +
          (typedName.empty() ? "" : " autofocus") +
          "></p>\n<p><button type=\"submit\">Войти</button></p>\n</form>\n</main>\n";
  // The cookie must hold the very token written into the form above, since LogIn compares the two.
  return WithCookie(
      HtmlResponse(status, InstructorPage(settings_.coursePrefix, "Вход преподавателя", body)),
      Cookie(settings_.coursePrefix, kLoginCookie, loginToken, request.secure));
}

// Uses PostedForm and not SessionForm, as there is no session yet.
HttpResponse InstructorPages::LogIn(const HttpRequest& request) {
  return PostedForm(settings_.coursePrefix, request, [&](const FormFields& form) {
    if (!SameToken(form.One("csrf").value_or(""), CookieValue(request.cookie, kLoginCookie))) {
      LogEvent(request, {.name = "refused_form", .details = {{"reason", "stale_token"}}});
      return StaleForm(settings_.coursePrefix);
    }
    const auto name = form.One("name");
    const auto password = form.One("password");
    // Both fields must be there and no unknown ones beside them; otherwise the request is refused
    // before it reaches the limits on failures.
    if (!name || !password || !form.OnlyNamed({"csrf", "name", "password"})) {
      return BadRequest(settings_.coursePrefix, "Форма входа должна содержать имя и пароль.");
    }
    // The time is taken once, so the verdict and the waits worked out after it refer to the same
    // moment.
    const auto now = settings_.now();
    // A name refused for an account is typed back only as far as a page may show it.
    const std::string_view typed =
        InstructorNameFault(TrimmedName(*name)) ? std::string_view() : TrimmedName(*name);
    LoginVerdict verdict = LoginVerdict::WrongPassword;
    try {
      // The name is passed as typed, because Attempt trims it itself. The call can take a while:
      // it waits up to kTurnWait for a turn before the password is verified.
      verdict = login_.Attempt(request.clientAddress, *name, *password, now);
    } catch (const std::runtime_error& failure) {
      return AccountsUnavailable(settings_.coursePrefix, failure);
    }
    // The callback is optional and hears of every verdict, refusals included.
    if (settings_.loggedIn) settings_.loggedIn(verdict);
    switch (verdict) {
      case LoginVerdict::Accepted:
        // Every other case returns, so what follows the switch runs only for an accepted log-in. A
        // new verdict must return too, or it would start a session.
        break;
      case LoginVerdict::WrongPassword: {
        // Without the name: a password typed into the name's field would stand in the log.
        LogEvent(request, {.name = "login_failed", .details = {}});
        // The failure that makes the client wait is told, not each refusal while it waits.
        const std::chrono::seconds wait = login_.WaitBeforeNext(request.clientAddress, *name, now);
        // The wait is zero while the client may still try again at once, and then nothing more is
        // logged.
        if (wait > std::chrono::seconds::zero()) {
          LogEvent(request,
                   {.name = "guess_delay",
                    .details = {{"of", "password"}, {"seconds", std::to_string(wait.count())}}});
        }
        return LoginPage(request, 401, "Неверное имя или пароль", typed);
      }
      case LoginVerdict::TooManyFailures: {
        // RetryAfter never gives less than one second, so the header and the text do not tell the
        // client to retry after zero.
        const std::chrono::seconds wait = login_.RetryAfter(request.clientAddress, *name, now);
        HttpResponse response = LoginPage(
            request, 429, "Слишком много неверных паролей: повторите вход через " + WaitText(wait),
            typed);
        response.headers.emplace_back("Retry-After", std::to_string(wait.count()));
        return response;
      }
      case LoginVerdict::Busy: {
        // A busy server says nothing about the password: Attempt returns this verdict without
        // counting a failure, so retrying costs the client nothing.
        HttpResponse response =
            LoginPage(request, 503, "Сервер занят проверкой других паролей: повторите вход", typed);
        response.headers.emplace_back("Retry-After", "1");
        return response;
      }
      case LoginVerdict::NoPassword:
        // LoginPage finds for itself that no password is set and explains how to set one, so no
        // message is passed.
        return LoginPage(request, 503, {});
    }
    // A new session each time: a token known before the log-in is worth nothing after it.
    if (const auto old = SessionOf(request)) sessions_.End(old->token);
    // The session keeps the trimmed name, the form in which the password was checked; SessionOf
    // later asks accountExists for that same name.
    const InstructorSessions::Started started =
        sessions_.Start(now, std::string(TrimmedName(*name)));
    LogEvent(request,
             {.name = "login", .details = {{"instructor", std::string(TrimmedName(*name))}}});
    HttpResponse response = SeeOther(settings_.coursePrefix.Of("/instructor"));
    // Both cookies are appended as headers of their own: the new session's, and below it the
    // log-in token's, which has done its work and is cleared.
    response.headers.emplace_back("Set-Cookie", Cookie(settings_.coursePrefix, kSessionCookie,
                                                       started.token, request.secure));
    response.headers.emplace_back(
        "Set-Cookie", ClearedCookie(settings_.coursePrefix, kLoginCookie, request.secure));
    return response;
  });
}

// Needs the form's token like any other change, so another site's page cannot log the instructor
// out.
HttpResponse InstructorPages::LogOut(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields&, const Session& session) {
    // The session is ended on the server, not just in the browser: a copy of the cookie kept
    // elsewhere stops working too.
    sessions_.End(session.token);
    return WithCookie(SeeOther(settings_.coursePrefix.Of("/instructor")),
                      ClearedCookie(settings_.coursePrefix, kSessionCookie, request.secure));
  });
}

HttpResponse InstructorPages::ProgressPage(const Session& session) {
  // A service started before its first term: the term starts from the class page.
  if (!std::filesystem::exists(place_.file)) {
    return SessionPage(settings_.coursePrefix, 503, "Успеваемость", session.formToken,
                       "<h1>Успеваемость</h1>\n<p class=\"message\">В папке сервиса нет файла " +
                           HtmlEscaped(PathToUtf8(place_.file.filename())) +
                           ": начните семестр со списка группы на странице <a href=\"" +
                           HtmlEscaped(settings_.coursePrefix.Of(kClassPath)) +
                           "\">«Группа и семестр»</a>.</p>\n",
                       session.instructor);
  }
  // All the sections are built before the page around them, so a failure in one of them gives the
  // page of the failure and not half of this one.
  return OnRegister(settings_.coursePrefix, place_, [&] {
    const std::string main = "<h1>Успеваемость: " + PathToUtf8(place_.file.filename()) + "</h1>\n" +
                             GradebookLinks(settings_.coursePrefix) +
                             ProgressSection(settings_.coursePrefix, place_) +
                             LateChecksSection(settings_.coursePrefix, place_);
    return SessionPage(settings_.coursePrefix, 200, "Успеваемость", session.formToken, main,
                       session.instructor);
  });
}

HttpResponse InstructorPages::History(const HttpRequest& request) {
  const auto session = SessionOf(request);
  if (!session) return SeeOther(settings_.coursePrefix.Of("/instructor"));
  const auto query = FormFields::Parse(QueryOf(request.target));
  // Gives nothing for a field that is absent, is not a number or lies outside 1 to `max`. The
  // callers refuse it in the same way, except for an absent page or confirmation, which are told
  // apart below.
  const auto field = [&](std::string_view name, int max) -> std::optional<int> {
    const auto text = query ? query->One(name) : std::nullopt;
    return text ? WholeNumberIn(*text, 1, max) : std::nullopt;
  };
  const auto group = field("group", kGroupCount);
  const auto number = field("number", kPlacesPerGroup);
  // A page number beyond the last shows the last page.
  const bool paged = query && !query->All("page").empty();
  // No page in the address means the first; one that is given but does not read is refused. page=0
  // gives nothing and so a 400, while page=9999 is accepted here and cut to the last page by
  // JournalTable.
  const auto page = paged ? field("page", kLastHistoryPage) : std::optional<int>(1);
  // After a correction the page confirms what it set.
  const bool confirms = query && !query->All("corrected").empty();
  const CorrectionNote note{
      .correctedTopic = confirms ? field("corrected", kTopicCount) : std::nullopt,
      .refused = std::nullopt};
  // The order matters: `group` can only be set when the query was parsed, so a query that was not
  // parsed stops at the first test and is not dereferenced in the last one.
  if (!group || !number || !page || (confirms && !note.correctedTopic) ||
      !query->OnlyNamed({"group", "number", "page", "corrected"})) {
    return BadRequest(settings_.coursePrefix,
                      "Адрес истории: группа от 1 до " + std::to_string(kGroupCount) +
                          " и номер от 1 до " + std::to_string(kPlacesPerGroup) + ".");
  }
  return OnRegister(settings_.coursePrefix, place_, [&] {
    return SessionPage(settings_.coursePrefix, 200, "История", session->formToken,
                       HistorySection(settings_.coursePrefix, zone_, place_, *group, *number,
                                      session->formToken, *page, note),
                       session->instructor);
  });
}

// Has three outcomes: a redirect to the history after a correction, the history page with the form
// filled in again, or a plain refusal when even the place does not read.
HttpResponse InstructorPages::Correct(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields& form, const Session& session) {
    const auto correction = ReadTopicCorrection(form);
    if (!correction) {
      const std::string refusal =
          "Исправление: тема от 1 до " + std::to_string(kTopicCount) + ", число проверок от 0 до " +
          std::to_string(kMaxChecks) +
          "; ответы отмечаются, только если выбрано «только отмеченные». Ничего не изменено.";
      // The correction as a whole was refused, so its place is read again on its own: a wrong
      // topic or count still leaves a known group and number to return to.
      const auto field = [&](std::string_view name, int max) -> std::optional<int> {
        const auto text = form.One(name);
        return text ? WholeNumberIn(*text, 1, max) : std::nullopt;
      };
      const auto group = field("group", kGroupCount);
      const auto number = field("number", kPlacesPerGroup);
      // Without a place there is no form to show again.
      if (!group || !number) return BadRequest(settings_.coursePrefix, refusal);
      return OnRegister(settings_.coursePrefix, place_, [&] {
        const CorrectionNote note{.correctedTopic = std::nullopt,
                                  .refused = DraftOf(form, refusal)};
        // The refused form comes back with status 400 above the newest page of the journal.
        // Nothing has been written by now.
        return SessionPage(settings_.coursePrefix, 400, "История", session.formToken,
                           HistorySection(settings_.coursePrefix, zone_, place_, *group, *number,
                                          session.formToken, 1, note),
                           session.instructor);
      });
    }
    return OnRegister(settings_.coursePrefix, place_, [&] {
      // The name on the correction comes from the session, not from the form, so it cannot be sent
      // in another's place. The client's address stands where the record names a computer.
      CorrectTopic(place_.file, place_.keySeed, *correction,
                   {.computer = request.clientAddress, .instructor = session.instructor},
                   settings_.lockTimeout);
      // Logged only after CorrectTopic has returned: if it throws, OnRegister answers and neither
      // the event nor the redirect happens.
      LogEvent(request, {.name = "correction",
                         .details = {{"instructor", session.instructor},
                                     {"group", std::to_string(correction->group)},
                                     {"number", std::to_string(correction->number)},
                                     {"topic", std::to_string(correction->topic)}}});
      // HistoryPath already carries the group and the number in a query, so the topic is added
      // with "&". History then reads the register afresh and confirms what it finds there.
      return SeeOther(HistoryPath(settings_.coursePrefix, correction->group, correction->number) +
                      "&corrected=" + std::to_string(correction->topic));
    });
  });
}

HttpResponse InstructorPages::IssueCodes(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields& form, const Session& session) {
    const auto text = form.One("group");
    const auto group = text ? WholeNumberIn(*text, 1, kGroupCount) : std::nullopt;
    const std::vector<std::string> renew = form.All("renew");
    // `renew` may be absent, or be sent once with the value "group". Any other value, or the field
    // sent twice, is refused below and not taken for a plain issue, because renewing is a
    // different act.
    const bool renewGroup = renew.size() == 1 && renew.front() == "group";
    if (!group || !form.OnlyNamed({"csrf", "group", "renew"}) || (!renew.empty() && !renewGroup)) {
      return BadRequest(settings_.coursePrefix,
                        "Группа — число от 1 до " + std::to_string(kGroupCount) + ".");
    }
    return OnRegister(settings_.coursePrefix, place_, [&] {
      // The sheet itself is the answer, with no redirect. The record of the change is handed over
      // as a callback, so CodeSheet settles when it is made. privateState is dereferenced
      // unchecked and has to be set for this handler.
      return CodeSheet(
          settings_.coursePrefix, place_, *group, settings_.publicAddress, *settings_.privateState,
          renewGroup, [&] {
            LogChange(request, session,
                      renewGroup ? ClassChange::CodesRenewed : ClassChange::CodesIssued, *group);
          });
    });
  });
}

// Runs outside OnRegister because the section is made from the settings and the token alone; the
// page opens even when there is no register.
HttpResponse InstructorPages::Codes(const HttpRequest& request) {
  const auto session = SessionOf(request);
  if (!session) return SeeOther(settings_.coursePrefix.Of("/instructor"));
  return SessionPage(
      settings_.coursePrefix, 200, "Коды доступа", session->formToken,
      CodesSection(settings_.coursePrefix, session->formToken, settings_.publicAddress),
      session->instructor);
}

HttpResponse InstructorPages::Gradebook(const HttpRequest& request) {
  const auto session = SessionOf(request);
  if (!session) return SeeOther(settings_.coursePrefix.Of("/instructor"));
  // A view into the request, which is sound because OnRegister runs the work before it returns.
  const std::string_view target = request.target;
  return OnRegister(settings_.coursePrefix, place_, [&] {
    // The query is cut off, since the downloads are found by their exact path:
    // "/instructor/gradebook.csv?x=1" becomes "/instructor/gradebook.csv". Without a "?" find
    // gives npos and the whole target is kept.
    return GradebookDownload(settings_.coursePrefix, place_, target.substr(0, target.find('?')));
  });
}

HttpResponse InstructorPages::Audit(const HttpRequest& request) {
  const auto session = SessionOf(request);
  if (!session) return SeeOther(settings_.coursePrefix.Of("/instructor"));
  const auto query = FormFields::Parse(QueryOf(request.target));
  const bool paged = query && !query->All("page").empty();
  const auto pageText = paged ? query->One("page") : std::nullopt;
  // The same rule as in History: no page means the first, a page that does not read is refused.
  const auto page = paged
                        ? (pageText ? WholeNumberIn(*pageText, 1, kLastHistoryPage) : std::nullopt)
                        : std::optional<int>(1);
  // The query is tested first, so the last test never touches one that was not parsed.
  if (!query || !page || !query->OnlyNamed({"page"})) {
    return BadRequest(settings_.coursePrefix, "Адрес исправлений: страница от 1 до " +
                                                  std::to_string(kLastHistoryPage) + ".");
  }
  return OnRegister(settings_.coursePrefix, place_, [&] {
    return SessionPage(settings_.coursePrefix, 200, "Исправления", session->formToken,
                       AuditSection(settings_.coursePrefix, zone_, place_, *page),
                       session->instructor);
  });
}

namespace {

// The deadlines page with `note`; a file that does not read is told instead of its table, and
// nothing can be changed until it is mended.
HttpResponse DeadlinesPage(const CoursePrefix& course, const RegisterPlace& place,
                           std::string_view formToken, std::string_view instructor, int status,
                           const DeadlineNote& note) {
  const std::filesystem::path file = DeadlinesFileFor(place.file);
  DeadlineTable table;
  try {
    // Read before anything is drawn. An unreadable file must not pass for an empty table, which
    // would look as if no deadlines were set; the answer is then 500, whatever `status` was
    // passed.
    table = ReadDeadlinesFile(file);
  } catch (const std::exception& failure) {
    return MessagePage(course, 500, "Сроки сдачи",
                       "Файл сроков " + PathToUtf8(file.filename()) + " не читается (" +
                           failure.what() +
                           "): ни одна проверка не выполняется, пока он не "
                           "исправлен. Исправьте его или удалите; его прежний вид — в " +
                           PathToUtf8(DeadlinesBackupFor(file).filename()) + ".");
  }
  return SessionPage(course, status, "Сроки сдачи", formToken,
                     DeadlinesSection(course, table, formToken, note), instructor);
}

}  // namespace

HttpResponse InstructorPages::Deadlines(const HttpRequest& request) {
  const auto session = SessionOf(request);
  if (!session) return SeeOther(settings_.coursePrefix.Of("/instructor"));
  const auto query = FormFields::Parse(QueryOf(request.target));
  const auto field = [&](std::string_view name, int max) -> std::optional<int> {
    const auto text = query ? query->One(name) : std::nullopt;
    return text ? WholeNumberIn(*text, 1, max) : std::nullopt;
  };
  // After a change the page confirms it: the topic and, for one group's deadline, the group.
  const bool confirms = query && !query->All("changed").empty();
  // A group has a meaning here only beside a changed topic: changed=3 and changed=3&group=2 are
  // accepted, while group=2 alone is refused below.
  const bool grouped = query && !query->All("group").empty();
  const auto topic = field("changed", kTopicCount);
  const auto group = field("group", kGroupCount);
  if (!query || !query->OnlyNamed({"changed", "group"}) || (confirms && !topic) ||
      (grouped && (!group || !confirms))) {
    return BadRequest(settings_.coursePrefix,
                      "Адрес страницы сроков: тема от 1 до " + std::to_string(kTopicCount) +
                          " и, если нужно, группа от 1 до " + std::to_string(kGroupCount) + ".");
  }
  DeadlineNote note;
  // Without a group in the address the key's group stays empty: the confirmed deadline is then the
  // topic's and not that of one group.
  if (confirms) note.changed = DeadlineKey{.topic = *topic, .group = group};
  return DeadlinesPage(settings_.coursePrefix, place_, session->formToken, session->instructor, 200,
                       note);
}

HttpResponse InstructorPages::ChangeDeadline(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields& form, const Session& session) {
    DeadlineDraft draft;
    // ReadDeadlineChange fills `draft` as well, so the form of a refused change can be drawn
    // again.
    const auto change = ReadDeadlineChange(form, draft);
    if (!change)
      return DeadlinesPage(settings_.coursePrefix, place_, session.formToken, session.instructor,
                           400, {.refused = draft});
    try {
      // Starts as true because setting a deadline cannot fail in this way; only clearing one that
      // is not there turns it to false.
      bool cleared = true;
      ChangeDeadlinesFile(DeadlinesFileFor(place_.file), [&](DeadlineTable& table) {
        // No time means that the deadline is to be cleared. The result is both returned to
        // ChangeDeadlinesFile and kept outside the lambda, as the refusal can be shown only after
        // that call has ended.
        if (!change->time) return cleared = table.Clear(change->key);
        table.Set(change->key, *change->time);
        return true;
      });
      if (!cleared) {
        draft.refusal = "Такой срок не задан: снимать нечего. Ничего не изменено.";
        return DeadlinesPage(settings_.coursePrefix, place_, session.formToken, session.instructor,
                             400, {.refused = draft});
      }
    } catch (const DeadlinesUnreadable&) {
      // DeadlinesPage reads the file again and itself tells why it does not read, so no note is
      // passed. This handler has to stand before the general one below, which would otherwise take
      // the failure for one of writing.
      return DeadlinesPage(settings_.coursePrefix, place_, session.formToken, session.instructor,
                           500, {});
    } catch (const std::exception& failure) {
      return MessagePage(settings_.coursePrefix, 500, "Сроки сдачи",
                         std::string("Файл сроков не удалось записать: ") + failure.what() +
                             ". Ничего не изменено.");
    }
    LogEvent(request, {.name = "deadline_change", .details = {{"instructor", session.instructor}}});
    // The key goes into the address, from which Deadlines reads the topic and the group to
    // confirm.
    return SeeOther(DeadlineChangedPath(settings_.coursePrefix, change->key));
  });
}

void InstructorPages::LogChange(const HttpRequest& request, const Session& session,
                                ClassChange change, std::optional<int> group,
                                std::optional<int> number) {
  // The lasting record comes first. If it cannot be made, the exception leaves before the event is
  // logged, and a caller that makes its change only after this call does not make it.
  LogClassChange(place_.file,
                 {.computer = request.clientAddress,
                  .instructor = session.instructor,
                  .change = change,
                  .group = group,
                  .number = number},
                 settings_.lockTimeout);
  // The three changes to codes share one event name; the "change" detail still tells them apart.
  const bool codes = change == ClassChange::CodesIssued || change == ClassChange::CodesRenewed ||
                     change == ClassChange::CodeRenewed;
  LoggedEvent event{.name = codes ? "codes_issued" : "class_change",
                    .details = {{"change", std::string(ClassChangeName(change))},
                                {"instructor", session.instructor}}};
  // Only what the change concerns is logged: a new term has neither a group nor a number, and
  // codes issued to a group have no number.
  if (group) event.details.emplace_back("group", std::to_string(*group));
  if (number) event.details.emplace_back("number", std::to_string(*number));
  LogEvent(request, std::move(event));
}

HttpResponse InstructorPages::ClassPage(const Session& session, int status,
                                        const std::optional<ClassNote>& note) {
  // Also without a register: the first term starts here.
  return OnRegisterFiles(settings_.coursePrefix, place_, [&] {
    // Drawn the same way for a first visit, a confirmation and a refusal; `note` and `status` make
    // the difference.
    return SessionPage(settings_.coursePrefix, status, "Группа и семестр", session.formToken,
                       ClassSection(settings_.coursePrefix, zone_, place_, session.formToken, note),
                       session.instructor);
  });
}

HttpResponse InstructorPages::Class(const HttpRequest& request) {
  const auto session = SessionOf(request);
  if (!session) return SeeOther(settings_.coursePrefix.Of("/instructor"));
  // The confirmation is worked out from the address that the class changes redirect to, so this
  // page keeps no state between requests.
  return ClassPage(*session, 200,
                   ConfirmationOf(FormFields::Parse(QueryOf(request.target)), place_));
}

// Decides from the path and the cookie alone, without needing the body. Only the new term's form,
// which carries a whole class list, may be large, and only for a browser with a live session.
bool InstructorPages::TakesLargeBody(std::string_view path, std::string_view cookie) {
  if (path != kNewTermPath) return false;
  const std::string token = CookieValue(cookie, kSessionCookie);
  return !token.empty() && sessions_.Use(token, settings_.now()).has_value();
}

HttpResponse InstructorPages::NewTerm(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields& form, const Session& session) {
    const auto list = form.One("list");
    if (!list || !form.OnlyNamed({"csrf", "list"})) {
      return BadRequest(settings_.coursePrefix,
                        "Форма нового семестра должна содержать список группы.");
    }
    // Each refusal returns the list as it was sent, so a long list with one wrong line need not be
    // typed again.
    const auto refused = [&](std::string text, std::vector<std::string> faults) {
      return ClassPage(session, 400,
                       ClassNote{.form = ClassForm::Term,
                                 .refused = true,
                                 .text = std::move(text),
                                 .faults = std::move(faults),
                                 .classList = *list});
    };
    // The whole list is checked before any file is touched: one faulty line refuses all of it, and
    // the faults are shown together.
    ClassListCheck check = CheckClassList(*list, "Список", kPagesLanguage);
    if (!check.faults.empty()) {
      return refused("Список не принят: ничего не изменено. Исправьте строки и отправьте снова.",
                     std::move(check.faults));
    }
    // A list can be free of faults and still name nobody, for example when it is empty; a term is
    // not started from that.
    if (check.entries.empty()) {
      return refused("В списке нет ни одного студента: ничего не изменено.", {});
    }
    // Not OnRegister: for the first term there is no register yet, and this is the form that makes
    // it.
    return OnRegisterFiles(settings_.coursePrefix, place_, [&] {
      std::optional<TermArchive> archive;
      try {
        archive = StartNewTerm(
            place_, check.entries, *settings_.privateState,
            [&] {
              // The record is made before termStarts is called, so a record that fails, by
              // throwing, also keeps termStarts from being called.
              LogChange(request, session, ClassChange::NewTerm);
              if (settings_.termStarts) settings_.termStarts();
            },
            std::chrono::system_clock::now(), kPagesLanguage, settings_.lockTimeout);
      } catch (const CodesBusy&) {
        // Caught here and not left to OnRegisterFiles, so that the answer is the class page with
        // the list still in its field.
        return refused(
            "Файл кодов доступа сейчас меняет другая программа: ничего не изменено, "
            "повторите через несколько секунд.",
            {});
      }
      // Without an archive the address leaves its name out, so the confirmation can tell the two
      // cases apart.
      return SeeOther(settings_.coursePrefix.Of(kClassPath) + "?done=term" +
                      (archive ? "&archive=" + archive->name : std::string()));
    });
  });
}

HttpResponse InstructorPages::ChangeStudent(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields& form, const Session& session) {
    const auto change = form.One("change");
    // `change` is an optional: a field that was not sent equals neither word, so it does not count
    // as a rename and is refused further down.
    const bool rename = change == "rename";
    // Filled before any check, so the refusals made through `refused` give the fields back as
    // typed. The fields are kept as text because the numbers in them may be what is wrong.
    ClassNote draft{.form = ClassForm::Student,
                    .refused = true,
                    .group = form.One("group").value_or(""),
                    .number = form.One("number").value_or(""),
                    .name = form.One("name").value_or(""),
                    .rename = rename};
    // Adds the assurance that nothing was changed, so it may be called only while that is true;
    // the callers pass just the cause.
    const auto refused = [&](std::string text) {
      draft.text = std::move(text) + " Ничего не изменено.";
      return ClassPage(session, 400, draft);
    };
    if (!form.OnlyNamed({"csrf", "group", "number", "name", "change"})) {
      return BadRequest(settings_.coursePrefix,
                        "Форма студента: группа, номер, имя и что сделать.");
    }
    const auto at = FormPlace(form);
    // The two words are checked here as well as in `rename` above: otherwise an unknown one would
    // be carried out as an addition.
    if (!at || (change != "add" && change != "rename")) {
      return refused("Группа — число от 1 до " + std::to_string(kGroupCount) +
                     ", номер — от 1 до " + std::to_string(kPlacesPerGroup) +
                     "; выберите «добавить» или «переименовать».");
    }
    // Gives either the name in the form to be stored or the reason it is refused. Once the refusal
    // has returned, the std::get for the string below cannot throw.
    const auto stored = StoredStudentName(draft.name);
    if (const auto* refusal = std::get_if<NameRefusal>(&stored)) {
      return refused(NameRefusalText(*refusal));
    }
    const auto [group, number] = *at;
    return OnRegister(settings_.coursePrefix, place_, [&] {
      // Whether the place is free is left to ChangeStudentName and told by its result, not tested
      // here beforehand, where the answer could be out of date by the time of writing. The
      // callback records the change.
      const auto refusal = ChangeStudentName(
          place_.file, place_.keySeed, group, number, rename ? NameChange::Rename : NameChange::Add,
          std::get<std::string>(stored),
          [&] {
            LogChange(request, session,
                      rename ? ClassChange::StudentRenamed : ClassChange::StudentAdded, group,
                      number);
          },
          settings_.lockTimeout);
      // The name that holds the place is shown with the refusal, so the instructor can see whether
      // a rename was meant.
      if (refusal == NameChangeRefusal::PlaceTaken) {
        return refused("Место занято (" + PlaceText(group, number) +
                       "): " + PlaceName(place_, group, number) +
                       ". Чтобы исправить имя, выберите «переименовать».");
      }
      if (refusal == NameChangeRefusal::PlaceEmpty) {
        return refused("Место свободно (" + PlaceText(group, number) +
                       "): переименовывать некого, выберите «добавить».");
      }
      return SeeOther(settings_.coursePrefix.Of(kClassPath) +
                      "?done=" + (rename ? "renamed" : "added") + PlaceQuery(group, number));
    });
  });
}

HttpResponse InstructorPages::LiftDelay(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields& form, const Session& session) {
    const auto at = FormPlace(form);
    if (!at || !form.OnlyNamed({"csrf", "group", "number"})) {
      // A refused lift goes back to its own form on the class page, with the group and the number
      // as they were typed.
      return ClassPage(session, 400,
                       ClassNote{.form = ClassForm::Delay,
                                 .refused = true,
                                 .text = "Группа — число от 1 до " + std::to_string(kGroupCount) +
                                         ", номер — от 1 до " + std::to_string(kPlacesPerGroup) +
                                         ". Ничего не изменено.",
                                 .group = form.One("group").value_or(""),
                                 .number = form.One("number").value_or("")});
    }
    const auto [group, number] = *at;
    // The delay is kept apart from the register, so the register need not be there for this.
    return OnRegisterFiles(settings_.coursePrefix, place_, [&] {
      // Recorded before the delay is lifted: if the record fails, the exception leaves here and
      // the delay stays as it was.
      LogChange(request, session, ClassChange::DelayLifted, group, number);
      // LiftPlace returns the wait it removed. `had` is true only when that was above zero, so
      // lifting where there was nothing, or without codeGuesses, still succeeds and is confirmed
      // with had=0.
      const bool had = settings_.codeGuesses && settings_.codeGuesses->LiftPlace(
                                                    {.group = group, .number = number, .topic = 0},
                                                    settings_.now()) > std::chrono::seconds::zero();
      return SeeOther(settings_.coursePrefix.Of(kClassPath) + "?done=lifted" +
                      PlaceQuery(group, number) + "&had=" + (had ? "1" : "0"));
    });
  });
}

// The same course as IssueCodes, but for one student's place: the slip is the answer itself, and
// the renewal is recorded through the callback.
HttpResponse InstructorPages::IssueSlip(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields& form, const Session& session) {
    const auto at = FormPlace(form);
    // A place that does not read is answered with a plain page, not with the class page and its
    // form as in LiftDelay.
    if (!at || !form.OnlyNamed({"csrf", "group", "number"})) {
      return BadRequest(settings_.coursePrefix,
                        "Группа — число от 1 до " + std::to_string(kGroupCount) +
                            ", номер — от 1 до " + std::to_string(kPlacesPerGroup) + ".");
    }
    const auto [group, number] = *at;
    return OnRegister(settings_.coursePrefix, place_, [&] {
      return StudentSlip(settings_.coursePrefix, place_, group, number, settings_.publicAddress,
                         *settings_.privateState, [&] {
                           LogChange(request, session, ClassChange::CodeRenewed, group, number);
                         });
    });
  });
}

}  // namespace ortan
