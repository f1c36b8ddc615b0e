#include "tools/check_history.h"

#include <map>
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
  std::map<TopicKey, std::vector<LineMark>> byTopic;
  journal.ForEachEntry([&](const JournalEntry& entry, std::uint64_t offset) {
    if (!selection.Includes(entry.group, entry.number, entry.topic)) return;
    LineMark mark{offset, entry.check, entry.event == JournalEvent::Correction, std::nullopt};
    if (entry.before) mark.countBefore = entry.before->count;
    byTopic[{entry.group, entry.number, entry.topic}].push_back(mark);
  });
  std::map<TopicKey, int> counts;
  for (const PlaceProgress& place : progress.places) {
    for (int topic = 1; topic <= kTopicCount; ++topic) {
      const int count = place.topics[static_cast<std::size_t>(topic - 1)].count;
      if (count > 0 && selection.Includes(place.group, place.number, topic)) {
        counts[{place.group, place.number, topic}] = count;
        byTopic[{place.group, place.number, topic}];  // a counted topic without any line
      }
    }
  }

  std::vector<HistoryLine> lines;
  for (const auto& [key, marks] : byTopic) {
    int last = 0;  // the check number the journal has reached
    for (const LineMark& mark : marks) {
      if (mark.correction) {
        if (mark.countBefore) AddMissing(lines, key, last, *mark.countBefore);
      } else {
        AddMissing(lines, key, last, mark.check - 1);
      }
      HistoryLine line;
      std::tie(line.group, line.number, line.topic) = key;
      line.check = mark.check;
      line.journalOffset = mark.offset;
      lines.push_back(line);
      last = mark.check;
    }
    const auto count = counts.find(key);
    if (count != counts.end()) AddMissing(lines, key, last, count->second);
  }
  return lines;
}

}  // namespace ortan
