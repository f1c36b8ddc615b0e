#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "instructor/place_selection.h"
#include "instructor/translation.h"
#include "topics/answers.h"

namespace ortan {

// Which variants to compute; an unset field means all of them.

// The reference answers of one variant, or the floating-point fault that stopped its solver.
struct AnswerRow {
  int group = 0;
  int number = 0;
  int topic = 0;
  std::optional<TAnswers> answers;
  std::string error;  // the fault's message when there are no answers
};

// The selected variants of every implemented topic, ordered by topic, group and number. Throws
// UsageError, in `language`, for a topic that has no solver.
std::vector<AnswerRow> ComputeAnswerKey(const PlaceSelection& selection, Language language);

// Header group,number,topic,answer1..answer6,error; each answer with all the digits that tell
// extended values apart.
void WriteAnswersCsv(std::ostream& out, const std::vector<AnswerRow>& rows);
// Aligned columns, answers to 6 significant digits, headed in `language`.
void WriteAnswersTable(std::ostream& out, const std::vector<AnswerRow>& rows, Language language);

}  // namespace ortan
