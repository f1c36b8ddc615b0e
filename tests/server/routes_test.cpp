// The one table of the service's routes: every path refuses the methods it does not take in its
// own voice with its Allow header, every handler it names is one that Allow lists, and every file
// of the student's page has its route.
#include "server/routes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "server/page/student_page.h"
#include "server/service.h"
#include "support/scratch_dir.h"

namespace ortan::testing {
namespace {

// These tests hold the route table against a Service called directly, without a socket. Send
// builds a request and passes it to Handle; AllowOf reads the header that a refusal has to carry,
// giving "(none)" when it is absent so that a failed comparison is easy to read. The cases of the
// first test and the table from ServiceRoutes are compared, so a new route fails the test until it
// has a case.
std::string AllowOf(const HttpResponse& response) {
  for (const auto& [name, value] : response.headers) {
    if (name == "Allow") return value;
  }
  return "(none)";
}

// Each test gets its own folder and its own Service. No test here creates the register or logs in,
// so the refusals and the page's files have to be answered without either.
class RoutesTest : public ::testing::Test {
 protected:
  HttpResponse Send(std::string_view method, std::string_view target) {
    HttpRequest request;
    request.method = std::string(method);
    request.target = std::string(target);
    request.clientAddress = "203.0.113.5";
    return service_.Handle(request);
  }

  const ScratchDir scratch_;
  // Uses `scratch_` in its initialiser, so it has to stay declared after it.
  Service service_{ServiceSettings{.registerPlace = {.file = scratch_ / "Spisok.dat"}}};
};

constexpr std::string_view kJson = "application/json; charset=utf-8";
constexpr std::string_view kHtml = "text/html; charset=utf-8";

// The content type tells whose voice answers: JSON for the API and the student's files, HTML for
// the instructor's pages. A query in a target must not keep the path from being found.
TEST_F(RoutesTest, EveryPathRefusesAMethodItDoesNotTakeWithItsAllowHeader) {
  struct Case {
    std::string_view method;
    std::string_view target;
    std::string_view allow;
    std::string_view contentType;
  } cases[] = {
      {"POST", "/api/v2/health", "GET", kJson},
      {"PUT", "/api/v1/health", "GET", kJson},
      {"GET", "/api/v2/check-in", "POST", kJson},
      {"GET", "/api/v2/check", "POST", kJson},
      {"GET", "/api/v1/check-in", "POST", kJson},
      {"DELETE", "/api/v1/check", "POST", kJson},
      {"POST", "/", "GET, HEAD", kJson},
      {"POST", "/student.css", "GET, HEAD", kJson},
      {"PUT", "/student.js?v=1", "GET, HEAD", kJson},
      {"POST", "/favicon.ico", "GET, HEAD", kJson},
      {"POST", "/instructor", "GET", kHtml},
      {"POST", "/instructor/instructor.css", "GET", kHtml},
      {"GET", "/instructor/login", "POST", kHtml},
      {"GET", "/instructor/logout", "POST", kHtml},
      {"POST", "/instructor/history?group=1&number=1", "GET", kHtml},
      {"GET", "/instructor/correct", "POST", kHtml},
      {"DELETE", "/instructor/codes", "GET, POST", kHtml},
      {"POST", "/instructor/code-sheet.css", "GET", kHtml},
      {"POST", "/instructor/gradebook.csv", "GET", kHtml},
      {"PUT", "/instructor/gradebook-semicolon.csv", "GET", kHtml},
      {"POST", "/instructor/gradebook.xlsx", "GET", kHtml},
      {"POST", "/instructor/audit?page=2", "GET", kHtml},
      {"PUT", "/instructor/deadlines", "GET, POST", kHtml},
      {"POST", "/instructor/class", "GET", kHtml},
      {"GET", "/instructor/term", "POST", kHtml},
      {"GET", "/instructor/student", "POST", kHtml},
      {"GET", "/instructor/lift-delay", "POST", kHtml},
      {"GET", "/instructor/slip", "POST", kHtml},
  };
  std::set<std::string_view> paths;
  for (const Case& c : cases) {
    // The table holds bare paths, so "/student.js?v=1" is stored as "/student.js". Without a '?'
    // find gives npos, and substr then keeps the whole target. The views stay valid because they
    // point into string literals.
    paths.insert(c.target.substr(0, c.target.find('?')));
    const HttpResponse response = Send(c.method, c.target);
    EXPECT_EQ(response.status, 405) << c.method << " " << c.target;
    EXPECT_EQ(AllowOf(response), c.allow) << c.method << " " << c.target;
    EXPECT_EQ(response.contentType, c.contentType) << c.method << " " << c.target;
  }
  // A route added to the table is added here too.
  for (const Route& route : ServiceRoutes()) EXPECT_TRUE(paths.contains(route.path)) << route.path;
}

// Compares in both directions: a method listed without a handler fails, and so does a handler
// whose method is not listed. HEAD has no check of its own here.
TEST_F(RoutesTest, EachRouteHasAHandlerForEveryMethodItsAllowListsAndNoOther) {
  std::set<std::string_view> seen;
  for (const Route& route : ServiceRoutes()) {
    // insert reports false for a path that is already in the set, which catches a route entered
    // twice.
    EXPECT_TRUE(seen.insert(route.path).second) << "twice: " << route.path;
    // The added separators let a search match whole names only: "GET, POST" becomes ", GET,
    // POST,", in which both ", GET," and ", POST," are found, at the start and at the end of the
    // list alike.
    const std::string allow = ", " + std::string(route.allow) + ",";
    EXPECT_EQ(allow.find(", GET,") != std::string::npos, route.get != nullptr) << route.path;
    EXPECT_EQ(allow.find(", POST,") != std::string::npos, route.post != nullptr) << route.path;
  }
}

TEST_F(RoutesTest, EveryFileOfTheStudentsPageIsServedWholeWithItsType) {
  // Walks the page's own list of files, so a file added there without a route fails here with no
  // change to the test.
  for (const PageAsset& asset : StudentPageAssets()) {
    const HttpResponse response = Send("GET", asset.path);
    EXPECT_EQ(response.status, 200) << asset.path;
    EXPECT_EQ(response.contentType, asset.contentType) << asset.path;
    // Compares the whole body with the asset's, so a shortened or altered file fails.
    EXPECT_EQ(response.body, asset.body) << asset.path;
  }
}

}  // namespace
}  // namespace ortan::testing
