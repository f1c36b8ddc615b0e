/*
 * Reads the journal that belongs to a register file and hands its parsed entries to a callback
 * with their offsets. A full pass filters by register name; a later pass can revisit chosen
 * offsets without reading through the rest.
 */
#include "tools/register_journal.h"

#include "checker/journal_recorder.h"

namespace ortan {

RegisterJournal::RegisterJournal(const std::filesystem::path& registerFile)
    : reader_(JournalFileFor(registerFile)), registerName_(RegisterNameInJournal(registerFile)) {}

void RegisterJournal::ForEachEntry(
    const std::function<void(const JournalEntry&, std::uint64_t offset)>& entry) {
  reader_.ForEachLine([&](std::string_view line, std::uint64_t offset) {
    const std::optional<JournalEntry> read = ParseJournalLine(line);
    // Lines that do not parse and entries of other registers are skipped silently.
    if (read && BelongsToRegister(*read, registerName_)) entry(*read, offset);
  });
}

void RegisterJournal::ForEachEntryAt(
    const std::vector<std::uint64_t>& offsets,
    const std::function<void(const JournalEntry&, std::uint64_t offset)>& entry) {
  reader_.ForEachLineAt(offsets, [&](std::string_view line, std::uint64_t offset) {
    // The register name is not compared here, so pass offsets that ForEachEntry reported.
    if (const std::optional<JournalEntry> read = ParseJournalLine(line)) entry(*read, offset);
  });
}

}  // namespace ortan
