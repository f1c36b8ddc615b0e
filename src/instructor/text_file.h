#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "instructor/translation.h"

namespace ortan {

// Creates or replaces `file` with `bytes` by way of a temporary file in the same folder that
// takes the file's place in one durable step, so that a failure leaves neither a partial file nor
// the temporary file behind. Throws IoError.
void ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes);

// The same, with a failure thrown as ToolFailure naming the file, in `language`.
void WriteTextFile(const std::filesystem::path& file, std::string_view text, Language language);

// WriteTextFile for a file of secrets: readable and writable by its owner alone (mode 0600) from
// the moment it is created, whatever the file it replaces allowed.
void WriteSecretTextFile(const std::filesystem::path& file, std::string_view text,
                         Language language);

}  // namespace ortan
