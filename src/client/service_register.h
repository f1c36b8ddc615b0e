#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/http_transport.h"
#include "client/service_address.h"
#include "window/register_access.h"

namespace ortan {

// The register owned by the service at `address`, reached through its API (/api/v2): the
// check-in gives a token, the check sends it with the answers. The service decides every verdict;
// this side only carries the window's fields there and reads the service's answer back into the
// session's outcomes. A fault on the way or an answer that is not the API's stops with
// StopKind::Unreachable, the service's own error with the kind its code names; either way with a
// box that says what happened, and the check-in given up.
class ServiceRegister : public RegisterAccess {
 public:
  ServiceRegister(ServiceAddress address, std::unique_ptr<HttpTransport> transport);

  void Open() override {}
  // Whether the service has its register is known only when it is asked.
  bool RegisterPresent() const override { return true; }
  CheckInOutcome CheckIn(const Identification& place) override;
  AnswerCheckOutcome Check(const CheckInput& input) override;

 private:
  enum class Stage { CheckIn, Check };
  // The service's answer of status 200, as text; throws the stop of any other.
  std::string Exchange(Stage stage, const std::string& path, const std::string& request);
  // As CheckIn; throws its stop. `deadline`: the topic's, where the course sets one.
  Progress CheckInOrStop(const Identification& place, std::string& name,
                         std::optional<Deadline>& deadline);

  ServiceAddress address_;
  std::unique_ptr<HttpTransport> transport_;
  // The place and topic of the last check-in, and the token the check must show for it.
  std::optional<Identification> checkedIn_;
  std::string token_;
};

}  // namespace ortan
