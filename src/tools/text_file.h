#pragma once

#include <filesystem>
#include <string_view>

namespace ortan {

// Creates or replaces `file` with `text`. Throws ToolFailure naming the file and the cause.
void WriteTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace ortan
