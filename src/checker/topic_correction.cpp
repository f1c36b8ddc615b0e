/*
 * Sets one topic's progress word by hand. The register's length is checked first; then two lambdas
 * go to ChangeTopicProgress, which calls them under the record's lock, one to make the new word
 * from the old, the other to make the journal line from both.
 */
#include "checker/topic_correction.h"

#include "checker/answer_check.h"
#include "checker/journal_recorder.h"
#include "checker/whole_register.h"
#include "register/key_table.h"

namespace ortan {

ProgressChange CorrectTopic(const std::filesystem::path& registerFile, std::uint32_t keySeed,
                            const TopicCorrection& correction, const CorrectionAuthor& author,
                            std::chrono::milliseconds lockTimeout) {
  CheckWholeRegister(registerFile);
  const auto change = [&](Progress old) -> std::optional<Progress> {
    Progress updated = old;
    updated.count = static_cast<std::uint8_t>(correction.count);
    if (correction.mask) {
      // The answer bits are replaced, not added to: one set before and absent from the correction
      // is cleared.
      updated.mask = static_cast<std::uint8_t>((old.mask & ~kAnswerMaskBits) | *correction.mask);
    }
    return updated;
  };
  const auto journalEntry = [&](const ProgressChange& made) {
    JournalEntry entry;
    entry.computer = author.computer;
    entry.instructor = author.instructor;
    entry.origin = CheckOrigin::Instructor;
    entry.event = JournalEvent::Correction;
    entry.group = correction.group;
    entry.number = correction.number;
    entry.topic = correction.topic;
    entry.check = made.after.count;
    entry.before = made.before;
    entry.after = made.after;
    return entry;
  };
  const int r = RecordIndex(correction.group, correction.number);
  // The lambda above never returns nullopt, so there is always a value to dereference.
  return *ChangeTopicProgress(registerFile, RecordKey(keySeed, r), r, correction.topic, change,
                              journalEntry, lockTimeout);
}

}  // namespace ortan
