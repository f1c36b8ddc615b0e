/*
 * Builds the messages of the tool's failures: a shortened path, then a cause in the user's
 * language. OnFile calls the translators here when it turns a lower-level exception into a
 * ToolFailure.
 */
#include "instructor/tool_failure.h"

#include <string_view>

#include "instructor/shown_text.h"
#include "register/record_lock.h"

namespace ortan {

ToolFailure FileFailure(const std::filesystem::path& file, const std::string& cause) {
  return ToolFailure(ShortPrefix(PathToUtf8(file), kShownPath) + ": " + cause);
}

// The busy record is tested first because its text is already Russian and would not be found under
// an English key.
std::string TranslatedIoMessage(const IoError& error, Language language) {
  const Texts texts = InstructorTexts(language);
  // The register carries the window's Russian text for a busy record.
  if (IsRecordBusy(error))
    return Tr(texts, "The student's record is held by another check; try again");
  const std::string_view message = error.what();
  constexpr std::string_view kNumbered = "I/O error ";
  if (message.starts_with(kNumbered)) {
    // Only the fixed part is looked up, as the catalogue cannot hold every number: "I/O error 5"
    // becomes the key "I/O error {1}" with "5".
    return Tr(texts, "I/O error {1}", {message.substr(kNumbered.size())});
  }
  // A message the catalogue lacks comes out untranslated.
  return Tr(texts, message);
}

std::string TranslatedRefusal(const NotAWholeRegister& refusal, Language language) {
  return Tr(InstructorTexts(language),
            "is {1} bytes long, not {2}: not a whole register, so nothing is written into it",
            {std::to_string(refusal.length()), std::to_string(kRegisterLength)});
}

}  // namespace ortan
