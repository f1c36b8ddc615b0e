#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "checker/journal_line.h"

namespace ortan {

// Where the journal of a register lies and how a line gets there: stamped with the time, the
// computer, the user and the register's name, and appended.

// The register file itself, its symbolic links followed; as given when it cannot be resolved.
std::filesystem::path ResolvedRegisterFile(const std::filesystem::path& registerFile);

// The journal that belongs to a register: Spisok.dat keeps its journal in Spisok.journal.csv
// beside the file the register's name leads to.
inline constexpr std::string_view kJournalExtension = ".journal.csv";
std::filesystem::path JournalFileFor(const std::filesystem::path& registerFile);

// The name a journal line gives its register: the file name the register's links lead to.
std::string RegisterNameInJournal(const std::filesystem::path& registerFile);

// Whether a journal line belongs to the register named `registerName`; lines that name no
// register, from before lines named it, belong to every register.
bool BelongsToRegister(const JournalEntry& entry, const std::string& registerName);

std::string UtcTimestamp(std::chrono::system_clock::time_point when);

// Appends `entry` to the journal of `registerFile`, stamped with the time, the register's name
// and, unless the entry names the computer it came from (a client's address), this computer and
// its user, and flushes it. The
// journal lies beside the file the register's links lead to, and its own name is never followed.
// Throws RecordBusy() when another appender holds the journal longer than `lockTimeout` and
// JournalUnavailable when the line cannot be written; either way nothing was written.
void RecordInJournal(const std::filesystem::path& registerFile, JournalEntry entry,
                     std::chrono::milliseconds lockTimeout);

}  // namespace ortan
