// The certificate's and the key's files as the operator gets them wrong: each refusal names the
// file and what is wrong with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "client/test_certificate.h"
#include "server/http/tls_context.h"
#include "support/scratch_dir.h"

namespace ortan::testing {
namespace {

struct WrongFiles {
  const char* fault;
  const char* certificate;  // file names in the test's folder
  const char* key;
  bool keyAtFault;  // else the certificate
  std::string why;  // {certificate} stands for the certificate's path
};

void PrintTo(const WrongFiles& files, std::ostream* out) {
  *out << files.fault;
}

class TlsFilesTest : public ::testing::TestWithParam<WrongFiles> {
 protected:
  void SetUp() override {
    MakeCertificate(folder_ / "cert.pem", folder_ / "key.pem", "DNS:localhost");
    MakeCertificate(folder_ / "other-cert.pem", folder_ / "other-key.pem", "DNS:localhost");
    std::ofstream(folder_ / "text.pem") << "not a certificate\n";
    WriteWithPassphrase(folder_ / "key.pem", folder_ / "encrypted-key.pem");
  }

  // The key of `plain` again, encrypted with a passphrase.
  static void WriteWithPassphrase(const std::filesystem::path& plain,
                                  const std::filesystem::path& encrypted) {
    FILE* in = std::fopen(plain.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_PrivateKey(in, nullptr, nullptr, nullptr), EVP_PKEY_free);
    std::fclose(in);
    ASSERT_NE(key, nullptr);
    FILE* out = std::fopen(encrypted.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    char passphrase[] = "secret";
    PEM_write_PKCS8PrivateKey(out, key.get(), EVP_aes_256_cbc(), passphrase,
                              static_cast<int>(sizeof passphrase - 1), nullptr, nullptr);
    std::fclose(out);
  }

  const ScratchDir folder_;
};

TEST_P(TlsFilesTest, NameTheFileAndWhatIsWrongWithIt) {
  const WrongFiles& files = GetParam();
  const std::string certificate = (folder_ / files.certificate).string();
  const std::string key = (folder_ / files.key).string();
  std::string why = files.why;
  if (const auto at = why.find("{certificate}"); at != std::string::npos) {
    why.replace(at, std::string("{certificate}").size(), certificate);
  }
  const std::string expected = files.keyAtFault
                                   ? "cannot use the private key " + key + ": " + why
                                   : "cannot use the certificate " + certificate + ": " + why;
  try {
    ServerTlsContext({certificate, key});
    FAIL() << "the files were taken";
  } catch (const std::runtime_error& refused) {
    EXPECT_EQ(refused.what(), expected);
  }
}

constexpr bool kCertificate = false;
constexpr bool kKey = true;

INSTANTIATE_TEST_SUITE_P(
    Faults, TlsFilesTest,
    ::testing::Values(
        WrongFiles{"missing certificate", "none.pem", "key.pem", kCertificate, "it does not exist"},
        WrongFiles{"certificate in a missing folder", "none/cert.pem", "key.pem", kCertificate,
                   "it does not exist"},
        WrongFiles{"certificate not PEM", "text.pem", "key.pem", kCertificate,
                   "it is not PEM (no line -----BEGIN CERTIFICATE-----)"},
        WrongFiles{"a folder for the certificate", ".", "key.pem", kCertificate,
                   "Is a folder, not a file"},
        WrongFiles{"the two swapped", "key.pem", "cert.pem", kCertificate,
                   "it holds a private key, not a certificate (are --tls-cert and --tls-key "
                   "swapped?)"},
        WrongFiles{"missing key", "cert.pem", "none.pem", kKey, "it does not exist"},
        WrongFiles{"key not PEM", "cert.pem", "text.pem", kKey,
                   "it is not PEM (no line -----BEGIN PRIVATE KEY-----)"},
        WrongFiles{"a certificate for the key", "cert.pem", "other-cert.pem", kKey,
                   "it holds a certificate, not a private key (are --tls-cert and --tls-key "
                   "swapped?)"},
        WrongFiles{"key with a passphrase", "cert.pem", "encrypted-key.pem", kKey,
                   "it is encrypted; the service needs the key without a passphrase"},
        WrongFiles{"key of another certificate", "cert.pem", "other-key.pem", kKey,
                   "it is not the key of the certificate {certificate}"}));

TEST(TlsFiles, ACertificateAndItsKeyAreTaken) {
  const ScratchDir folder;
  MakeCertificate(folder / "cert.pem", folder / "key.pem", "DNS:localhost");
  EXPECT_NE(ServerTlsContext({(folder / "cert.pem").string(), (folder / "key.pem").string()}),
            nullptr);
}

}  // namespace
}  // namespace ortan::testing
