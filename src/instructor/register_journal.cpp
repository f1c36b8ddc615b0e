/*
 * Passes journal lines from the file reader through the line parser to a callback. The two full
 * passes filter by the register's journal name, while the pass by offsets relies on an earlier
 * full pass having done so.
 */
#include "instructor/register_journal.h"

#include "checker/journal_recorder.h"

namespace ortan {

RegisterJournal::RegisterJournal(const std::filesystem::path& registerFile)
    : reader_(JournalFileFor(registerFile)), registerName_(RegisterNameInJournal(registerFile)) {}

void RegisterJournal::ForEachEntry(
    const std::function<void(const JournalEntry&, std::uint64_t offset)>& entry) {
  reader_.ForEachLine([&](std::string_view line, std::uint64_t offset) {
    // A null result is a line that could not be read; it is skipped and the pass goes on.
    const JournalEntry* read = lines_.Read(line);
    if (read && BelongsToRegister(*read, registerName_)) entry(*read, offset);
  });
}

void RegisterJournal::ForEachKey(
    const std::function<void(const JournalEntry&, std::uint64_t offset)>& key) {
  reader_.ForEachLine([&](std::string_view line, std::uint64_t offset) {
    const JournalEntry* read = lines_.ReadKey(line);
    if (read && BelongsToRegister(*read, registerName_)) key(*read, offset);
  });
}

void RegisterJournal::ForEachEntryAt(
    const std::vector<std::uint64_t>& offsets,
    const std::function<void(const JournalEntry&, std::uint64_t offset)>& entry) {
  // No test of the register's name here: offsets from another source could bring in a different
  // register's lines.
  reader_.ForEachLineAt(offsets, [&](std::string_view line, std::uint64_t offset) {
    if (const JournalEntry* read = lines_.Read(line)) entry(*read, offset);
  });
}

}  // namespace ortan
