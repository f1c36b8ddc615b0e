// Many clients at once, the lab's own PCs beside the service, and a stop in the middle of a check:
// no check is lost or half-made.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "checker/answer_check.h"
#include "checker/journal_line.h"
#include "register/register_file.h"
#include "server/service_fixture.h"

namespace ortan::testing {
namespace {

using SharedRegisterTest = ServiceFixture;

// Whether the server on `port` stops taking connections within `limit`: it has begun to stop.
bool ListenerClosedWithin(unsigned short port, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket(io);
    boost::system::error_code error;
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), port}, error);
    if (error == boost::asio::error::connection_refused) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

int JournalChecks(const std::string& journal) {
  int lines = 0;
  for (const JournalEntry& entry : ParseJournal(journal)) {
    if (entry.event == JournalEvent::Check) ++lines;
  }
  return lines;
}

TEST_F(SharedRegisterTest, ClientsAtOnceOnOneAndManyRecordsLoseNoCheck) {
  StartServer("127.0.0.0/8", {}, std::chrono::milliseconds(10000));
  constexpr int kClients = 12;
  constexpr int kChecksEach = 3;
  // Half the clients share place 1/1; the others have a place each. Beside them a lab PC checks
  // place 1/1 against the file itself, as the windows do.
  std::atomic<int> checked{0};
  std::vector<std::future<void>> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.push_back(std::async(std::launch::async, [&, c] {
      const int number = c % 2 == 0 ? 1 : 10 + c;
      const std::string token = CheckIn(1, number).Json()["token"];
      for (int i = 0; i < kChecksEach; ++i) {
        if (Check(token, {"1", "", "", "", "", ""}).Json()["outcome"] == "checked") ++checked;
      }
    }));
  }
  int labChecks = 0;
  for (int i = 0; i < 3; ++i) {
    const CheckInput input{{1, 1, kTopic}, {"2", "", "", "", "", ""}};
    const CheckResult result = CheckAnswers(registerFile_, KeyGenerator::kDefaultStartState, input,
                                            [](const Verdicts&) {});
    if (result.outcome == CheckOutcome::Checked) ++labChecks;
  }
  for (auto& client : clients) client.get();

  int stored = 0;
  for (int c = 0; c < kClients; ++c) {
    if (c % 2 != 0) stored += StoredProgress(1, 10 + c).count;
  }
  const int sharedCount = StoredProgress(1, 1).count;
  EXPECT_EQ(sharedCount, std::min(kMaxChecks, kClients / 2 * kChecksEach + labChecks));
  stored += sharedCount;
  EXPECT_EQ(stored, checked + labChecks);
  EXPECT_EQ(JournalChecks(Journal()), stored);
}

TEST_F(SharedRegisterTest, AStopLetsTheCheckInFlightFinishAndAnswer) {
  std::promise<void> checkArrived;
  onRequest_ = [&](const HttpRequest& request) {
    if (request.target == "/api/v2/check") checkArrived.set_value();
  };
  StartServer("127.0.0.0/8", {}, std::chrono::seconds(30));
  const std::string token = CheckIn(1, 1).Json()["token"];
  // A lab PC holds the record: the service's check waits for it.
  RegisterFile holder(registerFile_);
  holder.LockRecord(RecordIndex(1, 1), LockKind::Exclusive);
  auto check = std::async(std::launch::async,
                          [&] { return Check(token, RightAnswers(1, 1)).Json()["outcome"]; });
  ASSERT_EQ(checkArrived.get_future().wait_for(std::chrono::seconds(30)),
            std::future_status::ready);
  server_->Stop();
  EXPECT_TRUE(ListenerClosedWithin(port_, std::chrono::seconds(30)));
  holder.Close();
  EXPECT_EQ(check.get(), "checked");
  thread_.join();
  server_.reset();
  EXPECT_EQ(StoredProgress(1, 1).count, 1);
  EXPECT_EQ(StoredProgress(1, 1).mask, 0b111111);
}

TEST_F(SharedRegisterTest, ARecordHeldTooLongIsBusyAndNothingIsWritten) {
  StartServer("127.0.0.0/8", {}, std::chrono::milliseconds(200));
  const std::string token = CheckIn(1, 1).Json()["token"];
  RegisterFile holder(registerFile_);
  holder.LockRecord(RecordIndex(1, 1), LockKind::Exclusive);
  const auto before = FileBytes(registerFile_);
  const HttpReply reply = Check(token, RightAnswers(1, 1));
  EXPECT_EQ(reply.status, 503);
  EXPECT_EQ(reply.Json()["error"], "record_busy");
  EXPECT_EQ(reply.Json()["box"]["text"], kRecordBusyMessage);
  EXPECT_EQ(reply.Header("retry-after"), "1");
  EXPECT_EQ(FileBytes(registerFile_), before);
}

}  // namespace
}  // namespace ortan::testing
