// The WinHTTP transport against the real service and against listeners that misbehave, which
// tests/service/windows_client_test.py starts on the Linux side and names in environment
// variables. Without them (a plain run of the Windows tests) those cases are skipped.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "client/http_transport.h"

namespace ortan::testing {
namespace {

using std::chrono::seconds;

std::optional<ServiceAddress> AddressIn(const char* variable) {
  const char* text = std::getenv(variable);
  if (text == nullptr || *text == '\0') return std::nullopt;
  return ParseServiceAddress(text);
}

const char* FaultName(WireFault fault) {
  switch (fault) {
    case WireFault::Unreachable:
      return "Unreachable";
    case WireFault::TimedOut:
      return "TimedOut";
    case WireFault::Tls:
      return "Tls";
    case WireFault::Broken:
      return "Broken";
  }
  return "?";
}

constexpr const char* kCheckIn = "/api/v2/check-in";
constexpr const char* kFirstPlace = R"({"group":1,"number":1,"topic":1})";

// Over IPv4 and to an IPv6 address (which WinHTTP takes in brackets).
TEST(HttpTransportWin32Test, CheckInIsAnsweredWithJsonAndToken) {
  int tried = 0;
  for (const char* variable : {"ORTAN_TEST_HTTP_URL", "ORTAN_TEST_IPV6_URL"}) {
    SCOPED_TRACE(variable);
    const auto address = AddressIn(variable);
    if (!address) continue;
    ++tried;
    const auto transport = MakeHttpTransport(*address, seconds(10));
    const HttpAnswer answer = transport->PostJson(address->basePath + kCheckIn, kFirstPlace);
    EXPECT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(answer.contentType.rfind("application/json", 0), 0u) << answer.contentType;
    EXPECT_NE(answer.body.find("\"token\":\""), std::string::npos) << answer.body;
  }
  if (tried == 0) GTEST_SKIP() << "ORTAN_TEST_HTTP_URL is not set (no service)";
}

// A refusal is an answer like any other; one transport serves one request after another.
TEST(HttpTransportWin32Test, EveryStatusComesThroughAsAnAnswer) {
  const auto address = AddressIn("ORTAN_TEST_HTTP_URL");
  if (!address) GTEST_SKIP() << "ORTAN_TEST_HTTP_URL is not set (no service)";
  const auto transport = MakeHttpTransport(*address, seconds(10));
  const struct {
    const char* body;
    int status;
  } cases[] = {{R"({"group":1})", 400}, {"{", 400}, {kFirstPlace, 200}, {"[]", 400}};
  for (const auto& c : cases) {
    const HttpAnswer answer = transport->PostJson(address->basePath + kCheckIn, c.body);
    EXPECT_EQ(answer.status, c.status) << c.body << " -> " << answer.body;
    EXPECT_EQ(answer.contentType.rfind("application/json", 0), 0u) << answer.contentType;
    EXPECT_NE(answer.body.find('}'), std::string::npos) << c.body;
  }
}

struct FaultCase {
  const char* what;
  const char* addressVariable;  // the harness's listener, or nullptr for `address`
  const char* address;
  WireFault fault;
  bool waitsOutTheTimeout = false;  // known only once the timeout has run out
};

// Each way of getting no answer is told apart, within the timeout (2 s), with a detail; what only
// the timeout tells, not before it. The listeners' cases are left out when the harness has not
// started them.
TEST(HttpTransportWin32Test, EachWayOfNoAnswerIsItsFault) {
  constexpr seconds kTimeout(2);
  const FaultCase cases[] = {
      {"a closed port", "ORTAN_TEST_CLOSED_URL", nullptr, WireFault::Unreachable},
      {"a connection never answered", "ORTAN_TEST_UNANSWERED_URL", nullptr, WireFault::Unreachable,
       true},
      {"a name that does not resolve", nullptr, "http://ortan-test.invalid/",
       WireFault::Unreachable},
      {"a listener that never answers", "ORTAN_TEST_SILENT_URL", nullptr, WireFault::TimedOut,
       true},
      {"an answer that trickles", "ORTAN_TEST_TRICKLE_URL", nullptr, WireFault::TimedOut, true},
      {"an answer longer than the limit", "ORTAN_TEST_LONG_URL", nullptr, WireFault::Broken},
      {"a listener that hangs up", "ORTAN_TEST_HANGUP_URL", nullptr, WireFault::Broken},
      {"a certificate not trusted", "ORTAN_TEST_HTTPS_URL", nullptr, WireFault::Tls},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<ServiceAddress> address =
        c.addressVariable ? AddressIn(c.addressVariable) : ParseServiceAddress(c.address);
    if (!address) continue;
    const auto started = std::chrono::steady_clock::now();
    try {
      const auto transport = MakeHttpTransport(*address, kTimeout);
      const HttpAnswer answer = transport->PostJson(address->basePath + kCheckIn, kFirstPlace);
      ADD_FAILURE() << "answered " << answer.status;
    } catch (const WireError& error) {
      EXPECT_STREQ(FaultName(error.fault()), FaultName(c.fault)) << error.what();
      EXPECT_STRNE(error.what(), "");
    }
    const auto spent = std::chrono::steady_clock::now() - started;
    EXPECT_LT(spent, seconds(10));
    if (c.waitsOutTheTimeout) {
      EXPECT_GE(spent, kTimeout - std::chrono::milliseconds(200));
    }
  }
}

}  // namespace
}  // namespace ortan::testing
