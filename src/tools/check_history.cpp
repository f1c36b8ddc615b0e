#include "tools/check_history.h"

#include <tuple>

namespace ortan {

namespace {

using TopicKey = std::tuple<int, int, int>;  // group, number, topic

// What the numbering needs of a journal line, and where it is.
struct LineMark {
  std::uint64_t offset = 0;
  int check = 0;
  bool correction = false;
  std::optional<int> countBefore;  // a correction's
};

// Adds a line not on record for each check number after `last` up to `upTo`.
void AddMissing(std::vector<HistoryLine>& lines, const TopicKey& key, int last, int upTo) {
  for (int check = last + 1; check <= upTo; ++check) {
    HistoryLine missing;
    std::tie(missing.group, missing.number, missing.topic) = key;
    missing.check = check;
    lines.push_back(missing);
  }
}

}  // namespace

std::vector<HistoryLine> BuildHistory(RegisterJournal& journal, const RegisterProgress& progress,
                                      const PlaceSelection& selection) {
  // One slot per place and topic, in group, number and topic order.
  const auto slot = [](int g, int n, int t) {
    return static_cast<std::size_t>(((g - 1) * kPlacesPerGroup + (n - 1)) * kTopicCount + (t - 1));
  };
  std::vector<std::vector<LineMark>> byTopic(
      static_cast<std::size_t>(kGroupCount * kPlacesPerGroup * kTopicCount));
  std::vector<int> counts(byTopic.size(), 0);
  journal.ForEachKey([&](const JournalEntry& entry, std::uint64_t offset) {
    if (!selection.Includes(entry.group, entry.number, entry.topic)) return;
    LineMark mark{offset, entry.check, entry.event == JournalEvent::Correction, std::nullopt};
    if (entry.before) mark.countBefore = entry.before->count;
    byTopic[slot(entry.group, entry.number, entry.topic)].push_back(mark);
  });
  for (const PlaceProgress& place : progress.places) {
    for (int topic = 1; topic <= kTopicCount; ++topic) {
      if (selection.Includes(place.group, place.number, topic)) {
        counts[slot(place.group, place.number, topic)] =
            place.topics[static_cast<std::size_t>(topic - 1)].count;
      }
    }
  }

  std::vector<HistoryLine> lines;
  for (int g = 1; g <= kGroupCount; ++g) {
    for (int n = 1; n <= kPlacesPerGroup; ++n) {
      for (int t = 1; t <= kTopicCount; ++t) {
        const TopicKey key{g, n, t};
        int last = 0;  // the check number the journal has reached
        for (const LineMark& mark : byTopic[slot(g, n, t)]) {
          if (mark.correction) {
            if (mark.countBefore) AddMissing(lines, key, last, *mark.countBefore);
          } else {
            AddMissing(lines, key, last, mark.check - 1);
          }
          lines.push_back({g, n, t, mark.check, mark.offset});
          last = mark.check;
        }
        AddMissing(lines, key, last, counts[slot(g, n, t)]);
      }
    }
  }
  return lines;
}

}  // namespace ortan
