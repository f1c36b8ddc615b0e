/*
 * Assembles a page's head from the parts that are set, leaving out the tags of empty ones. The
 * caller adds the body and then kHtmlPageEnd.
 */
#include "instructor/html_document.h"

#include "instructor/html_text.h"

namespace ortan {

std::string HtmlPageStart(const PageHead& head) {
  std::string start = "<!DOCTYPE html>\n<html lang=\"";
  start += LanguageTag(head.language);
  start += "\">\n<head>\n<meta charset=\"utf-8\">\n";
  if (head.fitsTheScreen) {
    start += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  }
  start += "<title>" + HtmlEscaped(head.title) + "</title>\n";
  if (!head.stylesheet.empty()) {
    start += "<link rel=\"stylesheet\" href=\"" + HtmlEscaped(head.stylesheet) + "\">\n";
  }
  if (!head.style.empty()) {
    start += "<style>";
    // Not escaped, because HTML reads no entities inside a style element; the style must therefore
    // not contain its closing tag.
    start += head.style;
    start += "</style>\n";
  }
  if (!head.script.empty()) {
    start += "<script src=\"" + HtmlEscaped(head.script) + "\" defer></script>\n";
  }
  return start + "</head>\n<body>\n";
}

}  // namespace ortan
