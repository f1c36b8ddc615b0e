#pragma once

#include <string>

#include "client/http_transport.h"
#include "client/service_address.h"
#include "window/boxes.h"

namespace ortan {

// The boxes of the failures on the way to the service. `checkSent`: the failure came after a
// check was sent, so the service may have made it.
Box WireFaultBox(const ServiceAddress& address, const WireError& error, bool checkSent);
// The service answered, but not as its API does.
Box NotTheServiceBox(const ServiceAddress& address, int status);
// The service wants an access code, which the window does not have.
Box CodeRequiredBox(const ServiceAddress& address);
// An error the service explained with its own box.
Box ServiceErrorBox(std::string title, std::string text);

}  // namespace ortan
