/*
 * Prepares a typed name for the register and puts it into a record. StoredStudentName trims,
 * checks and converts the text; ChangeStudentName takes the converted bytes and does its read,
 * decision, log call and write under one exclusive record lock.
 */
#include "instructor/student_name.h"

#include <cstdio>

#include "checker/whole_register.h"
#include "instructor/name_characters.h"
#include "register/cp1251.h"
#include "register/key_table.h"
#include "register/register_file.h"
#include "register/student_rec.h"

namespace ortan {

namespace {

// Drops spaces and tabs only; other characters at the ends are left for the name check to judge.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::variant<std::string, NameRefusal> StoredStudentName(std::string_view utf8) {
  utf8 = Trimmed(utf8);
  // Trimming comes first, so a name of blanks alone is refused as Empty, the default fault.
  if (utf8.empty()) return NameRefusal{};
  if (const auto fault = FirstNameFault(utf8)) {
    if (fault->kind == NameCharacterFault::Kind::kControl) {
      char shown[8];
      // Shown as an escape, not raw: code point 9 becomes \x09.
      std::snprintf(shown, sizeof shown, "\\x%02X", static_cast<unsigned>(fault->codePoint));
      return NameRefusal{
          .fault = StudentNameFault::ControlCharacter, .character = shown, .length = 0};
    }
    return NameRefusal{
        .fault = StudentNameFault::NotStorable, .character = fault->shown, .length = 0};
  }
  // Every character is one of Windows-1251's, one byte each.
  std::string cp1251 = *Utf8ToCp1251(utf8);
  // Measured after conversion, when bytes equal characters; the UTF-8 form of a Cyrillic name is
  // about twice as long.
  if (cp1251.size() > static_cast<std::size_t>(kNameCapacity)) {
    return NameRefusal{
        .fault = StudentNameFault::TooLong, .character = {}, .length = cp1251.size()};
  }
  return cp1251;
}

std::optional<NameChangeRefusal> ChangeStudentName(const std::filesystem::path& registerFile,
                                                   std::uint32_t keySeed, int group, int number,
                                                   NameChange change, const std::string& cp1251Name,
                                                   const std::function<void()>& logged,
                                                   std::chrono::milliseconds lockTimeout) {
  CheckWholeRegister(registerFile);
  const int r = RecordIndex(group, number);
  const KeyString key = RecordKey(keySeed, r);
  RegisterFile file(registerFile);
  // The lock must precede the read: otherwise another program could change the record in between,
  // and the write below would undo its change.
  file.LockRecord(r, LockKind::Exclusive, lockTimeout);
  TStudentRec rec = file.ReadStudentRec(r);
  // A place counts as taken when its decoded name is not empty.
  const bool named = !DecodeName(rec, key).empty();
  if (change == NameChange::Add && named) return NameChangeRefusal::PlaceTaken;
  if (change == NameChange::Rename && !named) return NameChangeRefusal::PlaceEmpty;
  // Comes after both refusals, so that a refused change is not logged.
  logged();
  // The name goes into the record just read, so the other fields are written back as they were.
  EncodeName(rec, key, cp1251Name);
  file.WriteStudentRec(r, rec);
  return std::nullopt;
}

}  // namespace ortan
