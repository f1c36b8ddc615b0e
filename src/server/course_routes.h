#pragma once

#include <map>
#include <memory>
#include <string>

#include "server/http/http_types.h"
#include "server/service.h"

namespace ortan {

// The courses of one process, each its own Service: the one served at "/" (if any) and the named
// ones under /c/NAME/. A request under /c/NAME/ reaches that course alone, as the request its
// Service would get at "/" (its target without the prefix), so that no code, token, session or
// page of one course ever reaches another. /c/NAME redirects to /c/NAME/; an unknown course and,
// without a course at "/", every other path are not found.
class CourseRoutes {
 public:
  // The address of a named course's pages: "/c/NAME".
  static std::string PrefixOf(const std::string& name);

  void ServeAtRoot(std::unique_ptr<Service> service);
  // `name` must be a course's name (server/courses/course_name.h) not added before.
  void Add(const std::string& name, std::unique_ptr<Service> service);

  HttpResponse Handle(const HttpRequest& request);
  // Whether the request's course lets it send a body beyond the usual limit
  // (HttpServerOptions::takesLargeBody).
  bool TakesLargeBody(std::string_view target, std::string_view cookie);

 private:
  // The course `target` names and the target within it; no course when none serves it.
  std::pair<Service*, std::string_view> CourseOf(std::string_view target);

  std::unique_ptr<Service> root_;
  std::map<std::string, std::unique_ptr<Service>, std::less<>> named_;
};

}  // namespace ortan
