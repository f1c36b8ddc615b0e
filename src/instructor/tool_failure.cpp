#include "instructor/tool_failure.h"

#include <string_view>

#include "instructor/shown_text.h"
#include "instructor/translation.h"
#include "register/record_lock.h"

namespace ortan {

ToolFailure FileFailure(const std::filesystem::path& file, const std::string& cause) {
  return ToolFailure(ShortPrefix(PathToUtf8(file), kShownPath) + ": " + cause);
}

std::string TranslatedIoMessage(const IoError& error) {
  // The register carries the window's Russian text for a busy record.
  if (IsRecordBusy(error)) return Tr("The student's record is held by another check; try again");
  const std::string_view message = error.what();
  constexpr std::string_view kNumbered = "I/O error ";
  if (message.starts_with(kNumbered)) {
    return Tr("I/O error {1}", {message.substr(kNumbered.size())});
  }
  return Tr(message);
}

}  // namespace ortan
