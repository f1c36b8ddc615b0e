/*
 * Splits a wait into minutes and seconds and leaves out a part that is zero, so 120 seconds show
 * minutes only.
 */
#include "server/guards/wait_text.h"

#include <algorithm>

namespace ortan {

std::string WaitText(std::chrono::seconds wait) {
  const long long total = std::max<long long>(1, wait.count());
  std::string text;
  if (total >= 60) {
    text.append(std::to_string(total / 60)).append(" мин");
    if (total % 60 == 0) return text;
    text.append(" ");
  }
  return text.append(std::to_string(total % 60)).append(" с");
}

}  // namespace ortan
