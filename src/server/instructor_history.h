#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ortan {

// One place's page: its name, its topics' progress, the form that corrects a topic (carrying
// `formToken`) and the journal's lines of the place as `ortan-register history` finds them.
// Throws ToolFailure naming the register or the journal when it cannot be read.
std::string HistorySection(const std::filesystem::path& registerFile, int group, int number,
                           std::string_view formToken);

}  // namespace ortan
