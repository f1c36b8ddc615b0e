// The gradebook's formats of a build without libxlsxwriter (Windows): the CSV files alone.
#include <array>
#include <stdexcept>

#include "instructor/gradebook_csv.h"
#include "instructor/gradebook_formats.h"

namespace ortan {

std::span<const GradebookFormat> AvailableGradebookFormats() {
  static constexpr std::array kFormats = {GradebookFormat::Csv, GradebookFormat::CsvSemicolon};
  return kFormats;
}

std::string GradebookFile(const Gradebook& gradebook, GradebookFormat format) {
  switch (format) {
    case GradebookFormat::Csv:
      return GradebookCsv(gradebook, ',');
    case GradebookFormat::CsvSemicolon:
      return GradebookCsv(gradebook, ';');
    case GradebookFormat::Workbook:
      break;
  }
  throw std::invalid_argument("this build writes no Excel workbook");
}

}  // namespace ortan
