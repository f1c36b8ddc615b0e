#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "access/access_code.h"
#include "access/access_code_file.h"

namespace ortan {

class PrivateState;

// Gives students access codes: each named place of the register gets a code, shown once on the
// sheet and kept only as its hash in the register's codes file.

// A code as handed out: the place, the student's name from the register (UTF-8) and the code.
struct IssuedCode {
  int group = 0;
  int number = 0;
  std::string name;
  std::string code;
};

// Which places get a code. By default every named place that has none yet, of one group when
// `group` is set; `renew` gives that one place a new code in place of the one it has.
struct CodeSelection {
  std::optional<int> group;
  std::optional<PlaceId> renew;
  // With `group`: every named place of the group gets a new code, in place of any it has.
  bool renewGroup = false;
};

// The codes drawn and the codes file's content with them; nothing written yet.
struct DrawnCodes {
  std::vector<IssuedCode> issued;  // in group and list order
  AccessCodes codes;               // every place's hash: the kept ones and the new ones
};

// Reads the names from the register (scrambled with the key table of `keySeed`, read only, as
// far as it goes) and draws the selected places' codes beside the `kept` ones (those of the
// codes file), hashed with `key`. A place without a name gets none, also when it is renewed.
// Throws IoError when the register cannot be read.
DrawnCodes DrawCodes(const std::filesystem::path& registerFile, std::uint32_t keySeed,
                     const AccessCodeKey& key, const CodeSelection& selection, AccessCodes kept);

// DrawCodes with the codes file beside the register and the key of `state`, the file then
// rewritten when any code was issued, all under the CodesChangeLock; returns the issued codes.
// `beforeWrite` runs once codes are drawn and before the file is written (what it throws leaves
// the file as it was). Throws IoError, CodesUnavailable, CodesBusy and what AccessCodeKeyOf throws.
std::vector<IssuedCode> IssueCodes(const std::filesystem::path& registerFile, std::uint32_t keySeed,
                                   const PrivateState& state, CodeSelection selection = {},
                                   const std::function<void()>& beforeWrite = {});

}  // namespace ortan
