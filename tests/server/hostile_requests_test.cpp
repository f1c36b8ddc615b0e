// Whatever a client sends, the service answers with a clear error and writes nothing.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <boost/asio.hpp>

#include "server/service_fixture.h"
#include "support/under_ci.h"

namespace ortan::testing {
namespace {

using HostileRequestsTest = ServiceFixture;

// One request that must be refused. The body is a std::string because some cases hold a NUL byte,
// at which a C string would end, and others are built around a live token.
struct BadBody {
  const char* what;
  const char* target;
  std::string body;
  const char* message;  // a part of the message the student sees
};

TEST_F(HostileRequestsTest, BadBodiesAreRefusedWithA400AndWriteNothing) {
  StartServer("127.0.0.0/8");
  // A valid token, so that the check cases fail for their body and not for an unknown token.
  const std::string token = CheckIn(1, 1).Json()["token"];
  const std::string checkIn = "/api/v2/check-in";
  const std::string check = "/api/v2/check";
  // Several bodies would pass under a careless reader. Cut to 32 bits, -4294967295 becomes 1, a
  // valid group. A reader that stops at a NUL or after the first object sees a good check-in. With
  // a repeated key, one reader takes the first value and another the last, so the repetition
  // itself is refused, even inside a nested object.
  const BadBody cases[] = {
      {"not JSON", "/api/v2/check-in", "{group:1", "не является JSON"},
      {"not an object", "/api/v2/check-in", "[1,2,3]", "объектом"},
      {"empty", "/api/v2/check-in", "", "не является JSON"},
      {"unknown field", "/api/v2/check-in", R"({"group":1,"number":1,"topic":7,"admin":true})",
       "Неизвестное поле «admin»"},
      {"missing field", "/api/v2/check-in", R"({"group":1,"number":1})", "Номер темы не указан"},
      {"group as text", "/api/v2/check-in", R"({"group":"1","number":1,"topic":7})", "от 1 до 12"},
      {"fractional", "/api/v2/check-in", R"({"group":1.5,"number":1,"topic":7})", "от 1 до 12"},
      {"boolean", "/api/v2/check-in", R"({"group":true,"number":1,"topic":7})", "от 1 до 12"},
      {"group 13", "/api/v2/check-in", R"({"group":13,"number":1,"topic":7})", "от 1 до 12"},
      {"number 0", "/api/v2/check-in", R"({"group":1,"number":0,"topic":7})", "от 1 до 40"},
      {"topic 31", "/api/v2/check-in", R"({"group":1,"number":1,"topic":31})", "от 1 до 30"},
      {"huge", "/api/v2/check-in", R"({"group":1e300,"number":1,"topic":7})", "от 1 до 12"},
      {"negative", "/api/v2/check-in", R"({"group":-4294967295,"number":1,"topic":7})",
       "от 1 до 12"},
      {"code as number", "/api/v2/check-in", R"({"group":1,"number":1,"topic":7,"code":5})",
       "строкой"},
      {"five answers", "/api/v2/check",
       R"({"token":")" + token + R"(","answers":["1","2","3","4","5"]})", "шести строк"},
      {"answer as number", "/api/v2/check",
       R"({"token":")" + token + R"(","answers":[1,"","","","",""]})", "строкой"},
      {"answer too long", "/api/v2/check",
       R"({"token":")" + token + R"(","answers":[")" + std::string(65, '1') +
           R"(","","","","",""]})",
       "слишком длинный"},
      {"no token", "/api/v2/check", R"({"answers":["","","","","",""]})", "не указан"},
      {"NUL then more", "/api/v2/check-in",
       std::string(R"({"group":1,"number":1,"topic":7})") + '\0' + R"({"group":2})",
       "не является JSON"},
      {"NUL at the end", "/api/v2/check-in",
       std::string(R"({"group":1,"number":1,"topic":7})") + '\0', "не является JSON"},
      {"NUL in a string", "/api/v2/check-in",
       std::string(R"({"group":1,"number":1,"topic":7,"code":"A)") + '\0' + R"("})",
       "не является JSON"},
      {"trailing data", "/api/v2/check-in", R"({"group":1,"number":1,"topic":7} {"group":2})",
       "не является JSON"},
      {"repeated key", "/api/v2/check-in", R"({"group":2,"number":1,"topic":7,"group":1})",
       "«group» повторено"},
      {"repeated key inside", "/api/v2/check-in",
       R"({"group":1,"number":1,"topic":7,"code":{"a":1,"a":2}})", "«a» повторено"},
      {"repeated answers", "/api/v2/check",
       R"({"token":")" + token + R"(","answers":["","","","","",""],"answers":[")" +
           RightAnswers(1, 1)[0] + R"(","","","","",""]})",
       "«answers» повторено"},
  };
  // Taken after the check-in above, so only the refused requests can make a difference. It is
  // compared once, after all of them.
  const auto before = FileBytes(registerFile_);
  for (const BadBody& bad : cases) {
    // PostJson sends the JSON content type, so each request gets past the 415 check and is judged
    // by its body.
    const HttpReply reply = PostJson(port_, bad.target, bad.body);
    EXPECT_EQ(reply.status, 400) << bad.what;
    EXPECT_EQ(reply.Json()["error"], "bad_request") << bad.what;
    // Only a part of the message is compared, enough to show that the intended rule refused the
    // body and not another one.
    EXPECT_NE(reply.Json()["message"].get<std::string>().find(bad.message), std::string::npos)
        << bad.what << ": " << reply.body;
  }
  EXPECT_EQ(FileBytes(registerFile_), before);
}

TEST_F(HostileRequestsTest, WrongMethodsTypesAndPathsGetTheirStatus) {
  StartServer("127.0.0.0/8");
  // An empty header list sends no Content-Type at all, which is refused with 415 just like a wrong
  // one. The targets go out as written: the client does not resolve "/../" or decode "%2e%2e", so
  // the server itself has to deal with them.
  struct Case {
    HttpCall call;
    int status;
  } cases[] = {
      {{"GET", "/api/v2/check-in", "", {}}, 405},
      {{"POST",
        "/api/v2/check-in",
        R"({"group":1,"number":1,"topic":7})",
        {{"Content-Type", "text/plain"}}},
       415},
      {{"POST", "/api/v2/check-in", R"({"group":1,"number":1,"topic":7})", {}}, 415},
      {{"GET", "/Spisok.dat", "", {}}, 404},
      {{"GET", "/../Spisok.dat", "", {}}, 404},
      {{"GET", "/%2e%2e/Spisok.journal.csv", "", {}}, 404},
      {{"GET", "/api/v3/check", "", {}}, 404},
      {{"DELETE", "/api/v2/check", "", {}}, 405},
  };
  for (const Case& c : cases) {
    const HttpReply reply = Send(port_, c.call);
    EXPECT_EQ(reply.status, c.status) << c.call.method << " " << c.call.target;
    // Indexing a missing key yields a JSON null, so this fails when the answer has no "error"
    // field.
    EXPECT_NE(reply.Json()["error"], nullptr) << c.call.target;
    // Whatever the status, an answer to a stray path must not carry a student's name.
    EXPECT_EQ(reply.body.find("Иванов"), std::string::npos);
  }
}

TEST_F(HostileRequestsTest, JsonIsKnownByItsMediaTypeInAnyCase) {
  StartServer("127.0.0.0/8");
  // The media type has to match as a whole, in any case and with any parameters after the
  // semicolon. "application/jsonx" and "application/json-seq" are there because a comparison of
  // the beginning alone would let them in.
  struct Case {
    const char* contentType;
    int status;
  } cases[] = {
      {"application/json", 200},
      {"APPLICATION/JSON", 200},
      {"Application/Json; Charset=UTF-8", 200},
      {"application/json ; charset=utf-8", 200},
      {"application/jsonx", 415},
      {"application/json-seq", 415},
      {"text/json", 415},
  };
  for (const Case& c : cases) {
    const HttpReply reply = Send(port_, {"POST",
                                         "/api/v2/check-in",
                                         R"({"group":1,"number":1,"topic":7})",
                                         {{"Content-Type", c.contentType}}});
    EXPECT_EQ(reply.status, c.status) << c.contentType << ": " << reply.body;
  }
}

TEST_F(HostileRequestsTest, EveryAnswerCarriesTheSecurityHeaders) {
  StartServer("127.0.0.0/8");
  // The four answers arise at different points: a served request, an unknown path, a successful
  // API call and a body refused for its size. The headers must not depend on which of these wrote
  // the answer.
  for (const HttpReply& reply :
       {Send(port_, {"GET", "/api/v2/health", "", {}}), Send(port_, {"GET", "/nothing", "", {}}),
        CheckIn(1, 1), PostJson(port_, "/api/v2/check-in", std::string(20000, ' '))}) {
    // rfind with position 0 looks only at the beginning, so further directives may follow.
    EXPECT_EQ(reply.Header("content-security-policy").rfind("default-src 'self'", 0), 0u);
    EXPECT_EQ(reply.Header("x-content-type-options"), "nosniff");
    EXPECT_EQ(reply.Header("x-frame-options"), "DENY");
    EXPECT_EQ(reply.Header("referrer-policy"), "same-origin");
    // Header gives an empty string for a header that was not sent.
    EXPECT_EQ(reply.Header("strict-transport-security"), "");  // only over TLS
  }
}

TEST_F(HostileRequestsTest, OversizedRequestsAreRefusedBeforeTheirEnd) {
  StartServer("127.0.0.0/8");
  EXPECT_EQ(PostJson(port_, "/api/v2/check-in", std::string(20000, ' ')).status, 413);
  HttpCall manyHeaders{"GET", "/api/v2/health", "", {}};
  // A hundred short headers come to about a thousand bytes, so it is their number that is refused
  // here; the next case has one header that is too long.
  for (int i = 0; i < 100; ++i) manyHeaders.headers.emplace_back("X-H" + std::to_string(i), "1");
  EXPECT_EQ(Send(port_, manyHeaders).status, 431);
  HttpCall longHeader{"GET", "/api/v2/health", "", {{"X-Long", std::string(10000, 'a')}}};
  EXPECT_EQ(Send(port_, longHeader).status, 431);
  // An overlong request line gets the same 431 as overlong headers, not a 414.
  EXPECT_EQ(Send(port_, {"GET", "/" + std::string(9000, 'a'), "", {}}).status, 431);
}

TEST_F(HostileRequestsTest, GarbageIsAnsweredWith400) {
  StartServer("127.0.0.0/8");
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket socket(io);
  socket.connect({boost::asio::ip::make_address("127.0.0.1"), port_});
  // Written to a bare socket because the HTTP client can only build well-formed requests.
  boost::asio::write(socket, boost::asio::buffer(std::string("HELLO THERE\r\n\r\n")));
  std::string reply;
  boost::system::error_code error;
  // Reads until the server closes the connection, so the error set here is the expected end of the
  // stream and is not checked. A server that kept the connection open would leave the test
  // hanging.
  boost::asio::read(socket, boost::asio::dynamic_buffer(reply), error);
  EXPECT_EQ(reply.rfind("HTTP/1.1 400", 0), 0u) << reply;
}

// Each idle connection costs the server a socket, not a worker: a check still answers at once.
TEST_F(HostileRequestsTest, AThousandIdleConnectionsDoNotHoldUpACheck) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  // Raises the soft limit as far as the process may without privileges. The change holds for the
  // whole process and is not undone after the test.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  // The client's thousand sockets and the server's thousand, beside the rest.
  constexpr rlim_t kNeeded = 2200;
  if (limit.rlim_cur < kNeeded) {
    ORTAN_CANNOT_RUN("needs " << kNeeded << " file descriptors, the hard limit is "
                              << limit.rlim_max);
  }

  StartServer("127.0.0.0/8");
  boost::asio::io_context io;
  // Keeps the sockets open until the test ends. It is declared after io because the sockets must
  // be destroyed before their context.
  std::vector<boost::asio::ip::tcp::socket> idle;
  for (int i = 0; i < 1000; ++i) {
    idle.emplace_back(io).connect({boost::asio::ip::make_address("127.0.0.1"), port_});
    // Half of them start a request and never finish it.
    if (i % 2 == 0) boost::asio::write(idle.back(), boost::asio::buffer(std::string("POST /")));
  }
  // Started once all the connections stand, so the two seconds cover only the check-in and the
  // check.
  const auto start = std::chrono::steady_clock::now();
  const std::string token = CheckIn(1, 1).Json()["token"];
  EXPECT_EQ(Check(token, RightAnswers(1, 1)).Json()["outcome"], "checked");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(HostileRequestsTest, AClientTooSlowToFinishItsRequestIsCutOff) {
  HttpServerOptions options;
  // The limit is on the request as a whole. The client sends a byte every 100 ms, so a limit on
  // silence between bytes would never cut it off.
  options.limits.requestTime = std::chrono::seconds(1);
  StartServer("127.0.0.0/8", options);
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket socket(io);
  socket.connect({boost::asio::ip::make_address("127.0.0.1"), port_});
  const auto start = std::chrono::steady_clock::now();
  // A write can still succeed just after the server has closed its end, and only a later one
  // fails, so the loop goes on until an error shows.
  boost::system::error_code error;
  // A byte now and then, never the end of the headers.
  for (int i = 0; i < 40 && !error; ++i) {
    boost::asio::write(socket, boost::asio::buffer(std::string("G")), error);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(error) << "the connection stayed open";
  // Left alone the loop would take about 4 seconds, so ending within 3 shows that the server cut
  // it short.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3000));
}

}  // namespace
}  // namespace ortan::testing
