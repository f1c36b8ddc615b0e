#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ortan {

// A file of the student's page as its makers make it, before the build writes it into the
// service.
struct PageFile {
  std::string_view path;
  std::string_view contentType;
  std::string body;
  bool text;  // worth compressing
};

// The page from the window's design, its style sheet, its script, and the icon given (the
// program's own, as the windows show it).
std::vector<PageFile> MakePageFiles(std::string icon);

}  // namespace ortan
