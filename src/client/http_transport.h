#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "client/service_address.h"

namespace ortan {

// An HTTP answer, whatever its status.
struct HttpAnswer {
  int status = 0;
  std::string contentType;  // as sent, "" when none
  std::string body;
};

// Why no answer came.
enum class WireFault {
  Unreachable,  // no connection: the name not found, the connection refused or not answered
  TimedOut,     // connected, but no whole answer in time
  Tls,          // the secure connection failed: a certificate not trusted, for another name, ...
  Broken,       // the connection broke, or what came back is not HTTP or is too long
};

class WireError : public std::runtime_error {
 public:
  WireError(WireFault fault, const std::string& detail)
      : std::runtime_error(detail), fault_(fault) {}
  WireFault fault() const { return fault_; }

 private:
  WireFault fault_;
};

// The way requests reach the service. One request at a time.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // POSTs `body` with the type application/json to `target` (the path on the service's host,
  // beginning with "/") and returns the answer. Throws WireError.
  virtual HttpAnswer PostJson(const std::string& target, const std::string& body) = 0;
};

// The largest answer read; the service's are a few hundred bytes.
inline constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

// This system's transport to `address`: WinHTTP on Windows (with the system's proxy settings and
// trusted certificates), Boost.Beast with OpenSSL elsewhere (with the system's trusted
// certificates). Over TLS the certificate must be trusted and name the host. `timeout` bounds the
// connection and, separately, the whole exchange.
std::unique_ptr<HttpTransport> MakeHttpTransport(const ServiceAddress& address,
                                                 std::chrono::seconds timeout);

}  // namespace ortan
