#pragma once

#include <cstdint>

#include "numeric/extended.h"

namespace ortan {

// The nearest integer, ties to even, as a 64-bit signed integer. A value of magnitude 2^63 or
// more (or a NaN) raises the invalid-operation flag, which the fault guard turns into an error.
std::int64_t Round(Extended x);

// round(x) converted back to extended: the form in which a rounded reference answer is stored.
Extended RoundedAnswer(Extended x);

}  // namespace ortan
