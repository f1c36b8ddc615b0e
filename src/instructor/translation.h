#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ortan {

// The instructor's tool and pages speak the instructor's language: Russian or English. Their
// texts are written in English in the code and looked up in a catalogue; placeholders {1}, {2},
// ... take the arguments wherever the translation puts them, so no text is assembled from pieces.
// Each library translates its own texts from a catalogue of its own, in the language that it is
// handed by whoever asked for them.
enum class Language { English, Russian };

// Russian when the user's language is Russian: on Windows the user interface language, elsewhere
// the first of LC_ALL, LC_MESSAGES and LANG that is set. English otherwise.
Language UserLanguage();

// How an HTML page names its language: "en", "ru".
std::string_view LanguageTag(Language language);

// Each English text of a library with its Russian translation.
using Catalogue = std::unordered_map<std::string_view, std::string_view>;

// The texts of one catalogue in one language.
struct Texts {
  const Catalogue& russian;
  Language language;
};

// `english` in the language of `texts` (as it is when the catalogue lacks it), with {k} replaced
// by the k-th argument.
std::string Tr(const Texts& texts, std::string_view english,
               std::initializer_list<std::string_view> args = {});

// The instructor library's own texts (the report's, the class list's, the file messages').
const Catalogue& InstructorCatalogue();
inline Texts InstructorTexts(Language language) {
  return {InstructorCatalogue(), language};
}

}  // namespace ortan
