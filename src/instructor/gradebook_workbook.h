#pragma once

#include <string>

#include "instructor/gradebook.h"

namespace ortan {

// The gradebook as an Excel workbook (.xlsx): one sheet with the header row of GradebookColumns,
// frozen, and a row per student, counts as numbers and names and ids as text (never formulas).
// The same gradebook gives the same bytes: the document's time is the journal's last time (or a
// fixed one without a journal) and the zip entries carry a fixed time. Built on Linux only (with
// libxlsxwriter). Throws ToolFailure when the workbook cannot be made in the temporary folder.
std::string GradebookWorkbook(const Gradebook& gradebook);

}  // namespace ortan
