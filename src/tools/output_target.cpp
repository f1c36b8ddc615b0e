/*
 * Decides which path a command may replace, before it writes anything. Both public functions read
 * the status of the requested path and pass it to RequireWritable, which throws on a refusal. They
 * differ in links: OutputTarget judges and returns the file behind a link, SecretOutputTarget
 * judges and returns the link's own path.
 */
#include "tools/output_target.h"

#include <system_error>

#include "checker/journal_recorder.h"
#include "instructor/tool_failure.h"
#include "platform/io_error.h"
#include "platform/utf8_path.h"
#include "tools/tool_texts.h"

namespace ortan {

namespace {

// Refuses what is not a regular file in `requested`'s place (`status`) and a journal's name.
void RequireWritable(const std::filesystem::path& requested,
                     const std::filesystem::file_status& status,
                     const std::filesystem::path& target, Language language) {
  switch (status.type()) {
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::none:
    case std::filesystem::file_type::regular:
    // Arises only from SecretOutputTarget, whose symlink_status reports the link itself; status
    // follows links.
    case std::filesystem::file_type::symlink:
      break;
    case std::filesystem::file_type::directory:
      throw FileFailure(requested, TranslatedIoMessage(IsAFolder(), language));
    case std::filesystem::file_type::fifo:
    case std::filesystem::file_type::socket:
      throw FileFailure(requested, TranslatedIoMessage(IsAPipe(), language));
    default:
      throw FileFailure(requested, TranslatedIoMessage(IsADevice(), language));
  }
  // Tests the resolved name, so in OutputTarget a link page.html that leads to a journal is
  // refused too, while the message still names the path the user typed.
  if (PathToUtf8(target.filename()).ends_with(kJournalExtension)) {
    throw FileFailure(requested, Tr(ToolTexts(language), "is a journal, which is never replaced"));
  }
}

}  // namespace

std::filesystem::path OutputTarget(const std::filesystem::path& requested, Language language) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(requested, error);
  // Resolved only when a regular file is already there; a path that does not exist yet is returned
  // as given.
  const std::filesystem::path target = status.type() == std::filesystem::file_type::regular
                                           ? ResolvedRegisterFile(requested)
                                           : requested;
  RequireWritable(requested, status, target, language);
  return target;
}

std::filesystem::path SecretOutputTarget(const std::filesystem::path& requested,
                                         Language language) {
  std::error_code error;
  RequireWritable(requested, std::filesystem::symlink_status(requested, error), requested,
                  language);
  return requested;
}

}  // namespace ortan
