#pragma once

#include <boost/asio/ssl/context.hpp>
#include <memory>
#include <string>

namespace ortan {

struct TlsFiles {
  std::string certificateChain;  // PEM
  std::string privateKey;        // PEM
};

// The server's side of TLS: 1.3, or 1.2 with forward secrecy and authenticated encryption only
// (ECDHE with AES-GCM or ChaCha20-Poly1305, which every browser and Windows 10's WinHTTP speak).
// Throws std::runtime_error naming the file it cannot use and why (see UseTlsFiles).
std::unique_ptr<boost::asio::ssl::context> ServerTlsContext(const TlsFiles& files);

}  // namespace ortan
