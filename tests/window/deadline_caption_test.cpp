// A topic's deadline as the windows and the page show it: in the answers heading after the
// check-in, in the box of a refused late check, and as the service's API carries it.
#include <gtest/gtest.h>

#include "window/boxes.h"
#include "window/count_caption.h"
#include "window/deadline.h"
#include "window/session_names.h"

namespace ortan::testing {
namespace {

TEST(DeadlineCaption, TheHeadingNamesTheDeadlineOnlyWhereThereIsOne) {
  const Deadline deadline{.wall = {2027, 1, 5, 8, 3}, .utcOffsetMinutes = 180};
  EXPECT_EQ(CountCaption(3, std::nullopt), "ОТВЕТЫ: попыток 3");
  EXPECT_EQ(CountCaption(13, deadline), "ОТВЕТЫ: попыток 13, срок 05.01.2027 08:03");
  EXPECT_EQ(LateBox(deadline.wall).text, "Срок сдачи темы истёк 05.01.2027 08:03.");
  EXPECT_EQ(OutcomeName(StopKind::Late), "late");
  EXPECT_EQ(OutcomeNamed("late"), StopKind::Late);
}

TEST(DeadlineCaption, TheApisFormReadsBackAsItWasWritten) {
  const Deadline cases[] = {
      {.wall = {2027, 1, 15, 18, 0}, .utcOffsetMinutes = 180},
      {.wall = {2027, 12, 31, 23, 59}, .utcOffsetMinutes = -210},
      {.wall = {2027, 3, 28, 3, 0}, .utcOffsetMinutes = 0},
  };
  for (const Deadline& deadline : cases) {
    const std::string iso = DeadlineIso(deadline);
    SCOPED_TRACE(iso);
    EXPECT_EQ(DeadlineFromIso(iso), deadline);
  }
  EXPECT_EQ(DeadlineIso(cases[1]), "2027-12-31T23:59:00-03:30");
  for (const char* bad :
       {"", "2027-01-15T18:00:00", "2027-01-15T18:00:00Z", "2027-01-15 18:00:00+03:00",
        "2027-01-15T18:00:01+03:00", "2027-00-15T18:00:00+03:00", "2027-01-15T24:00:00+03:00",
        "2027-01-15T18:00:00*03:00", "2027-01-15T18:00:00+03:60"}) {
    EXPECT_EQ(DeadlineFromIso(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace ortan::testing
