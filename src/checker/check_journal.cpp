#include "checker/check_journal.h"

#include <cstdio>

#include "checker/csv_field.h"
#include "checker/verdict_text.h"
#include "number_text/plain_number.h"
#include "platform/workstation.h"
#include "register/journal_file.h"

namespace ortan {

namespace {

constexpr std::string_view kHeader =
    "time,computer,user,event,group,number,topic,check,"
    "answer1,answer2,answer3,answer4,answer5,answer6,"
    "verdict1,verdict2,verdict3,verdict4,verdict5,verdict6,"
    "mask_before,count_before,mask_after,count_after\n";
constexpr std::size_t kFieldCount = 24;

constexpr std::string_view kCheckEvent = "check";
constexpr std::string_view kCorrectionEvent = "correction";
constexpr std::string_view kCorrectText = TextOfVerdict(Verdict::Correct);
constexpr std::string_view kWrongText = TextOfVerdict(Verdict::Wrong);

// A line holds one entry: control characters (a line break in a computer's name) become '?'.
std::string OneLine(std::string_view text) {
  std::string clean(text);
  for (char& c : clean) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return clean;
}

// The fields of one CSV line: quoted fields may hold commas and doubled quotes. nullopt when a
// quote is left open, as in a line torn by a failed append.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  if (quoted) return std::nullopt;
  return fields;
}

std::optional<Progress> ProgressIn(std::string_view mask, std::string_view count) {
  if (mask.empty() && count.empty()) return std::nullopt;
  const auto m = ParseWholeNumber(mask, 0, 255);
  const auto c = ParseWholeNumber(count, 0, 255);
  if (!m || !c) return std::nullopt;
  return Progress{static_cast<std::uint8_t>(*m), static_cast<std::uint8_t>(*c)};
}

void AppendProgress(std::string& line, const std::optional<Progress>& progress) {
  line += ',';
  if (progress) line += std::to_string(progress->mask);
  line += ',';
  if (progress) line += std::to_string(progress->count);
}

std::string_view VerdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::Correct:
      return kCorrectText;
    case Verdict::Wrong:
      return kWrongText;
    case Verdict::Unchanged:
      break;
  }
  return {};
}

}  // namespace

std::filesystem::path JournalFileFor(const std::filesystem::path& registerFile) {
  std::filesystem::path journal = registerFile;
  journal.replace_extension(".journal.csv");
  return journal;
}

std::string_view JournalHeader() {
  return kHeader;
}

std::string FormatJournalLine(const JournalEntry& entry) {
  std::string line = CsvField(OneLine(entry.time));
  for (const std::string_view field :
       {std::string_view(entry.computer), std::string_view(entry.user),
        entry.event == JournalEvent::Check ? kCheckEvent : kCorrectionEvent}) {
    line += ',';
    line += CsvField(OneLine(field));
  }
  for (const int number : {entry.group, entry.number, entry.topic, entry.check}) {
    line += ',';
    line += std::to_string(number);
  }
  for (const auto& texts : {&entry.answers, &entry.verdicts}) {
    for (const auto& text : *texts) {
      line += ',';
      line += CsvField(OneLine(text));
    }
  }
  AppendProgress(line, entry.before);
  AppendProgress(line, entry.after);
  line += '\n';
  return line;
}

std::optional<JournalEntry> ParseJournalLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const auto fields = SplitCsvLine(line);
  if (!fields || fields->size() != kFieldCount) return std::nullopt;
  const auto& f = *fields;
  JournalEntry entry;
  entry.time = f[0];
  entry.computer = f[1];
  entry.user = f[2];
  if (f[3] == kCheckEvent) {
    entry.event = JournalEvent::Check;
  } else if (f[3] == kCorrectionEvent) {
    entry.event = JournalEvent::Correction;
  } else {
    return std::nullopt;  // the header, or garbage
  }
  const auto group = ParseWholeNumber(f[4], 1, kGroupCount);
  const auto number = ParseWholeNumber(f[5], 1, kPlacesPerGroup);
  const auto topic = ParseWholeNumber(f[6], 1, kTopicCount);
  const auto check = ParseWholeNumber(f[7], 0, 255);
  if (!group || !number || !topic || !check) return std::nullopt;
  entry.group = *group;
  entry.number = *number;
  entry.topic = *topic;
  entry.check = *check;
  for (std::size_t i = 0; i < kAnswerCount; ++i) {
    entry.answers[i] = f[8 + i];
    entry.verdicts[i] = f[8 + kAnswerCount + i];
  }
  entry.before = ProgressIn(f[20], f[21]);
  entry.after = ProgressIn(f[22], f[23]);
  return entry;
}

std::vector<JournalEntry> ParseJournal(std::string_view text) {
  std::vector<JournalEntry> entries;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // A last line without its line end was torn by a failed append: it does not count.
    if (end == std::string_view::npos) break;
    if (auto entry = ParseJournalLine(text.substr(0, end))) entries.push_back(std::move(*entry));
    text.remove_prefix(end + 1);
  }
  return entries;
}

std::string UtcTimestamp(std::chrono::system_clock::time_point when) {
  using namespace std::chrono;
  const auto seconds = floor<std::chrono::seconds>(when);
  const auto day = floor<days>(seconds);
  const year_month_day date{day};
  const hh_mm_ss time{seconds - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int{date.year()},
                unsigned{date.month()}, unsigned{date.day()},
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

JournalEntry CheckEntry(int g, int n, int t, const CheckInput& input, Progress before,
                        const CheckResult& result) {
  JournalEntry entry;
  entry.group = g;
  entry.number = n;
  entry.topic = t;
  entry.check = result.stored.count;
  for (std::size_t i = 0; i < kAnswerCount; ++i) {
    const bool locked = (before.mask & (1u << i)) != 0;
    if (!locked) entry.answers[i] = input.answers[i];
    entry.verdicts[i] = VerdictText(result.verdicts[i]);
  }
  return entry;
}

void RecordInJournal(const std::filesystem::path& registerFile, JournalEntry entry) noexcept {
  try {
    entry.time = UtcTimestamp(std::chrono::system_clock::now());
    entry.computer = ComputerName();
    entry.user = UserName();
    AppendJournalLine(JournalFileFor(registerFile), JournalHeader(), FormatJournalLine(entry));
  } catch (...) {
    // The check itself is done and written back; the next one writes its own line.
  }
}

}  // namespace ortan
