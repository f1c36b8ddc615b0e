#include "server/instructor/journal_time.h"

#include <gtest/gtest.h>

#include "support/time_zone.h"

namespace ortan {
namespace {

TEST(JournalTime, StampIsShownInTheCoursesZoneWithTheZoneNamed) {
  struct Case {
    const char* tz;
    const char* recorded;
    const char* shown;
  };
  const Case cases[] = {
      {"Europe/Moscow", "2027-01-04T04:15:32Z", "2027-01-04 07:15:32 MSK"},
      {"Europe/Moscow", "2026-12-31T22:00:00Z", "2027-01-01 01:00:00 MSK"},
      {"Asia/Dubai", "2027-01-04T04:15:32Z", "2027-01-04 08:15:32 +04:00"},
      {"Asia/Kolkata", "2027-01-04T04:15:32Z", "2027-01-04 09:45:32 IST"},
      {"America/St_Johns", "2027-01-04T04:15:32Z", "2027-01-04 00:45:32 NST"},
      {"America/Sao_Paulo", "2027-01-04T01:00:00Z", "2027-01-03 22:00:00 -03:00"},
      {"UTC", "2027-01-04T04:15:32Z", "2027-01-04 04:15:32 UTC"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownJournalTime(c.recorded, CourseZone(c.tz)), c.shown) << c.tz << " " << c.recorded;
  }
  // A course that names no zone is shown in the server's.
  const TimeZoneForTest server("Asia/Kolkata");
  EXPECT_EQ(ShownJournalTime("2027-01-04T04:15:32Z", CourseZone("")), "2027-01-04 09:45:32 IST");
}

// What is not the journal's own stamp (an old journal's, a damaged line's) is shown as it is.
TEST(JournalTime, OtherTextIsShownAsItIs) {
  const CourseZone zone("Europe/Moscow");
  for (const char* text :
       {"", "?", "2027-01-04 04:15:32", "2027-01-04T04:15:32", "2027-02-30T04:15:32Z",
        "2027-01-04T24:00:00Z", "2027-01-04T04:60:00Z", "2027-01-04T04:15:32+03:00",
        "2O27-01-04T04:15:32Z", "04.01.2027 7:15"}) {
    EXPECT_EQ(ShownJournalTime(text, zone), text);
  }
}

}  // namespace
}  // namespace ortan
