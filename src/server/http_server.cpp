/*
 * Serves HTTP/1.1 over plain TCP or TLS with Boost.Asio and Beast. Connections are accepted and
 * read on the I/O threads, the handler runs on a separate pool of workers, and its answer goes
 * back to the connection's strand to be written, after which the next request is read. The
 * sessions share limits and counters: one counter bounds the connections, another tells a stopping
 * server when its last answer has gone. A session lives as long as a pending operation holds a
 * pointer to it, so it ends when it starts no new one.
 */
#include "server/http_server.h"

#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <exception>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/security_headers.h"

namespace ortan {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// What every connection of one server shares.
struct Shared {
  const HttpServerOptions options;
  const RequestHandler handler;
  asio::thread_pool workers;
  std::atomic<std::size_t> connections{0};
  std::atomic<std::size_t> inFlight{0};  // read, and not yet answered
  std::atomic<bool> stopping{false};

  Shared(HttpServerOptions givenOptions, RequestHandler givenHandler)
      : options(std::move(givenOptions)),
        handler(std::move(givenHandler)),
        workers(static_cast<std::size_t>(options.workers)) {}
};

HttpResponse PlainError(int status, std::string text) {
  return {.status = status,
          .contentType = "text/plain; charset=utf-8",
          .body = std::move(text),
          .headers = {}};
}

std::string PeerAddress(const tcp::socket& socket) {
  beast::error_code error;
  // This fails when the peer has already gone, which is no reason to throw in the accept loop.
  const tcp::endpoint peer = socket.remote_endpoint(error);
  if (error) return "?";
  asio::ip::address address = peer.address();
  // A v4 client of a v6 listener appears as a mapped v6 address; it is turned back, so that one
  // client has the same text on either kind of listener.
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
  }
  return address.to_string();
}

// The request/response loop of one connection; `Derived` supplies the stream (plain or TLS).
template <class Derived>
class Session {
 public:
  explicit Session(Shared& shared, std::string clientAddress)
      : shared_(shared), clientAddress_(std::move(clientAddress)) {
    // The count follows the object's lifetime, so that a session gives its place back whichever
    // way it ends.
    ++shared_.connections;
  }
  ~Session() { --shared_.connections; }

 protected:
  void ReadRequest() {
    if (shared_.stopping) return Self().Close();
    // A parser reads one message only, so each request gets a new one. The buffer stays, since it
    // may already hold the start of the next request.
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(shared_.options.limits.headerBytes));
    parser_->body_limit(shared_.options.limits.bodyBytes);
    // One time limit covers the wait for a request, its headers and its body, so an idle
    // kept-alive connection ends by it too.
    Lowest().expires_after(shared_.options.limits.requestTime);
    http::async_read(Self().Stream(), buffer_, *parser_,
                     [self = Self().shared_from_this()](beast::error_code error, std::size_t) {
                       self->OnRead(error);
                     });
  }

  // The timeouts belong to the TCP stream, which under TLS lies below the stream that is read and
  // written.
  beast::tcp_stream& Lowest() { return beast::get_lowest_layer(Self().Stream()); }
  Shared& shared_;

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }

  void OnRead(beast::error_code error) {
    // The two limits come before the general test below: they are errors of the same category and
    // would otherwise be answered with 400.
    if (error == http::error::header_limit) {
      return Reject(431, "The request's headers are too large.\n");
    }
    if (error == http::error::body_limit) return Reject(413, "The request's body is too large.\n");
    // Any error of the HTTP parser shares this category. The two excepted mean that the peer
    // closed, between requests or within one, so the connection is closed without an answer.
    if (error && error.category() == make_error_code(http::error::end_of_stream).category() &&
        error != http::error::end_of_stream && error != http::error::partial_message) {
      return Reject(400, "The request is not well-formed HTTP.\n");
    }
    if (error) return Self().Close();  // closed, reset or too slow

    http::request<http::string_body> message = parser_->release();
    const auto headerCount =
        static_cast<std::size_t>(std::distance(message.begin(), message.end()));
    if (headerCount > shared_.options.limits.headerCount) {
      return Reject(431, "The request has too many headers.\n");
    }
    // The fields are copied into strings because the message ends with this function, while the
    // request goes on to a worker.
    HttpRequest request{.method = std::string(message.method_string()),
                        .target = std::string(message.target()),
                        .contentType = std::string(message[http::field::content_type]),
                        .cookie = std::string(message[http::field::cookie]),
                        .origin = std::string(message[http::field::origin]),
                        .host = std::string(message[http::field::host]),
                        .body = std::move(message.body()),
                        .clientAddress = clientAddress_,
                        .secure = Derived::kSecure};
    const bool keepAlive = message.keep_alive();
    // Counted before it is posted, so that a stopping server also waits for requests still queued
    // for a worker.
    ++shared_.inFlight;
    // The handler may block without holding up the I/O threads. No further read starts until the
    // answer is written, so a connection has one request at a time and its answers keep their
    // order.
    asio::post(shared_.workers, [self = Self().shared_from_this(), request = std::move(request),
                                 keepAlive]() mutable {
      HttpResponse response;
      try {
        response = self->shared_.handler(request);
      } catch (const std::exception&) {
        // The client learns only that it failed; the exception's text stays here.
        response = PlainError(500, "The service failed to answer.\n");
      }
      // The stream is used on its own strand only, so the worker hands the answer over instead of
      // writing it.
      asio::post(self->Lowest().get_executor(),
                 [self, response = std::move(response), keepAlive]() mutable {
                   self->Answer(std::move(response), keepAlive);
                 });
    });
  }

  // Answers a request that never reached the handler, and closes the connection.
  void Reject(int status, std::string text) {
    // The write's completion in Answer lowers this count for every answer, so a rejected request
    // must raise it too.
    ++shared_.inFlight;
    Answer(PlainError(status, std::move(text)), false);
  }

  // Writes the answer to a request counted in flight.
  void Answer(HttpResponse response, bool keepAlive) {
    // The write goes on after this function returns and needs the message until its end; the
    // completion handler's copy of the pointer keeps it. The 11 is HTTP/1.1.
    auto message = std::make_shared<http::response<http::string_body>>(
        static_cast<http::status>(response.status), 11);
    message->set(http::field::server, "ortan-server");
    if (!response.contentType.empty()) {
      message->set(http::field::content_type, response.contentType);
    }
    for (const auto& [name, value] : SecurityHeaders(Derived::kSecure)) {
      message->set(beast::string_view(name.data(), name.size()),
                   beast::string_view(value.data(), value.size()));
    }
    // Unlike set, insert keeps an earlier field of the same name, so that a handler can send a
    // header such as Set-Cookie more than once.
    for (const auto& [name, value] : response.headers) message->insert(name, value);
    message->body() = std::move(response.body);
    // An answer written during a stop tells the client that the connection ends.
    message->keep_alive(keepAlive && !shared_.stopping);
    // This derives the content length from the body, so the body must be in place before it.
    message->prepare_payload();
    Lowest().expires_after(shared_.options.limits.requestTime);
    http::async_write(
        Self().Stream(), *message,
        [self = Self().shared_from_this(), message](beast::error_code error, std::size_t) {
          // Lowered before the error is looked at: a client that went away must not keep a
          // stopping server waiting.
          --self->shared_.inFlight;
          if (error || !message->keep_alive()) return self->Close();
          self->ReadRequest();
        });
  }

  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::string clientAddress_;
};

class PlainSession : public Session<PlainSession>,
                     public std::enable_shared_from_this<PlainSession> {
 public:
  static constexpr bool kSecure = false;
  PlainSession(Shared& shared, tcp::socket socket, std::string clientAddress)
      : Session(shared, std::move(clientAddress)), stream_(std::move(socket)) {}

  void Start() { ReadRequest(); }
  beast::tcp_stream& Stream() { return stream_; }
  // Ends the sending side only, after what has been written; the socket itself closes when the
  // last pointer to the session goes.
  void Close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
  }

 private:
  beast::tcp_stream stream_;
};

class TlsSession : public Session<TlsSession>, public std::enable_shared_from_this<TlsSession> {
 public:
  static constexpr bool kSecure = true;
  TlsSession(Shared& shared, tcp::socket socket, asio::ssl::context& context,
             std::string clientAddress)
      : Session(shared, std::move(clientAddress)), stream_(std::move(socket), context) {}

  void Start() {
    // The handshake has the same time limit as a request. If it fails, no new operation is started
    // and the session ends with its handler.
    Lowest().expires_after(shared_.options.limits.requestTime);
    stream_.async_handshake(asio::ssl::stream_base::server,
                            [self = shared_from_this()](beast::error_code error) {
                              if (!error) self->ReadRequest();
                            });
  }
  beast::ssl_stream<beast::tcp_stream>& Stream() { return stream_; }
  void Close() {
    // The TLS goodbye waits for the peer's reply, so a peer that sends none is given two seconds.
    Lowest().expires_after(std::chrono::seconds(2));
    stream_.async_shutdown([self = shared_from_this()](beast::error_code) {});
  }

 private:
  beast::ssl_stream<beast::tcp_stream> stream_;
};

std::unique_ptr<asio::ssl::context> TlsContext(const TlsFiles& files) {
  auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
  // Rules out each protocol older than TLS 1.2.
  context->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                       asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                       asio::ssl::context::no_tlsv1_1 | asio::ssl::context::single_dh_use);
  try {
    // Both files are loaded inside a try of their own, so that the error names the one that could
    // not be used.
    context->use_certificate_chain_file(files.certificateChain);
  } catch (const std::exception& failure) {
    throw std::runtime_error("cannot use the certificate " + files.certificateChain + ": " +
                             failure.what());
  }
  try {
    context->use_private_key_file(files.privateKey, asio::ssl::context::pem);
  } catch (const std::exception& failure) {
    throw std::runtime_error("cannot use the private key " + files.privateKey + ": " +
                             failure.what());
  }
  return context;
}

}  // namespace

class HttpServer::Impl {
 public:
  Impl(const HttpServerOptions& options, RequestHandler handler)
      : shared_(options, std::move(handler)), acceptor_(io_), signals_(io_), drainTimer_(io_) {
    // Loaded before the port is opened, so that a bad certificate stops the start with nothing
    // listening yet.
    if (options.tls) tls_ = TlsContext(*options.tls);
    beast::error_code error;
    const asio::ip::address address = asio::ip::make_address(options.address, error);
    if (error) throw std::runtime_error("not an IP address: " + options.address);
    const tcp::endpoint endpoint(address, options.port);
    // Each step below leaves its result in the one error variable, and this turns a failure into
    // an exception that names the step.
    const auto check = [&](const char* step) {
      if (error) {
        throw std::runtime_error("cannot listen on " + options.address + ":" +
                                 std::to_string(options.port) + " (" + step +
                                 "): " + error.message());
      }
    };
    acceptor_.open(endpoint.protocol(), error);
    check("open");
    // Must come before bind: it lets a restarted server take the port while connections of the
    // last run are still winding down.
    acceptor_.set_option(asio::socket_base::reuse_address(true), error);
    check("reuse");
    acceptor_.bind(endpoint, error);
    check("bind");
    acceptor_.listen(asio::socket_base::max_listen_connections, error);
    check("listen");
    // Asked of the socket rather than the options, since with port 0 the system picks a free one.
    // Clients can connect from here on, but they wait in the backlog until Run accepts them.
    port_ = acceptor_.local_endpoint().port();
  }

  unsigned short Port() const { return port_; }

  void Run(bool stopOnSignals) {
    if (stopOnSignals) {
      signals_.add(SIGTERM);
      signals_.add(SIGINT);
      signals_.async_wait([this](beast::error_code error, int) {
        if (!error) BeginStop();
      });
    }
    // Comes before the threads start, because an io_context with no work pending returns from run
    // at once.
    Accept();
    std::vector<std::thread> threads;
    // The calling thread is one of the I/O threads, so the loop starts at 1: with ioThreads at 4
    // it makes three more.
    for (int i = 1; i < shared_.options.ioThreads; ++i) threads.emplace_back([this] { io_.run(); });
    io_.run();
    for (std::thread& thread : threads) thread.join();
    // The workers are joined once the I/O threads have ended, so Run returns with no handler still
    // running.
    shared_.workers.join();
  }

  void Stop() {
    // Only posts the stop and returns at once; it takes effect on an I/O thread, and Run returns
    // later, when the answers in flight are written.
    asio::post(io_, [this] { BeginStop(); });
  }

 private:
  void Accept() {
    // Each connection gets a strand of its own, so that its handlers do not overlap although
    // several threads run the context.
    acceptor_.async_accept(asio::make_strand(io_),
                           [this](beast::error_code error, tcp::socket socket) {
                             if (error == asio::error::operation_aborted || shared_.stopping)
                               return;
                             // After a failed accept the loop goes on; only a closed acceptor or a
                             // stop ends it.
                             if (!error) Begin(std::move(socket));
                             Accept();
                           });
  }

  void Begin(tcp::socket socket) {
    // Beyond the limit a connection is closed at once rather than starve the others of memory.
    if (shared_.connections >= shared_.options.limits.connections) return;
    // Read before the socket is moved into the session.
    std::string peer = PeerAddress(socket);
    if (tls_) {
      std::make_shared<TlsSession>(shared_, std::move(socket), *tls_, std::move(peer))->Start();
    } else {
      std::make_shared<PlainSession>(shared_, std::move(socket), std::move(peer))->Start();
    }
  }

  // No new connection or request is taken; the server stops once every request in flight is
  // answered.
  void BeginStop() {
    // A second signal or call finds the flag set and does nothing, so a single drain loop runs.
    if (shared_.stopping.exchange(true)) return;
    beast::error_code ignored;
    // The pending accept and the signal wait end with an error, which their handlers take as the
    // sign not to go on.
    acceptor_.close(ignored);
    signals_.cancel(ignored);
    WaitForRequestsInFlight();
  }

  void WaitForRequestsInFlight() {
    if (shared_.inFlight == 0) {
      // Makes run return on all I/O threads at once; idle connections are not waited for.
      io_.stop();
      return;
    }
    // The count is looked at again every 20 ms, so the stop follows the last answer by about that
    // at most.
    drainTimer_.expires_after(std::chrono::milliseconds(20));
    drainTimer_.async_wait([this](beast::error_code) { WaitForRequestsInFlight(); });
  }

  // Declared before io_ and so destroyed after it: handlers left in io_ may own sessions, whose
  // destructors still lower the connection count here.
  Shared shared_;
  std::unique_ptr<asio::ssl::context> tls_;
  asio::io_context io_;
  tcp::acceptor acceptor_;
  asio::signal_set signals_;
  asio::steady_timer drainTimer_;
  unsigned short port_ = 0;
};

HttpServer::HttpServer(const HttpServerOptions& options, RequestHandler handler)
    : impl_(std::make_unique<Impl>(options, std::move(handler))) {}

// Defined here, where Impl is complete, as the unique_ptr needs to delete it.
HttpServer::~HttpServer() = default;

unsigned short HttpServer::Port() const {
  return impl_->Port();
}

void HttpServer::Run(bool stopOnSignals) {
  impl_->Run(stopOnSignals);
}

void HttpServer::Stop() {
  impl_->Stop();
}

}  // namespace ortan
