#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "instructor/place_progress.h"
#include "instructor/register_journal.h"
#include "instructor/translation.h"

namespace ortan {

// What the journal tells of each place and topic (group, number, topic), from its counted lines
// (a line whose change the record of `progress` never got is passed over): the time of its last
// check and, where its last correction was made through the service's pages, the instructor who
// made it.
struct CellJournal {
  std::string lastCheck;    // empty when no check is on record
  std::string correctedBy;  // empty when the last correction names no instructor, or none
};
using LastCheckTimes = std::map<std::tuple<int, int, int>, CellJournal>;
LastCheckTimes LastCheckTimesIn(RegisterJournal& journal, const RegisterProgress& progress);
// The same from the journal beside `registerFile`; none when it cannot be read (a folder or a
// pipe in its place): a report shows the times where it can.
LastCheckTimes LastCheckTimesQuietly(const std::filesystem::path& registerFile,
                                     const RegisterProgress& progress);

// Writes the progress of the register as one self-contained HTML page (UTF-8, inline style, no
// script): per group a table with a row per place and a column per topic 1..30, each cell
// coloured by the answers found correct and showing the number of checks, with totals per
// topic and per place; a cell's tooltip tells the time of its last check and the instructor of
// its last correction where `lastChecks` has them. `registerName` names the register in the title.
// The page speaks `language`.
void WriteProgressReport(std::ostream& out, const RegisterProgress& progress,
                         const std::string& registerName, Language language,
                         const LastCheckTimes& lastChecks = {});

// The report's parts, for a page that serves its style sheet as a file of its own (a policy that
// forbids inline style) and links each place's name to more about the place.
std::string_view ProgressReportStyle();
// Where a place's name leads (already fit for an HTML attribute); empty for no link.
using PlaceLink = std::function<std::string(const PlaceProgress&)>;
// The legend, the table of each group and the note of groups without a place to show.
std::string ProgressReportBody(const RegisterProgress& progress, const LastCheckTimes& lastChecks,
                               Language language, const PlaceLink& placeLink = {});

}  // namespace ortan
