#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ortan {

// A security event that a handler tells the service's log of (a log-in, codes issued, a refused
// form): its name and details, never a secret.
struct LoggedEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> details;
};

// One request as the service's routes see it, free of the HTTP library's types.
struct HttpRequest {
  std::string method;  // "GET", "POST", ...; HEAD arrives as GET
  std::string target;  // path and query as sent
  std::string contentType;
  std::string cookie;
  std::string origin;  // the Origin header, empty when absent
  std::string host;    // the Host header, empty when absent
  // The Accept-Encoding header, empty when absent.
  std::string acceptEncoding;
  std::string body;
  std::string clientAddress;  // the peer's IP address, as text
  bool secure = false;        // arrived over TLS
  // Where the handler tells the log of the request's security events; none when nothing logs.
  std::function<void(LoggedEvent event)> logEvent;
};

// Tells `request`'s log of `event`, when it has one.
inline void LogEvent(const HttpRequest& request, LoggedEvent event) {
  if (request.logEvent) request.logEvent(std::move(event));
}

struct HttpResponse {
  int status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // beyond the content type
};

}  // namespace ortan
