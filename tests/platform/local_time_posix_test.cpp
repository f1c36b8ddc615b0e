#include "platform/local_time.h"

#include <gtest/gtest.h>

#include "support/time_zone.h"

namespace ortan {
namespace {

using namespace std::chrono;

// Named zones, a zone tzdata names only by its offset, a summer time and a zone west of UTC.
TEST(LocalTime, FollowsTheTimeZoneOfTheMoment) {
  struct Case {
    const char* tz;
    sys_seconds when;
    hours offset;
    const char* zone;
  };
  const sys_seconds winter = sys_days(2027y / January / 4) + 4h + 15min + 32s;
  const sys_seconds summer = sys_days(2027y / July / 4) + 23h + 30min;
  const Case cases[] = {
      {"UTC", winter, 0h, "UTC"},
      {"Europe/Moscow", winter, 3h, "MSK"},
      {"Asia/Dubai", winter, 4h, ""},
      {"America/New_York", winter, -5h, "EST"},
      {"America/New_York", summer, -4h, "EDT"},
      {"Europe/Berlin", summer, 2h, "CEST"},
  };
  for (const Case& c : cases) {
    const TimeZoneForTest zone(c.tz);
    const LocalTime local = LocalTimeAt(c.when);
    EXPECT_EQ(local.offset, c.offset) << c.tz;
    EXPECT_EQ(local.time.time_since_epoch(), (c.when + c.offset).time_since_epoch()) << c.tz;
    EXPECT_EQ(local.zone, c.zone) << c.tz;
  }
}

}  // namespace
}  // namespace ortan
