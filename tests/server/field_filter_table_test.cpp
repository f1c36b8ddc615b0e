// The filter cases shared with the student's page (tests/data/field_filters.tsv): each text as a
// whole, and typed key by key at the end of an empty field, through the window's own filters.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "checker/identification.h"
#include "window/answer_filter.h"

namespace ortan {
namespace {

struct FilterCase {
  int line;
  std::string field;  // group, number, topic or answer
  std::string text;
  bool kept;
  std::string typed;  // what the field holds after the text was typed key by key
};

// A cell is a quoted text in which "{R*N}" stands for R repeated N times.
std::string CellText(std::string_view cell) {
  EXPECT_TRUE(cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') << cell;
  cell = cell.substr(1, cell.size() - 2);
  std::string text;
  for (std::size_t i = 0; i < cell.size();) {
    const std::size_t star = cell.find('*', i);
    const std::size_t close = cell.find('}', i);
    if (cell[i] == '{' && star != std::string_view::npos && close != std::string_view::npos &&
        star < close) {
      const std::string_view repeated = cell.substr(i + 1, star - i - 1);
      for (int n = std::stoi(std::string(cell.substr(star + 1, close - star - 1))); n > 0; --n) {
        text += repeated;
      }
      i = close + 1;
    } else {
      text += cell[i++];
    }
  }
  return text;
}

std::vector<std::string_view> Cells(std::string_view line) {
  std::vector<std::string_view> cells;
  for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos;) {
    cells.push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
  cells.push_back(line);
  return cells;
}

std::vector<FilterCase> ReadCases() {
  std::ifstream file(ORTAN_FIELD_FILTERS_TSV, std::ios::binary);
  EXPECT_TRUE(file) << ORTAN_FIELD_FILTERS_TSV;
  std::vector<FilterCase> cases;
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, "field\ttext\tkept\ttyped");
  for (int number = 2; std::getline(file, line); ++number) {
    if (line.empty() || line.starts_with('#')) continue;
    const auto cells = Cells(line);
    EXPECT_EQ(cells.size(), 4u) << "line " << number;
    if (cells.size() != 4) continue;
    EXPECT_TRUE(cells[2] == "yes" || cells[2] == "no") << "line " << number;
    cases.push_back(
        {number, std::string(cells[0]), CellText(cells[1]), cells[2] == "yes", CellText(cells[3])});
  }
  return cases;
}

bool Keeps(const std::string& field, std::string_view text) {
  if (field == "group") return IdentificationFilterKeeps(IdField::Group, text);
  if (field == "number") return IdentificationFilterKeeps(IdField::Number, text);
  if (field == "topic") return IdentificationFilterKeeps(IdField::Topic, text);
  EXPECT_EQ(field, "answer");
  return AnswerFilterKeeps(text);
}

// One change per character (a UTF-8 sequence is one key), the field cleared where its filter
// does not keep the text.
std::string Typed(const std::string& field, std::string_view text) {
  std::string held;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    while (i + length < text.size() && (text[i + length] & 0xC0) == 0x80) ++length;
    held += text.substr(i, length);
    if (!Keeps(field, held)) held.clear();
    i += length;
  }
  return held;
}

TEST(FieldFilterTableTest, EveryCaseAsTheWindowFiltersIt) {
  const std::vector<FilterCase> cases = ReadCases();
  EXPECT_GE(cases.size(), 60u);
  EXPECT_LE(cases.size(), 150u);
  for (const FilterCase& c : cases) {
    SCOPED_TRACE("field_filters.tsv line " + std::to_string(c.line) + ": " + c.field + " \"" +
                 c.text.substr(0, 60) + '"');
    EXPECT_EQ(Keeps(c.field, c.text), c.kept);
    EXPECT_EQ(Typed(c.field, c.text), c.typed);
  }
}

}  // namespace
}  // namespace ortan
