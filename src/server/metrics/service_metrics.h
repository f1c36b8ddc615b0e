#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "server/http/http_types.h"
#include "server/instructor/instructor_login.h"
#include "server/student/student_events.h"

namespace prometheus {
class Counter;
class Gauge;
class Histogram;
class Registry;
}  // namespace prometheus

namespace ortan {

// Which side of a course a request is for, as its latency is counted.
enum class RouteKind { Api, Page, Instructor };

// The kind of a path within a course ("/api/...", "/instructor...", anything else a page's).
RouteKind RouteKindOf(std::string_view path);

// One course's counts. Every series is made with the course, so that counting takes no lock of
// the registry: a counter's add is atomic, a histogram's observation takes its own small lock.
class CourseMetrics {
 public:
  void CheckedIn(ApiCheckInResult result);
  void Checked(ApiCheckResult result);
  void GuessingDelay();
  void LoggedIn(LoginVerdict verdict);
  void Answered(RouteKind kind, std::chrono::duration<double> took);

  // The events the students' API and the instructor's pages tell them by.
  StudentApiEvents StudentEvents();
  std::function<void(LoginVerdict)> LogInEvents();

 private:
  friend class ServiceMetrics;

  std::array<prometheus::Counter*, 8> checkIns_{};
  std::array<prometheus::Counter*, 8> checks_{};
  std::array<prometheus::Counter*, 5> logIns_{};
  std::array<prometheus::Histogram*, 3> latency_{};
  prometheus::Counter* guessingDelays_ = nullptr;
  prometheus::Counter* busyRecords_ = nullptr;
};

// The process's metrics, by course where they are a course's, read in Prometheus' text format.
class ServiceMetrics {
 public:
  ServiceMetrics();
  ~ServiceMetrics();
  ServiceMetrics(const ServiceMetrics&) = delete;
  ServiceMetrics& operator=(const ServiceMetrics&) = delete;

  // The course's counts, made before the service serves; `name` is "/" for the course at /, else
  // the course's NAME (served at /c/NAME/). The reference stays valid as long as this.
  CourseMetrics& AddCourse(const std::string& name);

  // `answer`'s response to `request`, its latency counted for the course its target names
  // (none for a target of no course).
  HttpResponse Measured(const HttpRequest& request,
                        const std::function<HttpResponse(const HttpRequest&)>& answer);

  // Every metric in the text format, with the connections open now.
  std::string Scrape(std::size_t openConnections);

 private:
  std::shared_ptr<prometheus::Registry> registry_;
  prometheus::Gauge* openConnections_ = nullptr;
  std::map<std::string, std::unique_ptr<CourseMetrics>, std::less<>> courses_;
};

// The answer of the metrics' listener: the scrape at GET /metrics, not found elsewhere.
HttpResponse MetricsAnswer(const HttpRequest& request, const std::function<std::string()>& scrape);

}  // namespace ortan
