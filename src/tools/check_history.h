#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/place_progress.h"
#include "tools/place_selection.h"
#include "tools/register_journal.h"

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
};

// The journal's lines for the chosen places and topics, by place and topic and, within each,
// oldest first. Every check number from 1 up to the register's count that the journal lacks is
// added as a line not on record, where it is missing: a correction by hand sets the count from
// which the numbering goes on. Reads the journal once and keeps only where each line is.
std::vector<HistoryLine> BuildHistory(RegisterJournal& journal, const RegisterProgress& progress,
                                      const PlaceSelection& selection);

}  // namespace ortan
