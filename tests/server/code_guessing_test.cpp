// Wrong access codes against the service's check-in, on a clock the test moves: what guessing
// costs the guesser, and that it never shuts out the student whose code is guessed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/service_fixture.h"

namespace ortan::testing {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

constexpr int kGroup = 3;
constexpr int kClass = 40;

// Each student of group 3 has a code of its own.
std::string CodeOf(int number) {
  // Adding 1000 keeps the last part at four digits for every place: number 7 gives ABCD-EFGH-1007.
  const std::string digits = std::to_string(1000 + number);
  return "ABCD-EFGH-" + digits;
}

// Hands requests to Service::Handle directly, without a socket, so that each test chooses the
// client's address and the time.
class CodeGuessing : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    for (int number = 1; number <= kClass; ++number) {
      PutStudent(registerFile_, keys_, kGroup, number, "Студент " + std::to_string(number), kTopic,
                 {});
      codes_->Set(kGroup, number, CodeOf(number));
    }
    StudentApiSettings settings;
    settings.codes = codes_;
    // None of the addresses used below lies in this network, so every check-in here comes from
    // outside the lab.
    settings.labNetworks.Add("10.0.0.0/8");
    // The clock is read through the fixture at each call, so adding to now_ takes effect on the
    // next request.
    settings.now = [this] { return now_; };
    service_ = std::make_unique<Service>(Served(), std::move(settings));
  }

  HttpResponse CheckInFrom(const std::string& address, int number, const std::string& code) {
    HttpRequest request;
    request.method = "POST";
    request.target = "/api/v2/check-in";
    request.contentType = "application/json";
    request.clientAddress = address;
    request.body = nlohmann::json{
        {"group", kGroup},
        {"number", number},
        {"topic", kTopic},
        {"code", code}}.dump();
    request.logEvent = [this](LoggedEvent event) { events_.push_back(std::move(event)); };
    return service_->Handle(request);
  }

  // An answer without the field gives an empty string, but a body that is not JSON throws and
  // fails the test.
  static std::string Error(const HttpResponse& response) {
    return nlohmann::json::parse(response.body).value("error", "");
  }
  static std::string Message(const HttpResponse& response) {
    return nlohmann::json::parse(response.body).value("message", "");
  }
  // Gives 0 when the header is absent, so a refusal that names no wait cannot pass for one of a
  // second.
  static long long RetryAfter(const HttpResponse& response) {
    for (const auto& [name, value] : response.headers) {
      if (name == "Retry-After") return std::stoll(value);
    }
    return 0;
  }

  // `count` wrong codes from `address`, one at each place from `firstPlace` on; the statuses.
  std::vector<int> WrongAtPlaces(const std::string& address, int count, int firstPlace = 1) {
    std::vector<int> statuses;
    for (int i = 0; i < count; ++i) {
      // Places wrap round within the class: from place 40, two codes go to 40 and then 1. Moving
      // on each time keeps the count of any one place low, so that it is the address's count that
      // grows.
      const int number = (firstPlace - 1 + i) % kClass + 1;
      statuses.push_back(CheckInFrom(address, number, "WRONG-CODE-0000").status);
    }
    return statuses;
  }

  std::chrono::steady_clock::time_point now_{std::chrono::hours(1000)};
  std::vector<LoggedEvent> events_;  // that the check-ins told the log of
};

TEST_F(CodeGuessing, TheLogIsToldOfTheWrongCodeThatEarnsADelayNotOfTheRefusalsDuringIt) {
  for (int attempt = 1; attempt <= CodeGuessLimits::kPerPlace.freeFailures; ++attempt) {
    ASSERT_EQ(CheckInFrom("203.0.113.1", 1, "WRONG-CODE-0000").status, 401) << attempt;
  }
  EXPECT_TRUE(events_.empty());
  // The first failure past the free ones is still answered 401, as its code was looked at; the
  // delay it earns is met only by the next request.
  ASSERT_EQ(CheckInFrom("203.0.113.1", 1, "WRONG-CODE-0000").status, 401);
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].name, "guess_delay");
  const std::vector<std::pair<std::string, std::string>> details = {
      {"of", "access_code"}, {"group", "3"}, {"number", "1"}, {"seconds", "1"}};
  EXPECT_EQ(events_[0].details, details);
  EXPECT_EQ(CheckInFrom("203.0.113.1", 1, "WRONG-CODE-0000").status, 429);
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(CodeGuessing, AClassGuessedAtFromElevenAddressesStillChecksInFromTheirOwn) {
  // 200 wrong codes, five at each of the 40 places, from 11 addresses.
  int sent = 0;
  for (int round = 0; round < 5; ++round) {
    for (int number = 1; number <= kClass; ++number, ++sent) {
      // At any one place the five rounds come from five different addresses, as 40 % 11 shifts the
      // address by 7 each round. Each address sends 18 or 19 codes in all, fewer than the 20 free
      // to a client, so no guesser is refused on the way.
      const std::string guesser = "203.0.113." + std::to_string(sent % 11 + 1);
      ASSERT_EQ(CheckInFrom(guesser, number, "WRONG-CODE-0000").status, 401) << sent;
    }
  }
  // A guesser that failed at the last place is held up there...
  const HttpResponse guesser = CheckInFrom("203.0.113.2", kClass, "WRONG-CODE-0001");
  // The last code sent has sent = 199, and 199 % 11 + 1 = 2, so this address did fail at place 40.
  // Its own 19 failures are still free, hence the refusal names the place and not the address.
  EXPECT_EQ(guesser.status, 429);
  EXPECT_EQ(Error(guesser), "place_locked");
  // ...and every student, from an address of their own, checks in at once.
  for (int number = 1; number <= kClass; ++number) {
    const std::string student = "198.51.100." + std::to_string(number);
    const HttpResponse right = CheckInFrom(student, number, CodeOf(number));
    EXPECT_EQ(right.status, 200) << number << " " << right.body;
  }
}

TEST_F(CodeGuessing, APlaceGuessedAtMakesItsGuessersWaitButNotItsStudent) {
  for (int attempt = 1; attempt <= CodeGuessLimits::kPerPlace.freeFailures + 1; ++attempt) {
    ASSERT_EQ(CheckInFrom("203.0.113.1", 1, "WRONG-CODE-0000").status, 401) << attempt;
  }
  // The code is the right one, so the refusal can only come from the wait: during it even a right
  // code is turned away.
  const HttpResponse guesser = CheckInFrom("203.0.113.1", 1, CodeOf(1));
  EXPECT_EQ(guesser.status, 429);
  EXPECT_EQ(Error(guesser), "place_locked");
  EXPECT_EQ(RetryAfter(guesser), 1);
  EXPECT_EQ(Message(guesser), "Слишком много неверных кодов для этого места: повторите через 1 с");
  EXPECT_EQ(CheckInFrom("198.51.100.1", 1, CodeOf(1)).status, 200) << "its student gets in";
  EXPECT_EQ(CheckInFrom("203.0.113.1", 2, CodeOf(2)).status, 200) << "other places are open";
  // Moves by exactly the wait announced in Retry-After, at the end of which the place must be open
  // again.
  now_ += seconds(1);
  EXPECT_EQ(CheckInFrom("203.0.113.1", 1, CodeOf(1)).status, 200) << "the wait is over";
}

TEST_F(CodeGuessing, TwentyTyposBehindOneAddressShutNoOneOut) {
  // One wrong code at each of places 1 to 20 uses up the address's free failures without bringing
  // any place to its own limit.
  EXPECT_EQ(WrongAtPlaces("192.0.2.50", CodeGuessLimits::kPerClient.freeFailures),
            std::vector<int>(CodeGuessLimits::kPerClient.freeFailures, 401));
  EXPECT_EQ(CheckInFrom("192.0.2.50", 39, CodeOf(39)).status, 200);
  EXPECT_EQ(CheckInFrom("192.0.2.50", 40, CodeOf(40)).status, 200);
}

TEST_F(CodeGuessing, AnAddressThatKeepsFailingWaitsTwiceAsLongEachTime) {
  const int free = CodeGuessLimits::kPerClient.freeFailures;
  ASSERT_EQ(WrongAtPlaces("203.0.113.9", free), std::vector<int>(free, 401));
  std::vector<long long> waits;
  for (int failure = 1; failure <= 6; ++failure) {
    // Each pass fails at another place, so that the address's limit is what refuses the tries
    // below, as their error shows.
    ASSERT_EQ(WrongAtPlaces("203.0.113.9", 1, failure), std::vector<int>{401});
    // Tries while waiting are refused at once and change nothing.
    for (int tries = 0; tries < 3; ++tries) {
      const HttpResponse refused = CheckInFrom("203.0.113.9", 40, CodeOf(40));
      ASSERT_EQ(refused.status, 429);
      ASSERT_EQ(Error(refused), "too_many_requests");
      // Only the first refusal's wait is kept. Had the refused tries counted as failures, the next
      // wait would be more than double this one.
      if (tries == 0) waits.push_back(RetryAfter(refused));
    }
    // The clock moves by just the announced wait, so the next wrong code is looked at again and
    // answered 401.
    now_ += seconds(waits.back());
  }
  EXPECT_EQ(waits, (std::vector<long long>{1, 2, 4, 8, 16, 32}));
  // A minute has passed: one failure is forgiven as the next comes, and the wait stays.
  ASSERT_EQ(WrongAtPlaces("203.0.113.9", 1, 7), std::vector<int>{401});
  EXPECT_EQ(Message(CheckInFrom("203.0.113.9", 40, CodeOf(40))),
            "Слишком много неверных кодов с этого адреса: повторите через 32 с");
  // Another address is not held up.
  EXPECT_EQ(CheckInFrom("203.0.113.10", 40, CodeOf(40)).status, 200);
}

TEST_F(CodeGuessing, FailuresAreForgivenOneAMinute) {
  const int free = CodeGuessLimits::kPerClient.freeFailures;
  ASSERT_EQ(WrongAtPlaces("203.0.113.9", free + 1), std::vector<int>(free + 1, 401));
  now_ += minutes(10);  // 10 of the 21 forgiven: 9 more are free, the 10th waits a second
  // Eleven failures are left of the 21. Nine more bring the count to the free 20, and the tenth
  // makes it 21, which earns the first and shortest wait.
  EXPECT_EQ(WrongAtPlaces("203.0.113.9", 10, 10), std::vector<int>(10, 401));
  const HttpResponse refused = CheckInFrom("203.0.113.9", 40, CodeOf(40));
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(RetryAfter(refused), 1) << "the waits start again from a second";
  // At one a minute, half an hour clears all 21 failures, so the full free number is there to use
  // again.
  now_ += minutes(30);
  EXPECT_EQ(WrongAtPlaces("203.0.113.9", free), std::vector<int>(free, 401));
}

TEST_F(CodeGuessing, AnIpv6ClientIsCountedByItsNetwork) {
  const int free = CodeGuessLimits::kPerClient.freeFailures;
  // Runs free + 1 times, each time from a new address of the same /64 and at a new place. Counted
  // one by one these addresses would have a single failure each; counted as a network, the last
  // one earns the wait.
  for (int i = 0; i <= free; ++i) {
    ASSERT_EQ(WrongAtPlaces("2001:db8:5:6::" + std::to_string(i + 1), 1, i + 1),
              std::vector<int>{401});
  }
  // This address has never failed itself and sends the right code, yet it shares the network's
  // wait.
  EXPECT_EQ(CheckInFrom("2001:db8:5:6:ffff::1", 40, CodeOf(40)).status, 429) << "same /64";
  EXPECT_EQ(CheckInFrom("2001:db8:5:7::1", 40, CodeOf(40)).status, 200) << "another /64";
}

}  // namespace
}  // namespace ortan::testing
