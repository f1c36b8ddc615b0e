// The metrics' parts without a process: which listener addresses count as loopback, which kind a
// path is timed as, and whose course a request's latency and a result are counted for.
#include <gtest/gtest.h>

#include <string>

#include "server/metrics/metrics_address.h"
#include "server/metrics/service_metrics.h"

namespace ortan::testing {
namespace {

// These tests call the metrics code directly, with no listener or service running. Two tables
// check how an address and a path are classed, and a third checks the answer to a request for the
// metrics. The largest test feeds requests and events for two courses into one ServiceMetrics,
// then reads everything back from the text of a single scrape.
TEST(MetricsAddressTest, OnlyTheLoopbackInterfaceIsLoopback) {
  const struct {
    const char* address;
    bool loopback;
  } cases[] = {
      {"127.0.0.1", true},  {"127.45.6.7", true}, {"::1", true},       {"::ffff:127.0.0.1", true},
      {"0.0.0.0", false},   {"::", false},        {"10.1.2.3", false}, {"::ffff:10.0.0.1", false},
      {"128.0.0.1", false}, {"localhost", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsLoopbackAddress(c.address), c.loopback) << c.address;
}

TEST(RouteKindTest, ThePathWithinTheCourseTellsTheKind) {
  // Matching goes by whole path segments: "/instructors" only begins like "/instructor" and is a
  // page. "/api" with nothing below it is a page too.
  const struct {
    const char* path;
    RouteKind kind;
  } cases[] = {
      {"/api/v2/check", RouteKind::Api},      {"/api/v1/check-in", RouteKind::Api},
      {"/instructor", RouteKind::Instructor}, {"/instructor/history", RouteKind::Instructor},
      {"/instructors", RouteKind::Page},      {"/", RouteKind::Page},
      {"/student.js", RouteKind::Page},       {"/api", RouteKind::Page},
  };
  for (const auto& c : cases) EXPECT_EQ(RouteKindOf(c.path), c.kind) << c.path;
}

HttpRequest Request(const char* method, const char* target) {
  HttpRequest request;
  request.method = method;
  request.target = target;
  return request;
}

// Whether `scrape` holds `line`, e.g. `ortan_checks_total{course="/",outcome="checked"} 1`.
bool Has(const std::string& scrape, const std::string& line) {
  // The newlines on both sides make this a match of a whole line: without the last one, a sample
  // ending in "} 1" would also be found in one ending in "} 10". The very first line of a scrape
  // can't be matched.
  return scrape.find("\n" + line + "\n") != std::string::npos;
}

TEST(ServiceMetricsTest, EachCourseCountsItsOwnRequestsAndResults) {
  ServiceMetrics metrics;
  // `root` is used after the second course has been added, so the reference has to survive a later
  // AddCourse.
  CourseMetrics& root = metrics.AddCourse("/");
  CourseMetrics& math = metrics.AddCourse("math");
  const auto answer = [](const HttpRequest&) { return HttpResponse{}; };
  // Six requests, of which five are counted, each in a series of its own: two for the root course
  // and three for math. The sixth names a course that was not added.
  for (const char* target :
       {"/api/v2/check", "/c/math/instructor/history?g=1", "/c/math/api/v2/check-in", "/c/math",
        "/c/chemistry/api/v2/check", "/?from=lab"}) {
    metrics.Measured(Request("GET", target), answer);
  }
  root.StudentEvents().check(ApiCheckResult::CheckedLate);
  // One busy check-in shows up twice, in the check-ins by outcome and in the course's count of
  // busy records.
  math.StudentEvents().checkIn(ApiCheckInResult::RecordBusy);
  math.StudentEvents().guessingDelay();
  math.LogInEvents()(LoginVerdict::TooManyFailures);
  // The argument is the number of open connections, which the scrape gives back as
  // ortan_open_connections.
  const std::string scrape = metrics.Scrape(3);

  // Outcomes that have not happened are expected as well, with the value 0, so a series exists
  // before its first event.
  const char* lines[] = {
      R"(ortan_request_duration_seconds_count{course="/",kind="api"} 1)",
      R"(ortan_request_duration_seconds_count{course="/",kind="page"} 1)",
      R"(ortan_request_duration_seconds_count{course="math",kind="instructor"} 1)",
      // "/c/math" is the course's page, redirected to "/c/math/".
      R"(ortan_request_duration_seconds_count{course="math",kind="page"} 1)",
      R"(ortan_request_duration_seconds_count{course="math",kind="api"} 1)",
      R"(ortan_checks_total{course="/",outcome="checked_late"} 1)",
      R"(ortan_checks_total{course="math",outcome="checked_late"} 0)",
      R"(ortan_check_ins_total{course="math",outcome="record_busy"} 1)",
      R"(ortan_busy_records_total{course="math"} 1)",
      R"(ortan_busy_records_total{course="/"} 0)",
      R"(ortan_code_guessing_delays_total{course="math"} 1)",
      R"(ortan_instructor_logins_total{course="math",outcome="too_many_failures"} 1)",
      R"(ortan_open_connections 3)",
  };
  for (const char* line : lines) EXPECT_TRUE(Has(scrape, line)) << line << "\n" << scrape;
  // A course the process does not serve has no series.
  EXPECT_EQ(scrape.find("chemistry"), std::string::npos);
}

TEST(MetricsAnswerTest, OnlyGetMetricsIsServed) {
  const auto scrape = [] { return std::string("ortan_open_connections 0\n"); };
  // A query is ignored, but a trailing slash makes another path. The path decides 404, and a wrong
  // method on the right path gives 405.
  const struct {
    const char* method;
    const char* target;
    int status;
  } cases[] = {{"GET", "/metrics", 200},
               {"GET", "/metrics?x=1", 200},
               {"POST", "/metrics", 405},
               {"GET", "/", 404},
               {"GET", "/metrics/", 404}};
  for (const auto& c : cases) {
    const HttpResponse response = MetricsAnswer(Request(c.method, c.target), scrape);
    EXPECT_EQ(response.status, c.status) << c.method << " " << c.target;
  }
}

}  // namespace
}  // namespace ortan::testing
