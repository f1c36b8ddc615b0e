/*
 * Draws codes for the selected places of the register and stores their hashes. DrawCodes works on
 * a map in memory and leaves the codes file alone; IssueCodes surrounds it with the key, the lock
 * and the write. The lock is taken before the codes file is read and held until it is written,
 * otherwise a change made in between would be lost.
 */
#include "access/code_issue.h"

#include <algorithm>
#include <utility>

#include "access/access_code.h"
#include "access/codes_change_lock.h"
#include "register/cp1251.h"
#include "register/key_table.h"
#include "register/register_file.h"
#include "register/student_rec.h"

namespace ortan {

namespace {

// `renew` overrides the other fields. `renewGroup` without `group` selects every place, including
// those that have a code.
bool Selected(const CodeSelection& selection, const AccessCodes& codes, PlaceId place) {
  if (selection.renew) return *selection.renew == place;
  if (selection.group && *selection.group != place.group) return false;
  return selection.renewGroup || !codes.contains(place);
}

}  // namespace

DrawnCodes DrawCodes(const std::filesystem::path& registerFile, std::uint32_t keySeed,
                     const AccessCodeKey& key, const CodeSelection& selection, AccessCodes kept) {
  DrawnCodes drawn{{}, std::move(kept)};
  RegisterFile file(OpenFile::OpenRegular(registerFile, FileAccess::Read));
  // A short register is read as far as it goes.
  const auto records = static_cast<int>(
      std::min<std::uint64_t>(kRecordCount, file.Size() / std::uint64_t{kRecordSize}));
  const KeyTable keys = BuildKeyTable(keySeed);
  for (int r = 0; r < records; ++r) {
    // Records lie group after group and count from 0, places from 1: record 0 is group 1, number
    // 1, and record kPlacesPerGroup is group 2, number 1.
    const PlaceId place{r / kPlacesPerGroup + 1, r % kPlacesPerGroup + 1};
    if (!Selected(selection, drawn.codes, place)) continue;
    // Windows' record locks are mandatory: every read takes a shared lock first.
    file.LockRecord(r, LockKind::Shared);
    const TStudentRec rec = file.ReadStudentRec(r);
    std::string name = Cp1251ToUtf8(DecodeName(rec, keys.at(static_cast<std::size_t>(r))));
    // A hash already kept for a nameless place stays in the map as it was.
    if (name.empty()) continue;
    IssuedCode issued{place.group, place.number, std::move(name), NewAccessCode()};
    // The readable code goes only into `issued`; the map that gets written receives its hash.
    drawn.codes[place] = HashAccessCode(key, place, issued.code);
    drawn.issued.push_back(std::move(issued));
  }
  file.Close();
  return drawn;
}

std::vector<IssuedCode> IssueCodes(const std::filesystem::path& registerFile, std::uint32_t keySeed,
                                   const PrivateState& state, CodeSelection selection,
                                   const std::function<void()>& beforeWrite) {
  const AccessCodeKey key = AccessCodeKeyOf(state);
  const CodesChangeLock lock = CodesChangeLock::Take(state);
  const std::filesystem::path codesFile = CodesFileFor(registerFile);
  DrawnCodes drawn = DrawCodes(registerFile, keySeed, key, selection, ReadAccessCodes(codesFile));
  // With nothing drawn, `beforeWrite` is not called and the file is not rewritten.
  if (drawn.issued.empty()) return {};
  if (beforeWrite) beforeWrite();
  WriteAccessCodes(codesFile, drawn.codes);
  // A member of a local object is not moved on return by itself; without std::move the list would
  // be copied.
  return std::move(drawn.issued);
}

}  // namespace ortan
