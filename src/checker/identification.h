#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ortan {

// Group number, list number and topic number as typed by the student.
struct Identification {
  std::int32_t group = 0;
  std::int32_t number = 0;
  std::int32_t topic = 0;
  friend bool operator==(const Identification&, const Identification&) = default;
};

enum class IdField { Group = 0, Number = 1, Topic = 2 };

// The valid range of a field: from 1 to the register's number of groups, places per group or
// topics.
std::int32_t IdFieldMaximum(IdField field);

// The filter run on every change of an identification field: false means "clear the field".
// Empty text is kept; otherwise the integer value (0 if it does not convert) must be in range.
bool IdentificationFilterKeeps(IdField field, std::string_view text);

// The three texts (group, number, topic) as the check-in reads them. Either the values, or the
// first field that stops the check-in: an empty one is left as it is, one out of range is cleared.
struct IdentificationReading {
  std::optional<Identification> values;
  std::optional<IdField> fieldToClear;
};
IdentificationReading ReadIdentification(const std::array<std::string, 3>& texts);

// The three texts as the answer check reads them: nothing when a field is empty (the check then
// does nothing); the filters keep them in range, so only their conversion is checked (throws
// ConversionError).
std::optional<Identification> ReadCheckIdentification(const std::array<std::string, 3>& texts);

}  // namespace ortan
