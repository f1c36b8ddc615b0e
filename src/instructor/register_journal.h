#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checker/journal_line.h"
#include "register/journal_file.h"

namespace ortan {

// The journal of one register as the tool reads it: the lines that belong to that register
// (a copy of it beside it shares the journal's name), one at a time, never the whole file.
class RegisterJournal {
 public:
  // Throws IoError when the journal cannot be read (a pipe or a folder in its place).
  explicit RegisterJournal(const std::filesystem::path& registerFile);

  // Calls `entry` for each readable line of the register, oldest first, with where it starts.
  void ForEachEntry(const std::function<void(const JournalEntry&, std::uint64_t offset)>& entry);
  // The same with only each line's key read (JournalLineReader::ReadKey), for a quicker pass.
  void ForEachKey(const std::function<void(const JournalEntry&, std::uint64_t offset)>& key);
  // Calls `entry` for the line at each of `offsets` (ascending, as ForEachEntry gave them).
  void ForEachEntryAt(const std::vector<std::uint64_t>& offsets,
                      const std::function<void(const JournalEntry&, std::uint64_t offset)>& entry);

 private:
  JournalReader reader_;
  JournalLineReader lines_;
  std::string registerName_;
};

}  // namespace ortan
