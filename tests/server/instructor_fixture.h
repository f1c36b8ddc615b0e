#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "access/private_state.h"
#include "checker/journal_line.h"
#include "instructor/place_progress.h"
#include "server/service.h"
#include "support/scratch_dir.h"
#include "tools/tool_fixture.h"

namespace ortan {

inline constexpr const char* kPassword = "верный пароль";
inline constexpr const char* kInstructor = "Петрова А. В.";
inline constexpr const char* kHost = "ortan.example:8080";
inline constexpr const char* kAddress = "192.0.2.7";
inline constexpr const char* kLabAddress = "10.1.2.3";

// The value of a response's header; empty when it has none.
inline std::string Header(const HttpResponse& response, std::string_view name) {
  for (const auto& [headerName, value] : response.headers) {
    if (headerName == name) return value;
  }
  return {};
}

inline std::vector<std::string> SetCookies(const HttpResponse& response) {
  std::vector<std::string> cookies;
  for (const auto& [name, value] : response.headers) {
    if (name == "Set-Cookie") cookies.push_back(value);
  }
  return cookies;
}

// The text from `begin` up to the first `end` after it; empty when `begin` is missing.
inline std::string Between(const std::string& text, const std::string& begin,
                           const std::string& end) {
  const std::size_t from = text.find(begin);
  if (from == std::string::npos) return "";
  return text.substr(from, text.find(end, from) - from);
}

// `text` as a form's field value.
inline std::string FormEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 && byte < 0x80) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

// A register in a scratch folder that is the working folder while a test runs, as the service's
// is; its places: group 1: 1 "Иванов И. И.", 2 a name made of HTML. A service over it whose
// instructors are kInstructor and each of `otherInstructors_`, all with the password kPassword,
// on a clock the test moves, and a browser's cookies.
class InstructorTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    ASSERT_EQ(Init("group,number,name\n"
                   "1,1,Иванов И. И.\n"
                   "1,2,<b>Злой</b> & 'Ко'\n")
                  .status,
              kExitDone);
    StudentApiSettings students;
    ASSERT_EQ(students.labNetworks.Add("10.0.0.0/8"), LabNetworkAdded::kAdded);
    service_.emplace(Served(), std::move(students), Settings());
  }
  void TearDown() override {
    service_.reset();
    ToolTest::TearDown();
  }

  // The register the service serves.
  ServiceSettings Served() const {
    return {.registerPlace = {dir / "Spisok.dat", KeyGenerator::kDefaultStartState}};
  }

  InstructorSettings Settings() {
    return {.passwordMatches =
                [this](std::string_view name, std::string_view password) {
                  ++verifications_;
                  if (whileVerifying_) whileVerifying_();
                  return Known(name) && password == kPassword;
                },
            .passwordSet = [this] { return passwordSet_; },
            .lockTimeout = std::chrono::milliseconds(200),
            .privateState = std::make_shared<const PrivateState>(dir / "private"),
            .now = [this] { return now_; },
            .accountExists = [this](std::string_view name) { return Known(name); }};
  }

  bool Known(std::string_view name) const {
    return name == kInstructor ||
           std::ranges::find(otherInstructors_, name) != otherInstructors_.end();
  }

  // Sends a request as this test's browser: its cookies go along, and the ones set come back.
  HttpResponse Send(HttpRequest request) {
    std::string cookie;
    for (const auto& [name, value] : cookies_) {
      cookie += (cookie.empty() ? "" : "; ") + name + "=" + value;
    }
    request.cookie = cookie;
    if (request.host.empty()) request.host = kHost;
    request.logEvent = [this](LoggedEvent event) { events_.push_back(std::move(event)); };
    HttpResponse response = service_->Handle(request);
    if (request.target.starts_with("/instructor")) {
      EXPECT_EQ(Header(response, "Cache-Control"), "no-store") << request.target;
    }
    for (const std::string& set : SetCookies(response)) {
      const std::string pair = set.substr(0, set.find(';'));
      const std::string name = pair.substr(0, pair.find('='));
      if (set.find("Max-Age=0") != std::string::npos) {
        cookies_.erase(name);
      } else {
        cookies_[name] = pair.substr(pair.find('=') + 1);
      }
    }
    return response;
  }

  static HttpRequest Request(std::string method, std::string target,
                             std::string address = kAddress) {
    HttpRequest request;
    request.method = std::move(method);
    request.target = std::move(target);
    request.clientAddress = std::move(address);
    return request;
  }

  // A POST of `body` (`contentType`) from a page of `origin` (none when empty).
  static HttpRequest PostRequest(std::string target, std::string contentType, std::string body,
                                 std::string origin, std::string address = kAddress) {
    HttpRequest request = Request("POST", std::move(target), std::move(address));
    request.contentType = std::move(contentType);
    request.body = std::move(body);
    request.origin = std::move(origin);
    return request;
  }

  HttpResponse Get(const std::string& target, const std::string& address = kAddress,
                   bool secure = false) {
    HttpRequest request = Request("GET", target, address);
    request.secure = secure;
    return Send(request);
  }

  // A form sent from a page of this server.
  HttpResponse Post(const std::string& target, const std::string& body,
                    const std::string& address = kAddress, bool secure = false) {
    HttpRequest request =
        PostRequest(target, "application/x-www-form-urlencoded", body,
                    std::string(secure ? "https://" : "http://") + kHost, address);
    request.secure = secure;
    return Send(request);
  }

  // The form token of a page's forms.
  static std::string FormToken(const std::string& page) {
    static const std::regex token(R"re(name="csrf" value="([A-Za-z0-9_-]+)")re");
    std::smatch match;
    return std::regex_search(page, match, token) ? match[1].str() : "";
  }

  // Opens the log-in page and sends `name` and `password` with its form.
  HttpResponse LogIn(const std::string& password = kPassword, const std::string& address = kAddress,
                     bool secure = false, const std::string& name = kInstructor) {
    const HttpResponse form = Get("/instructor", address, secure);
    return Post("/instructor/login",
                "csrf=" + FormToken(form.body) + "&name=" + FormEncoded(name) +
                    "&password=" + FormEncoded(password),
                address, secure);
  }

  // Logs in as `name` and returns the session's form token.
  std::string LoggedIn(const std::string& name = kInstructor) {
    const HttpResponse loggedIn = LogIn(kPassword, kAddress, false, name);
    EXPECT_EQ(loggedIn.status, 303);
    const HttpResponse page = Get("/instructor");
    EXPECT_EQ(page.status, 200);
    return FormToken(page.body);
  }

  void Advance(std::chrono::steady_clock::duration time) { now_ += time; }

  bool LoginShown(const HttpResponse& response) const {
    return response.body.find("Пароль преподавателя") != std::string::npos;
  }

  std::string RegisterBytes() const { return ReadBytes(dir / "Spisok.dat"); }
  std::string JournalBytes() const { return ReadBytes(dir / "Spisok.journal.csv"); }
  std::vector<JournalEntry> Journal() const { return ParseJournal(JournalBytes()); }

  Progress TopicProgress(int group, int number, int topic) {
    std::ostringstream warnings;
    const RegisterProgress progress = ReadRegisterProgress(dir / "Spisok.dat", BuildKeyTable(),
                                                           group, warnings, Language::English);
    for (const PlaceProgress& place : progress.places) {
      if (place.number == number) return place.topics[static_cast<std::size_t>(topic - 1)];
    }
    return {};
  }

  std::optional<Service> service_;
  std::map<std::string, std::string> cookies_;
  bool passwordSet_ = true;
  std::vector<std::string> otherInstructors_;
  std::atomic<int> verifications_ = 0;
  std::function<void()> whileVerifying_;
  std::chrono::steady_clock::time_point now_{std::chrono::hours(1000)};
  std::vector<LoggedEvent> events_;  // that the requests told the log of

 private:
};

}  // namespace ortan
