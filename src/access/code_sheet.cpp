/*
 * Builds the printable page of access codes as one HTML string. CodeSheetHtml writes the head,
 * then appends one slip for each code in the order given. Names, codes and addresses pass through
 * Escaped on their way into the page. The style is either embedded or linked, and CodeSheetStyle
 * hands out the same text that would be embedded.
 */
#include "access/code_sheet.h"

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

// Text for HTML content. Control characters (only a damaged register has them in a name) become
// U+FFFD so that the page stays well formed.
std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  // Going byte by byte is enough for UTF-8: the bytes of a multi-byte character are all 0x80 or
  // above, so none is mistaken for markup. "A<B" becomes "A&lt;B".
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        // Quotes matter because the stylesheet address is placed inside a quoted attribute.
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        // Without the cast, a Cyrillic lead byte such as 0xD0 would be negative where char is
        // signed, and would count as a control character.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          escaped += "\xEF\xBF\xBD";
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

std::string Slip(const IssuedCode& issued, std::string_view serviceAddress) {
  std::string slip = "<div class=\"slip\">\n<p class=\"name\">" + Escaped(issued.name) + "</p>\n";
  slip += "<p class=\"place\">Группа: " + std::to_string(issued.group) + "</p>\n";
  slip += "<p class=\"place\">Номер по списку: " + std::to_string(issued.number) + "</p>\n";
  slip +=
      "<p class=\"place\">Код доступа:</p>\n<p class=\"code\">" + Escaped(issued.code) + "</p>\n";
  // Without an address the slip simply leaves this paragraph out.
  if (!serviceAddress.empty()) {
    slip += "<p class=\"where\">Адрес для проверки: " + Escaped(serviceAddress) + "</p>\n";
  }
  return slip + "<p class=\"where\">Код личный: не передавайте его другим.</p>\n</div>\n";
}

}  // namespace

std::string_view CodeSheetStyle() {
  return kStyle;
}

std::string CodeSheetHtml(const std::vector<IssuedCode>& codes, std::string_view serviceAddress,
                          std::string_view stylesheet) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Коды доступа</title>\n";
  if (stylesheet.empty()) {
    // The style goes in unescaped: entities are not decoded inside a style element, so an escaped
    // quote would spoil the font names.
    page += "<style>";
    page += kStyle;
    page += "</style>\n";
  } else {
    page += "<link rel=\"stylesheet\" href=\"" + Escaped(stylesheet) + "\">\n";
  }
  page += "</head>\n<body>\n";
  for (const IssuedCode& issued : codes) page += Slip(issued, serviceAddress);
  return page + "</body>\n</html>\n";
}

}  // namespace ortan
