/*
 * Reads what browsers send with forms, links and cookies. FormFields::Parse splits the text into
 * fields and decodes them, keeping repeats in the order sent; One, All and OnlyNamed then let a
 * form's reader decide how strict to be about repeated and unknown names. The other functions are
 * small readers for numbers, queries, content types and cookies.
 */
#include "server/instructor/instructor_form.h"

#include <algorithm>
#include <cctype>

namespace ortan {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> Decoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%') {
      // Two digits must follow the percent sign: "%41" passes, "%4" at the end of the text does
      // not.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      // "%D0" gives 13 * 16 + 0 = 208, one byte. Whether the bytes together form valid UTF-8 is
      // not checked here.
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<FormFields> FormFields::Parse(std::string_view encoded) {
  FormFields form;
  while (!encoded.empty()) {
    const std::size_t end = std::min(encoded.find('&'), encoded.size());
    const std::string_view field = encoded.substr(0, end);
    // The last field has no '&' after it, so end + 1 would pass the end of the text; removing more
    // than is left is undefined behaviour.
    encoded.remove_prefix(std::min(end + 1, encoded.size()));
    if (field.empty()) continue;
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    // Decoding comes after the splitting, so an escaped '&' or '=' stays part of its value. The
    // first '=' divides: "a=b=c" is the field a with the value "b=c".
    auto name = Decoded(field.substr(0, equals));
    auto value = Decoded(field.substr(equals + 1));
    if (!name || !value) return std::nullopt;
    form.fields_.emplace_back(std::move(*name), std::move(*value));
  }
  return form;
}

std::optional<std::string> FormFields::One(std::string_view name) const {
  std::optional<std::string> found;
  for (const auto& [fieldName, value] : fields_) {
    if (fieldName != name) continue;
    // Absent and repeated look the same to the caller; use All where the difference matters.
    if (found) return std::nullopt;
    found = value;
  }
  return found;
}

std::vector<std::string> FormFields::All(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [fieldName, value] : fields_) {
    if (fieldName == name) values.push_back(value);
  }
  return values;
}

bool FormFields::OnlyNamed(std::initializer_list<std::string_view> names) const {
  return std::ranges::all_of(fields_, [&](const auto& field) {
    return std::ranges::find(names, std::string_view(field.first)) != names.end();
  });
}

std::optional<int> WholeNumberIn(std::string_view text, int min, int max) {
  // Four digits at most keep the value within 9999, so the sum below cannot overflow. Leading
  // zeros count as digits: "0012" is 12, "00012" is refused.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < min || value > max) return std::nullopt;
  return value;
}

// The result points into `target` and must not outlive its text.
std::string_view QueryOf(std::string_view target) {
  const std::size_t question = target.find('?');
  return question == std::string_view::npos ? std::string_view() : target.substr(question + 1);
}

bool IsFormContent(std::string_view contentType) {
  // Parameters such as a charset are cut off first; without a ';' the whole text is taken.
  std::string type(Trimmed(contentType.substr(0, contentType.find(';'))));
  std::ranges::transform(type, type.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return type == "application/x-www-form-urlencoded";
}

std::string CookieValue(std::string_view header, std::string_view name) {
  while (!header.empty()) {
    const std::size_t end = std::min(header.find(';'), header.size());
    const std::string_view cookie = Trimmed(header.substr(0, end));
    header.remove_prefix(std::min(end + 1, header.size()));
    const std::size_t equals = cookie.find('=');
    // Names are compared with case kept, and a piece without '=' is passed over. A cookie with an
    // empty value gives the same result as no cookie.
    if (equals != std::string_view::npos && Trimmed(cookie.substr(0, equals)) == name) {
      return std::string(Trimmed(cookie.substr(equals + 1)));
    }
  }
  return {};
}

}  // namespace ortan
