// The integer conversion of the identification fields on arbitrary text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "checker/identification.h"
#include "number_text/conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = ortan::TextToInt(text);
  // A decimal value prints back to a text that converts to the same value.
  if (value && ortan::TextToInt(std::to_string(*value)) != value) std::abort();
  // The filter and the check-in read the field the same way.
  const bool kept = ortan::IdentificationFilterKeeps(ortan::IdField::Group, text);
  const auto reading = ortan::ReadIdentification({std::string(text), "1", "1"});
  if (!text.empty() && kept != reading.values.has_value()) std::abort();
  return 0;
}
