/*
 * Makes a CLI11 validator that accepts a whole number from min to max and rewrites the text in its
 * plain form.
 */
#include "tools/whole_number.h"
#include "instructor/shown_text.h"
#include "tools/tool_texts.h"

#include <string>

namespace ortan {

CLI::Validator WholeNumber(int min, int max, Language language) {
  const Texts texts = ToolTexts(language);
  const std::string low = std::to_string(min);
  const std::string high = std::to_string(max);
  return CLI::Validator(
      [min, max, low, high, texts](std::string& text) -> std::string {
        // An unreadable number and one out of range both give no value and share one message.
        const auto value = ParseWholeNumber(text, min, max);
        if (!value)
          return Tr(texts, "'{1}' is not a whole number from {2} to {3}",
                    {ShortPrefix(text), low, high});
        text = std::to_string(*value);  // leading zeros gone before the option converts it
        // An empty string tells CLI11 that the value was accepted.
        return {};
      },
      Tr(texts, "from {1} to {2}", {low, high}));
}

}  // namespace ortan
