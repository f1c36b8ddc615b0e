#include "instructor/class_list.h"

#include <algorithm>
#include <map>
#include <utility>

#include <csv.h>

#include "instructor/shown_text.h"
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
  CsvParser() {
    if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0) throw std::bad_alloc();
  }
  ~CsvParser() { csv_free(&parser_); }
  CsvParser(const CsvParser&) = delete;
  CsvParser& operator=(const CsvParser&) = delete;

  bool Feed(char byte, RowCollector& collector) {
    return csv_parse(&parser_, &byte, 1, OnField, OnRowEnd, &collector) == 1;
  }
  bool Finish(RowCollector& collector) {
    return csv_fini(&parser_, OnField, OnRowEnd, &collector) == 0;
  }
  std::string Error() { return csv_strerror(csv_error(&parser_)); }

 private:
  csv_parser parser_{};
};

// The list as its messages name it, and the language they speak.
struct Source {
  const std::string& name;
  Texts texts;

  ToolFailure LineFailure(int line, const std::string& cause) const {
    return ToolFailure(Tr(texts, "{1} line {2}: {3}", {name, std::to_string(line), cause}));
  }
};

// The rows of the text, each with the line it starts on; a malformed line fails.
std::vector<Row> SplitRows(std::string_view text, const Source& source) {
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
  RowCollector collector;
  CsvParser parser;
  for (const char byte : text) {
    collector.BeforeByte(byte);
    if (!parser.Feed(byte, collector)) {
      throw source.LineFailure(collector.line,
                               Tr(source.texts, "malformed line ({1})", {parser.Error()}));
    }
    collector.AfterByte(byte);
  }
  if (!parser.Finish(collector)) {
    throw source.LineFailure(collector.current.line,
                             Tr(source.texts, "a quoted field is not closed"));
  }
  return std::move(collector.rows);
}

std::string CheckedName(const std::string& utf8, const Source& source, int line) {
  if (utf8.empty()) throw source.LineFailure(line, Tr(source.texts, "the name is empty"));
  const auto cp1251 = Utf8ToCp1251(utf8);
  if (!cp1251) {
    throw source.LineFailure(
        line, Tr(source.texts, "the name is not UTF-8 text that Windows-1251 can store"));
  }
  const auto isControl = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  };
  if (std::ranges::any_of(*cp1251, isControl)) {
    throw source.LineFailure(line, Tr(source.texts, "the name holds a control character"));
  }
  if (cp1251->size() > static_cast<std::size_t>(kNameCapacity)) {
    throw source.LineFailure(
        line,
        Tr(source.texts, "the name \"{1}\" has {2} characters; at most {3} fit",
           {ShortPrefix(utf8), std::to_string(cp1251->size()), std::to_string(kNameCapacity)}));
  }
  return *cp1251;
}

int CheckedNumber(const std::string& text, const char* what, int max, const Source& source,
                  int line) {
  const auto value = ParseWholeNumber(text, 1, max);
  if (!value) {
    throw source.LineFailure(line,
                             Tr(source.texts, "{1} '{2}' is not a whole number from 1 to {3}",
                                {Tr(source.texts, what), ShortPrefix(text), std::to_string(max)}));
  }
  return *value;
}

}  // namespace

ClassListCheck CheckClassList(std::string_view text, const std::string& sourceName,
                              Language language) {
  const Source source{sourceName, InstructorTexts(language)};
  ClassListCheck check;
  std::vector<Row> rows;
  try {
    rows = SplitRows(text, source);
  } catch (const ToolFailure& failure) {
    check.faults.emplace_back(failure.what());
    return check;
  }
  const std::vector<std::string> header = {"group", "number", "name"};
  if (rows.empty() || rows.front().fields != header) {
    check.faults.emplace_back(
        source
            .LineFailure(rows.empty() ? 1 : rows.front().line,
                         Tr(source.texts, "the header must be group,number,name"))
            .what());
    return check;
  }

  std::map<int, int> lineOfPlace;  // record index -> line that gives it
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    try {
      if (row->fields.size() != header.size()) {
        throw source.LineFailure(row->line,
                                 Tr(source.texts, "expected 3 fields group,number,name, found {1}",
                                    {std::to_string(row->fields.size())}));
      }
      ClassListEntry entry;
      entry.line = row->line;
      entry.group = CheckedNumber(row->fields[0], "group", kGroupCount, source, row->line);
      entry.number = CheckedNumber(row->fields[1], "number", kPlacesPerGroup, source, row->line);
      entry.cp1251Name = CheckedName(row->fields[2], source, row->line);
      const auto [place, isNew] =
          lineOfPlace.emplace(RecordIndex(entry.group, entry.number), entry.line);
      if (!isNew) {
        throw source.LineFailure(
            row->line, Tr(source.texts, "group {1}, number {2} is already given on line {3}",
                          {std::to_string(entry.group), std::to_string(entry.number),
                           std::to_string(place->second)}));
      }
      check.entries.push_back(std::move(entry));
    } catch (const ToolFailure& failure) {
      check.faults.emplace_back(failure.what());
    }
  }
  return check;
}

std::vector<ClassListEntry> ParseClassList(std::string_view text, const std::string& sourceName,
                                           Language language) {
  ClassListCheck check = CheckClassList(text, sourceName, language);
  if (!check.faults.empty()) throw ToolFailure(check.faults.front());
  return std::move(check.entries);
}

std::vector<ClassListEntry> ReadClassList(const std::filesystem::path& file, Language language) {
  const std::string text = OnFile(file, language, [&] { return ReadWholeFile(file); });
  return ParseClassList(text, PathToUtf8(file), language);
}

}  // namespace ortan
