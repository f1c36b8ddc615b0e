/*
 * Splits a typed address into scheme, host, port and course path, and refuses other input with a
 * Russian message that quotes it. ParseServiceAddress works from left to right on views into the
 * caller's text: the scheme sets the default port, the part up to the first slash gives host and
 * port, and the rest must be a course's path. Each refusal leaves through Refuse as an exception,
 * so a returned address has passed every step. The parts are copied into strings, so the result
 * does not depend on the caller's text.
 */
#include "client/service_address.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace ortan {

namespace {

// The prefix must be given in lower case, because only the characters of `text` are lowered before
// the comparison.
bool StartsWithCaseless(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

// The cast matters: isalnum is undefined for a negative char, which a byte of a UTF-8 letter can
// be.
bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.';
}

// A course's name in the service's addresses /c/NAME: lower-case Latin letters, digits and "-".
bool IsCourseNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

constexpr std::size_t kLongestCourseName = 32;

// The path of an address without the slashes it ends with: none (the service's course at "/") or
// a course's "/c/NAME"; anything else leads nowhere the service answers.
std::optional<std::string_view> CoursePath(std::string_view path) {
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  // An empty path is a valid answer, distinct from nullopt: "", "/" and "//" all end here. "/c/"
  // has shrunk to "/c" by now and fails the next test.
  if (path.empty()) return path;
  if (!path.starts_with("/c/")) return std::nullopt;
  const std::string_view name = path.substr(3);
  // A slash is not a name character, so a deeper path such as "/c/a/b" is refused here too.
  if (name.empty() || name.size() > kLongestCourseName ||
      !std::all_of(name.begin(), name.end(), IsCourseNameCharacter)) {
    return std::nullopt;
  }
  return path;
}

// The first character of `text` that `allowed` refuses, as a person reads it: «х» (U+0445), a
// space, a control character by its code point.
template <class Allowed>
std::string FirstRefused(std::string_view text, Allowed allowed) {
  const auto at = std::find_if_not(text.begin(), text.end(), allowed);
  if (at == text.end()) return "";
  const auto lead = static_cast<unsigned char>(*at);
  if (lead == ' ') return "пробел";
  // The lead byte tells the length of the UTF-8 sequence. For «х», bytes D1 85, the size is 2, the
  // lead keeps D1 & 1F = 11, and 11 shifted by six bits with 05 added gives 445 (all hexadecimal).
  std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // A sequence cut off by the end of the text is read only as far as the text goes.
  size = std::min<std::size_t>(size, static_cast<std::size_t>(text.end() - at));
  char32_t codePoint = size == 1 ? lead : lead & (0x7F >> size);
  for (std::size_t i = 1; i < size; ++i) {
    codePoint = (codePoint << 6) | (static_cast<unsigned char>(at[static_cast<long>(i)]) & 0x3F);
  }
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) {
    return std::string("управляющий символ ") + name;
  }
  return "«" + std::string(at, at + static_cast<long>(size)) + "» (" + name + ")";
}

[[noreturn]] void Refuse(std::string_view text, const std::string& why) {
  throw std::invalid_argument("адрес сервера «" + std::string(text) + "» неверен: " + why);
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::uint16_t PortOf(std::string_view whole, std::string_view digits) {
  // Five digits at most keep the sum within an int, 99999 at the largest, before the range is
  // tested. Leading zeros count as digits: "00080" is port 80, "000080" is refused.
  if (digits.empty() || digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
      })) {
    Refuse(whole, "порт должен быть числом от 1 до 65535");
  }
  int port = 0;
  for (const char digit : digits) port = port * 10 + (digit - '0');
  if (port < 1 || port > 65535) Refuse(whole, "порт должен быть числом от 1 до 65535");
  return static_cast<std::uint16_t>(port);
}

}  // namespace

ServiceAddress ParseServiceAddress(std::string_view text) {
  const std::string_view whole = Trimmed(text);
  ServiceAddress address;
  address.text = std::string(whole);
  std::string_view rest = whole;
  if (StartsWithCaseless(rest, "https://")) {
    address.tls = true;
    rest.remove_prefix(8);
  } else if (StartsWithCaseless(rest, "http://")) {
    rest.remove_prefix(7);
  } else {
    Refuse(whole, "он должен начинаться с http:// или https://");
  }
  address.port = address.tls ? 443 : 80;

  // Without a slash find gives npos, the largest value, so min picks the end of the text and the
  // path is empty.
  const std::size_t pathStart = std::min(rest.find('/'), rest.size());
  std::string_view authority = rest.substr(0, pathStart);
  std::string_view path = rest.substr(pathStart);
  // Tested before the port is split off, since "user:word@host" would otherwise be reported as a
  // bad port.
  if (authority.find('@') != std::string_view::npos) {
    Refuse(whole, "имя пользователя в адресе не поддерживается");
  }

  std::string_view host;
  // An IPv6 address has colons of its own, so the brackets mark where it ends: "[::1]:8080" gives
  // host "::1" and port 8080. Only its characters are tested here, not its form.
  if (!authority.empty() && authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) Refuse(whole, "нет закрывающей скобки ]");
    host = authority.substr(1, close - 1);
    if (host.empty() || !std::all_of(host.begin(), host.end(), [](char c) {
          return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.';
        })) {
      Refuse(whole, "неверный адрес IPv6");
    }
    authority.remove_prefix(close + 1);
    if (!authority.empty()) {
      if (authority.front() != ':') Refuse(whole, "после ] может стоять только :порт");
      address.port = PortOf(whole, authority.substr(1));
    }
  } else {
    const std::size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string_view::npos) address.port = PortOf(whole, authority.substr(colon + 1));
    if (!std::all_of(host.begin(), host.end(), IsNameCharacter)) {
      Refuse(whole,
             "имя сервера может содержать только латинские буквы, цифры, точки и дефисы, "
             "а в нём " +
                 FirstRefused(host, IsNameCharacter));
    }
  }
  if (host.empty()) Refuse(whole, "не указано имя сервера");
  address.host = std::string(host);

  const auto coursePath = CoursePath(path);
  if (!coursePath) {
    // Which character is out of place, where one is: a course's address has only these.
    const auto inCoursePath = [](char c) { return c == '/' || IsCourseNameCharacter(c); };
    // Empty when each character is allowed but the shape is wrong, as in "/c" or a name of 33
    // letters; the message then names no character.
    const std::string refused = FirstRefused(path, inCoursePath);
    Refuse(whole,
           "после имени сервера может стоять только адрес курса /c/ИМЯ (строчные латинские "
           "буквы, цифры и -)" +
               (refused.empty() ? std::string() : ", а в нём " + refused));
  }
  address.basePath = std::string(*coursePath);
  return address;
}

}  // namespace ortan
