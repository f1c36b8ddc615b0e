// The gradebook's formats of a build with libxlsxwriter: the CSV files and the Excel workbook.
#include <array>

#include "instructor/gradebook_csv.h"
#include "instructor/gradebook_formats.h"
#include "instructor/gradebook_workbook.h"

namespace ortan {

std::span<const GradebookFormat> AvailableGradebookFormats() {
  static constexpr std::array kFormats = {GradebookFormat::Csv, GradebookFormat::CsvSemicolon,
                                          GradebookFormat::Workbook};
  return kFormats;
}

std::string GradebookFile(const Gradebook& gradebook, GradebookFormat format) {
  switch (format) {
    case GradebookFormat::Csv:
      return GradebookCsv(gradebook, ',');
    case GradebookFormat::CsvSemicolon:
      return GradebookCsv(gradebook, ';');
    case GradebookFormat::Workbook:
      return GradebookWorkbook(gradebook);
  }
  return {};
}

}  // namespace ortan
