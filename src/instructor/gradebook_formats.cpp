/*
 * Maps formats to their names and back; GradebookFormatName holds the only list of names, and the
 * way back searches the formats of this build through it.
 */
#include "instructor/gradebook_formats.h"

#include <algorithm>

namespace ortan {

std::string_view GradebookFormatName(GradebookFormat format) {
  switch (format) {
    case GradebookFormat::Csv:
      return "csv";
    case GradebookFormat::CsvSemicolon:
      return "csv-semicolon";
    case GradebookFormat::Workbook:
      return "xlsx";
  }
  return {};
}

std::optional<GradebookFormat> GradebookFormatNamed(std::string_view name) {
  const auto formats = AvailableGradebookFormats();
  // The match is exact, so "CSV" finds nothing.
  const auto found = std::ranges::find(formats, name, GradebookFormatName);
  if (found == formats.end()) return std::nullopt;
  return *found;
}

}  // namespace ortan
