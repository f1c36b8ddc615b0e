#pragma once

#include "checker/answer_check.h"

namespace ortan {

// A verdict as the window shows it and the journal records it; nothing for an answer left as it
// was.
constexpr const char* TextOfVerdict(Verdict verdict) {
  switch (verdict) {
    case Verdict::Correct:
      return "ВЕРНО";
    case Verdict::Wrong:
      return "ОШИБКА";
    case Verdict::Unchanged:
      break;
  }
  return "";
}

}  // namespace ortan
