/*
 * Picks the language and produces the tool's texts. Tr uses the English text as the catalogue key,
 * falls back to it when no Russian entry exists, and fills the placeholders last, so arguments are
 * never part of the lookup.
 */
#include "instructor/translation.h"

#include <vector>

#include "platform/user_language.h"

namespace ortan {

namespace {

// Replaces {1} .. {9} by the arguments; any other brace stays as it is.
std::string Substituted(std::string_view text, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound on i + 2 keeps a brace near the end of the text from reading past it.
    if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '1' &&
        text[i + 1] <= '9') {
      const auto k = static_cast<std::size_t>(text[i + 1] - '1');
      // A placeholder without an argument stays visible: with one argument, "{1} of {2}" keeps its
      // "{2}".
      if (k < values.size()) {
        // The value is appended without being scanned again, so a file name containing "{1}" stays
        // as it is.
        result += values[k];
        i += 2;
        continue;
      }
    }
    result += text[i];
  }
  return result;
}

}  // namespace

Language UserLanguage() {
  return UserLanguageIsRussian() ? Language::Russian : Language::English;
}

std::string_view LanguageTag(Language language) {
  return language == Language::Russian ? "ru" : "en";
}

std::string Tr(const Texts& texts, std::string_view english,
               std::initializer_list<std::string_view> args) {
  std::string_view text = english;
  if (texts.language == Language::Russian) {
    if (const auto russian = texts.russian.find(english); russian != texts.russian.end()) {
      text = russian->second;
    }
  }
  return Substituted(text, args);
}

}  // namespace ortan
