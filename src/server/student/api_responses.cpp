/*
 * Builds the API's JSON answers. The error helpers all end in JsonResponse, which alone sets the
 * content type, the caching rule and the text's encoding.
 */
#include "server/student/api_responses.h"

#include "window/form1_design.h"

namespace ortan {

HttpResponse JsonResponse(int status, const nlohmann::json& body) {
  return {.status = status,
          .contentType = "application/json; charset=utf-8",
          .body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
          .headers = {{"Cache-Control", "no-store"}}};
}

nlohmann::json BoxJson(const Box& box) {
  return {{"title", box.title}, {"text", box.text}};
}

HttpResponse ApiError(int status, std::string_view code, const std::string& message) {
  // A bare message gets a box under the window's title, so errors without a box of their own have
  // the same shape.
  return ApiError(status, code, Box{.title = std::string(kForm1Title), .text = message});
}

nlohmann::json ApiErrorBody(std::string_view code, const Box& box) {
  return {{"error", code}, {"message", box.text}, {"box", BoxJson(box)}};
}

HttpResponse ApiError(int status, std::string_view code, const Box& box) {
  return JsonResponse(status, ApiErrorBody(code, box));
}

HttpResponse ApiNotFound() {
  return ApiError(404, "not_found", "Нет такой страницы");
}

HttpResponse ApiMethodNotAllowed(std::string_view allow) {
  HttpResponse response = ApiError(405, "method_not_allowed", "Метод запроса не поддерживается");
  // Appended to the headers already there, so the caching rule stays.
  response.headers.emplace_back("Allow", std::string(allow));
  return response;
}

}  // namespace ortan
