/*
 * Builds a check's journal entry from its input, progress change and result, leaving the time and
 * register name for RecordInJournal to set.
 */
#include "checker/check_journal.h"

#include "checker/verdict_text.h"

namespace ortan {

JournalEntry CheckEntry(int g, int n, int t, const CheckInput& input, const ProgressChange& change,
                        const CheckResult& result) {
  JournalEntry entry;
  entry.computer = input.origin;
  entry.origin = input.source;
  entry.group = g;
  entry.number = n;
  entry.topic = t;
  entry.check = result.stored.count;
  entry.before = change.before;
  entry.after = change.after;
  entry.late = input.late;
  for (std::size_t i = 0; i < kAnswerCount; ++i) {
    // Text typed into an answer already correct before this check was not judged, so it is left
    // out.
    const bool locked = (change.before.mask & (1u << i)) != 0;
    if (!locked) entry.answers[i] = input.answers[i];
    entry.verdicts[i] = TextOfVerdict(result.verdicts[i]);
  }
  return entry;
}

}  // namespace ortan
