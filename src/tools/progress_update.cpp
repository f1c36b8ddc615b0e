/*
 * Changes one topic's word inside a whole student record under an exclusive lock. The key is
 * looked up first, so an index outside the table throws before the register is opened.
 */
#include "tools/progress_update.h"

#include "register/register_file.h"

namespace ortan {

ProgressChange UpdateTopicProgress(const std::filesystem::path& file, const KeyTable& keys, int r,
                                   int topic, const std::function<Progress(Progress)>& change) {
  const KeyString& key = keys.at(static_cast<std::size_t>(r));
  RegisterFile registerFile(file);
  registerFile.LockRecord(r, LockKind::Exclusive);  // no checker may write it meanwhile
  TStudentRec rec = registerFile.ReadStudentRec(r);
  ProgressChange result;
  result.before = DecodeProgress(rec, key, topic);
  // Runs under the lock, and if it throws, WriteStudentRec is never reached.
  result.after = change(result.before);
  EncodeProgress(rec, key, topic, result.after);
  registerFile.WriteStudentRec(r, rec);
  return result;
}

}  // namespace ortan
