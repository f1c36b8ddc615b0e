#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "instructor/place_progress.h"
#include "instructor/register_journal.h"
#include "instructor/student_ids.h"
#include "instructor/translation.h"
#include "register/key_table.h"

namespace ortan {

// The gradebook: what a learning-management system imports as grades, one row per named student.

// One topic of a student's row.
struct GradebookTopic {
  int topic = 0;
  int answersFound = 0;  // 0..6, from the register's progress word
  int checksUsed = 0;    // the register's check count
  int lateChecks = 0;    // counted checks of the journal made after the topic's deadline
};

struct GradebookRow {
  int group = 0;
  int number = 0;
  std::string name;                    // UTF-8
  std::string id;                      // empty when the ids beside the register give none
  std::vector<GradebookTopic> topics;  // the topics that have a solver, ascending
  int answersFound = 0;                // over all topics
  int topicsComplete = 0;              // topics with all six answers found
};

struct Gradebook {
  std::vector<int> topics;  // the topics of every row, ascending
  std::vector<GradebookRow> rows;
  // The time of the register's last journal line (UTC, ISO 8601); empty without one.
  std::string lastJournalTime;
};

// The late checks of each place and topic, (group, number, topic) -> count; a line whose change
// the record of `progress` never got does not count.
using LateCheckCounts = std::map<std::tuple<int, int, int>, int>;
struct JournalFigures {
  LateCheckCounts lateChecks;
  std::string lastTime;
};
JournalFigures JournalFiguresIn(RegisterJournal& journal, const RegisterProgress& progress);

// The rows of the places of `progress` that have a name, in group and list order.
Gradebook MakeGradebook(const RegisterProgress& progress, const StudentIds& ids,
                        const JournalFigures& journal);

// The gradebook of the register `registerFile`, read for reading only, with the ids beside it and
// its journal (none when there is none; a pipe or a folder in its place fails). A register of
// the wrong length is warned of on `warnings`. Throws ToolFailure naming the file that could not
// be read, in `language`.
Gradebook ReadGradebook(const std::filesystem::path& registerFile, const KeyTable& keys,
                        std::ostream& warnings, Language language);

}  // namespace ortan
