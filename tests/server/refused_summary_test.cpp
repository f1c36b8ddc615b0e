// A flood of refusals is told in a line per client group and interval, in bounded memory.
#include "server/logs/refused_summary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace ortan {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const RefusedSummary::Clock::time_point kStart =
    std::chrono::sys_days(std::chrono::year{2027} / 1 / 4);

// An interval starts with the first refusal counted and is shared by the groups. It runs here from
// second 1 to second 11, so nothing is due at 9, and the second group's line says since second 1
// although its own refusal came at 3.
TEST(RefusedSummary, TellsEachGroupOnceAnIntervalWithItsCountsByStatus) {
  RefusedSummary summary(10s, 100);
  for (int i = 0; i < 50; ++i) summary.Count("203.0.113.7", 429, kStart + 1s);
  summary.Count("203.0.113.7", 400, kStart + 2s);
  summary.Count("2001:db8:1:2::/64", 503, kStart + 3s);
  EXPECT_THAT(summary.Due(kStart + 9s), IsEmpty());

  const auto lines = summary.Due(kStart + 11s);
  // The lines come in the order of the clients' text, "2001" before "203", and the statuses by
  // number, not by when they were counted.
  EXPECT_THAT(lines,
              ElementsAre(AllOf(HasSubstr("event=refused_summary client=2001:db8:1:2::/64 count=1 "
                                          "status=503:1 since=2027-01-04T00:00:01.000Z"),
                                HasSubstr("level=warn")),
                          HasSubstr("client=203.0.113.7 count=51 status=400:1,429:50 ")));
  // Told once: the next interval starts empty.
  EXPECT_THAT(summary.Due(kStart + 60s), IsEmpty());
  // The new interval runs from this refusal and not from the end of the last one: 61 + 10 = 71.
  summary.Count("203.0.113.7", 429, kStart + 61s);
  EXPECT_THAT(summary.Due(kStart + 70s), IsEmpty());
  EXPECT_THAT(summary.Due(kStart + 71s), ElementsAre(HasSubstr("count=1 status=429:1 ")));
  // When the service stops, the interval so far is told.
  summary.Count("203.0.113.7", 503, kStart + 72s);
  EXPECT_THAT(summary.All(kStart + 73s), ElementsAre(HasSubstr("count=1 status=503:1 ")));
  EXPECT_THAT(summary.All(kStart + 74s), IsEmpty());
}

TEST(RefusedSummary, KeepsAtMostSoManyGroupsAndCountsTheRestAsOthers) {
  RefusedSummary summary(10s, 2);
  // 250 clients with four refusals each. The first two get the two places, and the other 248 * 4 =
  // 992 refusals share one line, which comes on top of the limit.
  for (int i = 0; i < 1000; ++i) {
    summary.Count("198.51.100." + std::to_string(i % 250), 429, kStart);
  }
  const auto lines = summary.Due(kStart + 10s);
  EXPECT_THAT(lines, ElementsAre(HasSubstr("client=198.51.100.0 count=4 "),
                                 HasSubstr("client=198.51.100.1 count=4 "),
                                 HasSubstr("client=others count=992 status=429:992 ")));
}

}  // namespace
}  // namespace ortan
