/*
 * Reads a deadlines text into a table of wall times, writes it back as text and answers lookups.
 * ParseDeadlines takes the text line by line, gives the part before '=' to KeyOf and the part
 * after it to WallTimeNamed, and throws at the first line that does not fit, so a caller gets the
 * complete table or none. The helpers work on views into the caller's text, which must outlive
 * them.
 */
#include "server/deadlines/deadline_table.h"

#include <chrono>
#include <vector>

#include "number_text/plain_number.h"
#include "register/student_rec.h"

namespace ortan {

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // A non-blank was found, so the search from the end finds one too: for " a b " first is 1, the
  // last is 3, and 3 characters stay.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The words of `text` apart, split at runs of spaces and tabs.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(kBlanks, at)) != std::string_view::npos) {
    // A word at the very end has no blank after it; min turns the npos into the text's size.
    const std::size_t end = std::min(text.find_first_of(kBlanks, at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// A whole number of one or two digits within [min, max].
std::optional<int> SmallNumber(std::string_view text, int min, int max) {
  // Bounds the digits, not the value: "007" is turned away here whatever ParseWholeNumber would
  // make of it.
  if (text.size() > 2) return std::nullopt;
  return ParseWholeNumber(text, min, max);
}

// Needs at least one word, as words[0] is read unchecked; ParseDeadlines throws on an empty list
// first.
DeadlineKey KeyOf(const std::vector<std::string_view>& words, int line) {
  const auto topic = SmallNumber(words[0], 1, kTopicCount);
  if (!topic) throw DeadlinesUnreadable(line, "a topic from 1 to 30 comes first");
  if (words.size() == 1) return {.topic = *topic};
  if (words.size() != 3 || words[1] != "group") {
    throw DeadlinesUnreadable(line, "after the topic only \"group G\" may come before '='");
  }
  const auto group = SmallNumber(words[2], 1, kGroupCount);
  if (!group) throw DeadlinesUnreadable(line, "a group is a number from 1 to 12");
  return {.topic = *topic, .group = *group};
}

}  // namespace

std::optional<WallTime> DeadlineTable::For(int topic, int group) const {
  if (const auto own = entries_.find({.topic = topic, .group = group}); own != entries_.end()) {
    return own->second;
  }
  // A key without a group differs from every key with one, so this finds only the topic's own
  // entry.
  if (const auto all = entries_.find({.topic = topic}); all != entries_.end()) return all->second;
  return std::nullopt;
}

void DeadlineTable::Set(const DeadlineKey& key, const WallTime& time) {
  // Replaces a time already there, which is why ParseDeadlines looks for a repeated key before it
  // calls this.
  entries_[key] = time;
}

bool DeadlineTable::Clear(const DeadlineKey& key) {
  return entries_.erase(key) > 0;
}

DeadlinesUnreadable::DeadlinesUnreadable(int line, const std::string& reason)
    : std::runtime_error("line " + std::to_string(line) + ": " + reason), line_(line) {}

std::optional<WallTime> WallTimeOf(std::string_view date, std::string_view time) {
  // The length is tested first so that the indexes stay inside the text. It also refuses
  // "1.2.2024", whose day and month lack their second digit.
  if (date.size() != 10 || date[2] != '.' || date[5] != '.') return std::nullopt;
  if (time.size() != 5 || time[2] != ':') return std::nullopt;
  // The separators' places fix each field's digits.
  const auto day = ParseWholeNumber(date.substr(0, 2), 1, 31);
  const auto month = ParseWholeNumber(date.substr(3, 2), 1, 12);
  const auto year = ParseWholeNumber(date.substr(6, 4), 1970, 9999);
  const auto hour = ParseWholeNumber(time.substr(0, 2), 0, 23);
  const auto minute = ParseWholeNumber(time.substr(3, 2), 0, 59);
  if (!day || !month || !year || !hour || !minute) return std::nullopt;
  const std::chrono::year_month_day calendar{std::chrono::year(*year),
                                             std::chrono::month(static_cast<unsigned>(*month)),
                                             std::chrono::day(static_cast<unsigned>(*day))};
  // The ranges above let 31.04.2024 and 29.02.2023 through; the calendar turns them down.
  if (!calendar.ok()) return std::nullopt;
  return WallTime{*year, *month, *day, *hour, *minute};
}

std::optional<WallTime> WallTimeNamed(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  if (words.size() != 2) return std::nullopt;
  return WallTimeOf(words[0], words[1]);
}

DeadlineTable ParseDeadlines(std::string_view text) {
  DeadlineTable table;
  int line = 0;
  while (!text.empty()) {
    // Counted before any line is skipped, so that blank lines and comments keep the reported
    // number true to the file.
    ++line;
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view content = Trimmed(text.substr(0, end));
    // A last line without '\n' puts end + 1 past the text, and remove_prefix must not take more
    // than there is.
    text.remove_prefix(std::min(end + 1, text.size()));
    // '#' counts only at the start of a line: after a time it would add words, and WallTimeNamed
    // takes exactly two.
    if (content.empty() || content.front() == '#') continue;
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) throw DeadlinesUnreadable(line, "no '='");
    const std::vector<std::string_view> words = Words(content.substr(0, equals));
    if (words.empty()) throw DeadlinesUnreadable(line, "no topic before '='");
    const DeadlineKey key = KeyOf(words, line);
    const auto time = WallTimeNamed(content.substr(equals + 1));
    if (!time) {
      throw DeadlinesUnreadable(line, "a deadline is DD.MM.YYYY HH:MM, a date that exists");
    }
    if (table.Entries().contains(key)) throw DeadlinesUnreadable(line, "given before");
    table.Set(key, *time);
  }
  return table;
}

std::string FormatDeadlines(const DeadlineTable& table) {
  std::string text =
      "# The course's deadlines, wall times in its time zone: TOPIC = DD.MM.YYYY HH:MM, or\n"
      "# TOPIC group G = DD.MM.YYYY HH:MM for one group.\n";
  // An empty optional sorts before any value, so "7" is written before "7 group 1".
  for (const auto& [key, time] : table.Entries()) {
    text += std::to_string(key.topic);
    if (key.group) text += " group " + std::to_string(*key.group);
    text += " = " + WallTimeText(time) + '\n';
  }
  return text;
}

}  // namespace ortan
