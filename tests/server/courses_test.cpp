// Two courses in one process, over real sockets: each course's codes, tokens, instructor's
// sessions and pages stay its own, and its addresses all begin with /c/NAME/.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <thread>

#include "access/private_state.h"
#include "register/key_table.h"
#include "server/course_routes.h"
#include "server/http/http_server.h"
#include "server/http_client.h"
#include "server/service_fixture.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"

namespace ortan::testing {
namespace {

// Runs two courses behind one HttpServer and asks over HTTP, as a student and as an instructor,
// whether anything of one course counts at the other. Each TestCourse makes its folder and
// register and then a Service, and CourseRoutes hands each request to a Service by its path, on
// the server's own thread. Replies to the pages' requests pass through a small cookie jar, so a
// log-in carries over to later requests whose path the cookie covers. Where a check is concerned,
// the register files are read directly to see which course recorded it.
constexpr int kTopic = 7;

// One course of the process: its folder with a register of one named place, 1/1, whose code is
// `code`, and an instructor whose password is `password`.
struct TestCourse {
  TestCourse(const std::filesystem::path& root, std::string courseName, std::string placeCode,
             std::string coursePassword)
      : name(std::move(courseName)),
        code(std::move(placeCode)),
        password(std::move(coursePassword)),
        folder(root / name) {
    std::filesystem::create_directory(folder);
    // MakeService gives the service this same start state, and the test that reads progress builds
    // its table from it too; the three have to agree.
    const KeyTable keys = BuildKeyTable(KeyGenerator::kDefaultStartState);
    CreateRegister(folder / "Spisok.dat", keys);
    PutStudent(folder / "Spisok.dat", keys, 1, 1, "Иванов И. И.", kTopic, {});
  }

  std::unique_ptr<Service> MakeService() const {
    // Holds a single code, that of place 1/1. The other course has a different code for the same
    // place, which is what lets a test tell the two apart.
    auto codes = std::make_shared<KnownCodes>();
    codes->Set(1, 1, code);
    StudentApiSettings students;
    students.codes = codes;
    InstructorSettings instructor;
    // The password is copied into the function, so the service does not depend on this object for
    // it.
    instructor.passwordMatches = [own = password](std::string_view who, std::string_view typed) {
      return who == "teacher" && typed == own;
    };
    instructor.passwordSet = [] { return true; };
    // Beside the course's folder, as "math.private" is beside "math", so two courses under one
    // root never share it.
    instructor.privateState = std::make_shared<const PrivateState>(folder.string() + ".private");
    // Taken from CourseRoutes, so the addresses written into the pages and the paths that are
    // routed come from one rule.
    instructor.coursePrefix = CoursePrefix(CourseRoutes::PrefixOf(name));
    return std::make_unique<Service>(
        ServiceSettings{.registerPlace = {folder / "Spisok.dat", KeyGenerator::kDefaultStartState}},
        std::move(students), std::move(instructor));
  }

  // Must stay above folder, which is made from this member: by then the constructor's courseName
  // has been moved from.
  std::string name;
  std::string code;
  std::string password;
  std::filesystem::path folder;
};

// A browser's cookies for one host: each kept for the path it was set for.
class Cookies {
 public:
  // Files each cookie under its path, a space and its name, as in "/c/math/instructor
  // ortan_session", so cookies of one name set for two courses do not replace each other. For()
  // cuts the path off again at the first space.
  void Take(const HttpReply& reply) {
    for (const std::string& set : reply.setCookies) {
      const std::string pair = set.substr(0, set.find(';'));
      static const std::regex path("; Path=([^;]*)");
      std::smatch match;
      // A cookie without a path fails the test. The assertion leaves only this function, so the
      // caller goes on with the cookies taken so far.
      ASSERT_TRUE(std::regex_search(set, match, path)) << set;
      const std::string key = match[1].str() + " " + pair.substr(0, pair.find('='));
      // An age of 0 is how a server withdraws a cookie. It removes the one with the same path and
      // name and no other.
      if (set.find("Max-Age=0") != std::string::npos) {
        jar_.erase(key);
      } else {
        jar_[key] = pair;
      }
    }
  }
  // The cookies a browser sends to `target`: those whose path is it or leads to it.
  std::string For(const std::string& target) const {
    std::string header;
    for (const auto& [key, pair] : jar_) {
      const std::string path = key.substr(0, key.find(' '));
      // What follows the path must be '/' or '?': "/c/math/instructor" covers
      // "/c/math/instructor/codes" and "/c/math/instructor?x=1" but not "/c/math/instructors". The
      // '?' counts because the target still carries its query.
      const bool matches = target == path ||
                           (target.starts_with(path) && target[path.size()] == '/') ||
                           (target.starts_with(path) && target[path.size()] == '?');
      if (matches) header += (header.empty() ? "" : "; ") + pair;
    }
    return header;
  }

 private:
  std::map<std::string, std::string> jar_;
};

class CoursesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both courses are added before the server exists, since its handler reads routes_ from
    // another thread without a lock.
    routes_.Add(math_.name, math_.MakeService());
    routes_.Add(physics_.name, physics_.MakeService());
    HttpServerOptions options;
    // Port 0 lets the system choose a free port; the requests ask Port() which one it was.
    options.port = 0;
    server_ = std::make_unique<HttpServer>(
        options, [this](const HttpRequest& request) { return routes_.Handle(request); });
    thread_ = std::thread([this] { server_->Run(); });
  }
  void TearDown() override {
    // Stop has to come before join, which waits for Run to return. A thread still joinable when it
    // is destroyed would end the whole process.
    server_->Stop();
    thread_.join();
  }

  HttpReply Get(const std::string& target) {
    HttpCall call{.method = "GET", .target = target, .body = {}, .headers = {}};
    if (const std::string cookie = cookies_.For(target); !cookie.empty()) {
      call.headers.emplace_back("Cookie", cookie);
    }
    HttpReply reply = Send(server_->Port(), call);
    // Kept before the reply is returned, so the next request already sends what this one set.
    cookies_.Take(reply);
    return reply;
  }

  // The body goes out as given, so callers encode it themselves, as with "18%3A00" for 18:00.
  HttpReply PostForm(const std::string& target, const std::string& body) {
    HttpCall call{.method = "POST", .target = target, .body = body, .headers = {}};
    call.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    if (const std::string cookie = cookies_.For(target); !cookie.empty()) {
      call.headers.emplace_back("Cookie", cookie);
    }
    HttpReply reply = Send(server_->Port(), call);
    cookies_.Take(reply);
    return reply;
  }

  HttpReply CheckIn(const std::string& course, const std::string& code) {
    // The topic is written out here and has to equal kTopic, with which Check solves and the
    // registers are read.
    return PostJson(server_->Port(), "/c/" + course + "/api/v2/check-in",
                    R"({"group":1,"number":1,"topic":7,"code":")" + code + "\"}");
  }

  // Right answers of place 1/1.
  HttpReply Check(const std::string& course, const std::string& token) {
    // The answers depend on the topic and the place alone, so they are right at both courses, and
    // a refusal at one of them is not about the answers.
    const TAnswers answers = SolveGuarded(FindSolver(kTopic), 1, 1);
    std::array<std::string, 6> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      char text[40];
      // At most ten significant digits. The L in the format demands a long double, hence the cast.
      std::snprintf(text, sizeof text, "%.10Lg", static_cast<long double>(answers[i]));
      texts[i] = text;
    }
    const nlohmann::json body = {{"token", token}, {"answers", texts}};
    return PostJson(server_->Port(), "/c/" + course + "/api/v2/check", body.dump());
  }

  static std::string FormToken(const std::string& page) {
    // The token's characters need no encoding in a form's body, so it can be pasted in as found. A
    // page without a token gives an empty string.
    static const std::regex token(R"re(name="csrf" value="([A-Za-z0-9_-]+)")re");
    std::smatch match;
    return std::regex_search(page, match, token) ? match[1].str() : "";
  }

  // Logs in at `course`'s pages with `password`: the answer to the log-in's form.
  HttpReply LogIn(const TestCourse& course, const std::string& password) {
    // The form is fetched first for its token and for any cookie that comes with it, which the jar
    // then sends along with the post.
    const HttpReply form = Get("/c/" + course.name + "/instructor");
    return PostForm("/c/" + course.name + "/instructor/login",
                    "csrf=" + FormToken(form.body) + "&name=teacher&password=" + password);
  }

  // Declared first, so the folder exists when the courses below make theirs in it, and it is
  // destroyed after them.
  const ScratchDir scratch_;
  const TestCourse math_{scratch_.path(), "math", "ABCD-EFGH-JKMN", "math-password"};
  const TestCourse physics_{scratch_.path(), "physics-2", "PQRS-TUVW-XYZ2", "physics-password"};
  // Declared before server_ and so destroyed after it, because the server's handler refers to it.
  CourseRoutes routes_;
  std::unique_ptr<HttpServer> server_;
  std::thread thread_;
  Cookies cookies_;
};

TEST_F(CoursesTest, EachCourseAnswersAtItsOwnAddressesAndNoOtherPathIsServed) {
  const struct {
    std::string target;
    int status;
    // Empty where no Location is expected. A course's address without its last slash is redirected
    // to the one with it, and a query is carried over: "/c/math?x=1" leads to "/c/math/?x=1".
    std::string location;
  } cases[] = {
      {"/c/math/", 200, ""},
      {"/c/math/student.js", 200, ""},
      {"/c/physics-2/api/v2/health", 200, ""},
      {"/c/math", 308, "/c/math/"},
      {"/c/math?x=1", 308, "/c/math/?x=1"},
      {"/c/chemistry/", 404, ""},
      {"/c/MATH/", 404, ""},
      {"/c//", 404, ""},
      {"/c/math/c/physics-2/", 404, ""},
      // With only named courses nothing answers at "/": strangers get no list of courses.
      {"/", 404, ""},
      {"/api/v2/health", 404, ""},
      {"/instructor", 404, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const HttpReply reply = Get(c.target);
    EXPECT_EQ(reply.status, c.status);
    EXPECT_EQ(reply.Header("location"), c.location);
  }
}

TEST_F(CoursesTest, AStudentsCodeAndTokenCountAtTheirOwnCourseAlone) {
  // The other course's code for the same place is a wrong code here.
  EXPECT_EQ(CheckIn("physics-2", math_.code).Json()["error"], "wrong_code");
  EXPECT_EQ(CheckIn("math", physics_.code).Json()["error"], "wrong_code");

  const HttpReply checkedIn = CheckIn("math", math_.code);
  ASSERT_EQ(checkedIn.status, 200) << checkedIn.body;
  const std::string token = checkedIn.Json()["token"];
  const HttpReply elsewhere = Check("physics-2", token);
  // The token was issued a moment ago, yet physics answers as it would for one that has expired:
  // it does not know it.
  EXPECT_EQ(elsewhere.status, 401);
  EXPECT_EQ(elsewhere.Json()["error"], "token_expired");
  const KeyTable keys = BuildKeyTable(KeyGenerator::kDefaultStartState);
  // Place 1/1 is in both registers, so a check written to the wrong course would show up as a
  // count here.
  EXPECT_EQ(ReadProgress(physics_.folder / "Spisok.dat", keys, 1, 1, kTopic).count, 0);

  const HttpReply checked = Check("math", token);
  ASSERT_EQ(checked.status, 200) << checked.body;
  EXPECT_EQ(checked.Json()["outcome"], "checked");
  // The same token and answers now count, once and at math alone, so the refusal above was about
  // the course.
  EXPECT_EQ(ReadProgress(math_.folder / "Spisok.dat", keys, 1, 1, kTopic).count, 1);
  EXPECT_EQ(ReadProgress(physics_.folder / "Spisok.dat", keys, 1, 1, kTopic).count, 0);
}

TEST_F(CoursesTest, AnInstructorLoggedInAtOneCourseIsNotAtTheOther) {
  // Each course knows its own instructor's password alone.
  EXPECT_EQ(LogIn(physics_, math_.password).status, 401);
  const HttpReply loggedIn = LogIn(math_, math_.password);
  ASSERT_EQ(loggedIn.status, 303);
  EXPECT_EQ(loggedIn.Header("location"), "/c/math/instructor");
  ASSERT_FALSE(loggedIn.setCookies.empty());
  for (const std::string& cookie : loggedIn.setCookies) {
    // The semicolon is part of the search, so a longer path does not pass. A cookie set for "/" or
    // "/c/" would also be sent to the other course.
    EXPECT_NE(cookie.find("; Path=/c/math/instructor;"), std::string::npos) << cookie;
  }

  // "Успеваемость:" stands for the page of one who is logged in and "Пароль преподавателя" for the
  // log-in form; the tests tell the two pages apart by these words.
  EXPECT_NE(Get("/c/math/instructor").body.find("Успеваемость:"), std::string::npos);
  // The browser does not send math's cookie to physics; nor would physics know its session.
  EXPECT_EQ(cookies_.For("/c/physics-2/instructor").find("ortan_session"), std::string::npos);
  // Built by hand because the jar would hold the cookie back. The answer is 200 all the same,
  // since it is the log-in form.
  HttpCall stolen{.method = "GET", .target = "/c/physics-2/instructor", .body = {}, .headers = {}};
  stolen.headers.emplace_back("Cookie", cookies_.For("/c/math/instructor"));
  const HttpReply there = Send(server_->Port(), stolen);
  EXPECT_EQ(there.status, 200);
  EXPECT_NE(there.body.find("Пароль преподавателя"), std::string::npos);
  EXPECT_EQ(there.body.find("Успеваемость:"), std::string::npos);
}

TEST_F(CoursesTest, EveryAddressOfACoursesPagesBeginsWithItsPrefix) {
  ASSERT_EQ(LogIn(math_, math_.password).status, 303);
  // One token, taken after the log-in, serves all the posts below.
  const std::string formToken = FormToken(Get("/c/math/instructor").body);
  // The requests go out in the order written, as a braced list is evaluated from left to right.
  // The posts here are ones answered with a page, since the loop wants at least one address in
  // each body.
  const HttpReply pages[] = {
      Get("/c/math/instructor"),
      Get("/c/math/instructor/history?group=1&number=1"),
      Get("/c/math/instructor/codes"),
      Get("/c/math/instructor/audit"),
      Get("/c/math/instructor/deadlines"),
      Get("/c/math/instructor/class"),
      Get("/c/math/instructor/no-such-page"),
      PostForm("/c/math/instructor/correct", "csrf=" + formToken + "&group=1&number=1&topic=99"),
      PostForm("/c/math/instructor/codes", "csrf=" + formToken + "&group=1"),
      PostForm("/c/math/instructor/deadlines", "csrf=" + formToken + "&topic=99"),
      PostForm("/c/math/instructor/student", "csrf=" + formToken + "&group=99"),
  };
  static const std::regex address(R"re((?:href|action|src)="([^"]*)")re");
  for (const HttpReply& page : pages) {
    int addresses = 0;
    for (std::sregex_iterator at(page.body.begin(), page.body.end(), address), end; at != end;
         ++at) {
      ++addresses;
      EXPECT_TRUE((*at)[1].str().starts_with("/c/math/")) << (*at)[1].str();
    }
    // Without this count a page with no address at all would pass.
    EXPECT_GT(addresses, 0) << page.body;
  }
  // A change that succeeds is answered with a redirect, and its address is in a header, which the
  // search through the bodies does not see.
  const HttpReply corrected =
      PostForm("/c/math/instructor/correct",
               "csrf=" + formToken + "&group=1&number=1&topic=7&count=2&answers=keep");
  EXPECT_EQ(corrected.status, 303);
  EXPECT_EQ(corrected.Header("location"),
            "/c/math/instructor/history?group=1&number=1&corrected=7");
  // The changes of the pages that lead back to them lead within the course.
  const HttpReply deadline =
      PostForm("/c/math/instructor/deadlines",
               "csrf=" + formToken + "&topic=7&group=&date=15.01.2027&time=18%3A00&action=set");
  EXPECT_TRUE(deadline.Header("location").starts_with("/c/math/instructor/deadlines?"))
      << deadline.status << " " << deadline.Header("location") << deadline.body;
  const HttpReply lifted =
      PostForm("/c/math/instructor/lift-delay", "csrf=" + formToken + "&group=1&number=1");
  EXPECT_TRUE(lifted.Header("location").starts_with("/c/math/instructor/class?"))
      << lifted.status << " " << lifted.Header("location");
  // Comes last because it ends the session that the posts above need.
  const HttpReply loggedOut = PostForm("/c/math/instructor/logout", "csrf=" + formToken);
  EXPECT_EQ(loggedOut.Header("location"), "/c/math/instructor");
}

}  // namespace
}  // namespace ortan::testing
