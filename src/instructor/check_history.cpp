/*
 * Rebuilds the history of checks from the journal and the register's counts. BuildHistory sorts
 * the journal's lines into slots in one pass, loads the register's progress into slots of the same
 * index, then walks the slots in order. On the way AddMissing fills gaps in the numbering, and
 * ChangeCounted compares a line with its successor or, for the last one, with the record.
 */
#include "instructor/check_history.h"

#include <tuple>

namespace ortan {

namespace {

using TopicKey = std::tuple<int, int, int>;  // group, number, topic

// What the numbering needs of a journal line, and where it is.
struct LineMark {
  std::uint64_t offset = 0;
  LineChange change;
};

// Adds a line not on record for each check number after `last` up to `upTo`.
void AddMissing(std::vector<HistoryLine>& lines, const TopicKey& key, int last, int upTo) {
  // Adds nothing when `upTo` is not above `last`, as when a check number is repeated.
  for (int check = last + 1; check <= upTo; ++check) {
    HistoryLine missing;
    std::tie(missing.group, missing.number, missing.topic) = key;
    missing.check = check;
    lines.push_back(missing);
  }
}

}  // namespace

LineChange ChangeOf(const JournalEntry& entry) {
  return {entry.check, entry.event == JournalEvent::Correction, entry.before, entry.after};
}

bool ChangeCounted(const LineChange& line, const LineChange* next, Progress record) {
  if (!line.before || !line.after) return true;
  // The next line has no word before to compare with, so its number decides: a check that repeats
  // this line's number takes its place.
  if (next != nullptr && !next->before) return next->correction || next->check != line.check;
  const Progress following = next != nullptr ? *next->before : record;
  // For a line going from count 2 to 3, a following count of 3 or 5 makes it counted and 2 does
  // not. Testing `after` first keeps a correction that changed nothing counted.
  return following == *line.after || following != *line.before;
}

std::vector<HistoryLine> BuildHistory(RegisterJournal& journal, const RegisterProgress& progress,
                                      const PlaceSelection& selection) {
  // One slot per place and topic, in group, number and topic order.
  const auto slot = [](int g, int n, int t) {
    return static_cast<std::size_t>(((g - 1) * kPlacesPerGroup + (n - 1)) * kTopicCount + (t - 1));
  };
  std::vector<std::vector<LineMark>> byTopic(
      static_cast<std::size_t>(kGroupCount * kPlacesPerGroup * kTopicCount));
  std::vector<Progress> records(byTopic.size());
  journal.ForEachKey([&](const JournalEntry& entry, std::uint64_t offset) {
    if (!selection.Includes(entry.group, entry.number, entry.topic)) return;
    const LineMark mark{offset, ChangeOf(entry)};
    byTopic[slot(entry.group, entry.number, entry.topic)].push_back(mark);
  });
  for (const PlaceProgress& place : progress.places) {
    for (int topic = 1; topic <= kTopicCount; ++topic) {
      if (selection.Includes(place.group, place.number, topic)) {
        records[slot(place.group, place.number, topic)] =
            place.topics[static_cast<std::size_t>(topic - 1)];
      }
    }
  }

  std::vector<HistoryLine> lines;
  for (int g = 1; g <= kGroupCount; ++g) {
    for (int n = 1; n <= kPlacesPerGroup; ++n) {
      for (int t = 1; t <= kTopicCount; ++t) {
        const TopicKey key{g, n, t};
        const std::vector<LineMark>& marks = byTopic[slot(g, n, t)];
        const Progress record = records[slot(g, n, t)];
        int last = 0;  // the check number the journal has reached
        for (std::size_t i = 0; i < marks.size(); ++i) {
          const LineChange& change = marks[i].change;
          if (change.correction) {
            // The count before a correction tells how far the numbering had got: with `last` at 2
            // and a count of 4, checks 3 and 4 are added.
            if (change.before) AddMissing(lines, key, last, change.before->count);
          } else {
            AddMissing(lines, key, last, change.check - 1);
          }
          const LineChange* next = i + 1 < marks.size() ? &marks[i + 1].change : nullptr;
          lines.push_back(
              {g, n, t, change.check, marks[i].offset, ChangeCounted(change, next, record)});
          // A correction can lower this, and the checks after it are then numbered from there
          // without false gaps.
          last = change.check;
        }
        // Runs for unselected slots too, which stay empty as long as a default Progress counts 0.
        AddMissing(lines, key, last, record.count);
      }
    }
  }
  return lines;
}

}  // namespace ortan
