#include "checker/check_in.h"

#include "register/cp1251.h"
#include "register/register_file.h"

namespace ortan {

CheckInRecord ReadCheckIn(const std::filesystem::path& registerFile, const KeyTable& keys,
                          const Identification& id, std::chrono::milliseconds lockTimeout) {
  const int r = RecordIndex(id.group, id.number);
  const KeyString& key = keys.at(static_cast<std::size_t>(r));
  RegisterFile file(registerFile);
  file.LockRecord(r, LockKind::Shared, lockTimeout);
  const TStudentRec rec = file.ReadStudentRec(r);
  CheckInRecord result{Cp1251ToUtf8(DecodeName(rec, key)), DecodeProgress(rec, key, id.topic)};
  file.Close();
  return result;
}

}  // namespace ortan
