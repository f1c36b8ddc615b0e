// The security events the instructor's pages tell the service's log of, and that they tell the
// wait that guessing earns once, not each refusal during it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "server/instructor_fixture.h"

namespace ortan {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using Details = std::vector<std::pair<std::string, std::string>>;

// These tests drive the instructor's pages through the fixture and compare the events gathered in
// `events_` with the expected ones. Event matches a name together with its details in their exact
// order, and ElementsAre demands exactly those events in that sequence. Told hands over the events
// and empties the list, so each expectation covers only what happened since the previous call.
auto Event(std::string name, Details details) {
  return AllOf(Field(&LoggedEvent::name, name), Field(&LoggedEvent::details, details));
}

class SecurityEvents : public InstructorTest {
 protected:
  std::vector<LoggedEvent> Told() { return std::exchange(events_, {}); }
};

TEST_F(SecurityEvents, LogInsAndWrongPasswordsAndTheDelayTheyEarn) {
  for (int attempt = 1; attempt <= 5; ++attempt) {
    EXPECT_EQ(LogIn("wrong password " + std::to_string(attempt)).status, 401);
    EXPECT_THAT(Told(), ElementsAre(Event("login_failed", {}))) << attempt;
  }
  // Five failures bring no delay; the sixth is still answered 401 but earns a wait of one second,
  // told as a second event after its own failure.
  EXPECT_EQ(LogIn("wrong password 6").status, 401);
  EXPECT_THAT(Told(), ElementsAre(Event("login_failed", {}),
                                  Event("guess_delay", {{"of", "password"}, {"seconds", "1"}})));
  // While it waits the client is refused without an event: a flood is summarised instead.
  EXPECT_EQ(LogIn().status, 429);
  EXPECT_THAT(Told(), IsEmpty());
  // Two seconds carry the clock past the one-second wait.
  Advance(std::chrono::seconds(2));
  EXPECT_EQ(LogIn().status, 303);
  EXPECT_THAT(Told(), ElementsAre(Event("login", {{"instructor", kInstructor}})));
}

TEST_F(SecurityEvents, RefusedFormsCodesIssuedAndClassChanges) {
  const std::string formToken = LoggedIn();
  // Drops the event of the log-in itself, which would otherwise head the next list.
  Told();
  EXPECT_EQ(Post("/instructor/codes", "csrf=stale&group=1").status, 403);
  // The token is the right one here, so only the foreign origin can be the cause; both refusals
  // answer 403 and differ in the reason.
  EXPECT_EQ(Send(PostRequest("/instructor/codes", "application/x-www-form-urlencoded",
                             "csrf=" + formToken + "&group=1", "https://elsewhere.example"))
                .status,
            403);
  EXPECT_THAT(Told(), ElementsAre(Event("refused_form", {{"reason", "stale_token"}}),
                                  Event("refused_form", {{"reason", "origin"}})));

  // Issuing codes has an event name of its own, while lifting a delay is told as a class_change
  // whose `change` detail says which.
  EXPECT_EQ(Post("/instructor/codes", "csrf=" + formToken + "&group=1").status, 200);
  EXPECT_EQ(Post("/instructor/lift-delay", "csrf=" + formToken + "&group=1&number=2").status, 303);
  EXPECT_THAT(
      Told(),
      ElementsAre(Event("codes_issued",
                        {{"change", "codes_issued"}, {"instructor", kInstructor}, {"group", "1"}}),
                  Event("class_change", {{"change", "delay_lifted"},
                                         {"instructor", kInstructor},
                                         {"group", "1"},
                                         {"number", "2"}})));
}

}  // namespace
}  // namespace ortan
