#include "tools/check_history.h"

#include <map>
#include <tuple>

namespace ortan {

namespace {

using TopicKey = std::tuple<int, int, int>;  // group, number, topic

// Adds a line not on record for each check number after `last` up to `upTo`.
void AddMissing(std::vector<HistoryLine>& lines, const TopicKey& key, int last, int upTo) {
  for (int check = last + 1; check <= upTo; ++check) {
    HistoryLine missing;
    std::tie(missing.entry.group, missing.entry.number, missing.entry.topic) = key;
    missing.entry.check = check;
    missing.notOnRecord = true;
    lines.push_back(std::move(missing));
  }
}

}  // namespace

std::vector<HistoryLine> BuildHistory(const std::vector<JournalEntry>& journal,
                                      const RegisterProgress& progress,
                                      const PlaceSelection& selection) {
  std::map<TopicKey, std::vector<const JournalEntry*>> byTopic;
  for (const JournalEntry& entry : journal) {
    if (selection.Includes(entry.group, entry.number, entry.topic)) {
      byTopic[{entry.group, entry.number, entry.topic}].push_back(&entry);
    }
  }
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
  for (const auto& [key, entries] : byTopic) {
    int last = 0;  // the check number the journal has reached
    for (const JournalEntry* entry : entries) {
      if (entry->event == JournalEvent::Correction) {
        if (entry->before) AddMissing(lines, key, last, entry->before->count);
      } else {
        AddMissing(lines, key, last, entry->check - 1);
      }
      lines.push_back({*entry, false});
      last = entry->check;
    }
    const auto count = counts.find(key);
    if (count != counts.end()) AddMissing(lines, key, last, count->second);
  }
  return lines;
}

}  // namespace ortan
