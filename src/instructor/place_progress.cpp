/*
 * Reads a register into one entry for each place worth showing, and holds the two rules that say
 * how many answers of a topic are correct and whether it was touched.
 */
#include "instructor/place_progress.h"

#include <algorithm>
#include <bit>

#include "checker/answer_check.h"
#include "instructor/read_only_register.h"
#include "instructor/tool_failure.h"
#include "register/cp1251.h"
#include "register/register_file.h"

namespace ortan {

int CorrectAnswers(Progress progress) {
  // The mask cuts off bits 6 and 7 before counting: 0xC5 has four bits set, but only bits 0 and 2
  // are answers, so the result is 2.
  return std::popcount(static_cast<unsigned>(progress.mask & kAnswerMaskBits));
}

bool IsTouched(Progress progress) {
  return progress.count > 0 || CorrectAnswers(progress) > 0;
}

RegisterProgress ReadRegisterProgress(const std::filesystem::path& file, const KeyTable& keys,
                                      std::optional<int> group, std::ostream& warnings,
                                      Language language) {
  RegisterProgress result;
  // A chosen group is both bounds, so group 3 gives just {3}.
  for (int g = group.value_or(1); g <= group.value_or(kGroupCount); ++g) result.groups.push_back(g);
  RegisterFile registerFile = OpenRegisterToRead(file, warnings, language);
  OnFile(file, language, [&] {
    for (const int g : result.groups) {
      for (int n = 1; n <= kPlacesPerGroup; ++n) {
        const int r = RecordIndex(g, n);
        const KeyString& key = keys.at(static_cast<std::size_t>(r));
        registerFile.LockRecord(r, LockKind::Shared);
        const TStudentRec rec = registerFile.ReadStudentRec(r);
        PlaceProgress place{g, n, Cp1251ToUtf8(DecodeName(rec, key)), {}};
        for (int topic = 1; topic <= kTopicCount; ++topic) {
          place.topics[static_cast<std::size_t>(topic - 1)] = DecodeProgress(rec, key, topic);
        }
        // A place without a name is kept when a topic is touched, so its progress is not lost from
        // view.
        if (!place.name.empty() || std::ranges::any_of(place.topics, IsTouched)) {
          result.places.push_back(std::move(place));
        }
      }
    }
    registerFile.Close();
  });
  return result;
}

}  // namespace ortan
