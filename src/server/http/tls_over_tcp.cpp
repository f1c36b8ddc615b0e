#include "server/http/tls_over_tcp.h"

#include <openssl/err.h>

#include <algorithm>
#include <boost/asio/error.hpp>
#include <boost/asio/ssl/error.hpp>
#include <cstring>
#include <new>

namespace ortan {

namespace asio = boost::asio;

TlsOverTcp::TlsOverTcp(asio::ip::tcp::socket socket, SSL_CTX* context)
    : next_(std::move(socket)), ssl_(SSL_new(context)) {
  BIO* bio = ssl_ ? BIO_new(BioMethod()) : nullptr;
  if (!bio) {
    SSL_free(ssl_);
    throw std::bad_alloc();
  }
  BIO_set_data(bio, this);
  BIO_set_init(bio, 1);
  SSL_set_bio(ssl_, bio, bio);
  SSL_set_accept_state(ssl_);
}

TlsOverTcp::~TlsOverTcp() {
  SSL_free(ssl_);
}

boost::beast::error_code TlsOverTcp::ErrorOf(int reason) {
  if (reason == SSL_ERROR_ZERO_RETURN) return asio::error::eof;  // the client's close_notify
  const unsigned long queued = ERR_get_error();
  if (queued == 0) return asio::ssl::error::stream_truncated;
  return {static_cast<int>(queued), asio::error::get_ssl_category()};
}

int TlsOverTcp::BioWrite(BIO* bio, const char* bytes, int size) {
  auto& self = *static_cast<TlsOverTcp*>(BIO_get_data(bio));
  BIO_clear_retry_flags(bio);
  self.outgoing_.append(bytes, static_cast<std::size_t>(size));
  return size;
}

int TlsOverTcp::BioRead(BIO* bio, char* bytes, int size) {
  auto& self = *static_cast<TlsOverTcp*>(BIO_get_data(bio));
  BIO_clear_retry_flags(bio);
  if (self.incoming_.empty()) {
    BIO_set_retry_read(bio);
    return -1;
  }
  const std::size_t taken = std::min(self.incoming_.size(), static_cast<std::size_t>(size));
  std::memcpy(bytes, self.incoming_.data(), taken);
  self.incoming_.erase(0, taken);
  if (self.incoming_.empty()) self.incoming_.shrink_to_fit();
  return static_cast<int>(taken);
}

long TlsOverTcp::BioControl(BIO*, int command, long, void*) {
  return command == BIO_CTRL_FLUSH ? 1 : 0;
}

BIO_METHOD* TlsOverTcp::BioMethod() {
  static BIO_METHOD* const method = [] {
    BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "ortan-tcp");
    BIO_meth_set_write(made, BioWrite);
    BIO_meth_set_read(made, BioRead);
    BIO_meth_set_ctrl(made, BioControl);
    return made;
  }();
  return method;
}

}  // namespace ortan
