#include "server/service.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "numeric/fp_state.h"
#include "server/api_responses.h"
#include "server/page/student_page.h"

namespace ortan {

namespace {

std::string_view PathOf(std::string_view target) {
  return target.substr(0, target.find('?'));
}

// Media types are case-insensitive, and may have white space before their parameters.
bool IsJson(std::string_view contentType) {
  std::string_view type = contentType.substr(0, contentType.find(';'));
  while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.remove_suffix(1);
  while (!type.empty() && (type.front() == ' ' || type.front() == '\t')) type.remove_prefix(1);
  constexpr std::string_view kJson = "application/json";
  return std::ranges::equal(type, kJson, [](unsigned char given, unsigned char wanted) {
    return std::tolower(given) == wanted;
  });
}

// The student API's routes, the deprecated v1 beside v2.
struct StudentRoute {
  std::string_view path;
  ApiVersion version;
  bool checkIn;  // else the check
};
constexpr StudentRoute kStudentRoutes[] = {
    {"/api/v2/check-in", ApiVersion::V2, true},
    {"/api/v2/check", ApiVersion::V2, false},
    {"/api/v1/check-in", ApiVersion::V1, true},
    {"/api/v1/check", ApiVersion::V1, false},
};

HttpResponse MethodNotAllowed(std::string_view allowed) {
  HttpResponse response = ApiError(405, "method_not_allowed", "Метод запроса не поддерживается");
  response.headers.emplace_back("Allow", std::string(allowed));
  return response;
}

}  // namespace

Service::Service(ServiceSettings settings, StudentApiSettings studentSettings,
                 InstructorSettings instructorSettings)
    : students_(settings.registerPlace, std::move(studentSettings)),
      instructor_(std::move(settings.registerPlace), std::move(instructorSettings)) {}

HttpResponse Service::Handle(const HttpRequest& request) {
  // Workers are threads of their own: each makes sure of the reference answers' arithmetic.
  if (!ExtendedArithmeticInForce()) SetExtendedArithmetic();
  const std::string_view path = PathOf(request.target);
  const bool post = request.method == "POST";

  if (path == "/api/v2/health" || path == "/api/v1/health") {
    if (request.method != "GET") return MethodNotAllowed("GET");
    return JsonResponse(200, {{"status", "ok"}});
  }
  for (const StudentRoute& route : kStudentRoutes) {
    if (path != route.path) continue;
    if (!post) return MethodNotAllowed("POST");
    if (!IsJson(request.contentType)) {
      return ApiError(415, "unsupported_media_type", "Запрос должен быть в формате JSON");
    }
    return route.checkIn ? students_.CheckIn(request, route.version)
                         : students_.Check(request, route.version);
  }
  if (InstructorPages::Serves(path)) return instructor_.Handle(request);
  for (const PageAsset& asset : StudentPageAssets()) {
    if (path != asset.path) continue;
    // HEAD reaches the routes as GET; the server leaves the body unsent.
    if (request.method != "GET") return MethodNotAllowed("GET, HEAD");
    PageAnswer answer = AnswerFor(asset, request.acceptEncoding);
    return {.status = 200,
            .contentType = std::string(asset.contentType),
            .body = std::string(answer.body),
            .headers = std::move(answer.headers)};
  }
  return ApiError(404, "not_found", "Нет такой страницы");
}

}  // namespace ortan
