#include "server/http/tls_context.h"

#include <openssl/ssl.h>

#include <stdexcept>

#include "server/http/tls_files.h"

namespace ortan {

namespace asio = boost::asio;

namespace {

constexpr const char* kTls12Ciphers =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:"
    "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:"
    "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

}  // namespace

std::unique_ptr<asio::ssl::context> ServerTlsContext(const TlsFiles& files) {
  auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
  SSL_CTX* native = context->native_handle();
  if (SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION) != 1 ||
      SSL_CTX_set_cipher_list(native, kTls12Ciphers) != 1) {
    throw std::runtime_error("this OpenSSL lacks the ciphers of TLS 1.2 that the server uses");
  }
  SSL_CTX_set_options(
      native, SSL_OP_CIPHER_SERVER_PREFERENCE | SSL_OP_NO_RENEGOTIATION | SSL_OP_NO_COMPRESSION);
  // Between records a connection gives its record buffers back (some 34 KB).
  SSL_CTX_set_mode(native, SSL_MODE_RELEASE_BUFFERS);
  UseTlsFiles(native, files);
  return context;
}

}  // namespace ortan
