// Requests whose framing two readers could take differently are refused and their connection
// closed; the protocol's courtesies (HEAD, 100 Continue, 408) are kept.
#include <gtest/gtest.h>

#include <sstream>

#include "server/raw_connection.h"
#include "server/service_fixture.h"

namespace ortan::testing {
namespace {

using namespace std::chrono_literals;
using HttpFramingTest = ServiceFixture;

// 32 bytes long and a valid check-in, so a request carrying it is refused only for its framing.
constexpr const char* kCheckInBody = R"({"group":1,"number":1,"topic":7})";

// A request the server must not serve, followed by one it would.
const std::string kSmuggled = "GET /api/v2/health HTTP/1.1\r\nHost: x\r\n\r\n";

// Each case sends a POST with doubtful headers and, right behind it, a complete GET. A server that
// misjudged where the POST ends would take the GET for a second request and answer it, so the test
// wants the refusal, the closed connection and no health answer.
TEST_F(HttpFramingTest, AmbiguousHeadersAreRefusedAndTheConnectionClosed) {
  StartServer("127.0.0.0/8");
  // "gzip, chunked" is refused although chunked comes last, since any coding besides chunked is.
  // In the case with both a coding and a length, the length of 0 would turn everything after the
  // headers into a new request.
  struct Case {
    const char* what;
    std::string headers;  // after the request line, before the empty line
    const char* status;
  } cases[] = {
      {"unknown coding", "Host: x\r\nTransfer-Encoding: xchunked\r\n", "400"},
      {"gzip alone", "Host: x\r\nTransfer-Encoding: gzip\r\n", "400"},
      {"chunked not last", "Host: x\r\nTransfer-Encoding: chunked, identity\r\n", "400"},
      {"chunked after gzip", "Host: x\r\nTransfer-Encoding: gzip, chunked\r\n", "400"},
      {"codings in two fields",
       "Host: x\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n", "400"},
      {"coding and a length", "Host: x\r\nTransfer-Encoding: identity\r\nContent-Length: 0\r\n",
       "400"},
      {"no host", "Content-Length: 0\r\n", "400"},
      {"two hosts", "Host: x\r\nHost: y\r\nContent-Length: 0\r\n", "400"},
      {"folded header", "Host: x\r\nX-Note: one\r\n two\r\nContent-Length: 0\r\n", "400"},
      {"folded with a tab", "Host: x\r\nX-Note: one\r\n\ttwo\r\nContent-Length: 0\r\n", "400"},
      {"a space before the first header", " Host: x\r\nContent-Length: 0\r\n", "400"},
      {"unknown expectation", "Host: x\r\nExpect: tea\r\nContent-Length: 0\r\n", "417"},
  };
  for (const Case& c : cases) {
    RawConnection connection(port_);
    // The case's headers follow the request line directly, which is what puts the leading space of
    // " Host" in the first header's place. Content-Type is added to each case so that none is
    // refused for lacking it.
    connection.Send("POST /api/v2/check-in HTTP/1.1\r\n" + c.headers +
                    "Content-Type: application/json\r\n\r\n" + kSmuggled);
    // The closing matters as much as the status: bytes left on an open connection could still be
    // read as a request.
    EXPECT_TRUE(connection.ReadUntilClosed(5s)) << c.what << ": the connection stayed open";
    const std::string& reply = connection.Received();
    EXPECT_EQ(reply.rfind(std::string("HTTP/1.1 ") + c.status, 0), 0u) << c.what << ": " << reply;
    // This text is what the health request would be answered with.
    EXPECT_EQ(reply.find(R"("status":"ok")"), std::string::npos)
        << c.what << ": the body was served: " << reply;
  }
}

TEST_F(HttpFramingTest, PlainChunkedAndHostlessHttp10AreServed) {
  StartServer("127.0.0.0/8");
  const std::string body = kCheckInBody;
  // The chunk's size is written in hexadecimal, so the 32 bytes of the body are announced as "20",
  // and a chunk of size 0 ends the body. "Chunked" has a capital because the coding's name counts
  // in any case.
  struct Case {
    const char* what;
    std::string request;
  } cases[] = {
      {"chunked",
       "POST /api/v2/check-in HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
       "Transfer-Encoding: Chunked\r\nConnection: close\r\n\r\n" +
           (std::ostringstream() << std::hex << body.size()).str() + "\r\n" + body +
           "\r\n0\r\n\r\n"},
      {"HTTP/1.0 without a host", "GET /api/v2/health HTTP/1.0\r\n\r\n"},
  };
  for (const Case& c : cases) {
    RawConnection connection(port_);
    connection.Send(c.request);
    // Both requests lead the server to close after its answer, one by its Connection header and
    // the other because HTTP/1.0 closes by default.
    EXPECT_TRUE(connection.ReadUntilClosed(5s)) << c.what;
    EXPECT_EQ(connection.Received().rfind("HTTP/1.1 200", 0), 0u)
        << c.what << ": " << connection.Received();
  }
}

// The parser takes a request line that has arrived whole before the fields after it: the fields
// are then read on from where it stopped, under the same rules and the same limit on the whole.
TEST_F(HttpFramingTest, AHeaderArrivingInPiecesIsReadAsIfWhole) {
  StartServer("127.0.0.0/8");
  std::string manyHeaders;
  for (int i = 0; i < 100; ++i) manyHeaders += "X-H" + std::to_string(i) + ": 1\r\n";
  // With Host and the empty line the fields come to 8181 bytes, and the request line adds 29,
  // which makes 8210 in all. The request line counts toward the limit even though it was sent
  // first.
  const std::string longHeader = "X-Long: " + std::string(8160, 'a') + "\r\n";
  struct Case {
    const char* what;
    std::string fields;  // after the request line, sent on their own, before the empty line
    const char* status;
  } cases[] = {
      {"plain", "Host: x\r\nConnection: close\r\n", "200"},
      {"too many headers", "Host: x\r\n" + manyHeaders, "431"},
      {"too long in all", "Host: x\r\n" + longHeader, "431"},
      {"folded onto the request line", " Host: x\r\n", "400"},
      {"folded further on", "Host: x\r\nX-Note: one\r\n two\r\n", "400"},
  };
  for (const Case& c : cases) {
    RawConnection connection(port_);
    // Sent by itself so that it can arrive before any field. Without it the case would test
    // nothing, hence the ASSERT; whether the second part was sent is judged by the answer.
    ASSERT_TRUE(connection.Send("GET /api/v1/health HTTP/1.1\r\n")) << c.what;
    connection.Send(c.fields + "\r\n");
    // Waits only for the end of the answer's headers, as the status line is all that is compared.
    EXPECT_TRUE(connection.ReadUntil("\r\n\r\n", 5s)) << c.what;
    EXPECT_EQ(connection.Received().rfind(std::string("HTTP/1.1 ") + c.status, 0), 0u)
        << c.what << ": " << connection.Received();
  }
}

// HEAD answers as GET would, with GET's length and no body: the next answer follows at once.
TEST_F(HttpFramingTest, HeadIsAnsweredAsGetWithoutTheBody) {
  StartServer("127.0.0.0/8");
  for (const char* path : {"/", "/api/v2/health"}) {
    // An ordinary GET gives the body size that the HEAD answer has to announce.
    const HttpReply get = Send(port_, {"GET", path, "", {}});
    ASSERT_EQ(get.status, 200) << path;
    RawConnection connection(port_);
    // Both requests go out together on one connection. The second asks for a path that does not
    // exist, so its 404 cannot be mistaken for the first answer, and its Connection header ends
    // the reading.
    connection.Send(std::string("HEAD ") + path + " HTTP/1.1\r\nHost: x\r\n\r\n" +
                    "GET /nothing HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(connection.ReadUntilClosed(5s)) << path;
    const std::string& reply = connection.Received();
    EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << path << ": " << reply;
    EXPECT_NE(reply.find("Content-Length: " + std::to_string(get.body.size()) + "\r\n"),
              std::string::npos)
        << path << ": " << reply;
    const std::size_t headEnd = reply.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos) << reply;
    // The 4 skips the empty line after the HEAD answer, and 12 is the length of "HTTP/1.1 404". A
    // body sent by mistake would stand here and fail the comparison.
    EXPECT_EQ(reply.compare(headEnd + 4, 12, "HTTP/1.1 404"), 0) << path << ": " << reply;
  }
  // The path takes no GET, so HEAD is refused there too.
  EXPECT_EQ(Send(port_, {"HEAD", "/api/v2/check-in", "", {}}).status, 405);
}

TEST_F(HttpFramingTest, AnExpectingClientIsToldToContinueUnlessRefusedFirst) {
  StartServer("127.0.0.0/8");
  const std::string body = kCheckInBody;
  RawConnection connection(port_);
  // Only the headers are sent. The body is held back until the server asks for it, as an expecting
  // client does.
  connection.Send(
      "POST /api/v2/check-in HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
      "Expect: 100-continue\r\nContent-Length: " +
      std::to_string(body.size()) + "\r\n\r\n");
  ASSERT_TRUE(connection.ReadUntil("\r\n\r\n", 5s)) << connection.Received();
  // Compared as a whole: nothing but the interim answer may come before the body is sent.
  EXPECT_EQ(connection.Received(), "HTTP/1.1 100 Continue\r\n\r\n");
  connection.Send(body);
  EXPECT_TRUE(connection.ReadUntil("\"token\"", 5s)) << connection.Received();

  RawConnection tooLarge(port_);
  // The announced length alone is enough for the refusal. No byte of the body is sent, and the
  // first thing received must be the 413, not a 100.
  tooLarge.Send(
      "POST /api/v2/check-in HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
      "Expect: 100-continue\r\nContent-Length: 100000\r\n\r\n");
  EXPECT_TRUE(tooLarge.ReadUntilClosed(5s));
  EXPECT_EQ(tooLarge.Received().rfind("HTTP/1.1 413", 0), 0u) << tooLarge.Received();
}

TEST_F(HttpFramingTest, ABodyShorterThanItsLengthIsAnswered408) {
  HttpServerOptions options;
  // Well below the 5 seconds that the reading below waits for the close.
  options.limits.requestTime = 1s;
  StartServer("127.0.0.0/8", options);
  // Both forms promise 40 bytes, the chunk as hexadecimal 28, and then send only the 8 of
  // {"group". The headers are complete, so the server can name the trouble with a 408 before it
  // closes.
  for (const char* transfer : {"Content-Length: 40", "Transfer-Encoding: chunked"}) {
    RawConnection connection(port_);
    connection.Send(std::string("POST /api/v2/check-in HTTP/1.1\r\nHost: x\r\n"
                                "Content-Type: application/json\r\n") +
                    transfer + "\r\n\r\n" +
                    (transfer[0] == 'T' ? "28\r\n{\"group\"" : "{\"group\""));
    EXPECT_TRUE(connection.ReadUntilClosed(5s)) << transfer;
    EXPECT_EQ(connection.Received().rfind("HTTP/1.1 408", 0), 0u)
        << transfer << ": " << connection.Received();
  }
}

}  // namespace
}  // namespace ortan::testing
