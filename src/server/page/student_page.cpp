/*
 * Gives the server the three files of the page, built on the first call and shared by every later
 * one; concurrent first calls wait for that build.
 */
#include "server/page/student_page.h"

#include "server/page/page_markup.h"
#include "server/page/page_script.h"
#include "server/page/page_style.h"

namespace ortan {

const std::vector<PageAsset>& StudentPageAssets() {
  static const std::vector<PageAsset> assets{
      {"/", "text/html; charset=utf-8", StudentPageHtml()},
      {"/student.css", "text/css; charset=utf-8", StudentPageCss()},
      {"/student.js", "text/javascript; charset=utf-8", std::string(StudentPageScript())},
  };
  return assets;
}

}  // namespace ortan
