/*
 * Turns HTML bodies and plain messages into whole responses for the instructor's pages.
 * MessagePage builds a body from plain text, InstructorPage puts the head and the end around it,
 * and HtmlResponse adds the status and the headers; the refusals for a wrong path or method go
 * through all three. Every response built here forbids caching.
 */
#include "server/instructor/instructor_html.h"

#include "instructor/html_document.h"

namespace ortan {

std::string InstructorPage(const CoursePrefix& course, std::string_view title,
                           std::string_view body) {
  const std::string fullTitle = std::string(title) + " — ОРТАН5";
  // The style sheet is addressed under the course's prefix, like the page's links.
  const std::string stylesheet = course.Of(kInstructorStylesheetPath);
  std::string page = HtmlPageStart({.language = kPagesLanguage,
                                    .title = fullTitle,
                                    .fitsTheScreen = true,
                                    .stylesheet = stylesheet});
  page += body;
  page += kHtmlPageEnd;
  return page;
}

HttpResponse HtmlResponse(int status, std::string page) {
  return {.status = status,
          .contentType = "text/html; charset=utf-8",
          .body = std::move(page),
          .headers = {{"Cache-Control", "no-store"}}};
}

HttpResponse MessagePage(const CoursePrefix& course, int status, std::string_view title,
                         std::string_view message) {
  const std::string body = "<main>\n<h1>" + HtmlEscaped(title) + "</h1>\n<p class=\"message\">" +
                           HtmlEscaped(message) + "</p>\n<p><a href=\"" +
                           HtmlEscaped(course.Of("/instructor")) +
                           "\">На страницу преподавателя</a></p>\n</main>\n";
  // The title goes on unescaped because InstructorPage takes it as plain text, while the body is
  // HTML by now.
  return HtmlResponse(status, InstructorPage(course, title, body));
}

HttpResponse NoSuchPage(const CoursePrefix& course) {
  return MessagePage(course, 404, "Нет такой страницы", "Адрес не найден.");
}

// HTTP asks that a 405 name the methods the address does take, hence the Allow header.
HttpResponse MethodNotAllowedPage(const CoursePrefix& course, std::string_view allow) {
  HttpResponse response =
      MessagePage(course, 405, "Метод не поддерживается", "Этот адрес так не открывается.");
  response.headers.emplace_back("Allow", std::string(allow));
  return response;
}

HttpResponse SeeOther(std::string location) {
  // After a 303 the browser fetches the new address with GET, so reloading the page it lands on
  // does not send the form again.
  return {.status = 303,
          .contentType = {},
          .body = {},
          .headers = {{"Location", std::move(location)}, {"Cache-Control", "no-store"}}};
}

}  // namespace ortan
