#include "server/http/tls_files.h"

#include <openssl/err.h>
#include <openssl/pem.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/io_error.h"
#include "platform/whole_file.h"

namespace ortan {

namespace {

constexpr std::string_view kPemStart = "-----BEGIN ";
constexpr std::string_view kCertificateLabel = "CERTIFICATE-----";
constexpr std::string_view kKeyLabel = "PRIVATE KEY-----";

struct TlsFile {
  const char* what;  // "certificate" or "private key"
  const std::string& path;
};

[[noreturn]] void Refuse(const TlsFile& file, const std::string& why) {
  throw std::runtime_error("cannot use the " + std::string(file.what) + " " + file.path + ": " +
                           why);
}

// OpenSSL's reason for the last failure, for what the checks before it did not foresee.
std::string OpenSslReason() {
  const unsigned long error = ERR_peek_last_error();
  const char* reason = error == 0 ? nullptr : ERR_reason_error_string(error);
  ERR_clear_error();
  return reason ? reason : "OpenSSL gives no reason";
}

std::string TextOf(const TlsFile& file) {
  try {
    return ReadWholeFile(file.path);
  } catch (const IoError& error) {
    if (error.code() == FileNotFound().code() || error.code() == PathNotFound().code()) {
      Refuse(file, "it does not exist");
    }
    if (error.code() == FileAccessDenied().code()) {
      Refuse(file, "the service's user may not read it");
    }
    Refuse(file, error.what());
  }
}

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
Bio MemoryOf(const std::string& text) {
  return Bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), BIO_free);
}

// A key with a passphrase is not asked for one: the service starts without a terminal.
int NoPassphrase(char*, int, int, void*) {
  return 0;
}

void UseCertificateChain(SSL_CTX* context, const TlsFile& file) {
  const std::string text = TextOf(file);
  if (text.find(kPemStart) == std::string::npos) {
    Refuse(file, "it is not PEM (no line -----BEGIN CERTIFICATE-----)");
  }
  if (text.find(kCertificateLabel) == std::string::npos) {
    Refuse(file, text.find(kKeyLabel) != std::string::npos
                     ? "it holds a private key, not a certificate (are --tls-cert and --tls-key "
                       "swapped?)"
                     : "it holds no certificate (no line -----BEGIN CERTIFICATE-----)");
  }
  ERR_clear_error();
  if (SSL_CTX_use_certificate_chain_file(context, file.path.c_str()) != 1) {
    Refuse(file, "its certificate cannot be read (" + OpenSslReason() + ")");
  }
}

void UsePrivateKey(SSL_CTX* context, const TlsFile& file, const TlsFile& certificate) {
  const std::string text = TextOf(file);
  if (text.find(kPemStart) == std::string::npos) {
    Refuse(file, "it is not PEM (no line -----BEGIN PRIVATE KEY-----)");
  }
  if (text.find(kKeyLabel) == std::string::npos) {
    Refuse(file, text.find(kCertificateLabel) != std::string::npos
                     ? "it holds a certificate, not a private key (are --tls-cert and --tls-key "
                       "swapped?)"
                     : "it holds no private key (no line -----BEGIN PRIVATE KEY-----)");
  }
  if (text.find("ENCRYPTED") != std::string::npos) {
    Refuse(file, "it is encrypted; the service needs the key without a passphrase");
  }
  ERR_clear_error();
  const Bio memory = MemoryOf(text);
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      PEM_read_bio_PrivateKey(memory.get(), nullptr, NoPassphrase, nullptr), EVP_PKEY_free);
  if (!key) Refuse(file, "its key cannot be read (" + OpenSslReason() + ")");
  if (SSL_CTX_use_PrivateKey(context, key.get()) != 1 || SSL_CTX_check_private_key(context) != 1) {
    ERR_clear_error();
    Refuse(file, "it is not the key of the certificate " + certificate.path);
  }
}

}  // namespace

void UseTlsFiles(SSL_CTX* context, const TlsFiles& files) {
  const TlsFile certificate{"certificate", files.certificateChain};
  UseCertificateChain(context, certificate);
  UsePrivateKey(context, TlsFile{"private key", files.privateKey}, certificate);
}

}  // namespace ortan
