#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ortan {

// One file of the student's page as the server sends it, made at build time.
struct PageAsset {
  std::string_view path;  // "/", "/student.css", "/student.js", "/favicon.ico"
  std::string_view contentType;
  std::string_view body;
  // The body compressed with gzip; empty for a file that is not text (the icon).
  std::string_view gzipBody;
};

// The page, its style sheet, its script and the program's icon.
const std::vector<PageAsset>& StudentPageAssets();

// Whether a request with this Accept-Encoding header takes a body compressed with gzip.
bool AcceptsGzip(std::string_view acceptEncoding);

// What a GET of an asset is answered with: its body, compressed where the request allows it, and
// the headers beyond the content type.
struct PageAnswer {
  std::string_view body;
  std::vector<std::pair<std::string, std::string>> headers;
};
PageAnswer AnswerFor(const PageAsset& asset, std::string_view acceptEncoding);

}  // namespace ortan
