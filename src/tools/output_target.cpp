/*
 * Decides which file a command may replace, first by the type of what the path leads to, then by
 * its name.
 */
#include "tools/output_target.h"

#include <system_error>

#include "checker/journal_recorder.h"
#include "platform/io_error.h"
#include "platform/utf8_path.h"
#include "tools/tool_error.h"
#include "tools/translation.h"

namespace ortan {

std::filesystem::path OutputTarget(const std::filesystem::path& requested) {
  std::error_code error;
  // This follows links, so a link to a folder or a pipe is refused like the thing itself.
  const std::filesystem::file_status status = std::filesystem::status(requested, error);
  std::filesystem::path target = requested;
  switch (status.type()) {
    // Nothing is there, or the type could not be determined: the path is kept as requested.
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::none:
      break;
    case std::filesystem::file_type::regular:
      target = ResolvedRegisterFile(requested);
      break;
    case std::filesystem::file_type::directory:
      throw FileFailure(requested, TranslatedIoMessage(IsAFolder()));
    case std::filesystem::file_type::fifo:
    case std::filesystem::file_type::socket:
      throw FileFailure(requested, TranslatedIoMessage(IsAPipe()));
    default:
      throw FileFailure(requested, TranslatedIoMessage(IsADevice()));
  }
  // Tested on the resolved name, so that a link with another name does not get a journal replaced.
  if (PathToUtf8(target.filename()).ends_with(kJournalExtension)) {
    throw FileFailure(requested, Tr("is a journal, which is never replaced"));
  }
  return target;
}

}  // namespace ortan
