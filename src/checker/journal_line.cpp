#include "checker/journal_line.h"

#include <algorithm>

#include "checker/csv_field.h"
#include "number_text/plain_number.h"

namespace ortan {

namespace {

constexpr std::string_view kCheckEvent = "check";
constexpr std::string_view kCorrectionEvent = "correction";

// A line holds one entry: control characters (a line break in a computer's name) become '?'.
std::string OneLine(std::string clean) {
  for (char& c : clean) {
    // Without the cast, the bytes of UTF-8 letters would be negative where char is signed, and
    // each would become '?'.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return clean;
}

// Leaves `to` as it was when the field is refused.
bool ReadNumber(int& to, std::string_view field, int least, int most) {
  const auto number = ParseWholeNumber(field, least, most);
  if (number) to = *number;
  return number.has_value();
}

// A missing word gives empty text in both its columns, which ReadProgress takes back as no word.
std::string ProgressPart(const std::optional<Progress>& progress, std::uint8_t Progress::*part) {
  return progress ? std::to_string((*progress).*part) : std::string();
}

// A progress word is given by two columns, mask then count: the mask column keeps its text
// until the count column reads both.
bool ReadProgress(std::optional<Progress>& to, std::string_view mask, std::string_view count) {
  // Two empty columns are valid and leave `to` alone, so the caller must have reset it, or the
  // word of the previous line would show through.
  if (mask.empty() && count.empty()) return true;
  int m = 0;
  int c = 0;
  if (!ReadNumber(m, mask, 0, 255) || !ReadNumber(c, count, 0, 255)) return false;
  to = Progress{static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(c)};
  return true;
}

// The functions are plain pointers, so the lambdas behind them capture nothing; the member and the
// limits they work on come in as template arguments.
struct Column {
  std::string_view name;
  std::string (*write)(const JournalEntry&);
  // Reads the column's field (and may take its text), with the whole line's fields at hand;
  // false for a bad field.
  bool (*read)(JournalEntry&, std::vector<std::string>& fields, std::size_t index);
  // Whether the line's key (JournalLineReader::ReadKey) holds it.
  bool key;
};

template <std::string JournalEntry::*text>
Column TextColumn(std::string_view name, bool key = false) {
  return {name, [](const JournalEntry& e) { return e.*text; },
          [](JournalEntry& e, std::vector<std::string>& f, std::size_t i) {
            // The field's string may be moved from because SplitCsvLine clears each string before
            // filling it again.
            e.*text = std::move(f[i]);
            return true;
          },
          key};
}

template <int JournalEntry::*number, int least, int most>
Column NumberColumn(std::string_view name) {
  return {name, [](const JournalEntry& e) { return std::to_string(e.*number); },
          [](JournalEntry& e, std::vector<std::string>& f, std::size_t i) {
            // The limits apply on reading only; the writer puts down whatever number the entry
            // holds.
            return ReadNumber(e.*number, f[i], least, most);
          },
          true};
}

template <std::array<std::string, kAnswerCount> JournalEntry::*texts, std::size_t k>
Column ArrayColumn(std::string_view name) {
  return {name, [](const JournalEntry& e) { return (e.*texts)[k]; },
          [](JournalEntry& e, std::vector<std::string>& f, std::size_t i) {
            (e.*texts)[k] = std::move(f[i]);
            return true;
          },
          false};
}

// The mask column writes its part; the count column after it reads both.
template <std::optional<Progress> JournalEntry::*word>
std::array<Column, 2> ProgressColumns(std::string_view maskName, std::string_view countName) {
  return {
      Column{maskName, [](const JournalEntry& e) { return ProgressPart(e.*word, &Progress::mask); },
             [](JournalEntry&, std::vector<std::string>&, std::size_t) { return true; }, true},
      Column{countName,
             [](const JournalEntry& e) { return ProgressPart(e.*word, &Progress::count); },
             [](JournalEntry& e, std::vector<std::string>& f, std::size_t i) {
               // Needs the mask in the column directly before this one and its text still in
               // place, so the pair must stay adjacent and the mask's reader must not move the
               // text away.
               return ReadProgress(e.*word, f[i - 1], f[i]);
             },
             true}};
}

Column EventColumn() {
  return {"event",
          [](const JournalEntry& e) {
            return std::string(e.event == JournalEvent::Check ? kCheckEvent : kCorrectionEvent);
          },
          [](JournalEntry& e, std::vector<std::string>& f, std::size_t i) {
            if (f[i] == kCheckEvent) {
              e.event = JournalEvent::Check;
            } else if (f[i] == kCorrectionEvent) {
              e.event = JournalEvent::Correction;
            } else {
              // In a full read the time, computer and user columns have already been stored by
              // now, so a refused line still changes the reader's entry.
              return false;  // the header, or garbage
            }
            return true;
          },
          true};
}

constexpr std::array<std::pair<CheckOrigin, std::string_view>, 5> kOriginTexts = {{
    {CheckOrigin::Unstated, ""},
    {CheckOrigin::Window, "window"},
    {CheckOrigin::LabNetwork, "lab"},
    {CheckOrigin::AccessCode, "code"},
    {CheckOrigin::Instructor, "instructor"},
}};

Column OriginColumn() {
  return {"origin",
          [](const JournalEntry& e) {
            for (const auto& [origin, text] : kOriginTexts) {
              if (origin == e.origin) return std::string(text);
            }
            return std::string();
          },
          [](JournalEntry& e, std::vector<std::string>& f, std::size_t i) {
            for (const auto& [origin, text] : kOriginTexts) {
              if (text == f[i]) {
                e.origin = origin;
                return true;
              }
            }
            return false;
          },
          false};
}

Column LateColumn() {
  return {"late", [](const JournalEntry& e) { return std::string(e.late ? "1" : ""); },
          [](JournalEntry& e, std::vector<std::string>& f, std::size_t i) {
            if (f[i] != "" && f[i] != "1") return false;
            e.late = f[i] == "1";
            return true;
          },
          true};
}

std::vector<Column> MakeColumns() {
  std::vector<Column> columns = {
      TextColumn<&JournalEntry::time>("time"),
      TextColumn<&JournalEntry::computer>("computer"),
      TextColumn<&JournalEntry::user>("user"),
      EventColumn(),
      NumberColumn<&JournalEntry::group, 1, kGroupCount>("group"),
      NumberColumn<&JournalEntry::number, 1, kPlacesPerGroup>("number"),
      NumberColumn<&JournalEntry::topic, 1, kTopicCount>("topic"),
      NumberColumn<&JournalEntry::check, 0, 255>("check"),
      ArrayColumn<&JournalEntry::answers, 0>("answer1"),
      ArrayColumn<&JournalEntry::answers, 1>("answer2"),
      ArrayColumn<&JournalEntry::answers, 2>("answer3"),
      ArrayColumn<&JournalEntry::answers, 3>("answer4"),
      ArrayColumn<&JournalEntry::answers, 4>("answer5"),
      ArrayColumn<&JournalEntry::answers, 5>("answer6"),
      ArrayColumn<&JournalEntry::verdicts, 0>("verdict1"),
      ArrayColumn<&JournalEntry::verdicts, 1>("verdict2"),
      ArrayColumn<&JournalEntry::verdicts, 2>("verdict3"),
      ArrayColumn<&JournalEntry::verdicts, 3>("verdict4"),
      ArrayColumn<&JournalEntry::verdicts, 4>("verdict5"),
      ArrayColumn<&JournalEntry::verdicts, 5>("verdict6"),
  };
  for (const auto& pair : {ProgressColumns<&JournalEntry::before>("mask_before", "count_before"),
                           ProgressColumns<&JournalEntry::after>("mask_after", "count_after")}) {
    columns.insert(columns.end(), pair.begin(), pair.end());
  }
  // Appended at the end as lines came to hold them, so that older lines are still read: a line
  // may end after any of them (FirstAppendedColumn).
  columns.push_back(TextColumn<&JournalEntry::registerName>("register", true));
  columns.push_back(LateColumn());
  columns.push_back(TextColumn<&JournalEntry::instructor>("instructor"));
  columns.push_back(OriginColumn());
  return columns;
}

// Built at the first call and kept for the rest of the program, so the reference stays valid.
const std::vector<Column>& Columns() {
  static const std::vector<Column> columns = MakeColumns();
  return columns;
}

// The index of the first column that older lines lack.
std::size_t FirstAppendedColumn() {
  static const std::size_t index = static_cast<std::size_t>(
      std::ranges::find(Columns(), std::string_view("register"), &Column::name) -
      Columns().begin());
  return index;
}

std::string MakeHeader() {
  std::string header;
  for (const Column& column : Columns()) {
    if (!header.empty()) header += ',';
    header += column.name;
  }
  return header + '\n';
}

}  // namespace

std::string_view JournalHeader() {
  // Static because the returned view points into it.
  static const std::string header = MakeHeader();
  return header;
}

std::vector<std::string> JournalFields(const JournalEntry& entry) {
  std::vector<std::string> fields;
  fields.reserve(Columns().size());
  // Control characters go before any quoting. ParseJournal cuts at each '\n' without looking at
  // quotes, so a line break kept inside a quoted field would tear the entry in two.
  for (const Column& column : Columns()) fields.push_back(OneLine(column.write(entry)));
  return fields;
}

std::string FormatJournalLine(const JournalEntry& entry) {
  std::string line;
  const char* separator = "";
  for (const std::string& field : JournalFields(entry)) {
    line += separator;
    // Quoting each field by itself keeps the column count right: a computer named A,B is written
    // as "A,B" and read back as one field.
    line += CsvField(field);
    separator = ",";
  }
  return line + '\n';
}

std::optional<JournalEntry> ParseJournalLine(std::string_view line) {
  JournalLineReader reader;
  const JournalEntry* entry = reader.Read(line);
  if (!entry) return std::nullopt;
  // Copied out, since the entry belongs to the reader, which ends with this call.
  return *entry;
}

const JournalEntry* JournalLineReader::Read(std::string_view line) {
  return Read(line, false);
}

const JournalEntry* JournalLineReader::ReadKey(std::string_view line) {
  return Read(line, true);
}

const JournalEntry* JournalLineReader::Read(std::string_view line, bool keyOnly) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t count = Columns().size();
  if (!SplitCsvLine(line, fields_) || fields_.size() > count ||
      fields_.size() < FirstAppendedColumn()) {
    return nullptr;
  }
  // A line without the register column belongs to the register beside it; one without the later
  // columns was not late, made by no instructor, from an unstated origin.
  fields_.resize(count);
  // The progress words are the only columns that may leave the entry as it was.
  entry_.before.reset();
  entry_.after.reset();
  for (std::size_t i = 0; i < count; ++i) {
    const Column& column = Columns()[i];
    if ((column.key || !keyOnly) && !column.read(entry_, fields_, i)) return nullptr;
  }
  return &entry_;
}

std::vector<JournalEntry> ParseJournal(std::string_view text) {
  std::vector<JournalEntry> entries;
  JournalLineReader reader;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // A last line without its line end was torn by a failed append: it does not count.
    if (end == std::string_view::npos) break;
    // Lines that do not read, the header among them, are passed over without ending the loop.
    if (const JournalEntry* entry = reader.Read(text.substr(0, end))) entries.push_back(*entry);
    text.remove_prefix(end + 1);
  }
  return entries;
}

}  // namespace ortan
