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

// The time of the last counted check of each place and topic in the journal (a line whose
// change the record of `progress` never got is passed over): (group, number, topic).
using LastCheckTimes = std::map<std::tuple<int, int, int>, std::string>;
LastCheckTimes LastCheckTimesIn(RegisterJournal& journal, const RegisterProgress& progress);
// The same from the journal beside `registerFile`; none when it cannot be read (a folder or a
// pipe in its place): a report shows the times where it can.
LastCheckTimes LastCheckTimesQuietly(const std::filesystem::path& registerFile,
                                     const RegisterProgress& progress);

// Writes the progress of the register as one self-contained HTML page (UTF-8, inline style, no
// script): per group a table with a row per place and a column per topic 1..30, each cell
// coloured by the answers found correct and showing the number of checks, with totals per
// topic and per place; a cell's tooltip tells the time of its last check where `lastChecks` has
// it. `registerName` names the register in the title. The page speaks `language`.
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
