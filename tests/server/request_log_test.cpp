// The request log: a line per request with an id of the service's own, sent back as
// X-Request-Id; the handler's security events beside it; refusals summarised.
#include "server/logs/request_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace ortan {
namespace {

using namespace std::chrono_literals;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// These tests run a real RequestLog with its two outside needs replaced: what it writes lands in a
// vector, and its time comes from a field that stands still until a test moves it. Send wraps a
// handler with the log and calls the wrapped handler once, and the id read from the response is
// then looked for in the written text. An entry of `written` is one call of the write function,
// not one line, so the tests count calls and search inside them for lines.
struct RequestLogTest : ::testing::Test {
  std::vector<std::string> written;
  // Midnight UTC of 4 January 2027 plus seven hours, which the expected lines show as
  // time=2027-01-04T07:00:00.000Z.
  std::chrono::system_clock::time_point now =
      std::chrono::sys_days(std::chrono::year{2027} / 1 / 4) + 7h;
  // Both lambdas reach the fixture's fields through `this`, so `written` and `now` stay declared
  // before `log`: they are built first and destroyed last.
  RequestLog log{{.write = [this](std::string_view lines) { written.emplace_back(lines); },
                  .now = [this] { return now; }}};

  // Wraps the handler anew for each call, while the log behind it is the same for the whole test,
  // so counts of refusals build up across calls. An exception of the handler comes out of here.
  HttpResponse Send(const RequestHandler& handler, std::string target,
                    std::string address = "203.0.113.7") {
    HttpRequest request;
    request.method = "POST";
    request.target = std::move(target);
    request.clientAddress = std::move(address);
    return log.Logging(handler)(request);
  }
};

// Gives an empty string when the header is missing, which the id pattern and the check for
// emptiness below both turn into a failure.
std::string RequestId(const HttpResponse& response) {
  for (const auto& [name, value] : response.headers) {
    if (name == "X-Request-Id") return value;
  }
  return {};
}

HttpResponse Answered(int status) {
  return {.status = status, .contentType = {}, .body = {}, .headers = {}};
}

TEST_F(RequestLogTest, LogsEachRequestWithAnIdOfItsOwnThatTheAnswerCarries) {
  const auto handler = [](const HttpRequest&) { return Answered(200); };
  const HttpResponse first = Send(handler, "/c/math/api/v2/check?token=secret");
  const HttpResponse second = Send(handler, "/api/v2/check");
  const std::string id = RequestId(first);
  EXPECT_TRUE(std::regex_match(id, std::regex("[A-Za-z0-9_-]{16}"))) << id;
  EXPECT_NE(RequestId(second), id);
  ASSERT_EQ(written.size(), 2u);
  // The id goes into the pattern unescaped, as none of its characters is special outside brackets.
  // The target "/c/math/api/v2/check?token=secret" has to come out as course=math and
  // route=/api/v2/check. Only the duration is left open, being the one value the test does not
  // set.
  EXPECT_TRUE(std::regex_match(
      written[0], std::regex("time=2027-01-04T07:00:00\\.000Z level=info event=request id=" + id +
                             " course=math method=POST route=/api/v2/check status=200 "
                             "ms=[0-9]+\\.[0-9] client=203\\.0\\.113\\.7\n")))
      << written[0];
  // The course at the root has no name; the query (tokens, codes) is never written.
  EXPECT_THAT(written[1], AllOf(Not(HasSubstr("course=")), HasSubstr(" route=/api/v2/check ")));
  EXPECT_THAT(written[0], Not(HasSubstr("secret")));
}

TEST_F(RequestLogTest, WritesTheHandlersSecurityEventsWithTheRequestsIdBeforeItsLine) {
  const HttpResponse response = Send(
      [](const HttpRequest& request) {
        LogEvent(request, {.name = "login", .details = {{"instructor", "Иванова А. Б."}}});
        return Answered(303);
      },
      "/instructor/login");
  // One write holds both the event's line and the request's line.
  ASSERT_EQ(written.size(), 1u);
  const std::string id = RequestId(response);
  EXPECT_THAT(
      written[0],
      HasSubstr("level=notice event=login id=" + id +
                " route=/instructor/login client=203.0.113.7 instructor=\"Иванова А. Б.\"\n"));
  // The leading newline proves the order: the request's line begins right after another line has
  // ended.
  EXPECT_THAT(written[0], HasSubstr("\ntime=2027-01-04T07:00:00.000Z level=info event=request id=" +
                                    id + " method=POST route=/instructor/login status=303 "));
}

TEST_F(RequestLogTest, LogsAHandlerThatFailedAsAnswered500) {
  const auto failing = [](const HttpRequest&) -> HttpResponse {
    throw std::runtime_error("the register is gone");
  };
  // The log lets the exception through after writing its line, so there is no response to read the
  // id from, and only the text around it is checked.
  EXPECT_THROW(Send(failing, "/api/v2/check"), std::runtime_error);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_THAT(written[0], HasSubstr("level=error event=request id="));
  EXPECT_THAT(written[0], HasSubstr(" route=/api/v2/check status=500 "));
}

TEST_F(RequestLogTest, SummarisesRefusalsButNeverASecurityEvent) {
  const auto refused = [](const HttpRequest&) { return Answered(429); };
  // A refusal that gets no line still carries an id in its answer.
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(RequestId(Send(refused, "/api/v2/check-in")).empty());
  log.Rejected("203.0.113.7", 400);
  log.Rejected("198.51.100.1", 431);
  EXPECT_THAT(written, IsEmpty());
  // A refusal that a handler tells of stands in the log on its own, at once.
  Send(
      [](const HttpRequest& request) {
        LogEvent(request, {.name = "refused_form", .details = {{"reason", "origin"}}});
        return Answered(403);
      },
      "/instructor/correct");
  ASSERT_EQ(written.size(), 1u);
  EXPECT_THAT(written[0], HasSubstr("event=refused_form "));

  now += 10s;
  // An ordinary request ten seconds later brings the summaries out, in the same write as its own
  // line.
  Send([](const HttpRequest&) { return Answered(200); }, "/");
  ASSERT_EQ(written.size(), 2u);
  EXPECT_THAT(written[1],
              AllOf(HasSubstr("event=request "),
                    HasSubstr("event=refused_summary client=198.51.100.1 count=1 status=431:1 "),
                    HasSubstr("event=refused_summary client=203.0.113.7 count=101 "
                              "status=400:1,429:100 ")));
}

}  // namespace
}  // namespace ortan
