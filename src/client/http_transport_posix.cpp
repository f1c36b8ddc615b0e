#include "client/http_transport.h"

namespace ortan {

std::unique_ptr<HttpTransport> MakeHttpTransport(const ServiceAddress&, std::chrono::seconds) {
  throw WireError(WireFault::Unreachable, "no transport yet");
}

}  // namespace ortan
