#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "numeric/extended.h"

namespace ortan {

// The integer form of the identification fields: leading spaces, then either an optional sign
// and decimal digits, or (unsigned) a hexadecimal number after "$", "x", "X", "0x" or "0X",
// taken as a 32-bit pattern. Nothing may follow. Empty on any other text or on overflow.
std::optional<std::int32_t> TextToInt(std::string_view text);

// The identification fields treat a text that does not convert as 0.
std::int32_t TextToIntOrZero(std::string_view text);

// The answer form: leading spaces, an optional sign, digits with an optional point and
// fraction, an optional exponent; the point is the only decimal separator, and ".", "-." and
// "e5" are 0. The digits accumulate in extended precision, then the power of ten scales them
// with one rounding to nearest; a value below the denormals gives 0. Empty on any other text,
// on values that round beyond the extended range and on texts of more than 10^15 characters.
std::optional<Extended> TextToReal(std::string_view text);

// The error raised when a text that must be an integer is not.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// TextToInt or ConversionError("'text' is not a valid integer value").
std::int32_t TextToIntChecked(std::string_view text);

}  // namespace ortan
