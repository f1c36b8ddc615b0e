#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checker/answer_check.h"

namespace ortan {

// The check journal: one CSV line (UTF-8) for every completed check and every correction made by
// hand, appended to a file beside the register, so that an instructor can see what was typed,
// when and where. It never holds a reference answer. The register stays the record of progress:
// the journal only explains it.

enum class JournalEvent { Check, Correction };

struct JournalEntry {
  std::string time;  // UTC, ISO 8601: 2026-12-16T09:05:00Z
  std::string computer;
  std::string user;
  JournalEvent event = JournalEvent::Check;
  int group = 0;
  int number = 0;
  int topic = 0;
  int check = 0;                                   // the number of checks after this one
  std::array<std::string, kAnswerCount> answers;   // as typed; empty where not typed or locked
  std::array<std::string, kAnswerCount> verdicts;  // "ВЕРНО", "ОШИБКА" or empty
  // A correction's progress word before and after it.
  std::optional<Progress> before;
  std::optional<Progress> after;
};

// The journal that belongs to a register: Spisok.dat keeps its journal in Spisok.journal.csv.
std::filesystem::path JournalFileFor(const std::filesystem::path& registerFile);

std::string_view JournalHeader();                          // with its line end
std::string FormatJournalLine(const JournalEntry& entry);  // with its line end
// One line (without its line end) read back; nullopt for the header, a torn line or garbage.
std::optional<JournalEntry> ParseJournalLine(std::string_view line);
// Every readable line of a journal's text, oldest first.
std::vector<JournalEntry> ParseJournal(std::string_view text);

std::string UtcTimestamp(std::chrono::system_clock::time_point when);

// The entry of a check that was written back: who, when, what was typed and judged.
JournalEntry CheckEntry(int g, int n, int t, const CheckInput& input, Progress before,
                        const CheckResult& result);

// Appends `entry` to the journal beside `registerFile`, stamped with the time, the computer and
// the user. Never fails: a journal that cannot be written loses this line and nothing else.
void RecordInJournal(const std::filesystem::path& registerFile, JournalEntry entry) noexcept;

}  // namespace ortan
