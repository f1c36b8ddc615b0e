// No one client address takes the connections or the workers the other clients need; the lab's
// networks, many PCs behind few addresses, are free of these limits.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "server/raw_connection.h"
#include "server/service_fixture.h"

namespace ortan::testing {
namespace {

using namespace std::chrono_literals;
using ConnectionLimitsTest = ServiceFixture;

// Outside every address the tests connect from.
constexpr const char* kElsewhere = "10.99.0.0/16";
constexpr const char* kCode = R"(,"code":"ABCD-EFGH-JKMN")";

HttpCall HealthFrom(const std::string& address) {
  return {"GET", "/api/v2/health", "", {}, address};
}

TEST_F(ConnectionLimitsTest, OneAddressAtItsCapLeavesTheOthersTheirChecks) {
  HttpServerOptions options;
  options.limits.connectionsPerAddress = 20;
  StartServer(kElsewhere, options);
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 20; ++i) idle.push_back(std::make_unique<RawConnection>(port_, "127.0.0.2"));

  RawConnection oneTooMany(port_, "127.0.0.2");
  EXPECT_TRUE(oneTooMany.ReadUntilClosed(3s)) << "the address took more than its connections";
  const HttpReply checkIn =
      Send(port_, {"POST",
                   "/api/v2/check-in",
                   R"({"group":1,"number":1,"topic":7)" + std::string(kCode) + "}",
                   {{"Content-Type", "application/json"}},
                   "127.0.0.3"});
  EXPECT_EQ(checkIn.status, 200) << checkIn.body;

  // A connection that ends gives its slot back.
  idle.pop_back();
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  bool answered = false;
  while (!answered && std::chrono::steady_clock::now() < deadline) {
    try {
      answered = Send(port_, HealthFrom("127.0.0.2")).status == 200;
    } catch (const boost::system::system_error&) {
      // closed at once: the server has not yet seen the other connection end
    }
  }
  EXPECT_TRUE(answered);
}

TEST_F(ConnectionLimitsTest, TheLabsAddressesHaveNoCap) {
  HttpServerOptions options;
  options.limits.connectionsPerAddress = 5;
  StartServer("127.0.0.0/8", options);
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 10; ++i) idle.push_back(std::make_unique<RawConnection>(port_, "127.0.0.2"));
  EXPECT_EQ(Send(port_, HealthFrom("127.0.0.2")).status, 200);
}

TEST_F(ConnectionLimitsTest, AConnectionThatSendsNothingIsClosedSoon) {
  HttpServerOptions options;
  options.limits.firstByteTime = 1s;
  options.limits.requestTime = 30s;
  StartServer(kElsewhere, options);
  RawConnection silent(port_, "127.0.0.2");
  EXPECT_TRUE(silent.ReadUntilClosed(5s)) << "a new connection";

  RawConnection keptOpen(port_, "127.0.0.2");
  keptOpen.Send("GET /api/v2/health HTTP/1.1\r\nHost: x\r\n\r\n");
  ASSERT_TRUE(keptOpen.ReadUntil(R"({"status":"ok"})", 5s)) << keptOpen.Received();
  EXPECT_TRUE(keptOpen.ReadUntilClosed(5s)) << "a connection kept open after an answer";
}

// Requests of one address beyond its share wait, read, until one of its others is answered.
TEST_F(ConnectionLimitsTest, OneAddressRunsAtMostItsShareOfRequestsAtOnce) {
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0;
  int mostRunning = 0;
  bool released = false;
  onRequest_ = [&](const HttpRequest& request) {
    if (request.clientAddress != "127.0.0.2") return;
    std::unique_lock lock(mutex);
    mostRunning = std::max(mostRunning, ++running);
    changed.notify_all();
    changed.wait_for(lock, 20s, [&] { return released; });
    --running;
  };
  HttpServerOptions options;
  options.limits.requestsPerAddress = 2;
  StartServer(kElsewhere, options);

  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 3; ++i) {
    held.push_back(std::make_unique<RawConnection>(port_, "127.0.0.2"));
    held.back()->Send("GET /api/v2/health HTTP/1.1\r\nHost: x\r\n\r\n");
  }
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 10s, [&] { return running == 2; }));
  }
  // Another address is served while these are held; by then the third has long arrived.
  EXPECT_EQ(Send(port_, HealthFrom("127.0.0.3")).status, 200);
  {
    const std::lock_guard lock(mutex);
    EXPECT_EQ(mostRunning, 2);
    released = true;
  }
  changed.notify_all();
  for (const auto& connection : held) {
    EXPECT_TRUE(connection->ReadUntil(R"({"status":"ok"})", 10s)) << connection->Received();
  }
  const std::lock_guard lock(mutex);
  EXPECT_EQ(mostRunning, 2);
}

}  // namespace
}  // namespace ortan::testing
