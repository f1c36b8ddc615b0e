/*
 * Turns a register's progress and its journal into grade rows. ReadGradebook gathers the progress,
 * the ids and the journal's figures, and MakeGradebook joins them by group, number and topic.
 * Answers and check counts come from the progress words; the journal adds only the late checks and
 * the last time.
 */
#include "instructor/gradebook.h"

#include <map>
#include <tuple>

#include "checker/journal_recorder.h"
#include "instructor/check_history.h"
#include "instructor/tool_failure.h"
#include "topics/dispatch.h"

namespace ortan {

JournalFigures JournalFiguresIn(RegisterJournal& journal, const RegisterProgress& progress) {
  // A line is known to count only once the next line of its place and topic, or the record, is
  // seen: each place and topic keeps its last line until then.
  struct Latest {
    LineChange change;
    bool late = false;
  };
  std::map<std::tuple<int, int, int>, Latest> latest;
  JournalFigures figures;
  const auto keep = [&](const std::tuple<int, int, int>& key, const Latest& line,
                        const LineChange* next, Progress record) {
    // Corrections never count as late checks, whatever their time.
    if (line.late && !line.change.correction && ChangeCounted(line.change, next, record)) {
      ++figures.lateChecks[key];
    }
  };
  journal.ForEachEntry([&](const JournalEntry& entry, std::uint64_t) {
    // Times of one ISO 8601 layout in UTC sort as text in order of time, so the greatest is the
    // latest even if lines are out of order.
    if (entry.time > figures.lastTime) figures.lastTime = entry.time;
    const std::tuple<int, int, int> key{entry.group, entry.number, entry.topic};
    const Latest line{ChangeOf(entry), entry.late};
    // A key seen before keeps its old line here, which is judged against the new one and then
    // overwritten. Of three late lines for one key, the first is judged when the second comes, the
    // second when the third comes, and the third in the loop below.
    const auto [found, added] = latest.try_emplace(key, line);
    if (added) return;
    keep(key, found->second, &line.change, Progress{});
    found->second = line;
  });
  // The last lines have no successor, so the record decides on them. A last line whose place or
  // topic is not in the progress is never judged and adds nothing.
  for (const PlaceProgress& place : progress.places) {
    for (int topic = 1; topic <= kTopicCount; ++topic) {
      const auto found = latest.find({place.group, place.number, topic});
      if (found == latest.end()) continue;
      keep(found->first, found->second, nullptr, place.topics[static_cast<std::size_t>(topic - 1)]);
    }
  }
  return figures;
}

Gradebook MakeGradebook(const RegisterProgress& progress, const StudentIds& ids,
                        const JournalFigures& journal) {
  Gradebook book;
  const auto implemented = ImplementedTopics();
  book.topics.assign(implemented.begin(), implemented.end());
  book.lastJournalTime = journal.lastTime;
  for (const PlaceProgress& place : progress.places) {
    if (place.name.empty()) continue;
    GradebookRow row;
    row.group = place.group;
    row.number = place.number;
    row.name = place.name;
    if (const auto id = ids.find({place.group, place.number}); id != ids.end()) row.id = id->second;
    // Cells follow the order of book.topics, which is what keeps them under the columns that the
    // writers derive from that same list.
    for (const int topic : book.topics) {
      const Progress word = place.topics[static_cast<std::size_t>(topic - 1)];
      const auto late = journal.lateChecks.find({place.group, place.number, topic});
      const GradebookTopic cell{
          .topic = topic,
          .answersFound = CorrectAnswers(word),
          .checksUsed = word.count,
          .lateChecks = late == journal.lateChecks.end() ? 0 : late->second,
      };
      row.answersFound += cell.answersFound;
      if (cell.answersFound == kAnswerCount) ++row.topicsComplete;
      row.topics.push_back(cell);
    }
    book.rows.push_back(std::move(row));
  }
  return book;
}

Gradebook ReadGradebook(const std::filesystem::path& registerFile, const KeyTable& keys,
                        std::ostream& warnings, Language language) {
  const RegisterProgress progress =
      ReadRegisterProgress(registerFile, keys, std::nullopt, warnings, language);
  const StudentIds ids = ReadStudentIds(registerFile, language);
  // The journal is read after the progress, so a check made in between can leave a line that the
  // progress does not show; the comparison with the record is there for such a line.
  const JournalFigures journal = OnFile(JournalFileFor(registerFile), language, [&] {
    RegisterJournal lines(registerFile);
    return JournalFiguresIn(lines, progress);
  });
  return MakeGradebook(progress, ids, journal);
}

}  // namespace ortan
