#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "register/record_lock.h"

namespace ortan {

// The instructor's log of a course: every change made to the class from the instructor's pages
// (a new term, a student added or renamed, codes issued, a guessing delay lifted), one line
// each, beside the register as its journal is (Spisok.dat keeps it in Spisok.changes.csv). The
// journal holds the checks and corrections; this log holds what changes the class itself.
enum class ClassChange {
  NewTerm,
  StudentAdded,
  StudentRenamed,
  CodesIssued,   // a group's sheet for the places without a code
  CodesRenewed,  // a group's sheet with a new code for every student of it
  CodeRenewed,   // one student's slip with a new code
  DelayLifted,   // a place's delay after wrong codes
};

// The name a change goes by in the log's "change" column, for programs.
std::string_view ClassChangeName(ClassChange change);

struct ChangeLogEntry {
  std::string computer;    // the address of the instructor's client
  std::string instructor;  // the session's instructor; empty when not known
  ClassChange change = ClassChange::NewTerm;
  std::optional<int> group;
  std::optional<int> number;
};

inline constexpr std::string_view kChangeLogExtension = ".changes.csv";
// Beside the file the register's links lead to, as its journal is.
std::filesystem::path ChangeLogFor(const std::filesystem::path& registerFile);

// Appends `entry`, stamped with the time (UTC), to the log of `registerFile` as a journal line
// is appended (the log's own name never followed, the line flushed, the lines of several writers
// never interleaved), a new log getting the register's permissions. Called before the change is
// made, so that no change goes unlogged. Throws RecordBusy() and JournalUnavailable, with
// nothing written.
void LogClassChange(const std::filesystem::path& registerFile, const ChangeLogEntry& entry,
                    std::chrono::milliseconds lockTimeout = kLockTimeout);

}  // namespace ortan
