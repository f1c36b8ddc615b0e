#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "access/code_issue.h"

namespace ortan {

// A printable HTML page in Russian with one slip per issued code, to cut apart and hand out:
// group, list number, name, the code and, when `serviceAddress` is not empty, where to check in.
// Self-contained: no script, nothing fetched.
// With `stylesheet`, the page links that address for its style instead of holding it (a page whose
// server forbids inline style); CodeSheetStyle() is what to serve there.
std::string CodeSheetHtml(const std::vector<IssuedCode>& codes, std::string_view serviceAddress,
                          std::string_view stylesheet = {});
std::string_view CodeSheetStyle();

}  // namespace ortan
