#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checker/answer_check.h"
#include "checker/check_origin.h"

namespace ortan {

// The check journal's line format: one CSV line (UTF-8) per completed check or correction by
// hand. One list of columns gives the header, the writer and the reader.

enum class JournalEvent { Check, Correction };

struct JournalEntry {
  std::string time;  // UTC, ISO 8601: 2026-12-16T09:05:00Z
  // The computer the line's change was typed at: a client's address for a change that came over
  // the network; left empty, the line is stamped with this computer's name as it is recorded.
  std::string computer;
  // Who was logged in at the computer that wrote the line, for a line typed there (a window's
  // check, the tool's correction); empty for the service's lines.
  std::string user;
  JournalEvent event = JournalEvent::Check;
  int group = 0;
  int number = 0;
  int topic = 0;
  int check = 0;                                   // the number of checks after this one
  std::array<std::string, kAnswerCount> answers;   // as typed; empty where not typed or locked
  std::array<std::string, kAnswerCount> verdicts;  // "ВЕРНО", "ОШИБКА" or empty
  // The progress word before and after the line's change; unset in check lines written before
  // check lines held them.
  std::optional<Progress> before;
  std::optional<Progress> after;
  // The name of the register file the line belongs to; empty in lines of journals written
  // before lines named their register.
  std::string registerName;
  // Made after its topic's deadline.
  bool late = false;
  // The instructor who made a correction, by the name they logged in with; empty otherwise.
  std::string instructor;
  CheckOrigin origin = CheckOrigin::Unstated;
};

std::string_view JournalHeader();  // with its line end
// The entry's fields in column order, as the journal holds them (control characters as '?').
std::vector<std::string> JournalFields(const JournalEntry& entry);
std::string FormatJournalLine(const JournalEntry& entry);  // with its line end
// One line (without its line end) read back; nullopt for the header, a torn line or garbage.
// Lines from before the register column and the columns after it are read too.
std::optional<JournalEntry> ParseJournalLine(std::string_view line);
// Reads lines one after another into one entry, reusing its room, so that reading a long journal
// does not allocate for each line.
class JournalLineReader {
 public:
  // The line as ParseJournalLine reads it; nullptr where that gives nullopt. Valid until the next
  // read.
  const JournalEntry* Read(std::string_view line);
  // The same with only the line's event, place, topic, check, progress words and register read:
  // the texts that are only shown keep what an earlier read left. nullptr for the same lines.
  const JournalEntry* ReadKey(std::string_view line);

 private:
  const JournalEntry* Read(std::string_view line, bool keyOnly);

  std::vector<std::string> fields_;
  JournalEntry entry_;
};

// Every readable line of a journal's text, oldest first.
std::vector<JournalEntry> ParseJournal(std::string_view text);

}  // namespace ortan
