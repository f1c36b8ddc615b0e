// The same check over HTTPS, with a certificate made for the test.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

#include "server/service_fixture.h"

namespace ortan::testing {
namespace {

// A self-signed certificate for "localhost" and its key, as PEM files.
void MakeCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(EVP_EC_gen("P-256"), EVP_PKEY_free);
  ASSERT_NE(pkey, nullptr);
  std::unique_ptr<X509, decltype(&X509_free)> x509(X509_new(), X509_free);
  X509_set_version(x509.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(x509.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
  X509_set_pubkey(x509.get(), pkey.get());
  X509_NAME* name = X509_get_subject_name(x509.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(x509.get(), name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, x509.get(), x509.get(), nullptr, nullptr, 0);
  X509_EXTENSION* altName =
      X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "DNS:localhost");
  X509_add_ext(x509.get(), altName, -1);
  X509_EXTENSION_free(altName);
  ASSERT_GT(X509_sign(x509.get(), pkey.get(), EVP_sha256()), 0);

  FILE* out = std::fopen(certificate.c_str(), "wb");
  PEM_write_X509(out, x509.get());
  std::fclose(out);
  out = std::fopen(key.c_str(), "wb");
  PEM_write_PrivateKey(out, pkey.get(), nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(out);
}

class TlsTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    MakeCertificate(certificate_, key_);
    client_.load_verify_file(certificate_.string());
    client_.set_verify_mode(boost::asio::ssl::verify_peer);
  }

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
