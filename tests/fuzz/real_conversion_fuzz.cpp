// The real conversion of the answer fields on arbitrary text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "number_text/conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = ortan::TextToReal(text);
  if (value && !std::isfinite(*value)) std::abort();  // beyond the range fails, never infinity
  // A text that converts never holds a comma or anything after its last digit but nothing.
  if (value && text.find(',') != std::string_view::npos) std::abort();
  return 0;
}
