#pragma once

#include <string>
#include <string_view>

namespace ortan {

// The program speaks UTF-8; the Win32 calls take and give UTF-16.
std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);

}  // namespace ortan
