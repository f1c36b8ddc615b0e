#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ortan {

// What the instructor's forms and links send: application/x-www-form-urlencoded fields (the body
// of a POST, the query of a GET), read strictly.
class FormFields {
 public:
  // Nothing when the text is not well-formed (a bad %-escape, a field without '=').
  static std::optional<FormFields> Parse(std::string_view encoded);

  // The field's one value; nothing when it is absent or given twice.
  std::optional<std::string> One(std::string_view name) const;
  // Every value of a field that may repeat (the checkboxes of one group).
  std::vector<std::string> All(std::string_view name) const;
  // Whether every field's name is one of `names`.
  bool OnlyNamed(std::initializer_list<std::string_view> names) const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

// A whole number of at most four decimal digits, no sign, within [min, max].
std::optional<int> WholeNumberIn(std::string_view text, int min, int max);

// The query part of a request target; empty when there is none.
std::string_view QueryOf(std::string_view target);

bool IsFormContent(std::string_view contentType);

// The value of the first cookie called `name` in a Cookie header; empty when there is none.
std::string CookieValue(std::string_view header, std::string_view name);

}  // namespace ortan
