#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "server/http/http_server.h"
#include "server/logs/refused_summary.h"

namespace ortan {

struct RequestLogSettings {
  // Takes whole lines, each written at once (standard error in the program).
  std::function<void(std::string_view lines)> write;
  std::function<std::chrono::system_clock::time_point()> now = [] {
    return std::chrono::system_clock::now();
  };
  std::chrono::seconds summaryInterval{10};
  std::size_t summaryGroups = 1000;
};

// The service's log of requests: a line for each request answered, with a request id of the
// service's own (also sent back as X-Request-Id), a line for each security event its answer
// carries, and the refused requests summarised per client group (RefusedSummary). No line holds
// a body, a cookie or a query: they carry the codes, answers, passwords and tokens.
class RequestLog {
 public:
  explicit RequestLog(RequestLogSettings settings);

  // `handler`, its requests and events logged.
  RequestHandler Logging(RequestHandler handler);
  // A request the server refused before any handler (HttpServerOptions::rejected).
  void Rejected(std::string_view clientAddress, int status);
  // Writes the summaries due: often enough that a flood that has ended is told without waiting
  // for the next request.
  void WriteDue();
  // Writes the summaries of the interval so far, when the service stops.
  void WriteAll();

 private:
  HttpResponse Answer(const RequestHandler& handler, const HttpRequest& request);
  // Writes `lines` and the summaries due.
  void Write(std::string lines);

  RequestLogSettings settings_;
  std::mutex mutex_;
  RefusedSummary summary_;
};

// A new request id: 16 characters of base64url from the secure random source.
std::string NewRequestId();

}  // namespace ortan
