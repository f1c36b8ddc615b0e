#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ortan {

// The instructor's tool speaks the user's language: Russian or English. Its texts are written in
// English in the code and looked up in the language's catalogue; placeholders {1}, {2}, ... take
// the arguments wherever the translation puts them, so no text is assembled from pieces.
enum class Language { English, Russian };

// Russian when the user's language is Russian: on Windows the user interface language, elsewhere
// the first of LC_ALL, LC_MESSAGES and LANG that is set. English otherwise.
Language UserLanguage();

// The language of every text the tool prints from now on.
void SetToolLanguage(Language language);
Language ToolLanguage();

// `english` in the tool's language (as it is when the catalogue lacks it), with {k} replaced by
// the k-th argument.
std::string Tr(std::string_view english, std::initializer_list<std::string_view> args = {});

}  // namespace ortan
