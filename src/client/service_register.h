#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/http_transport.h"
#include "client/service_address.h"
#include "window/register_access.h"

namespace ortan {

// The register owned by the service at `address`, reached through its API: the check-in gives a
// token, the check sends it with the answers. The service decides every verdict; this side only
// carries the window's fields there and the service's answer back. A fault on the way, an answer
// that is not the API's or the service's own error ends in RegisterUnreached with a box that says
// what happened.
class ServiceRegister : public RegisterAccess {
 public:
  ServiceRegister(ServiceAddress address, std::unique_ptr<HttpTransport> transport);

  void Open() override {}
  // Whether the service has its register is known only when it is asked.
  bool RegisterPresent() const override { return true; }
  CheckInRecord CheckIn(const Identification& id) override;
  CheckResult Check(const CheckInput& input,
                    const std::function<void(const Verdicts&)>& showVerdicts) override;

 private:
  enum class Stage { CheckIn, Check };
  // The service's answer of status 200, as text; any other ends in RegisterUnreached.
  std::string Exchange(Stage stage, const std::string& path, const std::string& request);

  ServiceAddress address_;
  std::unique_ptr<HttpTransport> transport_;
  // The place and topic of the last check-in, and the token the check must show for it.
  std::optional<Identification> checkedIn_;
  std::string token_;
};

}  // namespace ortan
