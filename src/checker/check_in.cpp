/*
 * Fetches what the check-in shows about one student. The raw record is read once under the lock,
 * and both name and progress are decoded from that copy, so they belong to the same moment.
 */
#include "checker/check_in.h"

#include "register/cp1251.h"
#include "register/register_file.h"

namespace ortan {

CheckInRecord ReadCheckIn(const std::filesystem::path& registerFile, std::uint32_t keySeed,
                          const Identification& id, std::chrono::milliseconds lockTimeout) {
  const int r = RecordIndex(id.group, id.number);
  const KeyString key = RecordKey(keySeed, r);
  RegisterFile file(registerFile);
  // The lock has to come before the read, or a record could be read while a checker writes it
  // back.
  file.LockRecord(r, LockKind::Shared, lockTimeout);
  const TStudentRec rec = file.ReadStudentRec(r);
  CheckInRecord result{Cp1251ToUtf8(DecodeName(rec, key)), DecodeProgress(rec, key, id.topic)};
  file.Close();
  return result;
}

}  // namespace ortan
