/*
 * Builds one mark per answer from the low bits of the mask, so mask 5 gives "+-+---".
 */
#include "instructor/progress_text.h"

#include "checker/answer_check.h"

namespace ortan {

std::string AnswerMarks(Progress progress) {
  std::string marks;
  for (int answer = 1; answer <= kAnswerCount; ++answer) {
    marks += (progress.mask >> (answer - 1)) & 1 ? '+' : '-';
  }
  return marks;
}

}  // namespace ortan
