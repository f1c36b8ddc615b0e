#pragma once

#include <filesystem>
#include <optional>

namespace ortan {

// Moves the journal of `registerFile`, if it has one, aside to a name of its own beside it
// (Spisok.journal.20261216T090500Z.csv, the time in UTC), so that a new register starts
// without the old class's history and the old history is kept. Returns where it went. Throws
// ToolFailure naming the journal.
std::optional<std::filesystem::path> SetOldJournalAside(const std::filesystem::path& registerFile);

}  // namespace ortan
