// The same check over HTTPS, with a certificate made for the test.
#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <chrono>
#include <string>
#include <vector>

#include "client/test_certificate.h"
#include "server/raw_connection.h"
#include "server/service_fixture.h"

namespace ortan::testing {
namespace {

// Each test gets its own certificate and key in a scratch folder, and the client context trusts
// just that certificate. The handshake therefore succeeds only with the server started on these
// files.
class TlsTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    // The certificate must exist on disk before load_verify_file reads it on the next line.
    MakeCertificate(certificate_, key_, "DNS:localhost");
    client_.load_verify_file(certificate_.string());
    client_.set_verify_mode(boost::asio::ssl::verify_peer);
  }

  // Must stay above the two paths: members are built in declaration order, and their initialisers
  // call path() on this folder.
  const ScratchDir tlsFolder_;
  const std::filesystem::path certificate_ = tlsFolder_.path() / "cert.pem";
  const std::filesystem::path key_ = tlsFolder_.path() / "key.pem";
  boost::asio::ssl::context client_{boost::asio::ssl::context::tls_client};
};

TEST_F(TlsTest, TheCheckInAndCheckWorkOverHttps) {
  HttpServerOptions options;
  options.tls = TlsFiles{certificate_.string(), key_.string()};
  StartServer("127.0.0.0/8", options);
  tls_ = &client_;
  const HttpReply checkIn = CheckIn(1, 1);
  ASSERT_EQ(checkIn.status, 200) << checkIn.body;
  EXPECT_EQ(checkIn.Header("strict-transport-security"), "max-age=31536000");
  const HttpReply check = Check(checkIn.Json()["token"], RightAnswers(1, 1));
  EXPECT_EQ(check.Json()["verdicts"][0], "correct");
  EXPECT_EQ(StoredProgress(1, 1).count, 1);
}

// One connection carries several requests and answers (the script's answer takes more than one
// record), then a stalled body gets its 408 over the same TLS session.
TEST_F(TlsTest, AConnectionCarriesSeveralRequestsAndAStalledBodyIsAnswered408) {
  namespace asio = boost::asio;
  namespace http = boost::beast::http;
  HttpServerOptions options;
  options.tls = TlsFiles{certificate_.string(), key_.string()};
  // Long enough for each of the requests below on a loaded machine: the stalled one's answer is
  // waited for, not timed.
  options.limits.requestTime = std::chrono::seconds(5);
  StartServer("127.0.0.0/8", options);
  const HttpReply page = Send(port_, {"GET", "/student.js", "", {}}, &client_);
  ASSERT_EQ(page.status, 200);

  asio::io_context io;
  asio::ssl::stream<asio::ip::tcp::socket> stream(io, client_);
  stream.next_layer().connect({asio::ip::make_address("127.0.0.1"), port_});
  SSL_set_tlsext_host_name(stream.native_handle(), "localhost");
  stream.handshake(asio::ssl::stream_base::client);
  boost::beast::flat_buffer buffer;
  for (int i = 0; i < 3; ++i) {
    http::request<http::string_body> request(http::verb::post, "/api/v2/check-in", 11);
    request.set(http::field::host, "localhost");
    request.set(http::field::content_type, "application/json");
    request.body() = R"({"group":1,"number":1,"topic":7})";
    request.prepare_payload();
    http::write(stream, request);
    http::response<http::string_body> answer;
    http::read(stream, buffer, answer);
    EXPECT_EQ(answer.result_int(), 200u) << answer.body();
    http::request<http::empty_body> get(http::verb::get, "/student.js", 11);
    get.set(http::field::host, "localhost");
    http::write(stream, get);
    http::response<http::string_body> pageAgain;
    http::read(stream, buffer, pageAgain);
    EXPECT_EQ(pageAgain.body(), page.body);
  }
  const std::string stalled =
      "POST /api/v2/check-in HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\n"
      "Content-Length: 40\r\n\r\n{\"group\"";
  asio::write(stream, asio::buffer(stalled));
  http::response<http::string_body> timedOut;
  http::read(stream, buffer, timedOut);
  EXPECT_EQ(timedOut.result_int(), 408u);
}

// Whether the server completes a handshake with a client that offers only `ciphers` (TLS 1.2 and
// below) or only TLS 1.3. The client's own security level is lowered so that the choice is the
// server's.
bool Handshakes(unsigned short port, int version, const char* ciphers) {
  namespace asio = boost::asio;
  asio::ssl::context context(asio::ssl::context::tls_client);
  SSL_CTX* native = context.native_handle();
  SSL_CTX_set_min_proto_version(native, version);
  SSL_CTX_set_max_proto_version(native, version);
  if (version < TLS1_3_VERSION) {
    EXPECT_EQ(SSL_CTX_set_cipher_list(native, (std::string(ciphers) + ":@SECLEVEL=0").c_str()), 1)
        << ciphers;
  }
  asio::io_context io;
  asio::ssl::stream<asio::ip::tcp::socket> stream(io, context);
  stream.next_layer().connect({asio::ip::make_address("127.0.0.1"), port});
  boost::system::error_code error;
  stream.handshake(asio::ssl::stream_base::client, error);
  return !error;
}

TEST_F(TlsTest, OnlyForwardSecretAuthenticatedSuitesAreSpoken) {
  const std::filesystem::path rsaCertificate = tlsFolder_.path() / "rsa-cert.pem";
  const std::filesystem::path rsaKey = tlsFolder_.path() / "rsa-key.pem";
  MakeCertificate(rsaCertificate, rsaKey, "DNS:localhost", KeyKind::Rsa2048);
  struct Case {
    int version;
    const char* ciphers;
    bool spoken;
  };
  const struct {
    const char* key;
    TlsFiles files;
    std::vector<Case> cases;
  } servers[] = {
      {"RSA",
       {rsaCertificate.string(), rsaKey.string()},
       {
           {TLS1_3_VERSION, "", true},
           {TLS1_2_VERSION, "ECDHE-RSA-AES128-GCM-SHA256", true},
           {TLS1_2_VERSION, "ECDHE-RSA-AES256-GCM-SHA384", true},
           {TLS1_2_VERSION, "ECDHE-RSA-CHACHA20-POLY1305", true},
           {TLS1_2_VERSION, "AES128-SHA", false},  // static RSA: no forward secrecy
           {TLS1_2_VERSION, "AES256-GCM-SHA384", false},
           {TLS1_2_VERSION, "AES128-GCM-SHA256", false},
           {TLS1_2_VERSION, "ECDHE-RSA-AES128-SHA", false},  // CBC with SHA-1
           {TLS1_2_VERSION, "ECDHE-RSA-AES256-SHA", false},
           {TLS1_2_VERSION, "ECDHE-RSA-AES128-SHA256", false},  // CBC
           {TLS1_1_VERSION, "ECDHE-RSA-AES128-SHA", false},
       }},
      {"EC",
       {certificate_.string(), key_.string()},
       {
           {TLS1_3_VERSION, "", true},
           {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-GCM-SHA256", true},
           {TLS1_2_VERSION, "ECDHE-ECDSA-CHACHA20-POLY1305", true},
           {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA", false},
           {TLS1_2_VERSION, "ECDHE-ECDSA-AES256-SHA384", false},
       }},
  };
  for (const auto& server : servers) {
    HttpServerOptions options;
    options.tls = server.files;
    StartServer("127.0.0.0/8", options);
    for (const Case& c : server.cases) {
      EXPECT_EQ(Handshakes(port_, c.version, c.ciphers), c.spoken)
          << server.key << " " << c.version << " " << c.ciphers;
    }
    StopServer();
  }
}

// A client that connects and says nothing, or starts a handshake and stalls, is cut off by its
// own limit, well before a request's.
TEST_F(TlsTest, SilentAndStalledHandshakesAreCutOff) {
  struct Case {
    const char* what;
    std::chrono::seconds firstByteTime;
    std::chrono::seconds handshakeTime;
    std::string sent;
  } cases[] = {
      {"nothing sent", std::chrono::seconds(1), std::chrono::seconds(30), ""},
      {"a record's header", std::chrono::seconds(30), std::chrono::seconds(1),
       std::string("\x16\x03\x01\x02\x00", 5)},
  };
  for (const Case& c : cases) {
    HttpServerOptions options;
    options.tls = TlsFiles{certificate_.string(), key_.string()};
    options.limits.requestTime = std::chrono::seconds(30);
    options.limits.firstByteTime = c.firstByteTime;
    options.limits.handshakeTime = c.handshakeTime;
    StartServer("127.0.0.0/8", options);
    RawConnection connection(port_);
    connection.Send(c.sent);
    EXPECT_TRUE(connection.ReadUntilClosed(std::chrono::seconds(5))) << c.what;
    StopServer();
  }
}

TEST_F(TlsTest, AMissingKeyStopsTheStartWithItsName) {
  HttpServerOptions options;
  options.port = 0;
  // The certificate is real and only the key path leads nowhere, so a message that names none.pem
  // must be about the key.
  options.tls = TlsFiles{certificate_.string(), (tlsFolder_.path() / "none.pem").string()};
  try {
    HttpServer server(options, [](const HttpRequest&) { return HttpResponse{}; });
    FAIL() << "started without its key";
  } catch (const std::runtime_error& failure) {
    EXPECT_NE(std::string(failure.what()).find("none.pem"), std::string::npos) << failure.what();
  }
}

}  // namespace
}  // namespace ortan::testing
