#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ortan {

// One file of the student's page as the server sends it.
struct PageAsset {
  std::string_view path;  // "/", "/student.css", "/student.js"
  std::string_view contentType;
  std::string body;
};

// The page, its style sheet and its script, made once from the window's design.
const std::vector<PageAsset>& StudentPageAssets();

}  // namespace ortan
