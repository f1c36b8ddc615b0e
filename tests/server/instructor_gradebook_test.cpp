// The gradebook's downloads from the instructor's progress page, behind the session.
#include <gtest/gtest.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "instructor/gradebook.h"
#include "instructor/gradebook_formats.h"
#include "register/key_table.h"
#include "server/http/http_server.h"
#include "server/instructor_fixture.h"

namespace ortan {
namespace {

// Checks the gradebook downloads both by calling the service directly and, in the last test,
// through a running HTTP server. Each table entry ties a path to the format, content type and file
// name expected of it, and the direct tests loop over them. Expected builds the same file from the
// register on disk for a comparison of whole bodies. Over the socket no cookies are kept between
// requests, so that test takes them from one Reply and hands them to the next Exchange.
struct DownloadCase {
  const char* path;
  GradebookFormat format;
  const char* contentType;
  const char* fileName;
};

// Both CSV variants share a content type and a file name, so only the path and the body tell them
// apart.
constexpr DownloadCase kDownloads[] = {
    {"/instructor/gradebook.csv", GradebookFormat::Csv, "text/csv; charset=utf-8",
     "Spisok-gradebook.csv"},
    {"/instructor/gradebook-semicolon.csv", GradebookFormat::CsvSemicolon,
     "text/csv; charset=utf-8", "Spisok-gradebook.csv"},
    {"/instructor/gradebook.xlsx", GradebookFormat::Workbook,
     "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "Spisok-gradebook.xlsx"},
};

class InstructorGradebookTest : public InstructorTest {
 protected:
  // The gradebook as the tool makes it from the same register.
  std::string Expected(GradebookFormat format) const {
    // The reader needs a stream for its warnings, but they are not checked here. The register is
    // read anew on each call, so it must not change between a download and its comparison.
    std::ostringstream warnings;
    return GradebookFile(
        ReadGradebook(dir / "Spisok.dat", BuildKeyTable(), warnings, Language::English), format);
  }
};

TEST_F(InstructorGradebookTest, TheProgressPageLinksEachDownload) {
  LoggedIn();
  const std::string page = Get("/instructor").body;
  EXPECT_NE(page.find("<a href=\"/instructor/gradebook.csv\" download>Ведомость (CSV)</a>"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("<a href=\"/instructor/gradebook-semicolon.csv\" download>"
                      "Ведомость (CSV, ;)</a>"),
            std::string::npos);
  EXPECT_NE(page.find("<a href=\"/instructor/gradebook.xlsx\" download>Ведомость (Excel)</a>"),
            std::string::npos);
}

TEST_F(InstructorGradebookTest, EachDownloadIsTheRegistersGradebookAsAnAttachment) {
  LoggedIn();
  for (const DownloadCase& download : kDownloads) {
    const HttpResponse response = Get(download.path);
    EXPECT_EQ(response.status, 200) << download.path;
    EXPECT_EQ(response.contentType, download.contentType) << download.path;
    EXPECT_EQ(Header(response, "Content-Disposition"),
              std::string("attachment; filename=\"") + download.fileName + "\"");
    // The two files are built separately, so equality also requires that the same register gives
    // the same bytes each time, the workbook included.
    EXPECT_EQ(response.body, Expected(download.format)) << download.path;
  }
}

TEST_F(InstructorGradebookTest, WithoutASessionEachDownloadLeadsToTheLogIn) {
  for (const DownloadCase& download : kDownloads) {
    const HttpResponse response = Get(download.path);
    EXPECT_EQ(response.status, 303) << download.path;
    EXPECT_EQ(Header(response, "Location"), "/instructor");
    // The redirect's body must not carry a student's name from the register.
    EXPECT_EQ(response.body.find("Иванов"), std::string::npos);
  }
}

TEST_F(InstructorGradebookTest, AnUnreadableJournalIsTold) {
  // Logging in comes before the journal is spoiled, because LoggedIn itself expects the progress
  // page to answer 200.
  LoggedIn();
  // A directory under the journal's name exists but cannot be read as a file.
  std::filesystem::create_directory(dir / "Spisok.journal.csv");
  const HttpResponse response = Get("/instructor/gradebook.csv");
  EXPECT_EQ(response.status, 500);
  EXPECT_NE(response.body.find("Spisok.journal.csv"), std::string::npos) << response.body;
}

// An answer over a real connection, with every header it carried.
struct Reply {
  int status = 0;
  // A list and not a map, so repeated headers such as several Set-Cookie are all kept.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The name is compared exactly, case included, and the first match wins. An absent header gives
  // nullopt, which differs from an empty value.
  std::optional<std::string> Header(std::string_view name) const {
    for (const auto& [headerName, value] : headers) {
      if (headerName == name) return value;
    }
    return std::nullopt;
  }
  // The value of the cookie `name` that the answer set.
  std::string Cookie(std::string_view name) const {
    for (const auto& [headerName, value] : headers) {
      if (headerName == "Set-Cookie" && value.starts_with(std::string(name) + "=")) {
        // For the name ortan_login and "ortan_login=abc; Path=/", the value starts at 12 and the
        // semicolon is at 15, giving 15 - 11 - 1 = 3 characters, "abc". With no semicolon the
        // count is huge and substr stops at the end.
        return value.substr(name.size() + 1, value.find(';') - name.size() - 1);
      }
    }
    return {};
  }
};

// Opens a new connection for each request and blocks until the whole answer is read. Failures to
// connect, write or read are thrown as exceptions.
Reply Exchange(unsigned short port, boost::beast::http::verb method, const std::string& target,
               const std::string& cookie, const std::string& form = {}) {
  namespace asio = boost::asio;
  namespace http = boost::beast::http;
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.connect({asio::ip::make_address("127.0.0.1"), port});
  const std::string host = "127.0.0.1:" + std::to_string(port);
  http::request<http::string_body> request(method, target, 11);
  request.set(http::field::host, host);
  if (!cookie.empty()) request.set(http::field::cookie, cookie);
  if (method == http::verb::post) {
    // Built from the same host and port as the Host header, as a browser would send for a form
    // from this server's own page.
    request.set(http::field::origin, "http://" + host);
    request.set(http::field::content_type, "application/x-www-form-urlencoded");
    request.body() = form;
  }
  // Sets Content-Length from the body, so it has to follow the assignment of the form.
  request.prepare_payload();
  http::write(socket, request);
  boost::beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  // Allows answers of up to 16 MiB, and must be set before the read starts.
  parser.body_limit(16 * 1024 * 1024);
  http::read(socket, buffer, parser);
  Reply reply{static_cast<int>(parser.get().result_int()), {}, parser.get().body()};
  for (const auto& field : parser.get()) {
    reply.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
  }
  return reply;
}

TEST_F(InstructorGradebookTest, TheWorkbookDownloadsOverARealConnectionOnlyAfterTheLogIn) {
  // A second service over the same register, with its own sessions, so the fixture's cookies play
  // no part here.
  Service service(Served(), {}, Settings());
  HttpServerOptions options;
  // Port 0 lets the system pick a free port, and server.Port() tells which one it was.
  options.port = 0;
  HttpServer server(options, [&](const HttpRequest& request) { return service.Handle(request); });
  // Run gets its own thread because Exchange blocks this one while it waits for the answer.
  std::thread serving([&] { server.Run(); });
  const unsigned short port = server.Port();
  using boost::beast::http::verb;

  const Reply refused = Exchange(port, verb::get, "/instructor/gradebook.xlsx", "");
  EXPECT_EQ(refused.status, 303);
  EXPECT_EQ(refused.Header("Location"), "/instructor");

  const Reply form = Exchange(port, verb::get, "/instructor", "");
  const std::string login = form.Cookie("ortan_login");
  // The log-in form's token is sent together with the cookie that came in the same reply.
  const Reply loggedIn =
      Exchange(port, verb::post, "/instructor/login", "ortan_login=" + login,
               "csrf=" + FormToken(form.body) + "&name=" + FormEncoded(kInstructor) +
                   "&password=" + FormEncoded(kPassword));
  EXPECT_EQ(loggedIn.status, 303);
  const std::string session = loggedIn.Cookie("ortan_session");
  ASSERT_FALSE(session.empty());

  const Reply workbook =
      Exchange(port, verb::get, "/instructor/gradebook.xlsx", "ortan_session=" + session);
  EXPECT_EQ(workbook.status, 200);
  EXPECT_EQ(workbook.Header("Content-Disposition"),
            "attachment; filename=\"Spisok-gradebook.xlsx\"");
  EXPECT_EQ(workbook.Header("Cache-Control"), "no-store");
  EXPECT_EQ(workbook.body, Expected(GradebookFormat::Workbook));

  // Run has to be told to stop before the join, which otherwise would not return. Both come before
  // the server and service it uses are destroyed.
  server.Stop();
  serving.join();
}

}  // namespace
}  // namespace ortan
