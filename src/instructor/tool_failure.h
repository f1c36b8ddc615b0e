#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "checker/whole_register.h"
#include "instructor/translation.h"
#include "platform/io_error.h"
#include "platform/utf8_path.h"
#include "register/journal_file.h"

namespace ortan {

// The instructor's tool, whose name starts each of its messages and warnings.
inline constexpr const char* kToolName = "ortan-register";

// A command that could not be carried out; the message names the file and the cause.
class ToolFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The run-time message of an input/output failure in `language`.
std::string TranslatedIoMessage(const IoError& error, Language language);
// Why a register of another length is not written into, in `language`.
std::string TranslatedRefusal(const NotAWholeRegister& refusal, Language language);

// The file is named by the start of its path only: a path can be any length.
ToolFailure FileFailure(const std::filesystem::path& file, const std::string& cause);

// Runs `work` on one file; an input/output failure, or a register refused for its length,
// becomes a failure naming that file, or the journal when it was the journal's, in `language`.
template <class Work>
decltype(auto) OnFile(const std::filesystem::path& file, Language language, Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (const JournalUnavailable& error) {
    throw FileFailure(error.journal(), TranslatedIoMessage(error, language));
  } catch (const IoError& error) {
    throw FileFailure(file, TranslatedIoMessage(error, language));
  } catch (const NotAWholeRegister& refusal) {
    throw FileFailure(file, TranslatedRefusal(refusal, language));
  }
}

}  // namespace ortan
