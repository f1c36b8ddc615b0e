#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>  // before Boost 1.74's asio, which uses std::exchange without it

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace ortan::testing {

// What the server does with its connection once it has read the request.
struct ServerAnswer {
  std::string bytes;  // sent as they are, whether HTTP or not
  bool hold = false;  // then keeps the connection open until the client closes it
};

// Takes one connection on a port of its own on `listenAddress` in a thread of its own, over TLS
// when given a context with its certificate, and reads a request from it before it answers.
class OneConnectionServer {
 public:
  explicit OneConnectionServer(ServerAnswer answer, boost::asio::ssl::context* tls = nullptr,
                               const std::string& listenAddress = "127.0.0.1")
      : answer_(std::move(answer)),
        tls_(tls),
        acceptor_(io_, {boost::asio::ip::make_address(listenAddress), 0}),
        thread_([this] { Serve(); }) {}

  ~OneConnectionServer() {
    if (!accepted_) {
      // Nobody came: a connection of its own ends the wait for one.
      boost::asio::ip::tcp::socket wake(io_);
      boost::system::error_code ignored;
      wake.connect(acceptor_.local_endpoint(), ignored);
    }
    Finish();
  }

  OneConnectionServer(const OneConnectionServer&) = delete;
  OneConnectionServer& operator=(const OneConnectionServer&) = delete;

  std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

  // The request as read (empty when none was), once the connection is over.
  const boost::beast::http::request<boost::beast::http::string_body>& Request() {
    Finish();
    return request_;
  }

  // The name the client sent in its TLS handshake, "" when none.
  const std::string& ServerName() {
    Finish();
    return serverName_;
  }

 private:
  void Finish() {
    if (thread_.joinable()) thread_.join();
  }

  void Serve() {
    boost::asio::ip::tcp::socket socket(io_);
    boost::system::error_code error;
    acceptor_.accept(socket, error);
    accepted_ = true;
    if (error) return;
    if (!tls_) return Answer(socket);
    boost::asio::ssl::stream<boost::asio::ip::tcp::socket&> stream(socket, *tls_);
    stream.handshake(boost::asio::ssl::stream_base::server, error);
    const char* name = SSL_get_servername(stream.native_handle(), TLSEXT_NAMETYPE_host_name);
    if (name) serverName_ = name;
    if (!error) Answer(stream);
  }

  template <class Stream>
  void Answer(Stream& stream) {
    boost::beast::flat_buffer buffer;
    boost::system::error_code error;
    boost::beast::http::read(stream, buffer, request_, error);
    boost::asio::write(stream, boost::asio::buffer(answer_.bytes), error);
    char byte = 0;
    while (answer_.hold && !error) stream.read_some(boost::asio::buffer(&byte, 1), error);
  }

  const ServerAnswer answer_;
  boost::asio::ssl::context* const tls_;
  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  boost::beast::http::request<boost::beast::http::string_body> request_;
  std::string serverName_;
  std::atomic<bool> accepted_{false};
  std::thread thread_;  // last: it starts with everything above in place
};

}  // namespace ortan::testing
