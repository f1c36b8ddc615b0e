/*
 * Serves HTTP/1.1 over plain TCP or TLS with Boost.Asio and Beast. The accept loop turns each
 * admitted socket into a session, which reads one request, hands it to the worker pool, writes the
 * answer and then reads the next. A session lives through the shared pointers in its pending
 * callbacks, and a worker posts its answer back to the connection's strand. The counters, slots
 * and pool in Shared are common to all connections. Stopping closes the listener, waits until no
 * request is in flight, then stops the I/O context.
 */
#include "server/http/http_server.h"

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/heap_use.h"
#include "server/http/address_group.h"
#include "server/http/address_slots.h"
#include "server/http/request_header_rules.h"
#include "server/http/security_headers.h"
#include "server/http/tls_over_tcp.h"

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
  AddressSlots slots;
  std::atomic<std::size_t> connections{0};
  std::atomic<std::size_t> inFlight{0};  // read, and not yet answered
  std::atomic<bool> stopping{false};

  // The later members read `options`, not `givenOptions`, which has been moved from by then. This
  // holds only while `options` stays declared before them.
  Shared(HttpServerOptions givenOptions, RequestHandler givenHandler)
      : options(std::move(givenOptions)),
        handler(std::move(givenHandler)),
        workers(static_cast<std::size_t>(options.workers)),
        slots(options.limits.connectionsPerAddress, options.limits.requestsPerAddress) {}
};

// Bytes asked of the socket at a time while a request's headers arrive.
constexpr std::size_t kHeaderReadSize = 4096;

HttpResponse PlainError(int status, std::string text) {
  return {.status = status,
          .contentType = "text/plain; charset=utf-8",
          .body = std::move(text),
          .headers = {}};
}

HttpResponse RefusalOf(HeaderFault fault) {
  switch (fault) {
    case HeaderFault::MissingHost:
    case HeaderFault::RepeatedHost:
      return PlainError(400, "An HTTP/1.1 request names its host once.\n");
    case HeaderFault::UnknownTransferCoding:
      return PlainError(400, "The only transfer coding taken is chunked.\n");
    case HeaderFault::UnknownExpectation:
      return PlainError(417, "The only expectation met is 100-continue.\n");
  }
  return PlainError(400, "The request is not well-formed HTTP.\n");
}

// The answer to a request the parser stopped at, or nothing when the client went away.
std::optional<HttpResponse> RefusalOf(beast::error_code error) {
  if (error == http::error::header_limit) {
    return PlainError(431, "The request's headers are too large.\n");
  }
  if (error == http::error::body_limit)
    return PlainError(413, "The request's body is too large.\n");
  // The comparison picks the errors of Beast's HTTP category, such as a bad method or field. A
  // closed stream or a message cut short is of that category too but means the client left, and a
  // socket error belongs to another, so these get no answer.
  if (error.category() == make_error_code(http::error::end_of_stream).category() &&
      error != http::error::end_of_stream && error != http::error::partial_message) {
    return PlainError(400, "The request is not well-formed HTTP.\n");
  }
  return std::nullopt;
}

// None when the client has already gone.
std::optional<asio::ip::address> PeerAddress(const tcp::socket& socket) {
  beast::error_code error;
  const tcp::endpoint peer = socket.remote_endpoint(error);
  if (error) return std::nullopt;
  asio::ip::address address = peer.address();
  // A socket listening on IPv6 may report an IPv4 client as ::ffff:a.b.c.d. Turned back into
  // a.b.c.d, the client has the same text and group as over IPv4.
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
  }
  return address;
}

// An answer on its way, with the serializer that writes it (the header alone for HEAD).
struct Outgoing {
  http::response<http::string_body> message;
  // Keeps a reference to `message`, so the two must live together and stay in place until the
  // write ends.
  std::optional<http::response_serializer<http::string_body>> serializer;
};

// The request/response loop of one connection; `Derived` supplies the stream (plain or TLS).
// Each request is read whole (headers, then body), answered, and only then the next one read.
template <class Derived>
class Session {
 public:
  // `group`: the client's addresses, whose connection slot the session holds; none for a lab PC.
  Session(Shared& shared, const tcp::socket::executor_type& executor, std::string clientAddress,
          std::optional<AddressGroup> group)
      : shared_(shared),
        deadline_(executor),
        clientAddress_(std::move(clientAddress)),
        group_(std::move(group)) {
    ++shared_.connections;
  }
  // Runs when the last callback holding the session is gone, so a connection counts against both
  // limits until then, even after Close().
  ~Session() {
    --shared_.connections;
    if (group_) shared_.slots.ReturnConnection(*group_);
  }

 protected:
  enum class Waiting { Nothing, FirstByte, Body };

  void ReadRequest() {
    if (shared_.stopping) return Self().Close();
    const HttpLimits& limits = shared_.options.limits;
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits.headerBytes));
    // The parser holds a declared length to its limit as soon as it has the header: the large
    // one until the header tells whether the request may send that much.
    parser_->body_limit(shared_.options.takesLargeBody ? limits.largeBodyBytes : limits.bodyBytes);
    // An idle connection keeps no buffer for the request it may never send.
    if (buffer_.size() == 0) buffer_.shrink_to_fit();
    const auto now = std::chrono::steady_clock::now();
    requestDeadline_ = now + limits.requestTime;
    // With the default limits the first byte is due after 5 seconds and the whole request after
    // 15. A `requestTime` of 3 seconds would bring both down to 3.
    firstByteDeadline_ = std::min(requestDeadline_, now + limits.firstByteTime);
    bodyStalled_ = false;
    headerBytesTaken_ = 0;
    ReadHeader();
  }

  // Closes the connection, for lack of a byte by `deadline`, unless `waiting` ended before.
  void Arm(Waiting waiting, std::chrono::steady_clock::time_point deadline) {
    waiting_ = waiting;
    deadline_.expires_at(deadline);
    deadline_.async_wait([self = Self().shared_from_this(), waiting](beast::error_code error) {
      // Cancelling the timer cannot recall a callback that is already queued with no error, so it
      // also checks that the same wait is still on.
      if (error || self->waiting_ != waiting) return;
      self->bodyStalled_ = waiting == Waiting::Body;
      self->Lowest().cancel();
    });
  }
  void Disarm() {
    waiting_ = Waiting::Nothing;
    deadline_.cancel();
  }

  beast::tcp_stream& Lowest() { return beast::get_lowest_layer(Self().Stream()); }
  Shared& shared_;

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }

  std::string_view Received() const {
    return {static_cast<const char*>(buffer_.data().data()), buffer_.size()};
  }

  // The headers are parsed from what has arrived, after each read, until they are whole. The
  // parser takes the request line as soon as it is whole, and the fields only all at once.
  void ReadHeader() {
    beast::error_code error;
    const std::size_t used = parser_->put(buffer_.data(), error);
    if (error == http::error::need_more) {
      // Looked for before TakeHeaderBytes, while the bytes just parsed are still in the buffer and
      // `headerBytesTaken_` still tells of earlier passes. Once the request line is dropped, a
      // blank at the start of the next line has nothing before it in the buffer, which is the case
      // FoldsOntoRequestLine covers.
      if (HasFoldedLine(Received()) || FoldsOntoRequestLine(Received())) return RefuseFolding();
      TakeHeaderBytes(used);
      // Both deadlines were fixed in ReadRequest, so bytes trickling in buy no extra time. Any
      // byte of this request, even one left in the buffer by an earlier read, moves the wait from
      // the first-byte limit to the request's.
      Lowest().expires_at(headerBytesTaken_ == 0 && buffer_.size() == 0 ? firstByteDeadline_
                                                                        : requestDeadline_);
      return Self().Stream().async_read_some(
          buffer_.prepare(kHeaderReadSize),
          [self = Self().shared_from_this()](beast::error_code readError, std::size_t size) {
            if (readError) return self->Self().Close();  // closed, reset or silent too long
            self->buffer_.commit(size);
            self->ReadHeader();
          });
    }
    if (error) {
      if (auto refusal = RefusalOf(error)) return Reject(std::move(*refusal));
      return Self().Close();
    }
    // The view points into `buffer_`, so the check comes before consume(). What follows the header
    // stays buffered as the start of the body or of the next request.
    const std::string_view header = Received().substr(0, used);
    if (HasFoldedLine(header) || FoldsOntoRequestLine(header)) return RefuseFolding();
    buffer_.consume(used);
    OnHeader();
  }

  // Drops what the parser has taken of the header, keeping the header's limit for all of it.
  void TakeHeaderBytes(std::size_t taken) {
    if (taken == 0) return;
    buffer_.consume(taken);
    headerBytesTaken_ += taken;
    const std::size_t limit = shared_.options.limits.headerBytes;
    // With a limit of 8192 bytes and a request line of 100, the fields may take 8092. The min()
    // keeps the unsigned subtraction from wrapping below zero.
    parser_->header_limit(static_cast<std::uint32_t>(limit - std::min(limit, headerBytesTaken_)));
  }

  // Once the request line is taken, a first field line that starts with a blank continues it.
  bool FoldsOntoRequestLine(std::string_view rest) const {
    return headerBytesTaken_ > 0 && !rest.empty() && (rest.front() == ' ' || rest.front() == '\t');
  }

  void RefuseFolding() { Reject(PlainError(400, "A header folded onto the next line.\n")); }

  void OnHeader() {
    const http::request_header<>& header = parser_->get().base();
    const auto headerCount = static_cast<std::size_t>(std::distance(header.begin(), header.end()));
    if (headerCount > shared_.options.limits.headerCount) {
      return Reject(PlainError(431, "The request has too many headers.\n"));
    }
    if (const auto fault = FaultOf(header)) return Reject(RefusalOf(*fault));
    const auto& takesLargeBody = shared_.options.takesLargeBody;
    const auto text = [](beast::string_view view) {
      return std::string_view(view.data(), view.size());
    };
    if (takesLargeBody &&
        !takesLargeBody(text(header.target()), text(header[http::field::cookie]))) {
      const std::size_t limit = shared_.options.limits.bodyBytes;
      // The parser has already let the declared length through at the large limit, so it is
      // compared again here. With the defaults, 20000 bytes pass 1048576 but not 16384 and get a
      // 413. A chunked body declares no length, counts as 0 here and is held to the limit set
      // below as it arrives.
      if (parser_->content_length().value_or(0) > limit)
        return Reject(*RefusalOf(http::error::body_limit));
      parser_->body_limit(limit);
    }
    if (parser_->is_done()) return Dispatch();
    if (!ExpectsContinue(header)) return ReadBody();
    // The client may hold its body back until it sees 100 Continue. The callback keeps `interim`
    // alive, as the write only refers to it.
    auto interim = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
    Lowest().expires_at(requestDeadline_);
    http::async_write(
        Self().Stream(), *interim,
        [self = Self().shared_from_this(), interim](beast::error_code error, std::size_t) {
          if (error) return self->Self().Close();
          self->ReadBody();
        });
  }

  // The stream's own time limit would close the socket; a stalled body is answered 408 instead.
  void ReadBody() {
    Lowest().expires_never();
    Arm(Waiting::Body, requestDeadline_);
    http::async_read(Self().Stream(), buffer_, *parser_,
                     [self = Self().shared_from_this()](beast::error_code error, std::size_t) {
                       self->OnBody(error);
                     });
  }

  void OnBody(beast::error_code error) {
    Disarm();
    // A read cancelled by Arm ends with an error outside the HTTP category, for which RefusalOf
    // gives nothing, so this test comes first. A body completed just as the time ran out has no
    // error and is still served.
    if (error && bodyStalled_) {
      return Reject(PlainError(408, "The request's body did not arrive in time.\n"));
    }
    if (error) {
      if (auto refusal = RefusalOf(error)) return Reject(std::move(*refusal));
      return Self().Close();
    }
    Dispatch();
  }

  void Dispatch() {
    http::request<http::string_body> message = parser_->release();
    parser_.reset();
    // HEAD is GET without the body: the routes answer GET, the body is left unsent.
    const bool head = message.method() == http::verb::head;
    HttpRequest request{.method = head ? std::string("GET") : std::string(message.method_string()),
                        .target = std::string(message.target()),
                        .contentType = std::string(message[http::field::content_type]),
                        .cookie = std::string(message[http::field::cookie]),
                        .origin = std::string(message[http::field::origin]),
                        .host = std::string(message[http::field::host]),
                        .acceptEncoding = std::string(message[http::field::accept_encoding]),
                        .body = std::move(message.body()),
                        .clientAddress = clientAddress_,
                        .secure = Derived::kSecure,
                        .logEvent = {}};
    const bool keepAlive = message.keep_alive();
    // Counted before any wait for a slot, so a stopping server also waits for queued requests. The
    // write's callback in Answer takes it back.
    ++shared_.inFlight;
    auto run = [self = Self().shared_from_this(), request = std::move(request), keepAlive,
                head]() mutable {
      HttpResponse response;
      try {
        response = self->shared_.handler(request);
      } catch (const std::exception&) {
        response = PlainError(500, "The service failed to answer.\n");
      }
      // What built a large page is freed by now: its heap goes back before the page is sent.
      if (response.body.size() >= kLargeAnswerBytes) ReturnFreeHeap();
      // The slot is freed once the handler is done, before the answer is written, so a client slow
      // to read its answer holds no slot.
      if (self->group_) self->shared_.slots.EndRequest(*self->group_);
      // The stream and timers belong to the connection's strand, so the worker hands the answer
      // over instead of writing it.
      asio::post(self->Lowest().get_executor(),
                 [self, response = std::move(response), keepAlive, head]() mutable {
                   self->Answer(std::move(response), keepAlive, head);
                 });
    };
    // `run` holds the session, so `this` stays valid while `start` waits in the queue. Called from
    // EndRequest on a worker, it only posts, and so the next request does not run nested inside
    // the one that ended.
    auto start = [this, run = std::move(run)]() mutable {
      asio::post(shared_.workers, std::move(run));
    };
    if (group_) {
      shared_.slots.StartRequest(*group_, std::move(start));
    } else {
      start();
    }
  }

  // Answers a request that never reached the handler, and closes the connection.
  void Reject(HttpResponse response) {
    if (shared_.options.rejected) shared_.options.rejected(clientAddress_, response.status);
    // The write's callback in Answer lowers this count, so a rejected request must raise it too.
    ++shared_.inFlight;
    // The connection closes because the rest of a rejected request may still be on its way and
    // would be read as the next one.
    Answer(std::move(response), false, false);
  }

  // Writes the answer to a request counted in flight.
  void Answer(HttpResponse response, bool keepAlive, bool head) {
    auto outgoing = std::make_shared<Outgoing>();
    auto& message = outgoing->message;
    message.result(static_cast<http::status>(response.status));
    message.version(11);
    message.set(http::field::server, "ortan-server");
    if (!response.contentType.empty()) {
      message.set(http::field::content_type, response.contentType);
    }
    for (const auto& [name, value] : SecurityHeaders(Derived::kSecure)) {
      message.set(beast::string_view(name.data(), name.size()),
                  beast::string_view(value.data(), value.size()));
    }
    // insert() keeps fields of the same name side by side, as several Set-Cookie lines need, where
    // set() would replace them.
    for (const auto& [name, value] : response.headers) message.insert(name, value);
    message.body() = std::move(response.body);
    message.keep_alive(keepAlive && !shared_.stopping);
    // Sets Content-Length from the body, so it follows the body's assignment. HEAD gets the same
    // length as GET would.
    message.prepare_payload();
    outgoing->serializer.emplace(message);
    Lowest().expires_after(shared_.options.limits.requestTime);
    auto written = [self = Self().shared_from_this(), outgoing](beast::error_code error,
                                                                std::size_t) {
      --self->shared_.inFlight;
      // A large page's heap goes back to the system once it is sent.
      if (outgoing->message.body().size() >= kLargeAnswerBytes) {
        // The swap gives the string's storage up at once; clear() would keep its capacity.
        std::string().swap(outgoing->message.body());
        ReturnFreeHeap();
      }
      if (error || !outgoing->message.keep_alive()) return self->Self().Close();
      // Bytes of a next request that came early are still in `buffer_` and are parsed before any
      // new read.
      self->ReadRequest();
    };
    if (head) {
      http::async_write_header(Self().Stream(), *outgoing->serializer, std::move(written));
    } else {
      http::async_write(Self().Stream(), *outgoing->serializer, std::move(written));
    }
  }

  asio::steady_timer deadline_;
  Waiting waiting_ = Waiting::Nothing;
  bool bodyStalled_ = false;
  std::size_t headerBytesTaken_ = 0;  // of the request being read, by the parser
  std::chrono::steady_clock::time_point requestDeadline_;
  std::chrono::steady_clock::time_point firstByteDeadline_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::string clientAddress_;
  const std::optional<AddressGroup> group_;
};

// The session over bare TCP. Its callbacks use shared_from_this(), so a shared_ptr must own it
// before Start() is called.
class PlainSession : public Session<PlainSession>,
                     public std::enable_shared_from_this<PlainSession> {
 public:
  static constexpr bool kSecure = false;
  PlainSession(Shared& shared, tcp::socket socket, std::string clientAddress,
               std::optional<AddressGroup> group)
      : Session(shared, socket.get_executor(), std::move(clientAddress), std::move(group)),
        stream_(std::move(socket)) {}

  void Start() { ReadRequest(); }
  beast::tcp_stream& Stream() { return stream_; }
  void Close() {
    beast::error_code ignored;
    // Only the sending side is shut, so the client can read the last answer to its end; the socket
    // itself closes with the session.
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
  }

 private:
  beast::tcp_stream stream_;
};

// The session over TLS: waits for a first byte, shakes hands, then enters the same request loop. A
// client that sends nothing is dropped before any handshake work is done for it.
class TlsSession : public Session<TlsSession>, public std::enable_shared_from_this<TlsSession> {
 public:
  static constexpr bool kSecure = true;
  TlsSession(Shared& shared, tcp::socket socket, asio::ssl::context& context,
             std::string clientAddress, std::optional<AddressGroup> group)
      : Session(shared, socket.get_executor(), std::move(clientAddress), std::move(group)),
        stream_(std::move(socket), context.native_handle()) {}

  // Nothing is buffered before the handshake: the socket's readiness is the client's first byte.
  void Start() {
    Arm(Waiting::FirstByte,
        std::chrono::steady_clock::now() + shared_.options.limits.firstByteTime);
    Lowest().socket().async_wait(tcp::socket::wait_read,
                                 [self = shared_from_this()](beast::error_code error) {
                                   self->Disarm();
                                   if (error) return self->Lowest().close();
                                   self->Handshake();
                                 });
  }
  TlsOverTcp& Stream() { return stream_; }
  void Close() {
    Lowest().expires_after(std::chrono::seconds(2));
    // The empty callback holds the session until the shutdown completes or the two-second limit
    // passes; the socket then closes with it.
    stream_.async_shutdown([self = shared_from_this()](beast::error_code, std::size_t) {});
  }

 private:
  void Handshake() {
    Lowest().expires_after(shared_.options.limits.handshakeTime);
    stream_.async_handshake([self = shared_from_this()](beast::error_code error, std::size_t) {
      if (!error) self->ReadRequest();
    });
  }

  TlsOverTcp stream_;
};

}  // namespace

// Accepts connections and runs the I/O threads. The constructor already binds and listens, so the
// port is known, and failures are thrown, before Run().
class HttpServer::Impl {
 public:
  Impl(const HttpServerOptions& options, RequestHandler handler)
      : shared_(options, std::move(handler)), acceptor_(io_), signals_(io_), drainTimer_(io_) {
    if (options.tls) tls_ = ServerTlsContext(*options.tls);
    beast::error_code error;
    const asio::ip::address address = asio::ip::make_address(options.address, error);
    if (error) throw std::runtime_error("not an IP address: " + options.address);
    const tcp::endpoint endpoint(address, options.port);
    const auto check = [&](const char* step) {
      if (error) {
        throw std::runtime_error("cannot listen on " + options.address + ":" +
                                 std::to_string(options.port) + " (" + step +
                                 "): " + error.message());
      }
    };
    acceptor_.open(endpoint.protocol(), error);
    check("open");
    acceptor_.set_option(asio::socket_base::reuse_address(true), error);
    check("reuse");
    acceptor_.bind(endpoint, error);
    check("bind");
    acceptor_.listen(asio::socket_base::max_listen_connections, error);
    check("listen");
    port_ = acceptor_.local_endpoint().port();
  }

  unsigned short Port() const { return port_; }
  std::size_t OpenConnections() const { return shared_.connections; }

  void Run(bool stopOnSignals) {
    if (stopOnSignals) {
      signals_.add(SIGTERM);
      signals_.add(SIGINT);
      signals_.async_wait([this](beast::error_code error, int) {
        if (!error) BeginStop();
      });
    }
    // Queued before any thread runs, as run() returns at once when there is no work.
    Accept();
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread serves too: with 2 I/O threads, one is added.
    for (int i = 1; i < shared_.options.ioThreads; ++i) threads.emplace_back([this] { io_.run(); });
    io_.run();
    for (std::thread& thread : threads) thread.join();
    shared_.workers.join();
  }

  void Stop() {
    asio::post(io_, [this] { BeginStop(); });
  }

 private:
  void Accept() {
    // Each socket gets its own strand, so the callbacks of one connection never overlap on two I/O
    // threads, and its buffer and flags need no lock.
    acceptor_.async_accept(asio::make_strand(io_),
                           [this](beast::error_code error, tcp::socket socket) {
                             if (error == asio::error::operation_aborted || shared_.stopping)
                               return;
                             if (!error) Begin(std::move(socket));
                             Accept();
                           });
  }

  void Begin(tcp::socket socket) {
    // Beyond the limits a connection is closed at once rather than starve the others of memory.
    if (shared_.connections >= shared_.options.limits.connections) return;
    const std::optional<asio::ip::address> peer = PeerAddress(socket);
    if (!peer) return;
    std::string peerText = peer->to_string();
    std::optional<AddressGroup> group;
    const auto& exempt = shared_.options.exemptFromAddressLimits;
    if (!exempt || !exempt(peerText)) {
      group = GroupOf(*peer);
      // Once the slot is taken the session must be made, as its destructor is what returns it.
      if (!shared_.slots.TakeConnection(*group)) return;
    }
    // Nothing here keeps the session: the callbacks left pending by Start() hold it, and it ends
    // when none is left.
    if (tls_) {
      std::make_shared<TlsSession>(shared_, std::move(socket), *tls_, std::move(peerText),
                                   std::move(group))
          ->Start();
    } else {
      std::make_shared<PlainSession>(shared_, std::move(socket), std::move(peerText),
                                     std::move(group))
          ->Start();
    }
  }

  // No new connection or request is taken; the server stops once every request in flight is
  // answered.
  void BeginStop() {
    // A signal and Stop() may both arrive, on different threads; exchange() lets the first one
    // through alone.
    if (shared_.stopping.exchange(true)) return;
    beast::error_code ignored;
    acceptor_.close(ignored);
    signals_.cancel(ignored);
    WaitForRequestsInFlight();
  }

  void WaitForRequestsInFlight() {
    if (shared_.inFlight == 0) {
      // Connections still waiting for a request are dropped without an answer.
      io_.stop();
      return;
    }
    drainTimer_.expires_after(std::chrono::milliseconds(20));
    drainTimer_.async_wait([this](beast::error_code) { WaitForRequestsInFlight(); });
  }

  // Declared before `io_` so that it is destroyed after it: an `io_context` going away destroys
  // its pending callbacks and with them sessions, whose destructors still use the counters and
  // slots.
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

// Defined here because unique_ptr needs Impl to be complete to delete it.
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

std::size_t HttpServer::OpenConnections() const {
  return impl_->OpenConnections();
}

}  // namespace ortan
