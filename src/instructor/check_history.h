#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "instructor/place_progress.h"
#include "instructor/place_selection.h"
#include "instructor/register_journal.h"

namespace ortan {

// One line of a place's history: a journal line, known by where it starts in the journal, or a
// check that the register counts but the journal does not hold (a lost line, or the register
// changed outside ortan).
struct HistoryLine {
  int group = 0;
  int number = 0;
  int topic = 0;
  int check = 0;
  std::optional<std::uint64_t> journalOffset;  // none for a check not on record
  // False for a line whose change the record never got (its write-back failed or was cut short
  // by a kill): a later line with the same check number, or none, takes its place.
  bool counted = true;
};

// What tells whether a journal line's change reached the record.
struct LineChange {
  int check = 0;
  bool correction = false;
  std::optional<Progress> before;
  std::optional<Progress> after;
};
LineChange ChangeOf(const JournalEntry& entry);

// Whether the change of a line reached the record, given the place and topic's next line (null
// for the last) and the record's word. The line is written before the record, so a write-back
// that failed or was cut short leaves a line whose word after is not where the next change
// started from (the next line's word before, the record's for the last line), which is still its
// word before: a later line with the same check number takes its place. A word changed outside
// ortan in between is neither, and the line counts. A line without its words is from before
// lines held them, when the record was written first: it counts.
bool ChangeCounted(const LineChange& line, const LineChange* next, Progress record);

// The journal's lines for the chosen places and topics, by place and topic and, within each,
// oldest first. Every check number from 1 up to the register's count that the journal lacks is
// added as a line not on record, where it is missing: a correction by hand sets the count from
// which the numbering goes on. A line whose change the record does not hold is marked not
// counted. Reads the journal once and keeps only where each line is.
std::vector<HistoryLine> BuildHistory(RegisterJournal& journal, const RegisterProgress& progress,
                                      const PlaceSelection& selection);

}  // namespace ortan
