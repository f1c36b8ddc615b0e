#include "access/code_issue.h"

#include <utility>

#include "access/access_code.h"
#include "register/cp1251.h"
#include "register/key_table.h"
#include "register/register_file.h"
#include "register/student_rec.h"

namespace ortan {

namespace {

bool Selected(const CodeSelection& selection, const AccessCodes& codes, PlaceId place) {
  if (selection.renew) return *selection.renew == place;
  if (selection.group && *selection.group != place.group) return false;
  return !codes.contains(place);
}

}  // namespace

CodeIssue DrawCodes(const std::filesystem::path& registerFile, std::uint32_t keySeed,
                    const CodeSelection& selection, AccessCodes kept) {
  CodeIssue issue{{}, std::move(kept)};
  RegisterFile file(OpenFile::OpenRegular(registerFile, FileAccess::Read));
  const std::uint64_t length = file.Size();
  const KeyTable keys = BuildKeyTable(keySeed);
  for (int r = 0; r < kRecordCount && std::uint64_t(r + 1) * kRecordSize <= length; ++r) {
    const PlaceId place{r / kPlacesPerGroup + 1, r % kPlacesPerGroup + 1};
    if (!Selected(selection, issue.codes, place)) continue;
    // Windows' record locks are mandatory: every read takes a shared lock first.
    file.LockRecord(r, LockKind::Shared);
    const TStudentRec rec = file.ReadStudentRec(r);
    std::string name = Cp1251ToUtf8(DecodeName(rec, keys.at(static_cast<std::size_t>(r))));
    if (name.empty()) continue;
    IssuedCode issued{place.group, place.number, std::move(name), NewAccessCode()};
    issue.codes[place] = HashAccessCode(issued.code);
    issue.issued.push_back(std::move(issued));
  }
  file.Close();
  return issue;
}

std::vector<IssuedCode> IssueCodes(const std::filesystem::path& registerFile, std::uint32_t keySeed,
                                   CodeSelection selection) {
  const std::filesystem::path codesFile = CodesFileFor(registerFile);
  CodeIssue issue = DrawCodes(registerFile, keySeed, selection, ReadAccessCodes(codesFile));
  if (!issue.issued.empty()) WriteAccessCodes(codesFile, issue.codes);
  return std::move(issue.issued);
}

}  // namespace ortan
