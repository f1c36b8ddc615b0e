#pragma once

#include "checker/answer_check.h"
#include "checker/journal_line.h"
#include "checker/record_update.h"

namespace ortan {

// The check journal holds one line for every completed check and every correction made by hand,
// so that an instructor can see what was typed, when and where. It never holds a reference
// answer. The register stays the record of progress; no change is made without its line.

// The entry of a check about to be written back: what was typed and judged, and the progress
// word before and after it.
JournalEntry CheckEntry(int g, int n, int t, const CheckInput& input, const ProgressChange& change,
                        const CheckResult& result);

}  // namespace ortan
