#pragma once

#include "checker/answer_check.h"
#include "checker/journal_line.h"

namespace ortan {

// The check journal holds one line for every completed check and every correction made by hand,
// so that an instructor can see what was typed, when and where. It never holds a reference
// answer. The register stays the record of progress: the journal only explains it.

// The entry of a check that was written back: what was typed and judged.
JournalEntry CheckEntry(int g, int n, int t, const CheckInput& input, Progress before,
                        const CheckResult& result);

}  // namespace ortan
