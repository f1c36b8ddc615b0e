#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "server/http/http_types.h"
#include "window/boxes.h"

namespace ortan {

// The API's answers: JSON, never cached. An error carries a stable code for programs, a message
// for people and the box the page shows (the window's own where the window has one).
HttpResponse JsonResponse(int status, const nlohmann::json& body);
nlohmann::json BoxJson(const Box& box);
// An error's body: {"error": code, "message": the box's text, "box": the box}.
nlohmann::json ApiErrorBody(std::string_view code, const Box& box);
HttpResponse ApiError(int status, std::string_view code, const std::string& message);
HttpResponse ApiError(int status, std::string_view code, const Box& box);
// A path the service does not answer, and a method its route does not take (`allow` lists those
// it does, as the Allow header).
HttpResponse ApiNotFound();
HttpResponse ApiMethodNotAllowed(std::string_view allow);

}  // namespace ortan
