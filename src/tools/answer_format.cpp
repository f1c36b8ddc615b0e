/*
 * Writes the answer key's rows in two forms: CSV with full precision for programs, and an aligned
 * table in the chosen language for people. Both share one number formatter, and a row without
 * answers keeps its answer columns, left empty.
 */
#include <array>
#include <cstdio>

#include "checker/answer_check.h"
#include "checker/csv_field.h"
#include "tools/answer_key.h"
#include "tools/text_columns.h"
#include "tools/tool_texts.h"

namespace ortan {

namespace {

// `format` has to take exactly one long double. snprintf cuts longer text to 63 characters and
// still ends it.
std::string FormatAnswer(const char* format, Extended value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// "-1.23457e+10" takes 12 characters, which leaves a blank between columns.
constexpr std::size_t kAnswerWidth = 13;

}  // namespace

void WriteAnswersCsv(std::ostream& out, const std::vector<AnswerRow>& rows) {
  // Column names for programs, the same in every language.
  out << "group,number,topic,answer1,answer2,answer3,answer4,answer5,answer6,error\n";
  for (const auto& row : rows) {
    out << row.group << ',' << row.number << ',' << row.topic;
    for (int k = 0; k < kAnswerCount; ++k) {
      out << ',';
      // 21 significant digits bring a long double with a 64-bit significand back unchanged.
      // Without answers the commas remain: "2,7,3" is followed by seven of them, then the error.
      if (row.answers) out << FormatAnswer("%.21Lg", (*row.answers)[static_cast<std::size_t>(k)]);
    }
    out << ',' << CsvField(row.error) << '\n';
  }
}

void WriteAnswersTable(std::ostream& out, const std::vector<AnswerRow>& rows, Language language) {
  const Texts texts = ToolTexts(language);
  const std::array<std::string, 3> place = {Tr(texts, "group"), Tr(texts, "number"),
                                            Tr(texts, "topic")};
  std::array<std::size_t, 3> widths{};
  for (std::size_t i = 0; i < place.size(); ++i) {
    // The first column needs no blank before it; the others get one more.
    widths[i] = ColumnWidth(place[i], 0) + (i == 0 ? 0 : 1);
    out << PadLeft(place[i], widths[i]);
  }
  for (int k = 1; k <= kAnswerCount; ++k) {
    out << PadLeft(Tr(texts, "answer{1}", {std::to_string(k)}), kAnswerWidth);
  }
  out << "  " << Tr(texts, "error") << '\n';
  for (const auto& row : rows) {
    out << PadLeft(std::to_string(row.group), widths[0])
        << PadLeft(std::to_string(row.number), widths[1])
        << PadLeft(std::to_string(row.topic), widths[2]);
    for (int k = 0; k < kAnswerCount; ++k) {
      const std::string answer =
          row.answers ? FormatAnswer("%.6Lg", (*row.answers)[static_cast<std::size_t>(k)]) : "";
      out << PadLeft(answer, kAnswerWidth);
    }
    // The error comes last and unpadded, so its length shifts no column.
    if (!row.error.empty()) out << "  " << row.error;
    out << '\n';
  }
}

}  // namespace ortan
