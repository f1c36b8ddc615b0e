#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/http/http_types.h"
#include "server/http/tls_context.h"

namespace ortan {

// What a client may send and how long it may take: a slow, idle or oversized client costs a
// socket and a little memory, never a worker that a check needs.
struct HttpLimits {
  std::size_t headerBytes = 8 * 1024;  // request line and headers together
  std::size_t headerCount = 64;
  std::size_t bodyBytes = 16 * 1024;
  // To receive a whole request, from the moment the connection waits for one, and to take a
  // whole answer. A body still missing then is answered 408.
  std::chrono::seconds requestTime{15};
  // For a new connection, or one kept open after an answer, to send the first byte of a
  // request; a connection that sends nothing is closed after it.
  std::chrono::seconds firstByteTime{5};
  std::chrono::seconds handshakeTime{10};  // TLS, from the client's first byte
  std::size_t connections = 4096;          // open at once; more are closed at once
  // Of one client address outside the lab networks (for IPv6, of one /64): a dormitory behind
  // one NAT address still fits, one script cannot take every connection. More are closed at once.
  std::size_t connectionsPerAddress = 256;
  // Requests of one such address read and not yet answered. More wait, read but not started, and
  // their connections unread, until one is answered: one address never holds every worker.
  std::size_t requestsPerAddress = 8;
  // The body of a request that TakesLargeBody lets through (a whole class list).
  std::size_t largeBodyBytes = 1024 * 1024;
};

struct HttpServerOptions {
  std::string address = "127.0.0.1";
  unsigned short port = 8080;  // 0: any free port, see Port()
  std::optional<TlsFiles> tls;
  HttpLimits limits;
  int ioThreads = 2;
  // Checks block on record locks and flush to disk: they run on workers of their own.
  int workers = 16;
  // The clients (by address, as HttpRequest::clientAddress gives it) free of the per-address
  // limits: the lab's PCs, many behind few addresses. None when empty.
  std::function<bool(std::string_view clientAddress)> exemptFromAddressLimits;
  // Whether a request may send a body of up to largeBodyBytes, told from its target and Cookie
  // header before its body is read (the instructor's session sending a class list); none may
  // when empty.
  std::function<bool(std::string_view target, std::string_view cookie)> takesLargeBody;
  // Told of each request refused before the handler (malformed, oversized, too slow), with the
  // client's address and the answer's status; from the server's threads.
  std::function<void(std::string_view clientAddress, int status)> rejected;
};

using RequestHandler = std::function<HttpResponse(const HttpRequest&)>;

// An HTTP/1.1 server (HTTPS with `tls`) that answers every request with `handler`, run on a
// worker. Errors of the protocol (oversized, malformed or too slow requests) are answered or the
// connection is closed without reaching the handler.
class HttpServer {
 public:
  // Binds the listening socket; throws std::runtime_error with the reason when it cannot.
  HttpServer(const HttpServerOptions& options, RequestHandler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  unsigned short Port() const;
  // Serves until Stop() or, when `stopOnSignals`, SIGTERM or SIGINT. Stopping closes the
  // listening socket, lets the requests in flight finish and answer, then returns.
  void Run(bool stopOnSignals = false);
  // Safe from any thread.
  void Stop();
  // The connections open at this moment (for the metrics); safe from any thread.
  std::size_t OpenConnections() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ortan
