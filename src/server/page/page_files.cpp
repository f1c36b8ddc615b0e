/*
 * Gathers the page's markup, style sheet, script and icon into one list, giving each its path and
 * content type.
 */
#include "server/page/page_files.h"

#include <utility>

#include "server/page/page_markup.h"
#include "server/page/page_script.h"
#include "server/page/page_style.h"

namespace ortan {

std::vector<PageFile> MakePageFiles(std::string icon) {
  std::vector<PageFile> files;
  files.push_back({"/", "text/html; charset=utf-8", StudentPageHtml(), true});
  files.push_back({"/student.css", "text/css; charset=utf-8", StudentPageCss(), true});
  files.push_back(
      {"/student.js", "text/javascript; charset=utf-8", std::string(StudentPageScript()), true});
  // The caller's icon is moved into the list and marked as not worth compressing.
  files.push_back({"/favicon.ico", "image/vnd.microsoft.icon", std::move(icon), false});
  return files;
}

}  // namespace ortan
