/*
 * Picks the one Service that answers a request from the start of its target. Handle routes the
 * request itself, while TakesLargeBody asks the same course about its body limit from the target
 * and cookie alone, finding it through CourseOf. Both paths read root_ and named_ without a lock,
 * so ServeAtRoot and Add belong before the first request.
 */
#include "server/course_routes.h"

#include <stdexcept>
#include <utility>

#include "server/student/api_responses.h"

namespace ortan {

namespace {

constexpr std::string_view kCourses = "/c/";

HttpResponse PermanentRedirect(std::string location) {
  // 308 keeps the method and body, should a POST come without the slash.
  return {.status = 308,
          .contentType = {},
          .body = {},
          .headers = {{"Location", std::move(location)}, {"Cache-Control", "no-store"}}};
}

}  // namespace

std::string CourseRoutes::PrefixOf(const std::string& name) {
  return std::string(kCourses) + name;
}

void CourseRoutes::ServeAtRoot(std::unique_ptr<Service> service) {
  root_ = std::move(service);
}

void CourseRoutes::Add(const std::string& name, std::unique_ptr<Service> service) {
  if (!named_.emplace(name, std::move(service)).second) {
    throw std::logic_error("the course " + name + " is added twice");
  }
}

HttpResponse CourseRoutes::Handle(const HttpRequest& request) {
  const std::string_view target = request.target;
  if (!target.starts_with(kCourses)) return root_ ? root_->Handle(request) : ApiNotFound();
  const std::string_view rest = target.substr(kCourses.size());
  // For "algo?x=1" the name ends at 4; with neither character `end` is npos and the whole rest is
  // the name.
  const std::size_t end = rest.find_first_of("/?");
  const auto course = named_.find(rest.substr(0, end));
  if (course == named_.end()) return ApiNotFound();
  if (end == std::string_view::npos || rest[end] == '?') {
    const std::string_view query = end == std::string_view::npos ? "" : rest.substr(end);
    // The query is carried over: /c/algo?x=1 leads to /c/algo/?x=1.
    return PermanentRedirect(PrefixOf(course->first) + "/" + std::string(query));
  }
  HttpRequest within = request;
  // The slash stays, so /c/algo/check?t=1 reaches the course as /check?t=1.
  within.target = std::string(rest.substr(end));
  return course->second->Handle(within);
}

std::pair<Service*, std::string_view> CourseRoutes::CourseOf(std::string_view target) {
  if (!target.starts_with(kCourses)) return {root_.get(), target};
  const std::string_view rest = target.substr(kCourses.size());
  const std::size_t end = rest.find('/');
  const auto course = named_.find(rest.substr(0, end));
  // Without a slash after the name Handle merely redirects or finds nothing, so there is no
  // Service to ask.
  if (course == named_.end() || end == std::string_view::npos) return {nullptr, {}};
  return {course->second.get(), rest.substr(end)};
}

bool CourseRoutes::TakesLargeBody(std::string_view target, std::string_view cookie) {
  const auto [service, within] = CourseOf(target);
  return service != nullptr && service->TakesLargeBody(within, cookie);
}

}  // namespace ortan
