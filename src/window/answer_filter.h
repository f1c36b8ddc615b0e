#pragma once

#include <string_view>

namespace ortan {

// The filter run on every change of an answer field: false means "clear the field". Empty text
// and a lone minus sign (the start of a negative answer) are kept; anything else must convert as
// an answer.
bool AnswerFilterKeeps(std::string_view text);

}  // namespace ortan
