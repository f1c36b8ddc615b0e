#pragma once

#include <string>
#include <string_view>

namespace ortan {

// Text that comes from files or the command line, as the tool shows it. Lab PCs can write the
// register and its journal, so their text is not trusted with the instructor's terminal.

// `utf8` with every control character (C0, DEL, C1) and every byte that is not UTF-8 shown as
// \xNN, so that no escape sequence reaches the terminal.
std::string TerminalText(std::string_view utf8);

// At most `characters` characters of `utf8`, with "…" when it was cut: a bad input is named in
// a message, not repeated whole.
inline constexpr std::size_t kShownPrefix = 60;
inline constexpr std::size_t kShownPath = 200;  // a path is often long and still a good one
std::string ShortPrefix(std::string_view utf8, std::size_t characters = kShownPrefix);

}  // namespace ortan
