/*
 * Turns a request's body into a typed request or into the message that refuses it. Each public
 * reader hands Reading a function that picks out its fields; ParseObject has by then made sure of
 * one JSON object without repeated names, and the small helpers check the field names and each
 * value. A failed check throws Refusal, which Reading turns into BadRequest, so a half-filled
 * request never reaches the caller.
 */
#include "server/student/api_requests.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <vector>

#include "register/student_rec.h"

namespace ortan {

namespace {

using nlohmann::json;

// Thrown inside this file only. It does not derive from std::exception, so a general handler would
// miss it: the helpers must run under Reading.
struct Refusal {
  std::string message;
};

// The parser takes a NUL for the end of its input, and keeps the last of repeated keys: both
// would let a body mean something else to a reader before this one.
json ParseObject(std::string_view body) {
  if (body.find('\0') != std::string_view::npos) throw Refusal{"Запрос не является JSON"};
  // One set of names for each object still open, the innermost last, so a name counts as repeated
  // only within its own object: {"a":{"b":1},"b":2} passes, {"a":1,"a":2} does not.
  std::vector<std::set<std::string>> keysOfOpenObjects;
  std::optional<std::string> repeatedKey;
  const json::parser_callback_t noteKeys = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) keysOfOpenObjects.emplace_back();
    if (event == json::parse_event_t::object_end) keysOfOpenObjects.pop_back();
    if (event != json::parse_event_t::key) return true;
    std::string key = parsed.get<std::string>();
    if (!keysOfOpenObjects.back().insert(key).second && !repeatedKey) repeatedKey = std::move(key);
    return true;
  };
  // The last argument turns the parser's exceptions off; malformed text gives a discarded value
  // instead. A repeated name is only noted during the parse, so text that is also malformed is
  // refused as no JSON.
  json parsed = json::parse(body, noteKeys, false);
  if (parsed.is_discarded()) throw Refusal{"Запрос не является JSON"};
  // The cut counts bytes and may split a UTF-8 letter, which JsonResponse can still write, as it
  // replaces broken bytes.
  if (repeatedKey) throw Refusal{"Поле «" + repeatedKey->substr(0, kMaxFieldText) + "» повторено"};
  if (!parsed.is_object()) throw Refusal{"Запрос должен быть объектом JSON"};
  return parsed;
}

// Looks for unknown names only; a missing field is left to the code that reads it.
void RequireOnly(const json& object, std::initializer_list<std::string_view> fields) {
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (const std::string_view field : fields) known = known || key == field;
    if (!known) throw Refusal{"Неизвестное поле «" + key.substr(0, kMaxFieldText) + "»"};
  }
}

int WholeNumber(const json& object, const char* field, const char* what, int maximum) {
  const auto found = object.find(field);
  const std::string range = " должен быть целым числом от 1 до " + std::to_string(maximum);
  if (found == object.end()) throw Refusal{std::string(what) + " не указан"};
  if (!found->is_number_integer()) throw Refusal{std::string(what) + range};
  // Read as long long before the range test, so 4294967297 is refused rather than cut to 1 by a
  // narrower type. A number written as 3.0 is a float to the parser and was refused above.
  const auto value = found->get<long long>();
  if (value < 1 || value > maximum) throw Refusal{std::string(what) + range};
  return static_cast<int>(value);
}

std::string Text(const json& value, const std::string& what) {
  if (!value.is_string()) throw Refusal{what + " должен быть строкой"};
  std::string text = value.get<std::string>();
  // The size is in bytes: 64 Latin letters pass, but only 32 Cyrillic ones.
  if (text.size() > kMaxFieldText) throw Refusal{what + " слишком длинный"};
  return text;
}

template <class Request, class Read>
std::variant<Request, BadRequest> Reading(std::string_view body, Read read) {
  try {
    return read(ParseObject(body));
  } catch (const Refusal& refusal) {
    return BadRequest{refusal.message};
  }
}

}  // namespace

bool IsJsonContent(std::string_view contentType) {
  // Parameters are cut off first, then the blanks around what is left: "Application/JSON ;
  // charset=utf-8" becomes "Application/JSON" and matches. An empty header does not.
  std::string_view type = contentType.substr(0, contentType.find(';'));
  while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.remove_suffix(1);
  while (!type.empty() && (type.front() == ' ' || type.front() == '\t')) type.remove_prefix(1);
  constexpr std::string_view kJson = "application/json";
  // Taken as unsigned char because tolower is undefined for negative values other than EOF.
  return std::ranges::equal(type, kJson, [](unsigned char given, unsigned char wanted) {
    return std::tolower(given) == wanted;
  });
}

std::variant<CheckInRequest, BadRequest> ReadCheckInRequest(std::string_view body) {
  return Reading<CheckInRequest>(body, [](const json& object) {
    RequireOnly(object, {"group", "number", "topic", "code"});
    CheckInRequest request;
    request.place.group = WholeNumber(object, "group", "Номер группы", kGroupCount);
    request.place.number = WholeNumber(object, "number", "Номер по списку", kPlacesPerGroup);
    request.place.topic = WholeNumber(object, "topic", "Номер темы", kTopicCount);
    // An absent code leaves the field empty, while "code": null is refused as no string.
    if (const auto code = object.find("code"); code != object.end()) {
      request.code = Text(*code, "Код доступа");
    }
    return request;
  });
}

std::variant<CheckRequest, BadRequest> ReadCheckRequest(std::string_view body) {
  return Reading<CheckRequest>(body, [](const json& object) {
    RequireOnly(object, {"token", "answers"});
    CheckRequest request;
    const auto token = object.find("token");
    if (token == object.end()) throw Refusal{"Ключ проверки не указан"};
    request.token = Text(*token, "Ключ проверки");
    const auto answers = object.find("answers");
    // The count is checked before the loop below indexes the list. The message spells the number
    // six out, so it must change along with kAnswerCount.
    if (answers == object.end() || !answers->is_array() || answers->size() != kAnswerCount) {
      throw Refusal{"Ответы должны быть списком из шести строк"};
    }
    for (std::size_t i = 0; i < request.answers.size(); ++i) {
      // Answers are counted from 1 for the student: a fault at index 2 is told of "Ответ 3".
      request.answers[i] = Text((*answers)[i], "Ответ " + std::to_string(i + 1));
    }
    return request;
  });
}

}  // namespace ortan
