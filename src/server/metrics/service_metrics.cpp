/*
 * Counts what happens in each course, times its requests and writes the counts as Prometheus text.
 * ServiceMetrics::AddCourse makes a course's series in the shared registry and keeps plain
 * pointers to them in a CourseMetrics, whose methods then pick a series by the enumerator's value.
 * Measured finds the course from the request's target and passes the time taken to Answered. It
 * reads the map of courses without a lock, so the courses have to be added before requests are
 * served. MetricsAnswer knows only the scrape function it is given.
 */
#include "server/metrics/service_metrics.h"

#include <prometheus/counter.h>
#include <prometheus/gauge.h>
#include <prometheus/histogram.h>
#include <prometheus/registry.h>
#include <prometheus/text_serializer.h>

#include <utility>

namespace ortan {

namespace {

// The label values of each result, in the order of its enumeration.
constexpr std::array<const char*, 8> kCheckInOutcomes = {
    "in", "code_required", "wrong_code", "delayed", "busy", "record_busy", "rejected", "failed"};
constexpr std::array<const char*, 8> kCheckOutcomes = {"checked",  "checked_late", "refused_late",
                                                       "refused",  "record_busy",  "token_expired",
                                                       "rejected", "failed"};
constexpr std::array<const char*, 5> kLogInOutcomes = {"accepted", "wrong_password",
                                                       "too_many_failures", "busy", "no_password"};
constexpr std::array<const char*, 3> kRouteKinds = {"api", "page", "instructor"};

constexpr std::string_view kCourses = "/c/";
// Cannot clash with a name taken from a /c/ target, as such a name ends before its first slash.
constexpr const char* kRootCourse = "/";

// The value is used as an index with no range check: enumerators must count up from 0, and a new
// one needs its label above and a larger array in CourseMetrics.
template <typename Enum>
std::size_t IndexOf(Enum value) {
  return static_cast<std::size_t>(value);
}

}  // namespace

// Takes the path within the course, not the whole target. The slashes matter: "/api" and
// "/instructors" are both pages.
RouteKind RouteKindOf(std::string_view path) {
  if (path.starts_with("/api/")) return RouteKind::Api;
  if (path == "/instructor" || path.starts_with("/instructor/")) return RouteKind::Instructor;
  return RouteKind::Page;
}

// A busy record counts twice, as this call's outcome and in busyRecords_, which check-ins and
// checks share.
void CourseMetrics::CheckedIn(ApiCheckInResult result) {
  checkIns_[IndexOf(result)]->Increment();
  if (result == ApiCheckInResult::RecordBusy) busyRecords_->Increment();
}

void CourseMetrics::Checked(ApiCheckResult result) {
  checks_[IndexOf(result)]->Increment();
  if (result == ApiCheckResult::RecordBusy) busyRecords_->Increment();
}

void CourseMetrics::GuessingDelay() {
  guessingDelays_->Increment();
}

void CourseMetrics::LoggedIn(LoginVerdict verdict) {
  logIns_[IndexOf(verdict)]->Increment();
}

// The parameter's type has already turned the clock's ticks into seconds, the unit in the
// histogram's name.
void CourseMetrics::Answered(RouteKind kind, std::chrono::duration<double> took) {
  latency_[IndexOf(kind)]->Observe(took.count());
}

// The callbacks hold this pointer, so they must not be called once the ServiceMetrics that owns
// the course is gone.
StudentApiEvents CourseMetrics::StudentEvents() {
  return {.checkIn = [this](ApiCheckInResult result) { CheckedIn(result); },
          .check = [this](ApiCheckResult result) { Checked(result); },
          .guessingDelay = [this] { GuessingDelay(); }};
}

std::function<void(LoginVerdict)> CourseMetrics::LogInEvents() {
  return [this](LoginVerdict verdict) { LoggedIn(verdict); };
}

ServiceMetrics::ServiceMetrics() : registry_(std::make_shared<prometheus::Registry>()) {
  // The registry owns the gauge; the pointer is good for as long as registry_ is held.
  openConnections_ = &prometheus::BuildGauge()
                          .Name("ortan_open_connections")
                          .Help("Connections open at the service's listener")
                          .Register(*registry_)
                          .Add({});
}

ServiceMetrics::~ServiceMetrics() = default;

CourseMetrics& ServiceMetrics::AddCourse(const std::string& name) {
  auto course = std::make_unique<CourseMetrics>();
  // For a second course, Register returns the family that already has this name, so courses differ
  // only in their label.
  auto& checkIns = prometheus::BuildCounter()
                       .Name("ortan_check_ins_total")
                       .Help("Check-ins of the students' API, by outcome")
                       .Register(*registry_);
  // Adding each outcome now also makes it show as 0 in a scrape before it first happens.
  for (std::size_t i = 0; i < kCheckInOutcomes.size(); ++i)
    course->checkIns_[i] = &checkIns.Add({{"course", name}, {"outcome", kCheckInOutcomes[i]}});
  auto& checks = prometheus::BuildCounter()
                     .Name("ortan_checks_total")
                     .Help("Checks of the students' API, by outcome")
                     .Register(*registry_);
  for (std::size_t i = 0; i < kCheckOutcomes.size(); ++i)
    course->checks_[i] = &checks.Add({{"course", name}, {"outcome", kCheckOutcomes[i]}});
  auto& logIns = prometheus::BuildCounter()
                     .Name("ortan_instructor_logins_total")
                     .Help("Log-ins at the instructor's pages, by outcome")
                     .Register(*registry_);
  for (std::size_t i = 0; i < kLogInOutcomes.size(); ++i)
    course->logIns_[i] = &logIns.Add({{"course", name}, {"outcome", kLogInOutcomes[i]}});
  course->guessingDelays_ = &prometheus::BuildCounter()
                                 .Name("ortan_code_guessing_delays_total")
                                 .Help("Check-ins made to wait for wrong access codes sent before")
                                 .Register(*registry_)
                                 .Add({{"course", name}});
  course->busyRecords_ = &prometheus::BuildCounter()
                              .Name("ortan_busy_records_total")
                              .Help(
                                  "Check-ins and checks whose record stayed locked past the "
                                  "lock's time-out")
                              .Register(*registry_)
                              .Add({{"course", name}});
  auto& latency = prometheus::BuildHistogram()
                      .Name("ortan_request_duration_seconds")
                      .Help("Time to answer a course's request, by route kind")
                      .Register(*registry_);
  for (std::size_t i = 0; i < kRouteKinds.size(); ++i) {
    // Upper bounds in seconds, in rising order as the histogram needs; an answer slower than 10 s
    // falls in its implicit last bucket.
    course->latency_[i] =
        &latency.Add({{"course", name}, {"kind", kRouteKinds[i]}},
                     prometheus::Histogram::BucketBoundaries{0.001, 0.0025, 0.005, 0.01, 0.025,
                                                             0.05, 0.1, 0.25, 0.5, 1, 2.5, 5, 10});
  }
  // Taken before the move empties the pointer; the object itself stays where it is on the heap.
  CourseMetrics& added = *course;
  courses_.emplace(name, std::move(course));
  return added;
}

HttpResponse ServiceMetrics::Measured(
    const HttpRequest& request, const std::function<HttpResponse(const HttpRequest&)>& answer) {
  std::string_view path = request.target;
  path = path.substr(0, path.find('?'));
  std::string_view course = kRootCourse;
  // For "/c/algo/api/check?x=1", rest is "algo/api/check" and end is 4, giving course "algo" and
  // path "/api/check", of kind Api. "/c/algo" has no further slash, so its path becomes "/", a
  // page.
  if (path.starts_with(kCourses)) {
    const std::string_view rest = path.substr(kCourses.size());
    const std::size_t end = rest.find('/');
    course = rest.substr(0, end);
    path = end == std::string_view::npos ? std::string_view("/") : rest.substr(end);
  }
  const auto found = courses_.find(course);
  // A name no course has is answered but not timed, so requests cannot create new series.
  if (found == courses_.end()) return answer(request);
  const auto started = std::chrono::steady_clock::now();
  HttpResponse response = answer(request);
  // Reached only when the answer returns: one that throws leaves no observation.
  found->second->Answered(RouteKindOf(path), std::chrono::steady_clock::now() - started);
  return response;
}

std::string ServiceMetrics::Scrape(std::size_t openConnections) {
  // Set before Collect, or the text would show the number from the scrape before.
  openConnections_->Set(static_cast<double>(openConnections));
  return prometheus::TextSerializer().Serialize(registry_->Collect());
}

HttpResponse MetricsAnswer(const HttpRequest& request, const std::function<std::string()>& scrape) {
  const std::string_view target = request.target;
  // The path is tested before the method, so a POST to another path gets 404, not 405.
  if (target.substr(0, target.find('?')) != "/metrics") {
    return {.status = 404,
            .contentType = "text/plain; charset=utf-8",
            .body = "not found\n",
            .headers = {}};
  }
  if (request.method != "GET") {
    return {.status = 405,
            .contentType = "text/plain; charset=utf-8",
            .body = "method not allowed\n",
            .headers = {{"Allow", "GET, HEAD"}}};
  }
  // The scrape runs only here, so a refused request costs no collection.
  return {.status = 200,
          .contentType = "text/plain; version=0.0.4; charset=utf-8",
          .body = scrape(),
          .headers = {{"Cache-Control", "no-store"}}};
}

}  // namespace ortan
