#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/http_types.h"

namespace ortan {

// What a client may send and how long it may take: a slow, idle or oversized client costs a
// socket and a little memory, never a worker that a check needs.
struct HttpLimits {
  std::size_t headerBytes = 8 * 1024;  // request line and headers together
  std::size_t headerCount = 64;
  std::size_t bodyBytes = 16 * 1024;
  // To receive a whole request, from the moment the connection waits for one (so an idle
  // connection is closed after it), and to take a whole answer.
  std::chrono::seconds requestTime{15};
  std::size_t connections = 4096;  // open at once; more are closed at once
};

struct TlsFiles {
  std::string certificateChain;  // PEM
  std::string privateKey;        // PEM
};

struct HttpServerOptions {
  std::string address = "127.0.0.1";
  unsigned short port = 8080;  // 0: any free port, see Port()
  std::optional<TlsFiles> tls;
  HttpLimits limits;
  int ioThreads = 2;
  // Checks block on record locks and flush to disk: they run on workers of their own.
  int workers = 16;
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

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ortan
