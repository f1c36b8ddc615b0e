#include "client/http_transport.h"

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <optional>
#include <utility>  // before Boost 1.74's asio, which uses std::exchange without it

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

namespace ortan {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

constexpr const char* kUserAgent = "ortan/1.0.0";
constexpr std::uint32_t kMaxHeaderBytes = 8 * 1024;

bool IsAddressLiteral(const std::string& host) {
  beast::error_code error;
  asio::ip::make_address(host, error);
  return !error;
}

// The host as a URL writes it: an IPv6 address in brackets.
std::string UrlHost(const std::string& host) {
  return host.find(':') == std::string::npos ? host : "[" + host + "]";
}

std::string Authority(const ServiceAddress& address) {
  return UrlHost(address.host) + ":" + std::to_string(address.port);
}

// The port is left out where it is the scheme's own.
std::string HostField(const ServiceAddress& address) {
  const std::uint16_t defaultPort = address.tls ? 443 : 80;
  return address.port == defaultPort ? UrlHost(address.host) : Authority(address);
}

// Runs one asynchronous operation on `io`, which has no other, to its end.
template <class Start>
beast::error_code Await(asio::io_context& io, Start&& start) {
  beast::error_code result;
  start([&result](beast::error_code error, auto&&...) { result = error; });
  io.restart();
  io.run();
  return result;
}

// Boost's check that the certificate names the host (an IP address among its IP addresses, a
// name among its names), telling OpenSSL which check failed so that the message says so.
class NameCheck {
 public:
  explicit NameCheck(const std::string& host) : check_(host), literal_(IsAddressLiteral(host)) {}

  bool operator()(bool preverified, ssl::verify_context& context) const {
    if (check_(preverified, context)) return true;
    if (preverified) {
      X509_STORE_CTX_set_error(context.native_handle(), literal_ ? X509_V_ERR_IP_ADDRESS_MISMATCH
                                                                 : X509_V_ERR_HOSTNAME_MISMATCH);
    }
    return false;
  }

 private:
  ssl::host_name_verification check_;
  bool literal_;
};

class BeastTransport : public HttpTransport {
 public:
  BeastTransport(ServiceAddress address, std::chrono::seconds timeout)
      : address_(std::move(address)), timeout_(timeout) {
    if (!address_.tls) return;
    try {
      tls_.emplace(ssl::context::tls_client);
      SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
      tls_->set_default_verify_paths();
      tls_->set_verify_mode(ssl::verify_peer);
    } catch (const boost::system::system_error& failure) {
      tls_.reset();
      tlsFailure_ = failure.what();
    }
  }

  HttpAnswer PostJson(const std::string& target, const std::string& body) override {
    if (address_.tls && !tls_) {
      throw WireError(WireFault::Tls, "no TLS context: " + tlsFailure_);
    }
    asio::io_context io;
    beast::tcp_stream stream(io);
    Connect(io, stream);
    const http::request<http::string_body> request = Request(target, body);
    if (!tls_) {
      stream.expires_after(timeout_);
      return Exchange(io, stream, request);
    }
    beast::ssl_stream<beast::tcp_stream> secure(std::move(stream), *tls_);
    beast::get_lowest_layer(secure).expires_after(timeout_);
    Handshake(io, secure);
    return Exchange(io, secure, request);
  }

 private:
  // Resolves the host and connects to one of its addresses, all within the timeout (the system's
  // name lookup, once started, is waited for).
  void Connect(asio::io_context& io, beast::tcp_stream& stream) {
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    tcp::resolver resolver(io);
    asio::steady_timer timer(io);
    timer.expires_at(deadline);
    timer.async_wait([&resolver](beast::error_code error) {
      if (!error) resolver.cancel();
    });
    tcp::resolver::results_type endpoints;
    const beast::error_code resolved = Await(io, [&](auto done) {
      resolver.async_resolve(address_.host, std::to_string(address_.port),
                             tcp::resolver::numeric_service,
                             [&, done](beast::error_code error, tcp::resolver::results_type found) {
                               timer.cancel();
                               endpoints = std::move(found);
                               done(error);
                             });
    });
    if (resolved == asio::error::operation_aborted) {
      throw WireError(WireFault::Unreachable, "the name " + address_.host +
                                                  " was not resolved in " +
                                                  std::to_string(timeout_.count()) + " s");
    }
    if (resolved) {
      throw WireError(WireFault::Unreachable,
                      "the name " + address_.host + " was not resolved: " + resolved.message());
    }
    stream.expires_at(deadline);
    const beast::error_code connected =
        Await(io, [&](auto done) { stream.async_connect(endpoints, std::move(done)); });
    if (connected) {
      throw WireError(WireFault::Unreachable,
                      "no connection to " + Authority(address_) + ": " + connected.message());
    }
  }

  void Handshake(asio::io_context& io, beast::ssl_stream<beast::tcp_stream>& secure) {
    // Names go in the handshake for a server with several certificates; addresses may not.
    if (!IsAddressLiteral(address_.host) &&
        SSL_set_tlsext_host_name(secure.native_handle(), address_.host.c_str()) != 1) {
      throw WireError(WireFault::Tls, "the name " + address_.host + " cannot be sent over TLS");
    }
    secure.set_verify_callback(NameCheck(address_.host));
    const beast::error_code error = Await(
        io, [&](auto done) { secure.async_handshake(ssl::stream_base::client, std::move(done)); });
    if (error == beast::error::timeout) {
      throw WireError(WireFault::TimedOut, "no TLS handshake with " + Authority(address_) + " in " +
                                               std::to_string(timeout_.count()) + " s");
    }
    if (error) {
      std::string detail = "TLS with " + Authority(address_) + " failed: " + error.message();
      const long verdict = SSL_get_verify_result(secure.native_handle());
      if (verdict != X509_V_OK) {
        detail += " (" + std::string(X509_verify_cert_error_string(verdict)) + ")";
      }
      throw WireError(WireFault::Tls, detail);
    }
  }

  http::request<http::string_body> Request(const std::string& target,
                                           const std::string& body) const {
    http::request<http::string_body> request(http::verb::post, target, 11);
    request.set(http::field::host, HostField(address_));
    request.set(http::field::user_agent, kUserAgent);
    request.set(http::field::content_type, "application/json");
    request.set(http::field::accept, "application/json");
    request.set(http::field::connection, "close");
    request.body() = body;
    request.prepare_payload();
    return request;
  }

  // Sends the request and reads the answer, within the deadline already set on the stream.
  template <class Stream>
  HttpAnswer Exchange(asio::io_context& io, Stream& stream,
                      const http::request<http::string_body>& request) const {
    http::response_parser<http::string_body> parser;
    parser.header_limit(kMaxHeaderBytes);
    parser.body_limit(kMaxAnswerBytes);
    beast::flat_buffer buffer;
    beast::error_code error =
        Await(io, [&](auto done) { http::async_write(stream, request, std::move(done)); });
    // The header on its own first: Boost 1.74's parser loses the error of a declared length over
    // the limit when the body arrives with the header.
    if (!error) {
      error = Await(
          io, [&](auto done) { http::async_read_header(stream, buffer, parser, std::move(done)); });
    }
    if (!error) {
      error =
          Await(io, [&](auto done) { http::async_read(stream, buffer, parser, std::move(done)); });
    }
    if (error == beast::error::timeout) {
      throw WireError(WireFault::TimedOut, "no whole answer from " + Authority(address_) + " in " +
                                               std::to_string(timeout_.count()) + " s");
    }
    if (error) {
      throw WireError(WireFault::Broken,
                      "the exchange with " + Authority(address_) + " failed: " + error.message());
    }
    const http::response<http::string_body>& response = parser.get();
    return {static_cast<int>(response.result_int()),
            std::string(response[http::field::content_type]), response.body()};
  }

  const ServiceAddress address_;
  const std::chrono::seconds timeout_;
  std::optional<ssl::context> tls_;  // over https only
  std::string tlsFailure_;           // why there is no context over https
};

}  // namespace

std::unique_ptr<HttpTransport> MakeHttpTransport(const ServiceAddress& address,
                                                 std::chrono::seconds timeout) {
  return std::make_unique<BeastTransport>(address, timeout);
}

}  // namespace ortan
