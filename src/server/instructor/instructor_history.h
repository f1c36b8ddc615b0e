#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "register/register_place.h"

namespace ortan {

// How many of a place's journal lines one page shows.
inline constexpr std::size_t kHistoryPageLines = 200;

// One place's page of the register at `registerPlace`: its name, its topics' progress, the form
// that corrects a topic (carrying `formToken`) and the journal's lines of the place as
// `ortan-register history` finds them, newest first, `page` (1: the newest lines; past the last,
// the last) of kHistoryPageLines lines with links to the newer and older pages. A field is shown
// up to its first 200 bytes. Only the page's lines are read back from the journal. Throws
// ToolFailure naming the register or the journal when it cannot be read.
std::string HistorySection(const RegisterPlace& registerPlace, int group, int number,
                           std::string_view formToken, int page = 1);

}  // namespace ortan
