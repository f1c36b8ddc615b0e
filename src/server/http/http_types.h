#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ortan {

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
};

struct HttpResponse {
  int status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // beyond the content type
};

}  // namespace ortan
