// The deadlines file: its lines read, written and changed, and its wall times in a course's zone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/io_error.h"
#include "server/deadlines/course_zone.h"
#include "server/deadlines/deadline_table.h"
#include "server/deadlines/deadlines_file.h"
#include "server/deadlines/late_checks.h"
#include "support/scratch_dir.h"
#include "support/time_zone.h"

namespace ortan::testing {
namespace {

// Takes deadlines from text to table and back, and from a wall time to a moment. ParseDeadlines
// fills a DeadlineTable, For answers for one topic and group, and FormatDeadlines writes the table
// out; ChangeDeadlinesFile applies a change to the file and keeps the former one as a backup. A
// WallTime carries no zone, so CourseZone::At is what gives it a moment, together with the local
// time to show. Each GoodFile puts one question to its table, and nullopt is the answer where no
// deadline applies.
struct GoodFile {
  std::string text;
  int topic;
  int group;
  std::optional<WallTime> expected;
};

TEST(DeadlinesFileTest, GoodLinesGiveEachPlaceItsDeadline) {
  // A group's own line wins over its topic's, whichever comes first. Group 4 falls back to the
  // topic's line when only group 3 has its own, and has no deadline when there is no such line.
  const GoodFile cases[] = {
      {"7 = 15.01.2027 18:00\n", 7, 3, WallTime{2027, 1, 15, 18, 0}},
      {"7 = 15.01.2027 18:00", 7, 3, WallTime{2027, 1, 15, 18, 0}},  // no last line end
      {"\t30\t=\t29.02.2028   00:59  \r\n", 30, 12, WallTime{2028, 2, 29, 0, 59}},
      {"# a comment\n\n   \n1 = 01.01.2027 23:59\n", 1, 1, WallTime{2027, 1, 1, 23, 59}},
      {"7 = 15.01.2027 18:00\n7 group 3 = 16.01.2027 10:00\n", 7, 3, WallTime{2027, 1, 16, 10, 0}},
      {"7 group 3 = 16.01.2027 10:00\n7 = 15.01.2027 18:00\n", 7, 3, WallTime{2027, 1, 16, 10, 0}},
      {"7 = 15.01.2027 18:00\n7 group 3 = 16.01.2027 10:00\n", 7, 4, WallTime{2027, 1, 15, 18, 0}},
      {"7 group 3 = 16.01.2027 10:00\n", 7, 4, std::nullopt},
      {"7 = 15.01.2027 18:00\n", 8, 3, std::nullopt},
      {"", 7, 3, std::nullopt},
  };
  for (const GoodFile& good : cases) {
    SCOPED_TRACE(good.text);
    EXPECT_EQ(ParseDeadlines(good.text).For(good.topic, good.group), good.expected);
  }
}

// Lines are counted from 1 with comments included. For a deadline given twice the second of the
// two is named, so the case that begins with "# fine" expects 3.
struct BadFile {
  std::string text;
  int line;
};

TEST(DeadlinesFileTest, ABadLineIsRefusedWithItsNumber) {
  // The numbers sit just past the edges: topics 0 and 31, where the good files have 1 and 30, and
  // groups 0 and 13. Days are checked against the calendar, so 29 February is refused in 2027 and
  // taken in 2028.
  const BadFile cases[] = {
      {"7 15.01.2027 18:00\n", 1},    // no '='
      {"= 15.01.2027 18:00\n", 1},    // no topic
      {"0 = 15.01.2027 18:00\n", 1},  // topic out of range
      {"31 = 15.01.2027 18:00\n", 1},
      {"seven = 15.01.2027 18:00\n", 1},
      {"7 group = 15.01.2027 18:00\n", 1},     // group without its number
      {"7 group 13 = 15.01.2027 18:00\n", 1},  // group out of range
      {"7 group 0 = 15.01.2027 18:00\n", 1},
      {"7 class 3 = 15.01.2027 18:00\n", 1},
      {"7 = 15.01.2027\n", 1},  // no time
      {"7 = 15.01.2027 24:00\n", 1},
      {"7 = 15.01.2027 18:60\n", 1},
      {"7 = 29.02.2027 18:00\n", 1},  // not a leap year
      {"7 = 31.04.2027 18:00\n", 1},
      {"7 = 15.13.2027 18:00\n", 1},
      {"7 = 5.1.2027 18:00\n", 1},  // digits missing
      {"7 = 2027-01-15 18:00\n", 1},
      {"7 = 15.01.2027 18:00 MSK\n", 1},
      {"# fine\n7 = 15.01.2027 18:00\n7 = 16.01.2027 18:00\n", 3},  // given twice
      {"1 = 01.01.2027 00:00\n2 group 1 = 01.01.2027 00:00\n2 group 1 = 02.01.2027 00:00\n", 3},
  };
  for (const BadFile& bad : cases) {
    SCOPED_TRACE(bad.text);
    try {
      ParseDeadlines(bad.text);
      ADD_FAILURE() << "read";
    } catch (const DeadlinesUnreadable& refusal) {
      EXPECT_EQ(refusal.line(), bad.line) << refusal.what();
    }
  }
}

TEST(DeadlinesFileTest, AWrittenTableReadsBackAsItWas) {
  DeadlineTable table;
  // Set out of order on purpose: the text has to come out sorted by topic, with the line for the
  // whole topic before those of its groups.
  table.Set({.topic = 12}, {2027, 3, 1, 9, 5});
  table.Set({.topic = 3, .group = 11}, {2026, 12, 31, 23, 59});
  table.Set({.topic = 3}, {2027, 1, 2, 0, 0});
  const std::string text = FormatDeadlines(table);
  // Topic 12 comes after 3, which is the order of numbers and not of text. Days, months, hours and
  // minutes get their leading zeros, as the parser refuses "5.1.2027". Other lines may stand
  // around these.
  EXPECT_NE(
      text.find("3 = 02.01.2027 00:00\n3 group 11 = 31.12.2026 23:59\n12 = 01.03.2027 09:05\n"),
      std::string::npos)
      << text;
  EXPECT_EQ(ParseDeadlines(text).Entries(), table.Entries());
  // Clear tells whether there was an entry to remove, so the second call gives false.
  EXPECT_TRUE(table.Clear({.topic = 3, .group = 11}));
  EXPECT_FALSE(table.Clear({.topic = 3, .group = 11}));
  // With its own entry gone, group 11 falls back to the topic's.
  EXPECT_EQ(table.For(3, 11), (WallTime{2027, 1, 2, 0, 0}));
}

TEST(DeadlinesFileTest, AChangeKeepsTheOldFileAsItsBackup) {
  const ScratchDir scratch;
  const auto file = DeadlinesFileFor(scratch.path() / "Spisok.dat");
  EXPECT_EQ(file.filename(), "Spisok.deadlines.conf");
  EXPECT_TRUE(ReadDeadlinesFile(file).Entries().empty());  // no file: no deadline

  // The function's result says whether the table was changed, and only then are the file and its
  // backup written. Clear returns just that, so the calls below pass its result on.
  ChangeDeadlinesFile(file, [](DeadlineTable& table) {
    table.Set({.topic = 5}, {2027, 5, 5, 5, 5});
    return true;
  });
  EXPECT_FALSE(std::filesystem::exists(DeadlinesBackupFor(file)));  // nothing to keep
  const std::string first = ReadBytes(file);
  // A change that changes nothing leaves the file and its copy as they are.
  ChangeDeadlinesFile(file, [](DeadlineTable& table) { return table.Clear({.topic = 6}); });
  EXPECT_FALSE(std::filesystem::exists(DeadlinesBackupFor(file)));
  // Removes the only entry. The file then reads as empty, while the backup has the earlier text
  // byte for byte.
  ChangeDeadlinesFile(file, [](DeadlineTable& table) { return table.Clear({.topic = 5}); });
  EXPECT_EQ(ReadBytes(DeadlinesBackupFor(file)), first);
  EXPECT_EQ(DeadlinesBackupFor(file).filename(), "Spisok.deadlines.conf.bak");
  EXPECT_TRUE(ReadDeadlinesFile(file).Entries().empty());
}

TEST(DeadlinesFileTest, ALinkInTheFilesPlaceIsNeitherReadNorWrittenThrough) {
  const ScratchDir scratch;
  const auto file = scratch.path() / "Spisok.deadlines.conf";
  const auto elsewhere = scratch.path() / "elsewhere.conf";
  // The link's target is a good deadlines file, so reading through the link would succeed: it is
  // the link that is refused.
  WriteBytes(elsewhere, "7 = 15.01.2027 18:00\n");
  std::filesystem::create_symlink(elsewhere, file);
  EXPECT_THROW(ReadDeadlinesFile(file), IoError);
  // Returning true asks for a write, and the target's bytes are compared afterwards to show that
  // none went through the link.
  EXPECT_THROW(ChangeDeadlinesFile(file, [](DeadlineTable&) { return true; }), IoError);
  EXPECT_EQ(ReadBytes(elsewhere), "7 = 15.01.2027 18:00\n");
}

TEST(DeadlinesFileTest, ATooLargeFileIsRefused) {
  const ScratchDir scratch;
  const auto file = scratch.path() / "Spisok.deadlines.conf";
  // One byte over the limit. The text is a single long comment, which would be valid, so only its
  // size can be the reason.
  WriteBytes(file, std::string(kLargestDeadlinesFile + 1, '#'));
  EXPECT_THROW(ReadDeadlinesFile(file), std::runtime_error);
}

struct ZoneCase {
  const char* zone;
  WallTime wall;
  const char* utc;    // the moment, ISO in UTC
  const char* shown;  // as the API carries it
};

// gmtime_r leaves the zone of the process out of it, so the text is the same whatever TZ says. It
// takes 20 characters and an ending null, well within the 32.
std::string UtcText(std::chrono::system_clock::time_point at) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

TEST(DeadlinesFileTest, WallTimesBecomeMomentsInTheCoursesZoneAcrossSummerTime) {
  const ZoneCase cases[] = {
      // Berlin's summer time begins on 28 March 2027 at 02:00 (clocks to 03:00) and ends on
      // 31 October 2027 at 03:00 (clocks back to 02:00).
      {"Europe/Berlin", {2027, 3, 27, 18, 0}, "2027-03-27T17:00:00Z", "2027-03-27T18:00:00+01:00"},
      {"Europe/Berlin", {2027, 3, 28, 18, 0}, "2027-03-28T16:00:00Z", "2027-03-28T18:00:00+02:00"},
      // Skipped: the moment the clocks jump, shown as the wall time after it.
      {"Europe/Berlin", {2027, 3, 28, 2, 30}, "2027-03-28T01:00:00Z", "2027-03-28T03:00:00+02:00"},
      // Shown twice: the later of the two.
      {"Europe/Berlin", {2027, 10, 31, 2, 30}, "2027-10-31T01:30:00Z", "2027-10-31T02:30:00+01:00"},
      {"Europe/Moscow", {2027, 1, 15, 18, 0}, "2027-01-15T15:00:00Z", "2027-01-15T18:00:00+03:00"},
      {"America/St_Johns",
       {2027, 1, 15, 18, 0},
       "2027-01-15T21:30:00Z",
       "2027-01-15T18:00:00-03:30"},
      {"UTC", {2027, 1, 15, 18, 0}, "2027-01-15T18:00:00Z", "2027-01-15T18:00:00+00:00"},
  };
  for (const ZoneCase& zone : cases) {
    SCOPED_TRACE(std::string(zone.zone) + " " + zone.utc);
    // The moment is the wall time less the zone's offset: 18:00 at -03:30 is 21:30 in UTC.
    const CourseZone::Moment moment = CourseZone(zone.zone).At(zone.wall);
    EXPECT_EQ(UtcText(moment.at), zone.utc);
    // Both name one moment. For the skipped 02:30, 01:00 in UTC and 03:00 at +02:00 are the same,
    // though neither is the time that was written.
    EXPECT_EQ(DeadlineIso(moment.shown), zone.shown);
  }
}

TEST(DeadlinesFileTest, NoZoneNamedIsTheServersOwn) {
  const WallTime winter{2027, 1, 15, 18, 0};
  // TZ may be written with a colon before the name, and both forms have to give the same zone.
  for (const char* tz : {"Europe/Berlin", ":Europe/Berlin"}) {
    const TimeZoneForTest zone(tz);
    EXPECT_EQ(DeadlineIso(CourseZone("").At(winter).shown), "2027-01-15T18:00:00+01:00") << tz;
  }
  // Tokyo is at +09:00, so an answer with +03:00 can only come from the zone that was named.
  const TimeZoneForTest named("Asia/Tokyo");
  EXPECT_EQ(DeadlineIso(CourseZone("Europe/Moscow").At(winter).shown),
            "2027-01-15T18:00:00+03:00");  // a zone named wins over TZ
}

TEST(DeadlinesFileTest, AZoneTheDatabaseLacksIsRefused) {
  // Refused as soon as the zone is made, before any time is asked of it.
  EXPECT_THROW(CourseZone("Europe/Atlantis"), std::runtime_error);
}

TEST(DeadlinesFileTest, TheLateChecksPolicyGoesByItsName) {
  EXPECT_EQ(LateChecksNamed("mark"), LateChecks::Mark);
  EXPECT_EQ(LateChecksNamed("refuse"), LateChecks::Refuse);
  // Names are matched to the letter, and an unknown or empty one gives nullopt instead of a
  // default.
  EXPECT_EQ(LateChecksNamed("Refuse"), std::nullopt);
  EXPECT_EQ(LateChecksNamed(""), std::nullopt);
}

}  // namespace
}  // namespace ortan::testing
