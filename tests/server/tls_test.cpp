// The same check over HTTPS, with a certificate made for the test.
#include <gtest/gtest.h>

#include "client/test_certificate.h"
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
  EXPECT_EQ(check.Json()["verdicts"][0], "ВЕРНО");
  EXPECT_EQ(StoredProgress(1, 1).count, 1);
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
