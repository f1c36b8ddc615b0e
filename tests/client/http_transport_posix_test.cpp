// The Linux transport against servers of the test's own on this machine.
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "client/http_transport.h"
#include "client/one_connection_server.h"
#include "client/test_certificate.h"
#include "support/environment.h"
#include "support/scratch_dir.h"

namespace ortan {

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of WireFault, outside the testing namespace below.
void PrintTo(WireFault fault, std::ostream* out) {
  // The enumerator's value is the index, so the names must follow the order of WireFault, and a
  // new enumerator needs a name here or the lookup runs past the array.
  constexpr const char* kNames[] = {"Unreachable", "TimedOut", "Tls", "Broken"};
  *out << kNames[static_cast<int>(fault)];
}

namespace testing {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// For requests that should end well before it. Tests that wait for the timeout pass 1 s instead,
// to stay short.
constexpr std::chrono::seconds kTimeout = 5s;
const std::string kTarget = "/api/v2/check";
// The Cyrillic name makes the body longer in bytes than in characters (6 letters take 12 bytes in
// UTF-8), so a Content-Length counted in characters would be noticed.
const std::string kBody = R"({"group":1,"number":2,"name":"Иванов"})";

std::string Url(const std::string& scheme, const std::string& host, std::uint16_t port,
                const std::string& path = "") {
  return scheme + "://" + host + ":" + std::to_string(port) + path;
}

// A whole HTTP answer with its length.
std::string Answer(const std::string& statusLine, const std::string& contentType,
                   const std::string& body) {
  std::string answer = "HTTP/1.1 " + statusLine + "\r\n";
  // An empty type leaves the field out altogether instead of sending it without a value.
  if (!contentType.empty()) answer += "Content-Type: " + contentType + "\r\n";
  return answer + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The request always goes to kTarget; a path in the URL is parsed but not put in front of it.
HttpAnswer Post(const std::string& url, std::chrono::seconds timeout = kTimeout) {
  return MakeHttpTransport(ParseServiceAddress(url), timeout)->PostJson(kTarget, kBody);
}

// The error of a request that must fail; none when it was answered.
std::optional<WireError> FailureOf(const std::string& url,
                                   std::chrono::seconds timeout = kTimeout) {
  // Only WireError is turned into a result. Any other exception escapes and fails the calling
  // test.
  try {
    Post(url, timeout);
  } catch (const WireError& error) {
    return error;
  }
  return std::nullopt;
}

bool CanListenOnIpv6Loopback() {
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor(io);
  boost::system::error_code error;
  // These overloads report through error instead of throwing. Both steps count: a machine may open
  // an IPv6 socket and still have no ::1 to bind to. Port 0 asks for any free port.
  acceptor.open(asio::ip::tcp::v6(), error);
  if (!error) acceptor.bind({asio::ip::make_address("::1"), 0}, error);
  return !error;
}

TEST(HttpTransportPosixTest, AnAnswerComesBackWhole) {
  // A body of exactly the limit must still be accepted; a later test sends one byte more and
  // expects a failure.
  const std::string largest(kMaxAnswerBytes, 'x');
  // The cases differ in how the end of the body is known: by a length, by a status that has no
  // body, by chunks or by the close of the connection. The chunks of 5 and 2 bytes join to
  // {"a":1}.
  const struct {
    const char* name;
    std::string bytes;
    int status;
    std::string contentType;
    std::string body;
  } cases[] = {
      {"JSON in UTF-8", Answer("200 OK", "application/json; charset=utf-8", R"({"v":"ВЕРНО"})"),
       200, "application/json; charset=utf-8", R"({"v":"ВЕРНО"})"},
      {"a refusal", Answer("503 Service Unavailable", "text/plain", "busy"), 503, "text/plain",
       "busy"},
      {"no type", Answer("200 OK", "", "{}"), 200, "", "{}"},
      {"no content", "HTTP/1.1 204 No Content\r\n\r\n", 204, "", ""},
      {"in chunks",
       "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n"
       "5\r\n{\"a\":\r\n2\r\n1}\r\n0\r\n\r\n",
       200, "application/json", R"({"a":1})"},
      {"up to the connection's end", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n{}",
       200, "application/json", "{}"},
      {"of the largest length", Answer("200 OK", "application/json", largest), 200,
       "application/json", largest},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    OneConnectionServer server({row.bytes});
    try {
      const HttpAnswer answer = Post(Url("http", "127.0.0.1", server.port()));
      EXPECT_EQ(answer.status, row.status);
      EXPECT_EQ(answer.contentType, row.contentType);
      EXPECT_EQ(answer.body, row.body);
    } catch (const WireError& error) {
      // Caught inside the loop, so one failing case does not keep the remaining ones from running.
      ADD_FAILURE() << error.what();
    }
  }
}

TEST(HttpTransportPosixTest, TheRequestIsAPostOfJsonToTheGivenTarget) {
  OneConnectionServer server({Answer("200 OK", "application/json", "{}")});
  // The base path is the caller's to put in front of the target.
  MakeHttpTransport(ParseServiceAddress(Url("http", "127.0.0.1", server.port(), "/c/ortan")),
                    kTimeout)
      ->PostJson("/c/ortan/api/v2/check-in", kBody);
  const auto& request = server.Request();
  EXPECT_EQ(request.method(), http::verb::post);
  EXPECT_EQ(request.target(), "/c/ortan/api/v2/check-in");
  // Beast writes HTTP/1.1 as the number 11.
  EXPECT_EQ(request.version(), 11u);
  EXPECT_EQ(request[http::field::content_type], "application/json");
  EXPECT_EQ(request[http::field::accept], "application/json");
  // The version is spelled out, so a change to the user agent that the client sends has to be made
  // here as well.
  EXPECT_EQ(request[http::field::user_agent], "ortan/1.0.0");
  EXPECT_EQ(request[http::field::content_length], std::to_string(kBody.size()));
  EXPECT_EQ(request.body(), kBody);
}

TEST(HttpTransportPosixTest, TheHostFieldNamesTheHostAsWrittenAndItsPort) {
  // An IPv6 address stands in brackets in the URL and in the Host field, but without them in the
  // address to listen on.
  const struct {
    std::string urlHost;
    std::string listenAddress;
  } cases[] = {{"127.0.0.1", "127.0.0.1"}, {"localhost", "127.0.0.1"}, {"[::1]", "::1"}};
  const bool ipv6 = CanListenOnIpv6Loopback();
  for (const auto& row : cases) {
    if (row.listenAddress == "::1" && !ipv6) continue;  // no IPv6 on this machine
    SCOPED_TRACE(row.urlHost);
    OneConnectionServer server({Answer("200 OK", "application/json", "{}")}, nullptr,
                               row.listenAddress);
    EXPECT_EQ(Post(Url("http", row.urlHost, server.port())).status, 200);
    EXPECT_EQ(server.Request()[http::field::host],
              row.urlHost + ":" + std::to_string(server.port()));
  }
}

TEST(HttpTransportPosixTest, NoServerToReachIsUnreachable) {
  std::uint16_t closedPort = 0;
  {
    // Port 0 lets the system choose a free port. The acceptor closes at the end of the block, so
    // the number is known while nothing listens on it any more.
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    closedPort = acceptor.local_endpoint().port();
  }
  // The https case fails while connecting, before any handshake, so it is expected as Unreachable
  // and not as Tls. The .invalid domain is reserved and does not resolve.
  for (const std::string& url :
       {Url("http", "127.0.0.1", closedPort), Url("https", "localhost", closedPort),
        std::string("http://nothing.invalid/")}) {
    SCOPED_TRACE(url);
    const std::optional<WireError> failure = FailureOf(url);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->fault(), WireFault::Unreachable);
    EXPECT_STRNE(failure->what(), "");
  }
}

// The connection's own timeout: a listener whose socket filter drops every packet that comes to it
// answers no connection attempt, whatever the system does with one that a full queue cannot take
// (drop it or reset it).
TEST(HttpTransportPosixTest, AConnectionNotAnsweredInTimeIsUnreachable) {
  asio::io_context io;
  asio::ip::tcp::acceptor listener(io, {asio::ip::make_address("127.0.0.1"), 0});
  // A filter program of one instruction that returns 0, the number of bytes to keep of a packet,
  // which makes the kernel drop it.
  sock_filter dropAll = BPF_STMT(BPF_RET | BPF_K, 0);
  const sock_fprog filter{1, &dropAll};
  const int attached =
      setsockopt(listener.native_handle(), SOL_SOCKET, SO_ATTACH_FILTER, &filter, sizeof(filter));
  ASSERT_EQ(attached, 0) << std::strerror(errno);
  const Clock::time_point start = Clock::now();
  const std::optional<WireError> failure =
      FailureOf(Url("http", "127.0.0.1", listener.local_endpoint().port()), 1s);
  const Clock::duration spent = Clock::now() - start;
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->fault(), WireFault::Unreachable) << failure->what();
  // The lower bound shows that the wait really ran to the 1 s timeout, with 100 ms of slack for
  // timers; the upper one shows that no longer system timeout took over.
  EXPECT_GE(spent, 900ms);
  EXPECT_LT(spent, 3s);
}

TEST(HttpTransportPosixTest, AnAnswerNotWholeOrNotHttpOrTooLongFails) {
  const std::string header = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
  // The chunked case sends 0x8000 + 0x8001 = 65537 bytes without announcing the total, so the
  // limit has to be applied while the chunks arrive.
  const struct {
    const char* name;
    // A second member of true holds the connection open after the bytes are sent, so only the
    // timeout can end the wait. Otherwise the close itself shows that the answer is incomplete.
    ServerAnswer answer;
    WireFault fault;
    const char* scheme = "http";
  } cases[] = {
      {"none, the connection closed", {""}, WireFault::Broken},
      {"cut off in its body", {header + "Content-Length: 10\r\n\r\n{\"a\""}, WireFault::Broken},
      {"not HTTP", {"SSH-2.0-OpenSSH_9.2\r\n"}, WireFault::Broken},
      {"a body longer than the largest",
       {Answer("200 OK", "application/json", std::string(kMaxAnswerBytes + 1, 'x'))},
       WireFault::Broken},
      {"chunks longer than the largest",
       {header + "Transfer-Encoding: chunked\r\n\r\n8000\r\n" + std::string(0x8000, 'x') +
        "\r\n8001\r\n" + std::string(0x8001, 'x') + "\r\n0\r\n\r\n"},
       WireFault::Broken},
      {"a header of 9000 bytes",
       {header + "X-Filler: " + std::string(9000, 'x') + "\r\n\r\n"},
       WireFault::Broken},
      {"none, the connection held", {"", true}, WireFault::TimedOut},
      {"cut off in its body, the connection held",
       {header + "Content-Length: 10\r\n\r\n{\"a\"", true},
       WireFault::TimedOut},
      // The server takes the client's TLS greeting for a request that is not HTTP, and holds.
      {"no TLS handshake, the connection held", {"", true}, WireFault::TimedOut, "https"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    OneConnectionServer server(row.answer);
    const Clock::time_point start = Clock::now();
    const std::optional<WireError> failure =
        FailureOf(Url(row.scheme, "127.0.0.1", server.port()), 1s);
    const Clock::duration spent = Clock::now() - start;
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->fault(), row.fault) << failure->what();
    EXPECT_STRNE(failure->what(), "");
    EXPECT_LT(spent, 3s);
    // Only the cases on a held connection must last for the timeout; the broken ones may fail at
    // once.
    if (row.fault == WireFault::TimedOut) {
      EXPECT_GE(spent, 900ms);
    }
  }
}

// Sets SSL_CERT_FILE, where OpenSSL finds the certificates it trusts, while it lives.
class TrustedCertificates {
 public:
  explicit TrustedCertificates(const std::filesystem::path& file) {
    // OpenSSL looks at this variable when a context loads its default certificate paths, so a
    // transport has to be made while this object lives.
    SetEnvironment("SSL_CERT_FILE", file.c_str());
  }
  // The variable is removed, not set back to an earlier value, so two of these objects must not
  // overlap.
  ~TrustedCertificates() { UnsetEnvironment("SSL_CERT_FILE"); }
  // The destructor of a copy would unset the variable while the original still relies on it.
  TrustedCertificates(const TrustedCertificates&) = delete;
  TrustedCertificates& operator=(const TrustedCertificates&) = delete;
};

// Gives each test a certificate, a server context and a transport that may trust that certificate.
// ServerTls has to run before a trusting Transport, because it writes the file that Transport
// names as trusted.
class HttpsTransportPosixTest : public ::testing::Test {
 protected:
  // The server's TLS with a new certificate for `altNames`.
  asio::ssl::context& ServerTls(const std::string& altNames) {
    // Each call overwrites the same two files and loads them into the same context, so the
    // returned reference stands for the latest certificate.
    MakeCertificate(certificate_, key_, altNames);
    server_.use_certificate_chain_file(certificate_.string());
    server_.use_private_key_file(key_.string(), asio::ssl::context::pem);
    return server_;
  }

  // A transport made while the test's certificate is trusted, when it is to be.
  std::unique_ptr<HttpTransport> Transport(const std::string& url, bool trusted) {
    // The trust ends when this method returns, before any request is sent, so the transport must
    // have taken in the certificates by the time it is constructed.
    std::optional<TrustedCertificates> trust;
    if (trusted) trust.emplace(certificate_);
    return MakeHttpTransport(ParseServiceAddress(url), kTimeout);
  }

  // Declared first because the two paths below are built from it and members are initialised in
  // order of declaration.
  const ScratchDir folder_;
  const std::filesystem::path certificate_ = folder_ / "certificate.pem";
  const std::filesystem::path key_ = folder_ / "key.pem";
  asio::ssl::context server_{asio::ssl::context::tls_server};
};

TEST_F(HttpsTransportPosixTest, TheCertificateMustBeTrustedAndNameTheHost) {
  const struct {
    const char* name;
    std::string altNames;
    bool trusted;
    std::string urlHost;
    std::optional<WireFault> fault;  // none: answered
    // Empty for the cases that address the host by number, since the TLS server name extension
    // carries host names and not IP addresses.
    std::string serverName;          // sent in the handshake
  } cases[] = {
      {"not trusted", "DNS:localhost", false, "localhost", WireFault::Tls, "localhost"},
      {"trusted", "DNS:localhost", true, "localhost", std::nullopt, "localhost"},
      {"for another name", "DNS:otherhost", true, "localhost", WireFault::Tls, "localhost"},
      {"for the address", "IP:127.0.0.1", true, "127.0.0.1", std::nullopt, ""},
      {"for another address", "IP:127.0.0.2", true, "127.0.0.1", WireFault::Tls, ""},
      {"for the name of the address", "DNS:localhost", true, "127.0.0.1", WireFault::Tls, ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string answer = Answer("200 OK", "application/json", R"({"v":"ВЕРНО"})");
    // Creates the certificate for this case, which the next line may then trust; the two lines
    // cannot be swapped.
    OneConnectionServer server({answer}, &ServerTls(row.altNames));
    const auto transport = Transport(Url("https", row.urlHost, server.port()), row.trusted);
    try {
      const HttpAnswer got = transport->PostJson(kTarget, kBody);
      EXPECT_FALSE(row.fault) << "answered";
      EXPECT_EQ(got.status, 200);
      EXPECT_EQ(got.body, R"({"v":"ВЕРНО"})");
      EXPECT_EQ(server.Request().body(), kBody);
    } catch (const WireError& error) {
      // A case that expects an answer has no fault, and an empty optional equals no WireFault, so
      // an unexpected error fails here too.
      EXPECT_EQ(row.fault, error.fault()) << error.what();
      EXPECT_STRNE(error.what(), "");
    }
    // Checked for refused handshakes as well, because the client sends the name in its first
    // message, before it sees the certificate.
    EXPECT_EQ(server.ServerName(), row.serverName);
  }
}

TEST_F(HttpsTransportPosixTest, AServerOfAnOlderTlsIsRefused) {
  asio::ssl::context& tls = ServerTls("DNS:localhost");
  // OpenSSL 3 offers TLS 1.1 only at security level 0. At a higher level the server itself would
  // fail the handshake, and the test would say nothing about the client.
  SSL_CTX_set_security_level(tls.native_handle(), 0);
  SSL_CTX_set_max_proto_version(tls.native_handle(), TLS1_1_VERSION);
  OneConnectionServer server({Answer("200 OK", "application/json", "{}")}, &tls);
  try {
    // The certificate is trusted and names the host, which leaves the protocol version as the
    // reason for the refusal.
    Transport(Url("https", "localhost", server.port()), true)->PostJson(kTarget, kBody);
    ADD_FAILURE() << "answered";
  } catch (const WireError& error) {
    EXPECT_EQ(error.fault(), WireFault::Tls) << error.what();
  }
}

TEST_F(HttpsTransportPosixTest, AServerSpeakingTheOtherSchemeFails) {
  // Over https a plain server breaks the handshake, hence Tls. Over http there is no handshake to
  // fail, and what a TLS server sends back is no HTTP answer, hence Broken.
  const struct {
    const char* scheme;
    bool serverTls;
    WireFault fault;
  } cases[] = {{"https", false, WireFault::Tls}, {"http", true, WireFault::Broken}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.scheme);
    // ServerTls runs only for the case that needs it. In the other no certificate file has been
    // written, and the same flag keeps Transport from naming one as trusted.
    OneConnectionServer server({Answer("200 OK", "application/json", "{}")},
                               row.serverTls ? &ServerTls("DNS:localhost") : nullptr);
    try {
      Transport(Url(row.scheme, "localhost", server.port()), row.serverTls)
          ->PostJson(kTarget, kBody);
      ADD_FAILURE() << "answered";
    } catch (const WireError& error) {
      EXPECT_EQ(error.fault(), row.fault) << error.what();
    }
  }
}

}  // namespace
}  // namespace testing
}  // namespace ortan
