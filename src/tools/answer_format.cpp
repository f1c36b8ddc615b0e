#include <cstdio>

#include "checker/answer_check.h"
#include "tools/answer_key.h"
#include "tools/csv_field.h"

namespace ortan {

namespace {

std::string FormatAnswer(const char* format, Extended value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string PadLeft(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

constexpr std::size_t kAnswerWidth = 13;

}  // namespace

void WriteAnswersCsv(std::ostream& out, const std::vector<AnswerRow>& rows) {
  out << "group,number,topic,answer1,answer2,answer3,answer4,answer5,answer6,error\n";
  for (const auto& row : rows) {
    out << row.group << ',' << row.number << ',' << row.topic;
    for (int k = 0; k < kAnswerCount; ++k) {
      out << ',';
      if (row.answers) out << FormatAnswer("%.21Lg", (*row.answers)[static_cast<std::size_t>(k)]);
    }
    out << ',' << CsvField(row.error) << '\n';
  }
}

void WriteAnswersTable(std::ostream& out, const std::vector<AnswerRow>& rows) {
  out << "group number topic";
  for (int k = 1; k <= kAnswerCount; ++k) {
    out << PadLeft("answer" + std::to_string(k), kAnswerWidth);
  }
  out << "  error\n";
  for (const auto& row : rows) {
    out << PadLeft(std::to_string(row.group), 5) << PadLeft(std::to_string(row.number), 7)
        << PadLeft(std::to_string(row.topic), 6);
    for (int k = 0; k < kAnswerCount; ++k) {
      const std::string answer =
          row.answers ? FormatAnswer("%.6Lg", (*row.answers)[static_cast<std::size_t>(k)]) : "";
      out << PadLeft(answer, kAnswerWidth);
    }
    if (!row.error.empty()) out << "  " << row.error;
    out << '\n';
  }
}

}  // namespace ortan
