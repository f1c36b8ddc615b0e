#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "register/key_table.h"
#include "server/http/http_server.h"
#include "server/http_client.h"
#include "server/service.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"
#include "topics/dispatch.h"

namespace ortan::testing {

// Codes known to the test: one per place, in the clear.
class KnownCodes : public AccessCodeCheck {
 public:
  void Set(int group, int number, std::string code) { codes_[{group, number}] = std::move(code); }
  bool Matches(const Identification& place, std::string_view code) override {
    const auto found = codes_.find({place.group, place.number});
    // A place without a code matches nothing, not even an empty text.
    return found != codes_.end() && found->second == code;
  }

 private:
  std::map<std::pair<int, int>, std::string> codes_;
};

// The service on an ephemeral loopback port, serving a register in a fresh folder, which is the
// working folder while the test runs (the instructor's pages find the register there).
class ServiceFixture : public ::testing::Test {
 protected:
  static constexpr int kTopic = 7;

  void SetUp() override {
    CreateRegister(registerFile_, keys_);
    PutStudent(registerFile_, keys_, 1, 1, "Иванов И. И.", kTopic, {});
    PutStudent(registerFile_, keys_, 2, 5, "Петрова А. Б.", kTopic, {});
    codes_ = std::make_shared<KnownCodes>();
    codes_->Set(1, 1, "ABCD-EFGH-JKMN");
  }

  void TearDown() override { StopServer(); }

  // `labNetwork`: clients there need no code ("127.0.0.0/8" makes every test client such).
  void StartServer(const std::string& labNetwork = "", HttpServerOptions options = {},
                   std::chrono::milliseconds lockTimeout = std::chrono::milliseconds(2000)) {
    StudentApiSettings settings;
    settings.lockTimeout = lockTimeout;
    settings.codes = codes_;
    if (clock_) settings.now = clock_;
    settings.timeZone = timeZone_;
    settings.lateChecks = lateChecks_;
    if (!labNetwork.empty()) settings.labNetworks.Add(labNetwork);
    if (!options.exemptFromAddressLimits) {
      options.exemptFromAddressLimits = [lab = settings.labNetworks](std::string_view address) {
        return lab.Contains(address);
      };
    }
    service_ = std::make_unique<Service>(Served(), std::move(settings));
    options.port = 0;
    server_ = std::make_unique<HttpServer>(options, [this](const HttpRequest& request) {
      if (onRequest_) onRequest_(request);
      return service_->Handle(request);
    });
    port_ = server_->Port();
    thread_ = std::thread([this] { server_->Run(); });
  }

  // The register the service serves.
  ServiceSettings Served() const {
    return {.registerPlace = {servedRegister_, KeyGenerator::kDefaultStartState}};
  }

  void StopServer() {
    // Makes a second call harmless, also after a test that has joined the thread and reset the
    // server itself.
    if (!server_) return;
    server_->Stop();
    // Run uses the server until it returns, so the thread is joined before the server is
    // destroyed.
    thread_.join();
    server_.reset();
  }

  HttpReply CheckIn(int group, int number, int topic = kTopic, const std::string& codeField = "") {
    std::string body = "{\"group\":" + std::to_string(group) +
                       ",\"number\":" + std::to_string(number) +
                       ",\"topic\":" + std::to_string(topic) + codeField + "}";
    return PostJson(port_, "/api/v2/check-in", body, tls_);
  }

  HttpReply Check(const std::string& token, const std::array<std::string, 6>& answers) {
    nlohmann::json body = {{"token", token}, {"answers", answers}};
    return PostJson(port_, "/api/v2/check", body.dump(), tls_);
  }

  // The reference answers of a variant as decimal texts close enough to be judged right.
  static std::array<std::string, 6> RightAnswers(int group, int number, int topic = kTopic) {
    const TAnswers answers = SolveGuarded(FindSolver(topic), group, number);
    std::array<std::string, 6> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      char text[40];
      // Ten significant digits, so a third becomes 0.3333333333. The L in the format requires a
      // long double, hence the cast.
      std::snprintf(text, sizeof text, "%.10Lg", static_cast<long double>(answers[i]));
      texts[i] = text;
    }
    return texts;
  }

  Progress StoredProgress(int group, int number, int topic = kTopic) const {
    return ReadProgress(registerFile_, keys_, group, number, topic);
  }

  std::string Journal() const { return ReadBytes(folder_ / "Spisok.journal.csv"); }

  const KeyTable keys_ = BuildKeyTable(KeyGenerator::kDefaultStartState);
  const ScratchDir scratch_;
  const std::filesystem::path folder_ = scratch_.path();
  const std::filesystem::path registerFile_ = folder_ / "Spisok.dat";
  // The register the service serves: the fixture's, unless a test moves it.
  std::filesystem::path servedRegister_ = registerFile_;
  std::shared_ptr<KnownCodes> codes_;
  // Told of each request as it reaches the service, on the server's worker; set before
  // StartServer.
  std::function<void(const HttpRequest&)> onRequest_;
  // The service's clock, when set before StartServer; else the steady clock.
  std::function<std::chrono::steady_clock::time_point()> clock_;
  // The course's zone and what it does with a late check, set before StartServer.
  std::string timeZone_ = "Europe/Moscow";
  LateChecks lateChecks_ = LateChecks::Mark;
  std::unique_ptr<Service> service_;
  std::unique_ptr<HttpServer> server_;
  std::thread thread_;
  unsigned short port_ = 0;
  boost::asio::ssl::context* tls_ = nullptr;
};

}  // namespace ortan::testing
