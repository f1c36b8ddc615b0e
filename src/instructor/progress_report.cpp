/*
 * Turns the progress read from a register into an HTML page, or only its body: a legend, a table
 * for each group with places to show, and one note for the groups without. The register supplies
 * the numbers and colours, while the journal adds only the time of the last check and the name of
 * a corrector to a cell's tooltip. LastCheckTimesIn gathers those beforehand into a map keyed by
 * group, number and topic, and PlaceRow looks them up cell by cell.
 */
#include "instructor/progress_report.h"

#include <string_view>
#include <vector>

#include "checker/answer_check.h"
#include "instructor/check_history.h"
#include "instructor/html_document.h"
#include "instructor/html_text.h"
#include "instructor/progress_print_style.h"
#include "instructor/table_box.h"
#include "instructor/translation.h"
#include "platform/io_error.h"
#include "topics/dispatch.h"

namespace ortan {

namespace {

// Colours from red (no answer correct) to green (all six), one class per count; every text on
// its background at 4.5:1 or more.
constexpr std::string_view kStyle = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; margin: 24px; color: #222; }
h1 { font-size: 20px; margin: 0 0 8px; }
h2 { font-size: 16px; margin: 28px 0 8px; }
p { margin: 4px 0; }
table { border-collapse: collapse; font-size: 12px; }
th, td { border: 1px solid #fff; padding: 3px 4px; text-align: center; min-width: 22px; }
thead th, tfoot th, .total { background: #e6e6e6; }
th.name { text-align: left; white-space: nowrap; font-weight: normal; min-width: 19em; }
th.unnamed { color: #595959; font-style: italic; }
thead th.no-solver { color: #595959; font-weight: normal; font-style: italic; }
.total { font-weight: bold; }
.n { background: #f3f3f3; }
.c0 { background: #d73027; color: #fff; }
.c1 { background: #f46d43; }
.c2 { background: #fdae61; }
.c3 { background: #fee08b; }
.c4 { background: #d9ef8b; }
.c5 { background: #a6d96a; }
.c6 { background: #137a3f; color: #fff; }
.full { font-weight: bold; outline: 2px solid #222; outline-offset: -3px; }
.legend { display: flex; flex-wrap: wrap; gap: 4px 16px; align-items: center; margin: 12px 0; }
.legend span.swatch { display: inline-block; width: 26px; padding: 2px 0; text-align: center;
  border: 1px solid #ccc; margin-right: 4px; }
.empty { color: #666; }
.table-box { overflow-x: auto; }
)";

// The colour class tells the correct answers and the visible number tells the checks: three
// correct answers after two checks give class c3 and the text 2. `journal` may be null, which only
// shortens the tooltip.
std::string Cell(Progress progress, int topic, const CellJournal* journal, const Texts& texts) {
  // An untouched topic stays blank even when the journal has an entry for it.
  if (!IsTouched(progress)) return "<td class=\"n\"></td>";
  const int correct = CorrectAnswers(progress);
  std::string cell = "<td class=\"c" + std::to_string(correct);
  // The class attribute is still open here, so this adds a second class; its closing quote comes
  // with the start of the title.
  if (progress.count >= kMaxChecks) cell += " full";
  const std::string topicText = std::to_string(topic);
  const std::string correctText = std::to_string(correct);
  const std::string checksText = std::to_string(progress.count);
  cell += "\" title=\"";
  // An entry can lack a time, when the only lines that counted for the topic were corrections.
  cell += journal == nullptr || journal->lastCheck.empty()
              ? Tr(texts, "topic {1}: {2} of 6 correct, {3} checks",
                   {topicText, correctText, checksText})
              : Tr(texts, "topic {1}: {2} of 6 correct, {3} checks, last check {4}",
                   {topicText, correctText, checksText, HtmlEscaped(journal->lastCheck)});
  if (journal != nullptr && !journal->correctedBy.empty()) {
    cell += Tr(texts, ", corrected by {1}", {HtmlEscaped(journal->correctedBy)});
  }
  return cell + "\">" + std::to_string(progress.count) + "</td>";
}

std::string TopicHeader(const Texts& texts) {
  std::string row =
      "<tr><th>" + Tr(texts, "No.") + "</th><th class=\"name\">" + Tr(texts, "Name") + "</th>";
  for (int topic = 1; topic <= kTopicCount; ++topic) {
    // Only the opening tag depends on the solver. A topic without one keeps its column, because
    // PlaceRow writes a cell for every topic and the two must line up.
    row += FindSolver(topic) == nullptr
               ? "<th class=\"no-solver\" title=\"" +
                     Tr(texts, "topic {1} has no solver", {std::to_string(topic)}) + "\">"
               : "<th>";
    row += std::to_string(topic) + "</th>";
  }
  return row + "<th>" + Tr(texts, "Correct") + "</th><th>" + Tr(texts, "Checks") + "</th></tr>\n";
}

// Sums over one group, where index t stands for topic t + 1. GroupSection starts them at zero and
// PlaceRow adds to them.
struct Totals {
  std::array<int, kTopicCount> correct{};
  std::array<int, kTopicCount> checks{};
  int allCorrect = 0;
  int allChecks = 0;
};

// Besides returning the row, this adds the place to `totals`, so it must run exactly once for each
// place of a group.
std::string PlaceRow(const PlaceProgress& place, const LastCheckTimes& lastChecks,
                     const PlaceLink& placeLink, const Texts& texts, Totals& totals) {
  std::string row = "<tr><th>" + std::to_string(place.number) + "</th>";
  std::string name = place.name.empty() ? Tr(texts, "no name") : HtmlEscaped(place.name);
  if (placeLink) {
    // The link goes into the attribute as it is, so `placeLink` has to return it ready for HTML.
    // An empty link leaves the name as plain text.
    if (const std::string link = placeLink(place); !link.empty()) {
      name = "<a href=\"" + link + "\">" + name + "</a>";
    }
  }
  row += std::string(place.name.empty() ? "<th class=\"name unnamed\">" : "<th class=\"name\">") +
         name + "</th>";
  int correct = 0;
  int checks = 0;
  for (std::size_t t = 0; t < place.topics.size(); ++t) {
    const Progress progress = place.topics[t];
    const int topic = static_cast<int>(t) + 1;
    const auto last = lastChecks.find({place.group, place.number, topic});
    row += Cell(progress, topic, last == lastChecks.end() ? nullptr : &last->second, texts);
    correct += CorrectAnswers(progress);
    checks += progress.count;
    totals.correct[t] += CorrectAnswers(progress);
    totals.checks[t] += progress.count;
  }
  totals.allCorrect += correct;
  totals.allChecks += checks;
  return row + "<td class=\"total\">" + std::to_string(correct) + "</td><td class=\"total\">" +
         std::to_string(checks) + "</td></tr>\n";
}

// The label spans the number and name columns. Each total row counts one thing only, so its caller
// passes an empty string for the other of the two last columns.
std::string TotalRow(const std::string& label, const std::array<int, kTopicCount>& perTopic,
                     const std::string& correctTotal, const std::string& checksTotal) {
  std::string row = "<tr><th colspan=\"2\" class=\"name\">" + label + "</th>";
  for (const int value : perTopic) row += "<td class=\"total\">" + std::to_string(value) + "</td>";
  return row + "<td class=\"total\">" + correctTotal + "</td><td class=\"total\">" + checksTotal +
         "</td></tr>\n";
}

std::string GroupSection(int group, const std::vector<const PlaceProgress*>& places,
                         const LastCheckTimes& lastChecks, const PlaceLink& placeLink,
                         const Texts& texts) {
  const std::string heading = Tr(texts, "Group {1}", {std::to_string(group)});
  std::string table = "<table>\n<thead>" + TopicHeader(texts) + "</thead>\n<tbody>\n";
  Totals totals;
  for (const PlaceProgress* place : places) {
    table += PlaceRow(*place, lastChecks, placeLink, texts, totals);
  }
  // The foot can be built only now: the sums are complete once every PlaceRow has run.
  table += "</tbody>\n<tfoot>\n";
  table +=
      TotalRow(Tr(texts, "Correct answers"), totals.correct, std::to_string(totals.allCorrect), "");
  table += TotalRow(Tr(texts, "Checks"), totals.checks, "", std::to_string(totals.allChecks));
  table += "</tfoot>\n</table>\n";
  return "<section>\n<h2>" + heading + "</h2>\n" + TableBox(heading, table) + "</section>\n";
}

std::string Legend(const Texts& texts) {
  std::string legend =
      "<div class=\"legend\"><span>" + Tr(texts, "Answers found correct:") + "</span>";
  // Runs from 0 up to and including kAnswerCount, one swatch for each colour class a cell can get.
  for (int correct = 0; correct <= kAnswerCount; ++correct) {
    legend += "<span><span class=\"swatch c" + std::to_string(correct) + "\">" +
              std::to_string(correct) + "</span></span>";
  }
  // The c3 in the last swatch is just a sample colour; the outline of `full` is what it explains,
  // and it can go with any count.
  legend += "<span><span class=\"swatch n\">&nbsp;</span>" + Tr(texts, "not checked") +
            "</span><span>" + Tr(texts, "the number in a cell: checks made") +
            "</span><span><span class=\"swatch c3 full\">" + std::to_string(kMaxChecks) +
            "</span>" + Tr(texts, "no further check allowed") + "</span></div>\n";
  return legend;
}

// Groups 2 and 5 give the list "2, 5" and the plural sentence; a single group gets the singular
// one.
std::string EmptyGroupsNote(const std::vector<int>& groups, const Texts& texts) {
  std::string list;
  for (const int group : groups) list += (list.empty() ? "" : ", ") + std::to_string(group);
  const std::string note = groups.size() > 1
                               ? Tr(texts, "No place has a name or a check in groups {1}.", {list})
                               : Tr(texts, "No place has a name or a check in group {1}.", {list});
  return "<p class=\"empty\">" + note + "</p>\n";
}

}  // namespace

LastCheckTimes LastCheckTimesIn(RegisterJournal& journal, const RegisterProgress& progress) {
  // A line is known to count only once the next line of its place and topic, or the record, is
  // seen: each place and topic keeps its last line until then.
  struct Latest {
    LineChange change;
    std::string time;
    std::string instructor;
  };
  // With lines A, B and C for one place and topic, A is judged when B is read, B when C is read,
  // and C against the register's record after the whole journal has been read.
  std::map<std::tuple<int, int, int>, Latest> latest;
  LastCheckTimes times;
  const auto keep = [&](const std::tuple<int, int, int>& key, const Latest& line,
                        const LineChange* next, Progress record) {
    // A line that did not count changes nothing, so the time of an earlier check that did count
    // stays.
    if (!ChangeCounted(line.change, next, record)) return;
    // Checks and corrections fill separate fields, so a correction does not replace the time of
    // the last check, and a later check does not remove the corrector's name.
    if (line.change.correction) {
      times[key].correctedBy = line.instructor;
    } else {
      times[key].lastCheck = line.time;
    }
  };
  journal.ForEachEntry([&](const JournalEntry& entry, std::uint64_t) {
    const std::tuple<int, int, int> key{entry.group, entry.number, entry.topic};
    const LineChange change = ChangeOf(entry);
    Latest line{change, entry.time, entry.instructor};
    // For a new key this stores a copy of `line` and there is nothing to judge yet. For a known
    // key the map is left alone and `found` is the previous line.
    const auto [found, added] = latest.try_emplace(key, line);
    if (added) return;
    // The previous line must be judged before it is overwritten below. The next line decides here,
    // so the record passed is only an empty placeholder.
    keep(key, found->second, &change, Progress{});
    found->second = std::move(line);
  });
  // Only places in `progress` have a record to compare with. For other places, such as those of
  // groups not asked for, the last journal line is dropped, though their earlier lines may already
  // be in `times`.
  for (const PlaceProgress& place : progress.places) {
    for (int topic = 1; topic <= kTopicCount; ++topic) {
      const std::tuple<int, int, int> key{place.group, place.number, topic};
      const auto found = latest.find(key);
      if (found == latest.end()) continue;
      keep(key, found->second, nullptr, place.topics[static_cast<std::size_t>(topic - 1)]);
      latest.erase(found);
    }
  }
  return times;
}

// The journal only adds to the tooltips, so an IoError costs the report its times and not the
// whole page. Times gathered before the error are dropped too; exceptions of other types pass
// through.
LastCheckTimes LastCheckTimesQuietly(const std::filesystem::path& registerFile,
                                     const RegisterProgress& progress) {
  try {
    RegisterJournal journal(registerFile);
    return LastCheckTimesIn(journal, progress);
  } catch (const IoError&) {
    return {};
  }
}

std::string_view ProgressReportStyle() {
  // Static because the returned view must outlive the call. The print rules come last so that they
  // win over screen rules of equal weight, such as the 19em minimum width of th.name.
  static const std::string style = std::string(kStyle) + std::string(ProgressPrintStyle());
  return style;
}

// Tables follow the order of `progress.groups`, and the groups without places are collected for a
// single note at the end.
std::string ProgressReportBody(const RegisterProgress& progress, const LastCheckTimes& lastChecks,
                               Language language, const PlaceLink& placeLink) {
  const Texts texts = InstructorTexts(language);
  std::string body = Legend(texts);
  std::vector<int> emptyGroups;
  for (const int group : progress.groups) {
    // Pointers into `progress.places`, which stays unchanged during the call, so no place is
    // copied.
    std::vector<const PlaceProgress*> places;
    for (const PlaceProgress& place : progress.places) {
      if (place.group == group) places.push_back(&place);
    }
    if (places.empty()) {
      emptyGroups.push_back(group);
    } else {
      body += GroupSection(group, places, lastChecks, placeLink, texts);
    }
  }
  if (!emptyGroups.empty()) body += EmptyGroupsNote(emptyGroups, texts);
  return body;
}

void WriteProgressReport(std::ostream& out, const RegisterProgress& progress,
                         const std::string& registerName, Language language,
                         const LastCheckTimes& lastChecks) {
  const Texts texts = InstructorTexts(language);
  const std::string title = Tr(texts, "Progress: {1}", {registerName});
  std::string page =
      HtmlPageStart({.language = language, .title = title, .style = ProgressReportStyle()});
  page +=
      "<h1>" + Tr(texts, "Progress of the register {1}", {HtmlEscaped(registerName)}) + "</h1>\n";
  page += "<p>" + Tr(texts, "Each row is a place of the group's list, each column a topic.") +
          "</p>\n" + ProgressReportBody(progress, lastChecks, language);
  // The page is written only when it is complete, so an exception while building it leaves `out`
  // untouched.
  out << page << kHtmlPageEnd;
}

}  // namespace ortan
