/*
 * Ties each address of the service to the code that answers it, through one constant table
 * searched by exact path. The table's handlers are thin adapters with one shared signature: they
 * pass the request on to the student API or the instructor's pages, both reached through
 * ServiceSides, or answer from built-in assets. Routed finds the row, picks its handler by the
 * request's method and calls it. Where no row or no handler fits, it refuses in the form that
 * suits the reader, JSON or an HTML page.
 */
#include "server/routes.h"

#include <algorithm>
#include <utility>

#include "server/instructor/instructor_audit.h"
#include "server/instructor/instructor_class.h"
#include "server/instructor/instructor_codes.h"
#include "server/instructor/instructor_html.h"
#include "server/page/student_page.h"
#include "server/student/api_responses.h"

namespace ortan {

namespace {

// The path of a request's target, without its query.
std::string_view PathOf(const HttpRequest& request) {
  // The result is a view into request.target, so it is good only while the request lives. Without
  // a '?' find gives npos and substr keeps the whole target; "/api/v2/check?x=1" gives
  // "/api/v2/check".
  const std::string_view target = request.target;
  return target.substr(0, target.find('?'));
}

HttpResponse Health(ServiceSides&, const HttpRequest&) {
  return JsonResponse(200, {{"status", "ok"}});
}

// The version is a template argument, so each version becomes a plain function that fits
// RouteHandler; a lambda capturing it would not convert to one.
template <ApiVersion version>
HttpResponse CheckIn(ServiceSides& sides, const HttpRequest& request) {
  return sides.students.CheckIn(request, version);
}

template <ApiVersion version>
HttpResponse Check(ServiceSides& sides, const HttpRequest& request) {
  return sides.students.Check(request, version);
}

// The file of the student's page at the request's path.
HttpResponse StudentPageFile(ServiceSides&, const HttpRequest& request) {
  const auto& assets = StudentPageAssets();
  // The assets are searched by the same path as the table, so a page file needs both a row there
  // and an entry here. A row without its asset ends in the JSON 404.
  const auto asset = std::ranges::find(assets, PathOf(request), &PageAsset::path);
  if (asset == assets.end()) return ApiNotFound();
  // Body and headers are both taken from this one answer, as both may depend on the encodings the
  // request accepts.
  PageAnswer answer = AnswerFor(*asset, request.acceptEncoding);
  return {.status = 200,
          .contentType = std::string(asset->contentType),
          .body = std::string(answer.body),
          .headers = std::move(answer.headers)};
}

// The instructor's page handlers, by their member.
template <HttpResponse (InstructorPages::*handler)(const HttpRequest&)>
HttpResponse Instructor(ServiceSides& sides, const HttpRequest& request) {
  // The member pointer is fixed at compile time, which leaves an ordinary function for the table;
  // the object it is called on comes from `sides` at each request.
  return (sides.instructor.*handler)(request);
}

// For stylesheets made by a function that needs neither the sides nor the request.
template <HttpResponse (*stylesheet)()>
HttpResponse Stylesheet(ServiceSides&, const HttpRequest&) {
  return stylesheet();
}

constexpr RefusedAs kJson = RefusedAs::Json;
constexpr RefusedAs kHtml = RefusedAs::Html;

// A nullptr in the fourth place marks a path that takes POST only; a fifth place left out is null
// by Route's default. The allow text is not derived from the handlers, so the two must be changed
// together. Paths must stay unique, since the search stops at the first match. The three gradebook
// paths share one handler, which has only the request to tell them apart by.
constexpr Route kRoutes[] = {
    {"/api/v2/health", "GET", kJson, Health},
    {"/api/v1/health", "GET", kJson, Health},
    {"/api/v2/check-in", "POST", kJson, nullptr, CheckIn<ApiVersion::V2>},
    {"/api/v2/check", "POST", kJson, nullptr, Check<ApiVersion::V2>},
    {"/api/v1/check-in", "POST", kJson, nullptr, CheckIn<ApiVersion::V1>},
    {"/api/v1/check", "POST", kJson, nullptr, Check<ApiVersion::V1>},
    {"/", "GET, HEAD", kJson, StudentPageFile},
    {"/student.css", "GET, HEAD", kJson, StudentPageFile},
    {"/student.js", "GET, HEAD", kJson, StudentPageFile},
    {"/favicon.ico", "GET, HEAD", kJson, StudentPageFile},
    {"/instructor", "GET", kHtml, Instructor<&InstructorPages::Home>},
    {kInstructorStylesheetPath, "GET", kHtml, Stylesheet<&InstructorPages::Stylesheet>},
    {"/instructor/login", "POST", kHtml, nullptr, Instructor<&InstructorPages::LogIn>},
    {"/instructor/logout", "POST", kHtml, nullptr, Instructor<&InstructorPages::LogOut>},
    {"/instructor/history", "GET", kHtml, Instructor<&InstructorPages::History>},
    {"/instructor/correct", "POST", kHtml, nullptr, Instructor<&InstructorPages::Correct>},
    {"/instructor/codes", "GET, POST", kHtml, Instructor<&InstructorPages::Codes>,
     Instructor<&InstructorPages::IssueCodes>},
    {kCodeSheetStylesheetPath, "GET", kHtml, Stylesheet<&InstructorPages::CodeSheetStylesheet>},
    {"/instructor/gradebook.csv", "GET", kHtml, Instructor<&InstructorPages::Gradebook>},
    {"/instructor/gradebook-semicolon.csv", "GET", kHtml, Instructor<&InstructorPages::Gradebook>},
    {"/instructor/gradebook.xlsx", "GET", kHtml, Instructor<&InstructorPages::Gradebook>},
    {kAuditPath, "GET", kHtml, Instructor<&InstructorPages::Audit>},
    {"/instructor/deadlines", "GET, POST", kHtml, Instructor<&InstructorPages::Deadlines>,
     Instructor<&InstructorPages::ChangeDeadline>},
    {kClassPath, "GET", kHtml, Instructor<&InstructorPages::Class>},
    {kNewTermPath, "POST", kHtml, nullptr, Instructor<&InstructorPages::NewTerm>},
    {"/instructor/student", "POST", kHtml, nullptr, Instructor<&InstructorPages::ChangeStudent>},
    {"/instructor/lift-delay", "POST", kHtml, nullptr, Instructor<&InstructorPages::LiftDelay>},
    {"/instructor/slip", "POST", kHtml, nullptr, Instructor<&InstructorPages::IssueSlip>},
};

// A path of the instructor's that is no page is told on a page of theirs.
bool UnderInstructor(std::string_view path) {
  // The slash in the prefix matters: "/instructor/nothing" counts as the instructor's,
  // "/instructors" does not.
  return path == "/instructor" || path.starts_with("/instructor/");
}

}  // namespace

std::span<const Route> ServiceRoutes() {
  // The table has static storage, so the span stays good for the whole run.
  return kRoutes;
}

HttpResponse Routed(ServiceSides& sides, const HttpRequest& request) {
  const std::string_view path = PathOf(request);
  const auto route = std::ranges::find(kRoutes, path, &Route::path);
  if (route == std::end(kRoutes))
    return UnderInstructor(path) ? NoSuchPage(sides.instructor.coursePrefix()) : ApiNotFound();
  // Methods other than GET and POST get no handler and fall through to the same refusal as a null
  // entry in the row.
  const RouteHandler handler = request.method == "GET"    ? route->get
                               : request.method == "POST" ? route->post
                                                          : nullptr;
  if (handler != nullptr) return handler(sides, request);
  // The path is known by now, so only the method is refused. GET on /instructor/login finds its
  // row with a null `get`, and is answered with the HTML page and "POST" as the allowed method.
  return route->refusedAs == RefusedAs::Html
             ? MethodNotAllowedPage(sides.instructor.coursePrefix(), route->allow)
             : ApiMethodNotAllowed(route->allow);
}

}  // namespace ortan
