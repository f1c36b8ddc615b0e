#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "checker/journal_line.h"
#include "register/key_table.h"
#include "register/record_lock.h"
#include "register/student_rec.h"

namespace ortan {

struct ProgressChange {
  Progress before;
  Progress after;
};

// The one read-modify-write of a topic's progress word, shared by the check and the tool's
// correction. Locks record r, reads it, and lets `decide` choose the new word from the old one
// (nullopt: nothing is written). A new word is written back, so that only its two bytes change,
// and the journal line made by `journalEntry` is appended while the record is still locked: one
// record's lines are in the order of its writes. The lock order is the record, then the journal.
// Throws IoError (kRecordBusyMessage when the record is held longer than `lockTimeout`); on a
// failure before the write the record is untouched.
std::optional<ProgressChange> ChangeTopicProgress(
    const std::filesystem::path& registerFile, const KeyString& key, int r, int topic,
    const std::function<std::optional<Progress>(Progress)>& decide,
    const std::function<JournalEntry(const ProgressChange&)>& journalEntry,
    std::chrono::milliseconds lockTimeout = kLockTimeout);

}  // namespace ortan
