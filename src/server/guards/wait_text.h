#pragma once

#include <chrono>
#include <string>

namespace ortan {

// A wait as the Russian messages tell it: "45 с", "2 мин 5 с", "15 мин" (at least 1 s).
std::string WaitText(std::chrono::seconds wait);

}  // namespace ortan
