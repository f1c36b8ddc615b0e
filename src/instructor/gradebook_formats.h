#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "instructor/gradebook.h"

namespace ortan {

// The files a gradebook is written as. The Excel workbook is made with libxlsxwriter, which the
// Windows build lacks: there only the CSV files are offered.
enum class GradebookFormat {
  Csv,           // CSV split by commas
  CsvSemicolon,  // CSV split by semicolons, for spreadsheets that write a decimal comma
  Workbook,      // an Excel workbook (.xlsx)
};

// The formats this build writes, the CSV first.
std::span<const GradebookFormat> AvailableGradebookFormats();

// How the command line names a format: "csv", "csv-semicolon", "xlsx"; and back (nullopt for a
// name of none this build writes).
std::string_view GradebookFormatName(GradebookFormat format);
std::optional<GradebookFormat> GradebookFormatNamed(std::string_view name);

// The file's bytes; only for an available format.
std::string GradebookFile(const Gradebook& gradebook, GradebookFormat format);

}  // namespace ortan
