#pragma once

#include <span>
#include <string_view>

#include "server/http/http_types.h"
#include "server/instructor/instructor_pages.h"
#include "server/student/student_api.h"

namespace ortan {

// What the routes hand their requests to.
struct ServiceSides {
  StudentApi students;
  InstructorPages instructor;
};

// How a route refuses a method it does not take: the API and the student's page in JSON, the
// instructor's pages as an HTML page.
enum class RefusedAs { Json, Html };

using RouteHandler = HttpResponse (*)(ServiceSides& sides, const HttpRequest& request);

// One path the service answers, matched whole (without its query): no part of a request ever
// names a file.
struct Route {
  std::string_view path;
  std::string_view allow;  // the methods it takes, as the Allow header lists them
  RefusedAs refusedAs;
  RouteHandler get = nullptr;  // HEAD arrives as GET; the server leaves the body unsent
  RouteHandler post = nullptr;
};

// Every path the service answers.
std::span<const Route> ServiceRoutes();

// The answer of `request`'s route, or the refusal of its path or method.
HttpResponse Routed(ServiceSides& sides, const HttpRequest& request);

}  // namespace ortan
