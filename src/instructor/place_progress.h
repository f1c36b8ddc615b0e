#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "instructor/translation.h"
#include "register/key_table.h"
#include "register/student_rec.h"

namespace ortan {

// What the register holds for one place: its name and the progress words of topics 1..30.
struct PlaceProgress {
  int group = 0;
  int number = 0;
  std::string name;                          // UTF-8; empty when the place has none
  std::array<Progress, kTopicCount> topics;  // topics[t - 1] is topic t
};

// The places of the chosen groups that have a name or a touched topic, in group and list order.
struct RegisterProgress {
  std::vector<int> groups;  // the groups asked for, whether or not they have such a place
  std::vector<PlaceProgress> places;
};

// The number of answers found correct: bits 0..5 of the mask (bits 6 and 7 mean nothing).
int CorrectAnswers(Progress progress);

// A topic that was checked at least once or has an answer marked correct (a mask can be set by
// hand without a check).
bool IsTouched(Progress progress);

// Reads every place of `group` (all groups when unset) from the register, opened for reading
// only; a register of the wrong length is warned of on `warnings`. Throws ToolFailure naming the
// file when it cannot be read. The warning and the failure speak `language`.
RegisterProgress ReadRegisterProgress(const std::filesystem::path& file, const KeyTable& keys,
                                      std::optional<int> group, std::ostream& warnings,
                                      Language language);

}  // namespace ortan
