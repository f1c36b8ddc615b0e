/*
 * Turns a UTC stamp of the journal into the course's local time for display. ParsedStamp checks
 * the text strictly and yields a moment, the zone gives its local reading, and ZoneName labels the
 * result. Text that fails the check is returned unchanged, so an odd stamp is still shown.
 */
#include "server/instructor/journal_time.h"

#include <chrono>
#include <cstdio>
#include <optional>

namespace ortan {

namespace {

// Checks no bounds: the caller must know that `at + count` lies within the text. Signs and spaces
// are refused, and the four digits asked for at most cannot overflow an int.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The journal's own stamp, UtcTimestamp's "YYYY-MM-DDTHH:MM:SSZ".
std::optional<std::chrono::sys_seconds> ParsedStamp(std::string_view text) {
  // The length is tested first, which makes every fixed position here and in Digits valid.
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != 'Z') {
    return std::nullopt;
  }
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
  const auto second = Digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year),
                                         std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  // date.ok() refuses days the calendar lacks, such as 2027-02-30. A second of 60 is refused as
  // well.
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  return std::chrono::sys_days(date) + std::chrono::hours(*hour) + std::chrono::minutes(*minute) +
         std::chrono::seconds(*second);
}

std::string ZoneName(const CourseZone::Reading& local) {
  if (!local.abbreviation.empty()) return local.abbreviation;
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(local.offset).count();
  // The sign is split off because division would leave it on both parts: -210 minutes becomes 210,
  // then 3 and 30, shown as "-03:30".
  const int east = static_cast<int>(minutes < 0 ? -minutes : minutes);
  char text[32];
  std::snprintf(text, sizeof text, "%c%02d:%02d", minutes < 0 ? '-' : '+', east / 60, east % 60);
  return text;
}

}  // namespace

std::string ShownJournalTime(std::string_view recorded, const CourseZone& zone) {
  const auto stamp = ParsedStamp(recorded);
  if (!stamp) return std::string(recorded);
  const CourseZone::Reading local = zone.At(*stamp);
  // floor rounds down even before 1970, where a cast would round towards zero and leave a negative
  // time of day.
  const auto day = std::chrono::floor<std::chrono::days>(local.time);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{local.time - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d ", int{date.year()},
                unsigned{date.month()}, unsigned{date.day()},
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text + ZoneName(local);
}

}  // namespace ortan
