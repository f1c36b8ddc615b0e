#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ortan {

// The fields of a kept record (see record_log.h): words separated by single spaces. A text field
// is escaped so that it holds no space, line end or control byte.

// `text` with '%', spaces, control bytes and DEL as %XX.
std::string EscapedField(std::string_view text);
// The text of an escaped field; nothing when it is not one.
std::optional<std::string> UnescapedField(std::string_view field);

// The fields of a record, an empty field between two spaces included.
std::vector<std::string_view> RecordFields(std::string_view record);

// A decimal integer in [minimum, maximum], written without a sign or leading zeros (but "0").
std::optional<std::int64_t> IntegerField(std::string_view field, std::int64_t minimum,
                                         std::int64_t maximum);

}  // namespace ortan
