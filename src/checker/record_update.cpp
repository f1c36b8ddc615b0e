#include "checker/record_update.h"

#include "checker/journal_recorder.h"
#include "register/register_file.h"

namespace ortan {

std::optional<ProgressChange> ChangeTopicProgress(
    const std::filesystem::path& registerFile, const KeyString& key, int r, int topic,
    const std::function<std::optional<Progress>(Progress)>& decide,
    const std::function<JournalEntry(const ProgressChange&)>& journalEntry,
    std::chrono::milliseconds lockTimeout,
    const std::function<void(const ProgressChange&)>& recorded) {
  RegisterFile file(registerFile);
  file.LockRecord(r, LockKind::Exclusive, lockTimeout);
  TStudentRec rec = file.ReadStudentRec(r);
  const Progress before = DecodeProgress(rec, key, topic);
  const std::optional<Progress> after = decide(before);
  if (!after) {
    file.Close();
    return std::nullopt;
  }
  const ProgressChange change{before, *after};
  // The line first: a change is never counted without its line. A line whose write-back fails
  // (or is cut short by a kill) is told by its reader from the record's word.
  RecordInJournal(registerFile, journalEntry(change), lockTimeout);
  if (recorded) recorded(change);
  EncodeProgress(rec, key, topic, *after);
  file.StoreStudentRec(r, rec);
  file.Close();
  return change;
}

}  // namespace ortan
