#pragma once

#include <string>
#include <vector>

#include "instructor/gradebook.h"

namespace ortan {

// The gradebook's column names, for programs (a grade import maps them), in every language:
// group, number, name, id, then topicT_found, topicT_checks, topicT_late for each topic T of the
// rows, then found_total and topics_complete.
std::vector<std::string> GradebookColumns(const std::vector<int>& topics);

// The gradebook as CSV in UTF-8 with a byte order mark (which tells a spreadsheet the encoding),
// fields split by `separator` (',' or, for a spreadsheet set to a language that writes a
// decimal comma, ';'), a header line of GradebookColumns and a line per row. A name or an id that
// a spreadsheet would take for a formula starts with an apostrophe.
std::string GradebookCsv(const Gradebook& gradebook, char separator);

}  // namespace ortan
