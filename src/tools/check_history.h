#pragma once

#include <optional>
#include <vector>

#include "checker/check_journal.h"
#include "tools/place_progress.h"
#include "tools/place_selection.h"

namespace ortan {

// One line of a place's history: a journal entry, or a check that the register counts but the
// journal does not hold (a lost line, or the register changed outside ortan).
struct HistoryLine {
  JournalEntry entry;  // for a check not on record: only the place, topic and check number
  bool notOnRecord = false;
};

// The journal's entries for the chosen places and topics, by place and topic and, within each,
// oldest first. Every check number from 1 up to the register's count that the journal lacks is
// added as a line not on record, where it is missing: a correction by hand sets the count from
// which the numbering goes on.
std::vector<HistoryLine> BuildHistory(const std::vector<JournalEntry>& journal,
                                      const RegisterProgress& progress,
                                      const PlaceSelection& selection);

}  // namespace ortan
