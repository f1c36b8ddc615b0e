#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "checker/answer_check.h"
#include "checker/identification.h"

namespace ortan {

// The bodies of the student's two requests, read strictly: a JSON object with exactly the known
// fields, each of its type and in range. Anything else is refused with a message for the student
// (Russian), before anything is read or written.
struct CheckInRequest {
  Identification place;
  std::optional<std::string> code;
};

struct CheckRequest {
  std::string token;
  std::array<std::string, kAnswerCount> answers;
};

struct BadRequest {
  std::string message;
};

// Longest text taken in a field: far beyond any number a student types, or a code.
inline constexpr std::size_t kMaxFieldText = 64;

// Whether a request's Content-Type is JSON's (media types are case-insensitive, and may have
// white space before their parameters).
bool IsJsonContent(std::string_view contentType);

std::variant<CheckInRequest, BadRequest> ReadCheckInRequest(std::string_view body);
std::variant<CheckRequest, BadRequest> ReadCheckRequest(std::string_view body);

}  // namespace ortan
