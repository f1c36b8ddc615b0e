/*
 * Quotes a CSV field only when a comma, quote, CR or LF in it would otherwise break the row.
 */
#include "tools/csv_field.h"

#include <csv.h>

namespace ortan {

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  // The first call writes nothing and only returns the quoted length.
  std::string quoted(csv_write(nullptr, 0, text.data(), text.size()), '\0');
  csv_write(quoted.data(), quoted.size(), text.data(), text.size());
  return quoted;
}

}  // namespace ortan
