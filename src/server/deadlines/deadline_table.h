#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "window/deadline.h"

namespace ortan {

// Which checks a deadline holds for: a topic's, or a topic's for one group only.
struct DeadlineKey {
  int topic = 0;
  std::optional<int> group{};  // none: every group without a line of its own
  auto operator<=>(const DeadlineKey&) const = default;
};

// A course's deadlines, as its deadlines file holds them: one wall time per topic, and per topic
// and group where a group's differs. A group's own line wins over its topic's.
class DeadlineTable {
 public:
  // The deadline of a check of `topic` by a student of `group`.
  std::optional<WallTime> For(int topic, int group) const;
  void Set(const DeadlineKey& key, const WallTime& time);
  // False when there was none to clear.
  bool Clear(const DeadlineKey& key);
  // Topic by topic, each topic's own line before its groups'.
  const std::map<DeadlineKey, WallTime>& Entries() const { return entries_; }

 private:
  std::map<DeadlineKey, WallTime> entries_;
};

// A deadlines file that does not read: the line (from 1) and what is wrong with it.
class DeadlinesUnreadable : public std::runtime_error {
 public:
  DeadlinesUnreadable(int line, const std::string& reason);
  int line() const { return line_; }

 private:
  int line_;
};

// The lines "TOPIC = DD.MM.YYYY HH:MM" and "TOPIC group G = DD.MM.YYYY HH:MM" (a topic from 1 to
// 30, a group from 1 to 12, a date that exists), blank lines and lines starting with '#'; spaces
// and tabs between the parts. A key given twice is refused. Throws DeadlinesUnreadable.
DeadlineTable ParseDeadlines(std::string_view text);
// The table as the file holds it, a line per entry after a heading comment.
std::string FormatDeadlines(const DeadlineTable& table);

// "DD.MM.YYYY HH:MM" and the date and time apart ("DD.MM.YYYY", "HH:MM"); nothing for a text of
// another shape or a date that does not exist.
std::optional<WallTime> WallTimeNamed(std::string_view text);
std::optional<WallTime> WallTimeOf(std::string_view date, std::string_view time);

}  // namespace ortan
