/*
 * Writes the gradebook as text, one line for the header and one for each row. GradebookColumns
 * sets the column order, and GradebookCsv must write its fields in that same order.
 */
#include "instructor/gradebook_csv.h"

#include "checker/csv_field.h"

namespace ortan {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

std::vector<std::string> GradebookColumns(const std::vector<int>& topics) {
  std::vector<std::string> columns = {"group", "number", "name", "id"};
  for (const int topic : topics) {
    const std::string prefix = "topic" + std::to_string(topic);
    columns.push_back(prefix + "_found");
    columns.push_back(prefix + "_checks");
    columns.push_back(prefix + "_late");
  }
  columns.push_back("found_total");
  columns.push_back("topics_complete");
  return columns;
}

std::string GradebookCsv(const Gradebook& gradebook, char separator) {
  std::string csv(kUtf8Bom);
  const std::vector<std::string> columns = GradebookColumns(gradebook.topics);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (c > 0) csv += separator;
    csv += columns[c];
  }
  csv += '\n';
  // A char plus a string gives a string, so with ',' the value 3 appends ",3". The group opens its
  // line and is therefore written without this helper.
  const auto number = [&](int value) { csv += separator + std::to_string(value); };
  for (const GradebookRow& row : gradebook.rows) {
    csv += std::to_string(row.group);
    number(row.number);
    csv += separator;
    AppendSpreadsheetCsvField(csv, row.name, separator);
    csv += separator;
    AppendSpreadsheetCsvField(csv, row.id, separator);
    // Two topics give 4 + 2 * 3 + 2 = 12 fields, matching the header.
    for (const GradebookTopic& topic : row.topics) {
      number(topic.answersFound);
      number(topic.checksUsed);
      number(topic.lateChecks);
    }
    number(row.answersFound);
    number(row.topicsComplete);
    csv += '\n';
  }
  return csv;
}

}  // namespace ortan
