#include "instructor/student_name.h"

#include <algorithm>
#include <cstdio>

#include "checker/whole_register.h"
#include "register/cp1251.h"
#include "register/key_table.h"
#include "register/register_file.h"
#include "register/student_rec.h"

namespace ortan {

namespace {

// The bytes of the UTF-8 character that `lead` starts (one for a byte that starts none).
std::size_t AnnouncedLength(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  return byte < 0x80             ? 1
         : (byte & 0xE0) == 0xC0 ? 2
         : (byte & 0xF0) == 0xE0 ? 3
         : (byte & 0xF8) == 0xF0 ? 4
                                 : 1;
}

// A lead byte and as many continuation bytes as it announces (which Windows-1251 may still lack).
bool IsWholeCharacter(std::string_view character) {
  if (character.size() < 2 || AnnouncedLength(character.front()) != character.size()) return false;
  return std::ranges::all_of(character.substr(1),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
}

std::string ByteShown(unsigned char byte) {
  char shown[8];
  std::snprintf(shown, sizeof shown, "\\x%02X", byte);
  return shown;
}

bool IsControl(unsigned char cp1251) {
  return cp1251 < 0x20 || cp1251 == 0x7F;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::variant<std::string, NameRefusal> StoredStudentName(std::string_view utf8) {
  utf8 = Trimmed(utf8);
  if (utf8.empty()) return NameRefusal{};
  std::string cp1251;
  std::size_t characters = 0;
  for (std::string_view rest = utf8; !rest.empty();) {
    const std::string_view character = rest.substr(0, AnnouncedLength(rest.front()));
    rest.remove_prefix(character.size());
    ++characters;
    const auto stored = Utf8ToCp1251(character);
    if (!stored) {
      return NameRefusal{.fault = StudentNameFault::NotStorable,
                         .character = IsWholeCharacter(character)
                                          ? std::string(character)
                                          : ByteShown(static_cast<unsigned char>(character[0])),
                         .length = 0};
    }
    if (stored->size() == 1 && IsControl(static_cast<unsigned char>((*stored)[0]))) {
      return NameRefusal{.fault = StudentNameFault::ControlCharacter,
                         .character = ByteShown(static_cast<unsigned char>((*stored)[0])),
                         .length = 0};
    }
    cp1251 += *stored;
  }
  if (characters > static_cast<std::size_t>(kNameCapacity)) {
    return NameRefusal{.fault = StudentNameFault::TooLong, .character = {}, .length = characters};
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
  file.LockRecord(r, LockKind::Exclusive, lockTimeout);
  TStudentRec rec = file.ReadStudentRec(r);
  const bool named = !DecodeName(rec, key).empty();
  if (change == NameChange::Add && named) return NameChangeRefusal::PlaceTaken;
  if (change == NameChange::Rename && !named) return NameChangeRefusal::PlaceEmpty;
  logged();
  EncodeName(rec, key, cp1251Name);
  file.WriteStudentRec(r, rec);
  return std::nullopt;
}

}  // namespace ortan
