#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "register/record_lock.h"
#include "register/register_place.h"
#include "server/http/http_types.h"
#include "server/instructor/instructor_form.h"
#include "server/instructor/instructor_login.h"
#include "server/instructor/instructor_sessions.h"

namespace ortan {

class PrivateState;

struct InstructorSettings {
  // Whether `password` is the instructor's; at most a few run at once.
  std::function<bool(std::string_view password)> passwordMatches;
  // Whether a password is set at all; without one the log-in page tells how to set it.
  std::function<bool()> passwordSet;
  std::chrono::milliseconds lockTimeout = kLockTimeout;
  // Where the codes' key is, for the code sheets.
  std::shared_ptr<const PrivateState> privateState;
  // The clock of the sessions and of the limits on wrong passwords.
  std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
  // Printed on the code slips for the students to open; none when empty. Never taken from a
  // request, whose Host header its sender chooses.
  std::string publicAddress{};
};

// The instructor's pages under /instructor: log-in, the register's progress, a student's history
// with the correction of a topic, and the code sheets. Every change is a POST of a form from
// this server's own page that carries its session's form token.
class InstructorPages {
 public:
  // The pages of the register at `registerPlace`.
  InstructorPages(RegisterPlace registerPlace, InstructorSettings settings);

  // Whether `path` is one of these pages'.
  static bool Serves(std::string_view path);
  HttpResponse Handle(const HttpRequest& request);

 private:
  struct Session {
    std::string token;
    std::string formToken;
  };
  std::optional<Session> SessionOf(const HttpRequest& request);

  HttpResponse Get(const HttpRequest& request, std::string_view path);
  HttpResponse Post(const HttpRequest& request, std::string_view path);
  HttpResponse LoginPage(const HttpRequest& request, int status, std::string_view message);
  HttpResponse LogIn(const HttpRequest& request, const FormFields& form);
  HttpResponse ProgressPage(const Session& session);
  HttpResponse HistoryPage(const HttpRequest& request, const Session& session);
  HttpResponse Correct(const HttpRequest& request, const FormFields& form);
  HttpResponse CodesPage(const Session& session);
  HttpResponse IssueCodes(const FormFields& form);
  HttpResponse LogOut(const HttpRequest& request, const Session& session);

  const RegisterPlace place_;
  InstructorSettings settings_;
  InstructorLogin login_;
  InstructorSessions sessions_;
};

}  // namespace ortan
