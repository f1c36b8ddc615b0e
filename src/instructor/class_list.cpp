#include "instructor/class_list.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include <csv.h>

#include "instructor/name_characters.h"
#include "instructor/shown_text.h"
#include "instructor/student_ids.h"
#include "instructor/text_file.h"
#include "instructor/tool_failure.h"
#include "instructor/translation.h"
#include "number_text/plain_number.h"
#include "platform/utf8_path.h"
#include "platform/whole_file.h"
#include "register/cp1251.h"
#include "register/student_rec.h"

namespace ortan {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

struct Row {
  int line = 0;
  std::vector<std::string> fields;
};

// Collects the rows that libcsv reports, with the line each one starts on.
struct RowCollector {
  std::vector<Row> rows;
  Row current;
  int line = 1;
  bool atRowStart = true;

  // libcsv skips blank lines and blanks before a field; a row starts at its first other byte.
  void BeforeByte(char byte) {
    if (atRowStart && byte != ' ' && byte != '\t' && byte != '\r' && byte != '\n') {
      current.line = line;
      atRowStart = false;
    }
  }
  void AfterByte(char byte) {
    if (byte == '\n') ++line;
  }
};

void OnField(void* data, std::size_t size, void* context) {
  auto& collector = *static_cast<RowCollector*>(context);
  collector.current.fields.emplace_back(size == 0 ? ""
                                                  : std::string(static_cast<char*>(data), size));
}

void OnRowEnd(int /*terminator*/, void* context) {
  auto& collector = *static_cast<RowCollector*>(context);
  collector.rows.push_back(std::move(collector.current));
  collector.current = Row{};
  collector.atRowStart = true;
}

class CsvParser {
 public:
  CsvParser() { Start(); }
  ~CsvParser() { csv_free(&parser_); }
  CsvParser(const CsvParser&) = delete;
  CsvParser& operator=(const CsvParser&) = delete;

  bool Feed(char byte, RowCollector& collector) {
    return csv_parse(&parser_, &byte, 1, OnField, OnRowEnd, &collector) == 1;
  }
  bool Finish(RowCollector& collector) {
    return csv_fini(&parser_, OnField, OnRowEnd, &collector) == 0;
  }
  // Forgets the row it was in, to read on from the next line.
  void Restart() {
    csv_free(&parser_);
    Start();
  }

 private:
  void Start() {
    if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0) throw std::bad_alloc();
  }

  csv_parser parser_{};
};

// The faults of a list, each with the line it is on: the whole list is read, so that every
// faulty line is told at once.
class Faults {
 public:
  Faults(const std::string& source, Texts texts) : source_(source), texts_(std::move(texts)) {}

  const Texts& texts() const { return texts_; }
  bool Empty() const { return faults_.empty(); }
  void Add(int line, std::string cause) { faults_.push_back({line, std::move(cause)}); }

  // The faults in the order of their lines, at most kShownClassListFaults of them.
  [[noreturn]] void Refuse() {
    std::stable_sort(faults_.begin(), faults_.end(),
                     [](const Fault& a, const Fault& b) { return a.line < b.line; });
    std::vector<std::string> lines;
    for (const Fault& fault : faults_) {
      if (lines.size() == kShownClassListFaults) {
        lines.push_back(Tr(texts_, "and {1} more faults",
                           {std::to_string(faults_.size() - kShownClassListFaults)}));
        break;
      }
      lines.push_back(
          Tr(texts_, "{1} line {2}: {3}", {source_, std::to_string(fault.line), fault.cause}));
    }
    throw ClassListRefused(std::move(lines));
  }

 private:
  struct Fault {
    int line;
    std::string cause;
  };
  const std::string& source_;
  Texts texts_;
  std::vector<Fault> faults_;
};

// A field as a message names it: by its column in the header, else by its place in the line.
std::string FieldName(std::size_t field, const Texts& texts) {
  constexpr const char* kColumns[] = {"group", "number", "name"};
  if (field < std::size(kColumns)) return Tr(texts, "the field \"{1}\"", {kColumns[field]});
  return Tr(texts, "field {1}", {std::to_string(field + 1)});
}

// The character that starts `rest`, whole: a UTF-8 letter is shown as the letter.
std::string_view FirstCharacter(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest.front());
  const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return rest.substr(0, size);
}

// Why libcsv stopped at the start of `rest`: in strict mode only a quote in a field that did not
// start with one, or anything but a comma or the line's end after a field's closing quote.
std::string MisquotedField(std::string_view rest, std::size_t field, const Texts& texts) {
  const std::string name = FieldName(field, texts);
  const char byte = rest.front();
  if (byte == '"') {
    return Tr(texts,
              "{1} holds a quote but does not start with one: put the whole field in quotes and "
              "double the quote inside (\"\")",
              {name});
  }
  const std::string shown = byte == '\t' ? std::string("\\t") : std::string(FirstCharacter(rest));
  return Tr(texts, "after the closing quote of {1} comes \"{2}\" instead of a comma",
            {name, shown});
}

// The rows of the text, each with the line it starts on; a malformed line is a fault, and the
// rows go on from the next line.
std::vector<Row> SplitRows(std::string_view text, Faults& faults) {
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
  RowCollector collector;
  CsvParser parser;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char byte = text[at];
    collector.BeforeByte(byte);
    if (!parser.Feed(byte, collector)) {
      faults.Add(collector.line,
                 MisquotedField(text.substr(at), collector.current.fields.size(), faults.texts()));
      while (at < text.size() && text[at] != '\n') ++at;
      parser.Restart();
      collector.current = Row{};
      collector.atRowStart = true;
      if (at < text.size()) collector.AfterByte(text[at]);
      continue;
    }
    collector.AfterByte(byte);
  }
  if (!parser.Finish(collector)) {
    faults.Add(collector.current.line,
               Tr(faults.texts(), "a quoted field is not closed: its closing quote is missing"));
  }
  return std::move(collector.rows);
}

// Why the register cannot hold the name, if it cannot.
std::optional<std::string> NameCause(const std::string& utf8, const Texts& texts) {
  if (utf8.empty()) return Tr(texts, "the name is empty");
  const std::string shownName = ShortPrefix(utf8);
  if (const auto fault = FirstNameFault(utf8)) {
    switch (fault->kind) {
      case NameCharacterFault::Kind::kNotUtf8:
        return Tr(texts, "the name holds the byte {1}, which is not UTF-8: save the list as UTF-8",
                  {fault->shown});
      case NameCharacterFault::Kind::kUnstorable:
        return Tr(texts, "the name \"{1}\" holds \"{2}\" ({3}), which Windows-1251 cannot store",
                  {shownName, fault->shown, CodePointName(fault->codePoint)});
      case NameCharacterFault::Kind::kControl:
        return Tr(texts, "the name holds the control character {1}",
                  {CodePointName(fault->codePoint)});
    }
  }
  const auto cp1251 = Utf8ToCp1251(utf8);
  if (!cp1251) return Tr(texts, "the name is not UTF-8 text that Windows-1251 can store");
  if (cp1251->size() > static_cast<std::size_t>(kNameCapacity)) {
    return Tr(texts, "the name \"{1}\" has {2} characters; at most {3} fit",
              {shownName, std::to_string(cp1251->size()), std::to_string(kNameCapacity)});
  }
  return std::nullopt;
}

std::optional<int> CheckedNumber(const std::string& text, const char* what, int max, Faults& faults,
                                 int line) {
  const auto value = ParseWholeNumber(text, 1, max);
  if (!value) {
    faults.Add(line, Tr(faults.texts(), "{1} '{2}' is not a whole number from 1 to {3}",
                        {Tr(faults.texts(), what), ShortPrefix(text), std::to_string(max)}));
  }
  return value;
}

}  // namespace

namespace {

std::string OneALine(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

ClassListRefused::ClassListRefused(std::vector<std::string> faults)
    : ToolFailure(OneALine(faults)), faults_(std::move(faults)) {}

std::vector<ClassListEntry> ParseClassList(std::string_view text, const std::string& sourceName,
                                           Language language) {
  Faults faults(sourceName, InstructorTexts(language));
  const std::vector<Row> rows = SplitRows(text, faults);
  const std::vector<std::string> header = {"group", "number", "name"};
  const std::vector<std::string> headerWithIds = {"group", "number", "name", "id"};
  if (rows.empty() || (rows.front().fields != header && rows.front().fields != headerWithIds)) {
    // Without its header the rest of the list means nothing: that fault alone is told.
    Faults headerFault(sourceName, faults.texts());
    headerFault.Add(
        rows.empty() ? 1 : rows.front().line,
        Tr(faults.texts(), "the header must be group,number,name or group,number,name,id"));
    headerFault.Refuse();
  }
  const bool withIds = rows.front().fields == headerWithIds;

  std::vector<ClassListEntry> entries;
  std::map<int, int> lineOfPlace;  // record index -> line that gives it
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    if (row->fields.size() != rows.front().fields.size()) {
      faults.Add(row->line,
                 withIds ? Tr(faults.texts(), "expected 4 fields group,number,name,id, found {1}",
                              {std::to_string(row->fields.size())})
                         : Tr(faults.texts(), "expected 3 fields group,number,name, found {1}",
                              {std::to_string(row->fields.size())}));
      continue;
    }
    const auto group = CheckedNumber(row->fields[0], "group", kGroupCount, faults, row->line);
    const auto number = CheckedNumber(row->fields[1], "number", kPlacesPerGroup, faults, row->line);
    const auto nameFault = NameCause(row->fields[2], faults.texts());
    if (nameFault) faults.Add(row->line, *nameFault);
    const auto idFault =
        withIds ? StudentIdFault(row->fields[3], faults.texts()) : std::optional<std::string>();
    if (idFault) faults.Add(row->line, *idFault);
    if (!group || !number) continue;
    const auto [place, isNew] = lineOfPlace.emplace(RecordIndex(*group, *number), row->line);
    if (!isNew) {
      faults.Add(row->line, Tr(faults.texts(), "group {1}, number {2} is already given on line {3}",
                               {std::to_string(*group), std::to_string(*number),
                                std::to_string(place->second)}));
      continue;
    }
    if (nameFault || idFault) continue;
    entries.push_back(ClassListEntry{*group, *number, *Utf8ToCp1251(row->fields[2]), row->line,
                                     withIds ? row->fields[3] : std::string()});
  }
  if (!faults.Empty()) faults.Refuse();
  return entries;
}

ClassListCheck CheckClassList(std::string_view text, const std::string& sourceName,
                              Language language) {
  ClassListCheck check;
  try {
    check.entries = ParseClassList(text, sourceName, language);
  } catch (const ClassListRefused& refused) {
    check.faults = refused.faults();
  }
  return check;
}

std::vector<ClassListEntry> ReadClassList(const std::filesystem::path& file, Language language) {
  const std::string text = OnFile(file, language, [&] { return ReadWholeFile(file); });
  return ParseClassList(text, PathToUtf8(file), language);
}

}  // namespace ortan
