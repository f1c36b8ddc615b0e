/*
 * Builds the printable page by joining strings: the start from HtmlPageStart, one Slip per code in
 * the order given, then the page end. The style goes either inside the page or separately through
 * CodeSheetStyle, and the class names that Slip writes must match its selectors.
 */
#include "instructor/code_sheet.h"

#include "instructor/html_document.h"
#include "instructor/html_text.h"

namespace ortan {

namespace {

// Slips in two columns, cut along the dashed frames; none is split across pages.
constexpr std::string_view kStyle = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; margin: 12mm; color: #000; }
.slip { display: inline-block; box-sizing: border-box; width: 48%; margin: 0 1% 4mm 0;
  padding: 4mm; border: 1px dashed #555; vertical-align: top; break-inside: avoid; }
.name { font-size: 14pt; font-weight: bold; margin: 0 0 2mm; }
.place, .where { margin: 1mm 0; font-size: 10pt; }
.code { font-family: "DejaVu Sans Mono", "Courier New", monospace; font-size: 18pt;
  letter-spacing: 1px; margin: 2mm 0; }
)";

// Name, code and address pass through HtmlEscaped so that a "<" or "&" in them shows as text
// instead of breaking the markup; the group and number are integers and need no escaping.
std::string Slip(const IssuedCode& issued, std::string_view serviceAddress) {
  std::string slip =
      "<div class=\"slip\">\n<p class=\"name\">" + HtmlEscaped(issued.name) + "</p>\n";
  slip += "<p class=\"place\">Группа: " + std::to_string(issued.group) + "</p>\n";
  slip += "<p class=\"place\">Номер по списку: " + std::to_string(issued.number) + "</p>\n";
  slip += "<p class=\"place\">Код доступа:</p>\n<p class=\"code\">" + HtmlEscaped(issued.code) +
          "</p>\n";
  if (!serviceAddress.empty()) {
    slip += "<p class=\"where\">Адрес для проверки: " + HtmlEscaped(serviceAddress) + "</p>\n";
  }
  return slip + "<p class=\"where\">Код личный: не передавайте его другим.</p>\n</div>\n";
}

}  // namespace

std::string_view CodeSheetStyle() {
  return kStyle;
}

std::string CodeSheetHtml(const std::vector<IssuedCode>& codes, std::string_view serviceAddress,
                          std::string_view stylesheet) {
  // A given `stylesheet` leaves `style` empty, so the two are never both filled.
  std::string page = HtmlPageStart({.language = Language::Russian,
                                    .title = "Коды доступа",
                                    .stylesheet = stylesheet,
                                    .style = stylesheet.empty() ? kStyle : std::string_view()});
  // An empty list still gives a whole page, just without slips.
  for (const IssuedCode& issued : codes) page += Slip(issued, serviceAddress);
  return page + std::string(kHtmlPageEnd);
}

}  // namespace ortan
