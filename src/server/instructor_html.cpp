/*
 * Wraps markup into complete pages and responses for the instructor's part of the service.
 * MessagePage shows the full path: it escapes plain text into a body, InstructorPage puts the
 * shell around it, and HtmlResponse adds the status and headers.
 */
#include "server/instructor_html.h"

namespace ortan {

std::string InstructorPage(std::string_view title, std::string_view body) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  page += HtmlEscaped(title);
  page += " — ОРТАН5</title>\n<link rel=\"stylesheet\" href=\"";
  page += kInstructorStylesheetPath;
  page += "\">\n</head>\n<body>\n";
  // Inserted as markup, unlike the title, so callers must escape any data inside it beforehand.
  page += body;
  page += "</body>\n</html>\n";
  return page;
}

HttpResponse HtmlResponse(int status, std::string page) {
  return {.status = status,
          .contentType = "text/html; charset=utf-8",
          .body = std::move(page),
          .headers = {{"Cache-Control", "no-store"}}};
}

HttpResponse MessagePage(int status, std::string_view title, std::string_view message) {
  const std::string body = "<main>\n<h1>" + HtmlEscaped(title) + "</h1>\n<p class=\"message\">" +
                           HtmlEscaped(message) +
                           "</p>\n<p><a href=\"/instructor\">На страницу преподавателя</a></p>\n"
                           "</main>\n";
  return HtmlResponse(status, InstructorPage(title, body));
}

// After a POST, 303 makes the browser fetch `location` with GET, so reloading the resulting page
// does not send the form again.
HttpResponse SeeOther(std::string location) {
  return {.status = 303,
          .contentType = {},
          .body = {},
          .headers = {{"Location", std::move(location)}, {"Cache-Control", "no-store"}}};
}

}  // namespace ortan
