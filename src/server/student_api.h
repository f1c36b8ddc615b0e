#pragma once

#include <chrono>
#include <memory>

#include "register/record_lock.h"
#include "server/access_code_check.h"
#include "server/check_tokens.h"
#include "server/failure_limit.h"
#include "server/http_types.h"
#include "server/lab_networks.h"

namespace ortan {

struct StudentApiSettings {
  std::chrono::milliseconds lockTimeout = kLockTimeout;
  LabNetworks labNetworks;  // their clients need no code
  std::shared_ptr<AccessCodeCheck> codes;
};

// POST /api/v1/check-in and /api/v1/check: the window's check-in and check, behind the access
// code.
class StudentApi {
 public:
  static constexpr int kWrongCodesPerPlace = 5;
  static constexpr int kWrongCodesPerAddress = 20;
  static constexpr std::chrono::minutes kLockout{15};

  explicit StudentApi(StudentApiSettings settings);

  HttpResponse CheckIn(const HttpRequest& request);
  HttpResponse Check(const HttpRequest& request);

 private:
  // Nothing when the client may check the place in; otherwise the refusal.
  std::optional<HttpResponse> RefuseCode(const HttpRequest& request, const Identification& place,
                                         const std::optional<std::string>& code);

  StudentApiSettings settings_;
  CheckTokens tokens_;
  FailureLimit placeFailures_{kWrongCodesPerPlace, kLockout};
  FailureLimit addressFailures_{kWrongCodesPerAddress, kLockout};
};

}  // namespace ortan
