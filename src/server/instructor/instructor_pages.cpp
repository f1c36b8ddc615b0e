#include "server/instructor/instructor_pages.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "access/codes_change_lock.h"
#include "checker/whole_register.h"
#include "instructor/code_sheet.h"
#include "instructor/new_term.h"
#include "instructor/student_name.h"
#include "instructor/tool_failure.h"
#include "platform/io_error.h"
#include "platform/utf8_path.h"
#include "register/journal_file.h"
#include "register/student_rec.h"
#include "server/guards/random_token.h"
#include "server/guards/wait_text.h"
#include "server/instructor/instructor_class.h"
#include "server/instructor/instructor_codes.h"
#include "server/instructor/instructor_correction.h"
#include "server/instructor/instructor_form.h"
#include "server/instructor/instructor_history.h"
#include "server/instructor/instructor_html.h"
#include "server/instructor/instructor_progress.h"
#include "server/instructor/instructor_style.h"

namespace ortan {

namespace {

constexpr std::string_view kSessionCookie = "ortan_session";
// The log-in form's token: the form carries it and so does this cookie, which another site's
// page cannot read or set.
constexpr std::string_view kLoginCookie = "ortan_login";

constexpr std::string_view kHome = "/instructor";
// The highest page number a history's address may name (four digits, as every number there).
constexpr int kLastHistoryPage = 9999;

std::string Cookie(std::string_view name, std::string_view value, bool secure,
                   std::string_view extra = {}) {
  std::string cookie = std::string(name) + "=" + std::string(value) +
                       "; Path=/instructor; HttpOnly; SameSite=Strict" + std::string(extra);
  if (secure) cookie += "; Secure";
  return cookie;
}

std::string ClearedCookie(std::string_view name, bool secure) {
  return Cookie(name, "", secure, "; Max-Age=0");
}

HttpResponse WithCookie(HttpResponse response, std::string cookie) {
  response.headers.emplace_back("Set-Cookie", std::move(cookie));
  return response;
}

// RandomToken's: 32 bytes in base64url.
constexpr std::size_t kTokenLength = 43;

bool LooksLikeToken(std::string_view text) {
  return text.size() == kTokenLength && std::ranges::all_of(text, [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
         });
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// A browser names the page a POST comes from; a page of another site must not post here.
bool FromOwnOrigin(const HttpRequest& request) {
  if (request.origin.empty()) return true;
  if (request.host.empty()) return false;
  const std::string own = (request.secure ? "https://" : "http://") + request.host;
  return Lowered(request.origin) == Lowered(own);
}

std::string HiddenFormToken(std::string_view formToken) {
  return "<input type=\"hidden\" name=\"csrf\" value=\"" + HtmlEscaped(formToken) + "\">\n";
}

// A page of a logged-in instructor: the sections' links and the log-out button above `main`.
HttpResponse SessionPage(int status, std::string_view title, std::string_view formToken,
                         std::string_view main) {
  const std::string body =
      "<header>\n<nav aria-label=\"Разделы\">\n<a href=\"/instructor\">Успеваемость</a>\n"
      "<a href=\"/instructor/codes\">Коды доступа</a>\n"
      "<a href=\"/instructor/class\">Группа и семестр</a>\n</nav>\n"
      "<form method=\"post\" action=\"/instructor/logout\">\n" +
      HiddenFormToken(formToken) +
      "<button type=\"submit\">Выйти</button>\n</form>\n</header>\n<main>\n" + std::string(main) +
      "</main>\n";
  return HtmlResponse(status, InstructorPage(title, body));
}

HttpResponse StaleForm() {
  return MessagePage(403, "Форма отклонена",
                     "Форма устарела или отправлена не со страницы этого сервера: ничего не "
                     "изменено. Откройте страницу заново и повторите.");
}

HttpResponse NoSession() {
  return MessagePage(403, "Сеанс завершён",
                     "Сеанс преподавателя истёк или завершён: ничего не изменено. Войдите снова.");
}

HttpResponse BadRequest(std::string_view message) {
  return MessagePage(400, "Неверный запрос", message);
}

// The page of a register that could not be read or written, with the cause.
HttpResponse RegisterFailure(const std::exception& failure) {
  return MessagePage(500, "Ошибка журнала", failure.what());
}

HttpResponse NoRegister(const RegisterPlace& place) {
  return MessagePage(503, "Нет журнала",
                     "В папке сервиса нет файла " + PathToUtf8(place.file.filename()) + ".");
}

// Runs `work` on the files of the register at `place`, there or not, and tells what stopped it on
// a page.
template <class Work>
HttpResponse OnRegisterFiles(const RegisterPlace& place, Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (const JournalUnavailable& failure) {
    return MessagePage(503, "Журнал проверок недоступен",
                       "Журнал проверок " + PathToUtf8(failure.journal()) + ": " + failure.what() +
                           ". Ничего не изменено.");
  } catch (const IoError& failure) {
    if (failure.code() == kLockViolation) {
      HttpResponse busy = MessagePage(503, "Запись занята", failure.what());
      busy.headers.emplace_back("Retry-After", "1");
      return busy;
    }
    return RegisterFailure(failure);
  } catch (const NotAWholeRegister& refusal) {
    return RegisterFailure(FileFailure(place.file, TranslatedRefusal(refusal, kPagesLanguage)));
  } catch (const ToolFailure& failure) {
    return RegisterFailure(failure);
  }
}

// OnRegisterFiles of a register that is there.
template <class Work>
HttpResponse OnRegister(const RegisterPlace& place, Work&& work) {
  if (!std::filesystem::exists(place.file)) return NoRegister(place);
  return OnRegisterFiles(place, std::forward<Work>(work));
}

// The guard of every form posted here: from this server's own page, a form, readable; `answer`
// answers the form after it.
template <class Answer>
HttpResponse PostedForm(const HttpRequest& request, Answer&& answer) {
  if (!FromOwnOrigin(request)) return StaleForm();
  if (!IsFormContent(request.contentType)) {
    return MessagePage(415, "Неверный запрос", "Ожидалась отправка формы.");
  }
  const auto form = FormFields::Parse(request.body);
  if (!form) return BadRequest("Поля формы не читаются.");
  return std::forward<Answer>(answer)(*form);
}

// The correction form as it was sent, each field kept as typed (a found answer only as 1..6).
CorrectionDraft DraftOf(const FormFields& form, std::string refusal) {
  const auto first = [&](std::string_view name) {
    const std::vector<std::string> texts = form.All(name);
    return texts.empty() ? std::string() : texts.front();
  };
  CorrectionDraft draft{.topic = first("topic"),
                        .count = first("count"),
                        .onlyMarked = form.One("answers") == "set",
                        .found = {},
                        .refusal = std::move(refusal)};
  for (const std::string& text : form.All("found")) {
    if (const auto answer = WholeNumberIn(text, 1, kAnswerCount))
      draft.found[static_cast<std::size_t>(*answer - 1)] = true;
  }
  return draft;
}

}  // namespace

InstructorPages::InstructorPages(RegisterPlace registerPlace, InstructorSettings settings)
    : place_(std::move(registerPlace)),
      settings_(std::move(settings)),
      login_(settings_.passwordMatches, settings_.passwordSet) {}

std::optional<InstructorPages::Session> InstructorPages::SessionOf(const HttpRequest& request) {
  std::string token = CookieValue(request.cookie, kSessionCookie);
  if (token.empty()) return std::nullopt;
  auto formToken = sessions_.Use(token, settings_.now());
  if (!formToken) return std::nullopt;
  return Session{std::move(token), std::move(*formToken), {}};
}

template <class Answer>
HttpResponse InstructorPages::SessionForm(const HttpRequest& request, Answer&& answer) {
  return PostedForm(request, [&](const FormFields& form) {
    const auto session = SessionOf(request);
    if (!session) return NoSession();
    if (!SameToken(form.One("csrf").value_or(""), session->formToken)) return StaleForm();
    return std::forward<Answer>(answer)(form, *session);
  });
}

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

HttpResponse InstructorPages::Home(const HttpRequest& request) {
  const auto session = SessionOf(request);
  if (!session) return LoginPage(request, 200, {});
  return ProgressPage(*session);
}

HttpResponse InstructorPages::LoginPage(const HttpRequest& request, int status,
                                        std::string_view message) {
  if (!login_.PasswordSet()) {
    return MessagePage(status == 200 ? 200 : 503, "Вход преподавателя",
                       "Пароль преподавателя не задан. Задайте его на сервере командой "
                       "ortan-server password DIR (DIR — папка с файлом Spisok.dat) и откройте "
                       "эту страницу снова.");
  }
  std::string loginToken = CookieValue(request.cookie, kLoginCookie);
  if (!LooksLikeToken(loginToken)) loginToken = RandomToken();
  std::string body = "<main class=\"login\">\n<h1>Вход преподавателя</h1>\n";
  if (!message.empty())
    body += "<p class=\"error\" role=\"alert\">" + HtmlEscaped(message) + "</p>\n";
  body +=
      "<form method=\"post\" action=\"/instructor/login\">\n" + HiddenFormToken(loginToken) +
      "<p><label for=\"password\">Пароль преподавателя</label>\n"
      "<input id=\"password\" name=\"password\" type=\"password\" "
      "autocomplete=\"current-password\" "
      "required autofocus></p>\n<p><button type=\"submit\">Войти</button></p>\n</form>\n</main>\n";
  return WithCookie(HtmlResponse(status, InstructorPage("Вход преподавателя", body)),
                    Cookie(kLoginCookie, loginToken, request.secure));
}

HttpResponse InstructorPages::LogIn(const HttpRequest& request) {
  return PostedForm(request, [&](const FormFields& form) {
    if (!SameToken(form.One("csrf").value_or(""), CookieValue(request.cookie, kLoginCookie))) {
      return StaleForm();
    }
    const auto password = form.One("password");
    if (!password || !form.OnlyNamed({"csrf", "password"})) {
      return BadRequest("Форма входа должна содержать пароль.");
    }
    const auto now = settings_.now();
    switch (login_.Attempt(request.clientAddress, *password, now)) {
      case LoginVerdict::Accepted:
        break;
      case LoginVerdict::WrongPassword:
        return LoginPage(request, 401, "Неверный пароль");
      case LoginVerdict::TooManyFailures: {
        const std::chrono::seconds wait = login_.RetryAfter(request.clientAddress, now);
        HttpResponse response = LoginPage(
            request, 429, "Слишком много неверных паролей: повторите вход через " + WaitText(wait));
        response.headers.emplace_back("Retry-After", std::to_string(wait.count()));
        return response;
      }
      case LoginVerdict::Busy: {
        HttpResponse response =
            LoginPage(request, 503, "Сервер занят проверкой других паролей: повторите вход");
        response.headers.emplace_back("Retry-After", "1");
        return response;
      }
      case LoginVerdict::NoPassword:
        return LoginPage(request, 503, {});
    }
    // A new session each time: a token known before the log-in is worth nothing after it.
    if (const auto old = SessionOf(request)) sessions_.End(old->token);
    const InstructorSessions::Started started = sessions_.Start(now);
    HttpResponse response = SeeOther(std::string(kHome));
    response.headers.emplace_back("Set-Cookie",
                                  Cookie(kSessionCookie, started.token, request.secure));
    response.headers.emplace_back("Set-Cookie", ClearedCookie(kLoginCookie, request.secure));
    return response;
  });
}

HttpResponse InstructorPages::LogOut(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields&, const Session& session) {
    sessions_.End(session.token);
    return WithCookie(SeeOther(std::string(kHome)), ClearedCookie(kSessionCookie, request.secure));
  });
}

HttpResponse InstructorPages::ProgressPage(const Session& session) {
  // A service started before its first term: the term starts from the class page.
  if (!std::filesystem::exists(place_.file)) {
    return SessionPage(503, "Успеваемость", session.formToken,
                       "<h1>Успеваемость</h1>\n<p class=\"message\">В папке сервиса нет файла " +
                           HtmlEscaped(PathToUtf8(place_.file.filename())) +
                           ": начните семестр со списка группы на странице <a href=\"" +
                           std::string(kClassPath) + "\">«Группа и семестр»</a>.</p>\n");
  }
  return OnRegister(place_, [&] {
    const std::string main = "<h1>Успеваемость: " + PathToUtf8(place_.file.filename()) + "</h1>\n" +
                             ProgressSection(place_);
    return SessionPage(200, "Успеваемость", session.formToken, main);
  });
}

HttpResponse InstructorPages::History(const HttpRequest& request) {
  const auto session = SessionOf(request);
  if (!session) return SeeOther(std::string(kHome));
  const auto query = FormFields::Parse(QueryOf(request.target));
  const auto field = [&](std::string_view name, int max) -> std::optional<int> {
    const auto text = query ? query->One(name) : std::nullopt;
    return text ? WholeNumberIn(*text, 1, max) : std::nullopt;
  };
  const auto group = field("group", kGroupCount);
  const auto number = field("number", kPlacesPerGroup);
  // A page number beyond the last shows the last page.
  const bool paged = query && !query->All("page").empty();
  const auto page = paged ? field("page", kLastHistoryPage) : std::optional<int>(1);
  // After a correction the page confirms what it set.
  const bool confirms = query && !query->All("corrected").empty();
  const CorrectionNote note{
      .correctedTopic = confirms ? field("corrected", kTopicCount) : std::nullopt,
      .refused = std::nullopt};
  if (!group || !number || !page || (confirms && !note.correctedTopic) ||
      !query->OnlyNamed({"group", "number", "page", "corrected"})) {
    return BadRequest("Адрес истории: группа от 1 до " + std::to_string(kGroupCount) +
                      " и номер от 1 до " + std::to_string(kPlacesPerGroup) + ".");
  }
  return OnRegister(place_, [&] {
    return SessionPage(200, "История", session->formToken,
                       HistorySection(place_, *group, *number, session->formToken, *page, note));
  });
}

HttpResponse InstructorPages::Correct(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields& form, const Session& session) {
    const auto correction = ReadTopicCorrection(form);
    if (!correction) {
      const std::string refusal =
          "Исправление: тема от 1 до " + std::to_string(kTopicCount) + ", число проверок от 0 до " +
          std::to_string(kMaxChecks) +
          "; ответы отмечаются, только если выбрано «только отмеченные». Ничего не изменено.";
      const auto field = [&](std::string_view name, int max) -> std::optional<int> {
        const auto text = form.One(name);
        return text ? WholeNumberIn(*text, 1, max) : std::nullopt;
      };
      const auto group = field("group", kGroupCount);
      const auto number = field("number", kPlacesPerGroup);
      // Without a place there is no form to show again.
      if (!group || !number) return BadRequest(refusal);
      return OnRegister(place_, [&] {
        const CorrectionNote note{.correctedTopic = std::nullopt,
                                  .refused = DraftOf(form, refusal)};
        return SessionPage(400, "История", session.formToken,
                           HistorySection(place_, *group, *number, session.formToken, 1, note));
      });
    }
    return OnRegister(place_, [&] {
      CorrectTopic(place_.file, place_.keySeed, *correction, request.clientAddress,
                   settings_.lockTimeout);
      return SeeOther(HistoryPath(correction->group, correction->number) +
                      "&corrected=" + std::to_string(correction->topic));
    });
  });
}

HttpResponse InstructorPages::IssueCodes(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields& form, const Session& session) {
    const auto text = form.One("group");
    const auto group = text ? WholeNumberIn(*text, 1, kGroupCount) : std::nullopt;
    const std::vector<std::string> renew = form.All("renew");
    const bool renewGroup = renew.size() == 1 && renew.front() == "group";
    if (!group || !form.OnlyNamed({"csrf", "group", "renew"}) || (!renew.empty() && !renewGroup)) {
      return BadRequest("Группа — число от 1 до " + std::to_string(kGroupCount) + ".");
    }
    return OnRegister(place_, [&] {
      return CodeSheet(
          place_, *group, settings_.publicAddress, *settings_.privateState, renewGroup, [&] {
            LogChange(request, session,
                      renewGroup ? ClassChange::CodesRenewed : ClassChange::CodesIssued, *group);
          });
    });
  });
}

HttpResponse InstructorPages::Codes(const HttpRequest& request) {
  const auto session = SessionOf(request);
  if (!session) return SeeOther(std::string(kHome));
  return SessionPage(200, "Коды доступа", session->formToken,
                     CodesSection(session->formToken, settings_.publicAddress));
}

void InstructorPages::LogChange(const HttpRequest& request, const Session& session,
                                ClassChange change, std::optional<int> group,
                                std::optional<int> number) {
  LogClassChange(place_.file,
                 {.computer = request.clientAddress,
                  .instructor = session.instructor,
                  .change = change,
                  .group = group,
                  .number = number},
                 settings_.lockTimeout);
}

HttpResponse InstructorPages::ClassPage(const Session& session, int status,
                                        const std::optional<ClassNote>& note) {
  // Also without a register: the first term starts here.
  return OnRegisterFiles(place_, [&] {
    return SessionPage(status, "Группа и семестр", session.formToken,
                       ClassSection(place_, session.formToken, note));
  });
}

HttpResponse InstructorPages::Class(const HttpRequest& request) {
  const auto session = SessionOf(request);
  if (!session) return SeeOther(std::string(kHome));
  return ClassPage(*session, 200,
                   ConfirmationOf(FormFields::Parse(QueryOf(request.target)), place_));
}

bool InstructorPages::TakesLargeBody(std::string_view path, std::string_view cookie) {
  if (path != kNewTermPath) return false;
  const std::string token = CookieValue(cookie, kSessionCookie);
  return !token.empty() && sessions_.Use(token, settings_.now()).has_value();
}

HttpResponse InstructorPages::NewTerm(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields& form, const Session& session) {
    const auto list = form.One("list");
    if (!list || !form.OnlyNamed({"csrf", "list"})) {
      return BadRequest("Форма нового семестра должна содержать список группы.");
    }
    const auto refused = [&](std::string text, std::vector<std::string> faults) {
      return ClassPage(session, 400,
                       ClassNote{.form = ClassForm::Term,
                                 .refused = true,
                                 .text = std::move(text),
                                 .faults = std::move(faults),
                                 .classList = *list});
    };
    ClassListCheck check = CheckClassList(*list, "Список", kPagesLanguage);
    if (!check.faults.empty()) {
      return refused("Список не принят: ничего не изменено. Исправьте строки и отправьте снова.",
                     std::move(check.faults));
    }
    if (check.entries.empty()) {
      return refused("В списке нет ни одного студента: ничего не изменено.", {});
    }
    return OnRegisterFiles(place_, [&] {
      std::optional<TermArchive> archive;
      try {
        archive = StartNewTerm(
            place_, check.entries, *settings_.privateState,
            [&] {
              LogChange(request, session, ClassChange::NewTerm);
              if (settings_.termStarts) settings_.termStarts();
            },
            std::chrono::system_clock::now(), kPagesLanguage, settings_.lockTimeout);
      } catch (const CodesBusy&) {
        return refused(
            "Файл кодов доступа сейчас меняет другая программа: ничего не изменено, "
            "повторите через несколько секунд.",
            {});
      }
      return SeeOther(std::string(kClassPath) + "?done=term" +
                      (archive ? "&archive=" + archive->name : std::string()));
    });
  });
}

HttpResponse InstructorPages::ChangeStudent(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields& form, const Session& session) {
    const auto change = form.One("change");
    const bool rename = change == "rename";
    ClassNote draft{.form = ClassForm::Student,
                    .refused = true,
                    .group = form.One("group").value_or(""),
                    .number = form.One("number").value_or(""),
                    .name = form.One("name").value_or(""),
                    .rename = rename};
    const auto refused = [&](std::string text) {
      draft.text = std::move(text) + " Ничего не изменено.";
      return ClassPage(session, 400, draft);
    };
    if (!form.OnlyNamed({"csrf", "group", "number", "name", "change"})) {
      return BadRequest("Форма студента: группа, номер, имя и что сделать.");
    }
    const auto at = FormPlace(form);
    if (!at || (change != "add" && change != "rename")) {
      return refused("Группа — число от 1 до " + std::to_string(kGroupCount) +
                     ", номер — от 1 до " + std::to_string(kPlacesPerGroup) +
                     "; выберите «добавить» или «переименовать».");
    }
    const auto stored = StoredStudentName(draft.name);
    if (const auto* refusal = std::get_if<NameRefusal>(&stored)) {
      return refused(NameRefusalText(*refusal));
    }
    const auto [group, number] = *at;
    return OnRegister(place_, [&] {
      const auto refusal = ChangeStudentName(
          place_.file, place_.keySeed, group, number, rename ? NameChange::Rename : NameChange::Add,
          std::get<std::string>(stored),
          [&] {
            LogChange(request, session,
                      rename ? ClassChange::StudentRenamed : ClassChange::StudentAdded, group,
                      number);
          },
          settings_.lockTimeout);
      if (refusal == NameChangeRefusal::PlaceTaken) {
        return refused("Место занято (" + PlaceText(group, number) +
                       "): " + PlaceName(place_, group, number) +
                       ". Чтобы исправить имя, выберите «переименовать».");
      }
      if (refusal == NameChangeRefusal::PlaceEmpty) {
        return refused("Место свободно (" + PlaceText(group, number) +
                       "): переименовывать некого, выберите «добавить».");
      }
      return SeeOther(std::string(kClassPath) + "?done=" + (rename ? "renamed" : "added") +
                      PlaceQuery(group, number));
    });
  });
}

HttpResponse InstructorPages::LiftDelay(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields& form, const Session& session) {
    const auto at = FormPlace(form);
    if (!at || !form.OnlyNamed({"csrf", "group", "number"})) {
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
    return OnRegisterFiles(place_, [&] {
      LogChange(request, session, ClassChange::DelayLifted, group, number);
      const bool had = settings_.codeGuesses && settings_.codeGuesses->LiftPlace(
                                                    {.group = group, .number = number, .topic = 0},
                                                    settings_.now()) > std::chrono::seconds::zero();
      return SeeOther(std::string(kClassPath) + "?done=lifted" + PlaceQuery(group, number) +
                      "&had=" + (had ? "1" : "0"));
    });
  });
}

HttpResponse InstructorPages::IssueSlip(const HttpRequest& request) {
  return SessionForm(request, [&](const FormFields& form, const Session& session) {
    const auto at = FormPlace(form);
    if (!at || !form.OnlyNamed({"csrf", "group", "number"})) {
      return BadRequest("Группа — число от 1 до " + std::to_string(kGroupCount) +
                        ", номер — от 1 до " + std::to_string(kPlacesPerGroup) + ".");
    }
    const auto [group, number] = *at;
    return OnRegister(place_, [&] {
      return StudentSlip(
          place_, group, number, settings_.publicAddress, *settings_.privateState,
          [&] { LogChange(request, session, ClassChange::CodeRenewed, group, number); });
    });
  });
}

}  // namespace ortan
