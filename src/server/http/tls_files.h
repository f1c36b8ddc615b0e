#pragma once

#include <openssl/ssl.h>

#include "server/http/tls_context.h"

namespace ortan {

// Puts the certificate chain and its private key into `context`. Throws std::runtime_error
// naming the file at fault and what is wrong with it, in the operator's terms: it does not
// exist, the service's user may not read it, it is not PEM, it holds the other of the two (were
// the options swapped?), the key is encrypted, or the key is not the certificate's.
void UseTlsFiles(SSL_CTX* context, const TlsFiles& files);

}  // namespace ortan
