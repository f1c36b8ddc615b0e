/*
 * Decides by a trial conversion whether an answer field keeps its text.
 */
#include "window/answer_filter.h"

#include "number_text/conversion.h"

namespace ortan {

bool AnswerFilterKeeps(std::string_view text) {
  return text.empty() || text == "-" || TextToReal(text).has_value();
}

}  // namespace ortan
