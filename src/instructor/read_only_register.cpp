/*
 * Opens the register read-only and measures it; an unexpected length only brings a warning, and
 * the open file is handed to the caller either way.
 */
#include "instructor/read_only_register.h"

#include <string>

#include "checker/whole_register.h"
#include "instructor/shown_text.h"
#include "instructor/tool_failure.h"
#include "platform/utf8_path.h"

namespace ortan {

RegisterFile OpenRegisterToRead(const std::filesystem::path& file, std::ostream& warnings,
                                Language language) {
  // Both the opening and the size query run inside OnFile, so a failure of either reaches the
  // caller as a ToolFailure.
  return OnFile(file, language, [&] {
    RegisterFile opened(OpenFile::OpenRegular(file, FileAccess::Read));
    const std::uint64_t length = opened.Size();
    if (length != kRegisterLength) {
      // The path is shortened first and the finished message escaped last, so control characters
      // in a file name are covered too.
      warnings << kToolName << ": "
               << TerminalText(Tr(InstructorTexts(language),
                                  "warning: {1} is {2} bytes long, not {3}; it is read as far "
                                  "as it goes",
                                  {ShortPrefix(PathToUtf8(file), kShownPath),
                                   std::to_string(length), std::to_string(kRegisterLength)}))
               << '\n';
    }
    return opened;
  });
}

}  // namespace ortan
