/*
 * Checks how an instructor gets in and out over HTTP: the form and its token, the session cookie,
 * the waits that failed passwords bring, and the ways a session ends. Requests go through the
 * fixture's helpers, and cookies_ carries state from one request to the next as a browser would,
 * so clearing it makes the next request a stranger's. The count in verifications_ tells whether a
 * password was really checked or the request was turned away first. Advance moves the service's
 * clock, so waits and session lifetimes are tested without sleeping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <regex>
#include <thread>

#include "server/instructor_fixture.h"

namespace ortan {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

class InstructorLogInPage : public InstructorTest {};

TEST_F(InstructorLogInPage, FormIsShownUntilLoggedIn) {
  const HttpResponse page = Get("/instructor");
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
  EXPECT_TRUE(Contains(page.body, "<html lang=\"ru\">"));
  EXPECT_TRUE(Contains(page.body, "<label for=\"name\">Имя преподавателя</label>"));
  EXPECT_TRUE(Contains(page.body,
                       "id=\"name\" name=\"name\" type=\"text\" "
                       "autocomplete=\"username\""));
  EXPECT_TRUE(Contains(page.body, "<label for=\"password\">Пароль преподавателя</label>"));
  EXPECT_TRUE(Contains(page.body, "id=\"password\" name=\"password\" type=\"password\""));
  EXPECT_TRUE(Contains(page.body, "<button type=\"submit\">Войти</button>"));
  EXPECT_EQ(FormToken(page.body).size(), 43u);
  // The same token stands in the form and in the cookie. A post is accepted when the two agree,
  // which FormWithoutItsTokenIsRefusedUnverified checks from the other side.
  EXPECT_EQ(FormToken(page.body), cookies_["ortan_login"]);
  EXPECT_EQ(verifications_.load(), 0);
}

TEST_F(InstructorLogInPage, RightPasswordStartsASessionAndShowsTheProgress) {
  const HttpResponse loggedIn = LogIn();
  EXPECT_EQ(loggedIn.status, 303);
  EXPECT_EQ(Header(loggedIn, "Location"), "/instructor");
  EXPECT_EQ(cookies_["ortan_session"].size(), 43u);
  // Uses count, not operator[], which would add an empty entry and so make a cleared cookie look
  // present.
  EXPECT_EQ(cookies_.count("ortan_login"), 0u) << "the log-in form's cookie is cleared";

  const HttpResponse page = Get("/instructor");
  EXPECT_EQ(page.status, 200);
  EXPECT_FALSE(LoginShown(page));
  EXPECT_TRUE(Contains(page.body, "<h1>Успеваемость: Spisok.dat</h1>"));
  EXPECT_TRUE(Contains(page.body, "<button type=\"submit\">Выйти</button>"));
}

// One transport, plain or TLS, with the exact text that must follow the session cookie's value on
// it.
struct CookieCase {
  bool secure;
  const char* attributes;
};

class SessionCookie : public InstructorTest, public testing::WithParamInterface<CookieCase> {};

TEST_P(SessionCookie, IsForThePagesOnlyAndSecureOverTls) {
  const CookieCase cookie = GetParam();
  const HttpResponse loggedIn = LogIn(kPassword, kAddress, cookie.secure);
  ASSERT_EQ(loggedIn.status, 303);
  const std::vector<std::string> set = SetCookies(loggedIn);
  // front() of an empty vector is undefined, so an answer without cookies has to stop the test
  // here.
  ASSERT_FALSE(set.empty());
  // The attributes go into the pattern as they are, which works while they hold no regex
  // metacharacters. regex_match spans the whole header, so an added, missing or reordered
  // attribute fails the test.
  const std::regex expected("ortan_session=[A-Za-z0-9_-]{43}" + std::string(cookie.attributes));
  EXPECT_TRUE(std::regex_match(set.front(), expected)) << set.front();
  EXPECT_EQ(Get("/instructor", kAddress, cookie.secure).status, 200);
}

// Secure is expected over TLS alone: a browser would not send such a cookie back over plain HTTP,
// and the session would be lost at the next page.
INSTANTIATE_TEST_SUITE_P(
    OverHttpAndHttps, SessionCookie,
    testing::Values(CookieCase{false, "; Path=/instructor; HttpOnly; SameSite=Strict"},
                    CookieCase{true, "; Path=/instructor; HttpOnly; SameSite=Strict; Secure"}));

TEST_F(InstructorLogInPage, WrongPasswordShowsTheFormAgain) {
  const HttpResponse refused = LogIn("неверный");
  EXPECT_EQ(refused.status, 401);
  EXPECT_TRUE(Contains(refused.body, "Неверное имя или пароль"));
  EXPECT_TRUE(LoginShown(refused));
  EXPECT_EQ(cookies_.count("ortan_session"), 0u);
  EXPECT_TRUE(LoginShown(Get("/instructor")));
  // One failure is within the free ones, so it leaves no wait behind and the right password works
  // at once.
  EXPECT_EQ(LogIn().status, 303) << "the form still works";
}

TEST_F(InstructorLogInPage, AnAddressThatKeepsFailingWaitsTwiceAsLongEachTime) {
  const int free = InstructorLogin::kPerClient.freeFailures;
  // Uses up the free failures, none of which makes the address wait.
  for (int attempt = 1; attempt <= free; ++attempt) {
    ASSERT_EQ(LogIn("неверный").status, 401) << attempt;
  }
  std::vector<std::string> waits;
  // With 5 free failures, the first pass here makes the sixth failure and brings a wait of 1
  // second, the next one 2, up to 16 at the tenth. The attempt refused with 429 in between is not
  // counted as a failure, or the waits would grow faster than this.
  for (int failure = 1; failure <= 5; ++failure) {
    ASSERT_EQ(LogIn("неверный").status, 401) << failure;
    const int verified = verifications_.load();
    // The right password is sent on purpose: during the wait even that is refused, so the answer
    // tells nothing about the password.
    const HttpResponse limited = LogIn();
    ASSERT_EQ(limited.status, 429);
    EXPECT_EQ(verifications_.load(), verified) << "a waiting address's password is not verified";
    waits.push_back(Header(limited, "Retry-After"));
    EXPECT_TRUE(Contains(limited.body, "повторите вход через " + waits.back() + " с"));
    // Moves on by exactly the promised time. The 401 at the top of the next pass then shows that
    // the wait is over at that moment and not a second later.
    Advance(std::chrono::seconds(std::stoi(waits.back())));
  }
  EXPECT_EQ(waits, (std::vector<std::string>{"1", "2", "4", "8", "16"}));
  EXPECT_EQ(cookies_.count("ortan_session"), 0u);
  EXPECT_EQ(LogIn(kPassword, "192.0.2.8").status, 303) << "another address logs in at once";
  // Drops the session the other address has just received, so that the last log-in starts from
  // nothing.
  cookies_.clear();
  EXPECT_EQ(LogIn().status, 303) << "after its wait the address logs in";
}

// A name and password that together open no account, though one of the two may be right.
struct WrongLogIn {
  const char* name;
  const char* password;
};

class WrongLogInCase : public InstructorTest, public testing::WithParamInterface<WrongLogIn> {};

// A name without an account is verified and limited as a wrong password is, and told apart from
// it in nothing: not the answer, not the page, not the work done.
TEST_P(WrongLogInCase, IsRefusedAndLimitedAlike) {
  const WrongLogIn wrong = GetParam();
  const int free = InstructorLogin::kPerClient.freeFailures;
  // Goes one past the free failures and still expects 401, because the wait starts after the
  // failure that exceeds them. With 5 free, attempts 1 to 6 are verified and the seventh request
  // is the first to get 429.
  for (int attempt = 1; attempt <= free + 1; ++attempt) {
    const HttpResponse refused = LogIn(wrong.password, kAddress, false, wrong.name);
    ASSERT_EQ(refused.status, 401) << attempt;
    EXPECT_TRUE(Contains(refused.body, "Неверное имя или пароль"));
    EXPECT_EQ(verifications_.load(), attempt) << "verified whatever the name";
  }
  // Now the name and password are both right, yet the address waits: its failures count against it
  // whatever name they were made at.
  const HttpResponse limited = LogIn();
  EXPECT_EQ(limited.status, 429);
  EXPECT_EQ(Header(limited, "Retry-After"), "1");
  EXPECT_EQ(verifications_.load(), free + 1);
  EXPECT_EQ(LogIn(kPassword, "192.0.2.8").status, 303) << "another address logs in at once";
}

// In turn: a real name with a wrong password, a name without an account, a part of the real name,
// and a blank name. The last three carry the right password, so only the name can be the reason
// for the refusal.
INSTANTIATE_TEST_SUITE_P(NameOrPassword, WrongLogInCase,
                         testing::Values(WrongLogIn{kInstructor, "неверный"},
                                         WrongLogIn{"Сидоров", kPassword},
                                         WrongLogIn{"Петрова", kPassword},
                                         WrongLogIn{" ", kPassword}));

TEST_F(InstructorLogInPage, FailuresAtOneNameFromSeveralAddressesHoldUpTheFailingOnes) {
  otherInstructors_ = {"Сидоров"};
  // 6 wrong passwords for the name, 2 from each of 3 addresses: each address is within its own
  // 5 free ones, the name is past its 5.
  for (int address = 1; address <= 3; ++address) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      ASSERT_EQ(LogIn("неверный", "198.51.100." + std::to_string(address)).status, 401);
    }
  }
  const HttpResponse limited = LogIn(kPassword, "198.51.100.1");
  EXPECT_EQ(limited.status, 429) << "a failing address waits for the name";
  EXPECT_EQ(Header(limited, "Retry-After"), "1");
  // This address has failed twice, within its own free failures, and the other name has no
  // failures at all, so neither count makes it wait.
  EXPECT_EQ(LogIn(kPassword, "198.51.100.2", false, "Сидоров").status, 303)
      << "another name is not held up";
  cookies_.clear();
  // The name's count holds up addresses that have failed themselves. If it held up this one too,
  // strangers could keep the instructor out by failing at her name.
  EXPECT_EQ(LogIn(kPassword, "203.0.113.1").status, 303)
      << "an address that was not failing logs in at once";
}

// Names that cannot be an account's are limited together: made-up long names take no more room.
TEST_F(InstructorLogInPage, NamesThatCannotBeAnAccountsFailAsOne) {
  // Names of 101 to 106 characters, one failure each, every one from its own address. No single
  // name or address comes near its free failures, so only a shared count can lead to the 429
  // below.
  for (int address = 1; address <= 6; ++address) {
    const std::string name(100 + static_cast<std::size_t>(address), 'x');
    ASSERT_EQ(LogIn(kPassword, "198.51.100." + std::to_string(address), false, name).status, 401);
  }
  // A short name with a comma is unusable for another reason than length, yet falls under the same
  // count.
  const HttpResponse limited = LogIn(kPassword, "198.51.100.1", false, "a,b");
  EXPECT_EQ(limited.status, 429) << "the sixth failure of the names that are no account's";
  EXPECT_EQ(LogIn(kPassword, "198.51.100.1").status, 303) << "a real name is another";
}

TEST_F(InstructorLogInPage, TheSessionIsTheInstructorsByName) {
  otherInstructors_ = {"Сидоров"};
  LoggedIn();
  for (const char* target :
       {"/instructor", "/instructor/history?group=1&number=1", "/instructor/codes"}) {
    EXPECT_TRUE(Contains(Get(target).body, "Вы вошли как Петрова А. В.")) << target;
  }
  cookies_.clear();
  // The name is trimmed as the accounts compare it, and shown escaped.
  EXPECT_EQ(LogIn(kPassword, kAddress, false, "  Сидоров ").status, 303);
  // The closing tag right after the name shows that the trailing spaces are gone.
  EXPECT_TRUE(Contains(Get("/instructor").body, "Вы вошли как Сидоров</p>"));
}

TEST_F(InstructorLogInPage, ARemovedInstructorsSessionEndsAtItsNextPage) {
  otherInstructors_ = {"Сидоров"};
  const std::string formToken = LoggedIn("Сидоров");
  // The account disappears while its session is still open; nobody logs out.
  otherInstructors_.clear();
  EXPECT_TRUE(LoginShown(Get("/instructor")));
  // The form token was valid for the session, so the 403 comes from the session having ended. The
  // zero count below shows that the correction was not written.
  EXPECT_EQ(Post("/instructor/correct",
                 "csrf=" + formToken + "&group=1&number=1&topic=2&count=5&answers=keep")
                .status,
            403);
  EXPECT_EQ(TopicProgress(1, 1, 2).count, 0);
  // With the account back, a session that had merely been hidden would work again.
  otherInstructors_ = {"Сидоров"};
  EXPECT_TRUE(LoginShown(Get("/instructor"))) << "the session is gone, not only hidden";
}

TEST_F(InstructorLogInPage, AWrongPasswordKeepsTheNameTyped) {
  const HttpResponse refused = LogIn("неверный");
  EXPECT_TRUE(Contains(refused.body, "value=\"Петрова А. В.\""));
  // The typed name is put back into the form, so a name with markup in it must come out escaped
  // there too.
  otherInstructors_ = {"<b>Злой</b>"};
  EXPECT_FALSE(Contains(LogIn("неверный", kAddress, false, "<b>Злой</b>").body, "<b>"));
}

TEST_F(InstructorLogInPage, FailuresAreForgivenOneEach15Minutes) {
  const int free = InstructorLogin::kPerClient.freeFailures;
  // Counts from 0 through free, which is 6 failures: the last is past the 5 free ones and brings a
  // wait, which the 30 minutes below outlast.
  for (int attempt = 0; attempt <= free; ++attempt) ASSERT_EQ(LogIn("неверный").status, 401);
  Advance(minutes(30));  // 2 of 6 forgiven: one more is free, the next waits a second
  EXPECT_EQ(LogIn("неверный").status, 401);
  EXPECT_EQ(LogIn("неверный").status, 401);
  const HttpResponse limited = LogIn();
  EXPECT_EQ(limited.status, 429);
  // The wait follows from the failures still held, not from the 8 made in total: 4 remained, two
  // more make 6, and the sixth waits 1 second. Without forgiveness the eighth would wait 4.
  EXPECT_EQ(Header(limited, "Retry-After"), "1");
}

TEST_F(InstructorLogInPage, GuessingFromManyAddressesLeavesTheInstructorIn) {
  // 50 wrong passwords from 5 addresses, as fast as they are answered.
  for (int address = 1; address <= 5; ++address) {
    for (int attempt = 1; attempt <= 10; ++attempt) {
      const int status = LogIn("неверный", "198.51.100." + std::to_string(address)).status;
      // Both answers are fine here: 401 while an address may still try, 429 once its own failures
      // or the name's make it wait.
      ASSERT_TRUE(status == 401 || status == 429) << status;
    }
  }
  // A new address has not failed yet, so its first password is verified despite the 50 attempts
  // before it. That failure then puts it among the addresses that wait for the name.
  EXPECT_EQ(LogIn("неверный", "198.51.100.6").status, 401);
  EXPECT_EQ(LogIn(kPassword, "198.51.100.6").status, 429)
      << "while many fail, an address that failed waits";
  EXPECT_EQ(LogIn(kPassword, "203.0.113.1").status, 303) << "one that did not gets in at once";
}

TEST_F(InstructorLogInPage, AtMostTwoPasswordsAreVerifiedAtOnce) {
  std::atomic<int> running = 0;
  std::atomic<int> most = 0;
  // Runs inside a verification, on the thread of the client being served, hence the atomics.
  whileVerifying_ = [&] {
    const int now = ++running;
    most = std::max(most.load(), now);
    // Keeps a verification going long enough for the others to arrive. Without it they might
    // finish one by one, and the limit would not be put to the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    --running;
  };
  // Each client's form, fetched first; then all of them sent at once.
  std::vector<HttpRequest> logIns;
  for (int client = 1; client <= 6; ++client) {
    const std::string address = "198.51.100." + std::to_string(client);
    // Each client needs a form token of its own, so the previous client's cookie must not go along
    // with this request.
    cookies_.clear();
    const std::string token = FormToken(Get("/instructor", address).body);
    HttpRequest logIn = PostRequest("/instructor/login", "application/x-www-form-urlencoded",
                                    "csrf=" + token + "&name=" + FormEncoded(kInstructor) +
                                        "&password=" + FormEncoded(kPassword),
                                    std::string("http://") + kHost, address);
    // The requests are built by hand because cookies_ holds one browser's cookies, while here six
    // clients act at once.
    logIn.cookie = "ortan_login=" + token;
    logIn.host = kHost;
    logIns.push_back(logIn);
  }
  // Sized before the threads start: each writes its own element, so no lock is needed and nothing
  // is reallocated under them.
  std::vector<int> statuses(logIns.size());
  std::vector<std::thread> clients;
  for (std::size_t i = 0; i < logIns.size(); ++i) {
    // The index is captured by value; by reference, a thread could see it after the loop had moved
    // on.
    clients.emplace_back([&, i] { statuses[i] = service_->Handle(logIns[i]).status; });
  }
  for (std::thread& client : clients) client.join();
  // Those over the limit wait their turn instead of being refused, so all six get in.
  EXPECT_EQ(statuses, std::vector<int>(logIns.size(), 303));
  EXPECT_EQ(verifications_.load(), 6);
  EXPECT_LE(most.load(), 2);
}

TEST_F(InstructorLogInPage, FormWithoutItsTokenIsRefusedUnverified) {
  Get("/instructor");
  const std::string token = cookies_["ortan_login"];
  // No token, a foreign token, and the right token with one character more, which a comparison of
  // the beginning alone would let through. The bodies give no name either, and still get 403, not
  // 401: the token is checked before the name and password.
  for (const std::string& body :
       {"password=" + FormEncoded(kPassword), "csrf=x&password=" + FormEncoded(kPassword),
        "csrf=" + token + "x&password=" + FormEncoded(kPassword)}) {
    const HttpResponse refused = Post("/instructor/login", body);
    EXPECT_EQ(refused.status, 403) << body;
  }
  cookies_.clear();  // a form token without its cookie: another site's page
  EXPECT_EQ(
      Post("/instructor/login", "csrf=" + token + "&password=" + FormEncoded(kPassword)).status,
      403);
  EXPECT_EQ(verifications_.load(), 0);
  EXPECT_EQ(cookies_.count("ortan_session"), 0u);
}

TEST_F(InstructorLogInPage, WithoutAPasswordTheFormTellsHowToSetOne) {
  // With no password to ask for, the page names the server command that sets one and leaves out
  // the password field.
  passwordSet_ = false;
  const HttpResponse page = Get("/instructor");
  EXPECT_TRUE(Contains(page.body, "ortan-server password DIR"));
  EXPECT_FALSE(Contains(page.body, "type=\"password\""));
  EXPECT_EQ(verifications_.load(), 0);
}

TEST_F(InstructorLogInPage, AccountsThatCannotBeReadAreToldOf) {
  // The explicit bool return type is needed: a lambda that only throws would otherwise return void
  // and could not serve as a check that answers bool.
  const auto damaged = []() -> bool {
    throw std::runtime_error("/srv/private/instructors is damaged");
  };
  InstructorSettings settings = Settings();
  // Only the password check fails here, so the form is still shown and the error appears when it
  // is sent.
  settings.passwordMatches = [&](std::string_view, std::string_view) { return damaged(); };
  service_.emplace(Served(), StudentApiSettings{}, std::move(settings));
  const HttpResponse refused = LogIn();
  EXPECT_EQ(refused.status, 503);
  EXPECT_TRUE(Contains(refused.body, "/srv/private/instructors is damaged")) << refused.body;
  EXPECT_EQ(cookies_.count("ortan_session"), 0u);

  // Settings are taken afresh, since the former ones were moved into the service. This time the
  // failure comes earlier, when the page asks whether a password is set.
  settings = Settings();
  settings.passwordSet = damaged;
  service_.emplace(Served(), StudentApiSettings{}, std::move(settings));
  const HttpResponse page = Get("/instructor");
  EXPECT_EQ(page.status, 503);
  EXPECT_TRUE(Contains(page.body, "Учётные записи преподавателей не удаётся прочитать"))
      << page.body;
}

TEST_F(InstructorLogInPage, ServiceWithoutAPasswordCheckTellsHowToSetOne) {
  // No instructor settings are given, so there is no password check to call; the page must treat
  // this as no password set.
  service_.emplace(Served());
  EXPECT_TRUE(Contains(Get("/instructor").body, "ortan-server password DIR"));
}

TEST_F(InstructorLogInPage, SessionEndsAfter30IdleMinutes) {
  LoggedIn();
  Advance(minutes(29));
  EXPECT_FALSE(LoginShown(Get("/instructor")));
  // 29 and 29 minutes make 58, past the 30 allowed, so the session is alive only because the page
  // in between restarted its idle time. Exactly 30 idle minutes then end it.
  Advance(minutes(29));
  EXPECT_FALSE(LoginShown(Get("/instructor"))) << "each use keeps the session alive";
  Advance(minutes(30));
  EXPECT_TRUE(LoginShown(Get("/instructor")));
}

TEST_F(InstructorLogInPage, SessionEndsAfter8HoursHoweverUsed) {
  LoggedIn();
  // Steps of 20 minutes stay within the idle limit, so only the total age can end the session.
  // After 23 steps it is 7 hours 40 minutes old and works; the 24th makes it exactly 8 hours.
  for (int used = 1; used < 24; ++used) {
    Advance(minutes(20));
    ASSERT_FALSE(LoginShown(Get("/instructor"))) << used;
  }
  Advance(minutes(20));
  EXPECT_TRUE(LoginShown(Get("/instructor")));
}

TEST_F(InstructorLogInPage, LogOutEndsTheSession) {
  const std::string formToken = LoggedIn();
  const std::string session = cookies_["ortan_session"];
  const HttpResponse loggedOut = Post("/instructor/logout", "csrf=" + formToken);
  EXPECT_EQ(loggedOut.status, 303);
  EXPECT_EQ(Header(loggedOut, "Location"), "/instructor");
  // The path must be the one the cookie was set with, or a browser would keep the old cookie
  // beside this one.
  EXPECT_EQ(SetCookies(loggedOut),
            std::vector<std::string>{
                "ortan_session=; Path=/instructor; HttpOnly; SameSite=Strict; Max-Age=0"});
  // Sends the old value again: clearing the cookie is not enough, the server must have forgotten
  // the session as well.
  cookies_["ortan_session"] = session;  // kept by a careless browser
  EXPECT_TRUE(LoginShown(Get("/instructor")));
}

TEST_F(InstructorLogInPage, PagesOfASessionLeadToTheFormWithoutOne) {
  // Without a session these pages do not show the form themselves but redirect to the page that
  // does.
  for (const char* target : {"/instructor/history?group=1&number=1", "/instructor/codes"}) {
    const HttpResponse page = Get(target);
    EXPECT_EQ(page.status, 303) << target;
    EXPECT_EQ(Header(page, "Location"), "/instructor");
  }
}

}  // namespace
}  // namespace ortan
