#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "instructor/change_log.h"
#include "register/record_lock.h"
#include "register/register_place.h"
#include "server/deadlines/course_zone.h"
#include "server/guards/code_guess_limits.h"
#include "server/http/course_prefix.h"
#include "server/http/http_types.h"
#include "server/instructor/instructor_class.h"
#include "server/instructor/instructor_login.h"
#include "server/instructor/instructor_sessions.h"
#include "server/kept/kept_settings.h"

namespace ortan {

class PrivateState;

struct InstructorSettings {
  // Whether `password` is that of the instructor `name`; at most a few run at once.
  InstructorLogin::PasswordMatches passwordMatches;
  // Whether any instructor has an account; without one the log-in page tells how to set one.
  std::function<bool()> passwordSet;
  std::chrono::milliseconds lockTimeout = kLockTimeout;
  // Where the codes' key is, for the code sheets.
  std::shared_ptr<const PrivateState> privateState;
  // The clock of the sessions and of the limits on wrong passwords.
  std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
  // Printed on the code slips for the students to open; none when empty. Never taken from a
  // request, whose Host header its sender chooses.
  std::string publicAddress{};
  // The course's time zone, which the pages show the journal's times in (a tz database name; the
  // server's own when empty).
  std::string timeZone{};
  // Where the sessions outlast a restart; in memory only without a private state.
  KeptStateSettings kept{};
  // Where the course's addresses begin; every link, form, redirect, style sheet and cookie of
  // the pages carries it.
  CoursePrefix coursePrefix{};
  // Whether the instructor `name` still has an account: a session of one removed ends at its
  // next use. Unset, every session's instructor has.
  std::function<bool(std::string_view name)> accountExists{};
  // The limits on wrong access codes of the students' API, whose delays the pages lift.
  std::shared_ptr<CodeGuessLimits> codeGuesses{};
  // Told when a new term is about to be written, while every record is locked: the students'
  // check-ins of the old class are to be void by then.
  std::function<void()> termStarts{};
  // Told of each log-in's verdict, for the service's counts; cheap and safe from any worker.
  std::function<void(LoginVerdict)> loggedIn{};
};

// The instructor's pages under /instructor: log-in, the register's progress, a student's history
// with the correction of a topic, and the code sheets. Each handler answers one path and method
// of the service's routes. Every change is a POST of a form from this server's own page that
// carries its session's form token.
class InstructorPages {
 public:
  // The pages of the register at `registerPlace`.
  InstructorPages(RegisterPlace registerPlace, InstructorSettings settings);

  // GET /instructor: the progress, or the log-in page without a session.
  HttpResponse Home(const HttpRequest& request);
  // GET /instructor/history?group=G&number=N[&page=P]: a student's checks and the correction.
  HttpResponse History(const HttpRequest& request);
  // GET /instructor/codes: the form that issues a group's code sheet.
  HttpResponse Codes(const HttpRequest& request);
  // Where the pages' addresses begin.
  const CoursePrefix& coursePrefix() const { return settings_.coursePrefix; }
  // The stylesheets of the pages and of the code sheet.
  static HttpResponse Stylesheet();
  static HttpResponse CodeSheetStylesheet();

  // The POSTs: the log-in, and behind it the log-out, the correction and a group's codes.
  HttpResponse LogIn(const HttpRequest& request);
  HttpResponse LogOut(const HttpRequest& request);
  HttpResponse Correct(const HttpRequest& request);
  HttpResponse IssueCodes(const HttpRequest& request);
  // GET /instructor/gradebook.csv, /instructor/gradebook-semicolon.csv and
  // /instructor/gradebook.xlsx: the gradebook as a file to save.
  HttpResponse Gradebook(const HttpRequest& request);

  // GET /instructor/audit[?page=P]: every correction by hand, newest first.
  HttpResponse Audit(const HttpRequest& request);

  // GET /instructor/deadlines[?changed=T[&group=G]]: the course's deadlines and the form that
  // sets or clears one; POST sets or clears it.
  HttpResponse Deadlines(const HttpRequest& request);
  HttpResponse ChangeDeadline(const HttpRequest& request);

  // GET /instructor/class: a new term, a student added or renamed, a guessing delay lifted.
  HttpResponse Class(const HttpRequest& request);
  // The POSTs of the class page and one student's code slip.
  HttpResponse NewTerm(const HttpRequest& request);
  HttpResponse ChangeStudent(const HttpRequest& request);
  HttpResponse LiftDelay(const HttpRequest& request);
  HttpResponse IssueSlip(const HttpRequest& request);
  // Whether a request to `path` with this Cookie header may send a whole class list as its body:
  // only a live session's new term.
  bool TakesLargeBody(std::string_view path, std::string_view cookie);

 private:
  struct Session {
    std::string token;
    std::string formToken;
    std::string instructor;  // the name they logged in with
  };
  std::optional<Session> SessionOf(const HttpRequest& request);
  // The guard of a POST behind the log-in: a form from this server's own page (as the log-in's),
  // then a live session whose form token the form carries; `answer` answers the form after it.
  template <class Answer>
  HttpResponse SessionForm(const HttpRequest& request, Answer&& answer);

  HttpResponse LoginPage(const HttpRequest& request, int status, std::string_view message,
                         std::string_view typedName = {});
  HttpResponse ProgressPage(const Session& session);
  HttpResponse ClassPage(const Session& session, int status, const std::optional<ClassNote>& note);
  // Appends the change to the course's log of the instructor's changes, in the session's name.
  void LogChange(const HttpRequest& request, const Session& session, ClassChange change,
                 std::optional<int> group = std::nullopt, std::optional<int> number = std::nullopt);

  const RegisterPlace place_;
  InstructorSettings settings_;
  CourseZone zone_;
  InstructorLogin login_;
  InstructorSessions sessions_;
};

}  // namespace ortan
