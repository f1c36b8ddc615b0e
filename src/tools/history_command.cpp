/*
 * Adds the subcommand that prints the check journal next to what the register counts, as CSV or as
 * one line of text per check. The callback reads the register's progress, has BuildHistory match
 * it with the journal into a list of HistoryLine, and passes that list to WriteRows. A line holds
 * an offset into the journal instead of the entry itself; WriteRows fetches the entries batch by
 * batch and formats them with CsvRow or TableRow. A line without an offset has no entry and is
 * printed as not on record.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "checker/csv_field.h"
#include "checker/journal_recorder.h"
#include "instructor/check_history.h"
#include "instructor/progress_text.h"
#include "instructor/shown_text.h"
#include "instructor/tool_failure.h"
#include "register/key_table.h"
#include "tools/command_options.h"
#include "tools/commands.h"
#include "tools/tool_texts.h"

namespace ortan {

namespace {

// How many lines of the history are made at once: their rows take a few megabytes.
constexpr std::size_t kRowsAtOnce = 32768;

// The CSV keeps the journal's own columns and words in every language.
constexpr std::string_view kNotOnRecord = "not on record";
constexpr std::string_view kNotCounted = "not counted";

// Every field is followed by a comma, so the note is always the last column; an empty note leaves
// the row ending in a comma, which keeps the column count equal to the header's.
std::string CsvRow(const std::vector<std::string>& fields, std::string_view note) {
  std::string row;
  row.reserve(256);  // a journal line is usually shorter
  for (const std::string& field : fields) {
    AppendSpreadsheetCsvField(row, field);
    row += ',';
  }
  row += note;
  row += '\n';
  return row;
}

std::string CsvRow(const HistoryLine& line, const std::optional<JournalEntry>& entry) {
  if (entry) return CsvRow(JournalFields(*entry), line.counted ? "" : kNotCounted);
  JournalEntry missing;
  missing.group = line.group;
  missing.number = line.number;
  missing.topic = line.topic;
  missing.check = line.check;
  std::vector<std::string> fields = JournalFields(missing);
  // Only the place, topic and check number are known.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Fields 4 to 7, counted from 0, hold what was set above. The others would show the defaults
    // of an empty entry as if they had been recorded, so they are blanked. A change in the order
    // of JournalFields has to be followed here.
    if (i < 4 || i > 7) fields[i].clear();
  }
  return CsvRow(fields, kNotOnRecord);
}

std::string Joined(const std::array<std::string, kAnswerCount>& texts) {
  std::string joined;
  for (const auto& text : texts) joined += (joined.empty() ? "" : " | ") + TerminalText(text);
  return joined;
}

// Picks the wording by how much is known: no entry, a check, a correction without its states, or a
// correction with them. The first case returns before `counted` is looked at, so a line is never
// marked both ways.
std::string TableRow(const HistoryLine& line, const std::optional<JournalEntry>& entry,
                     const Texts& texts) {
  std::string place = Tr(texts, "{1}/{2} topic {3} check {4}:",
                         {std::to_string(line.group), std::to_string(line.number),
                          std::to_string(line.topic), std::to_string(line.check)});
  if (!entry) return place + ' ' + Tr(texts, "not on record") + '\n';
  if (!line.counted) place += ' ' + Tr(texts, "(not counted)");
  const JournalEntry& e = *entry;
  const std::string who =
      TerminalText(e.time) + ' ' + TerminalText(e.computer) + ' ' + TerminalText(e.user);
  if (e.event == JournalEvent::Check) {
    return place + ' ' + who + ' ' +
           Tr(texts, "answers [{1}] verdicts [{2}]", {Joined(e.answers), Joined(e.verdicts)}) +
           '\n';
  }
  // A correction through the service's pages names the instructor who logged in.
  const std::string by = e.instructor.empty()
                             ? std::string()
                             : ' ' + Tr(texts, "by {1}", {TerminalText(e.instructor)});
  // The change can be shown only with both states at hand; if either is missing, the line just
  // says that there was a correction.
  if (!e.before || !e.after) return place + ' ' + who + ' ' + Tr(texts, "correction") + by + '\n';
  return place + ' ' + who + ' ' +
         Tr(texts, "correction: answers {1} -> {2}, checks {3} -> {4}",
            {AnswerMarks(*e.before), AnswerMarks(*e.after), std::to_string(e.before->count),
             std::to_string(e.after->count)}) +
         by + '\n';
}

// Writes the history's rows. The journal's lines are read back in batches, each in the journal's
// order, so that neither the journal nor the whole history is held at once.
void WriteRows(std::ostream& out, RegisterJournal& journal, const std::vector<HistoryLine>& lines,
               bool csv, const Texts& texts) {
  // With 70000 lines the batches are 0 to 32767, 32768 to 65535 and 65536 to 69999; min cuts the
  // last one short.
  for (std::size_t first = 0; first < lines.size(); first += kRowsAtOnce) {
    const std::size_t end = std::min(lines.size(), first + kRowsAtOnce);
    std::vector<std::pair<std::uint64_t, std::size_t>> wanted;  // offset, row
    for (std::size_t i = first; i < end; ++i) {
      // The row is counted from the start of the batch, because `rows` holds this batch only.
      if (lines[i].journalOffset) wanted.emplace_back(*lines[i].journalOffset, i - first);
    }
    // Pairs sort by offset first, which gives the journal's order, while the row number beside
    // each offset remembers where its text belongs in the history.
    std::sort(wanted.begin(), wanted.end());
    std::vector<std::uint64_t> offsets;
    offsets.reserve(wanted.size());
    for (const auto& [offset, row] : wanted) offsets.push_back(offset);
    std::vector<std::string> rows(end - first);
    // This iterator only moves forward, in step with the callback, and so depends on entries
    // arriving by ascending offset. In a first batch with `wanted` {100, 2} and {250, 0}, the
    // entry at 100 fills rows[2]; the one at 250 then advances the iterator and fills rows[0].
    auto row = wanted.begin();
    journal.ForEachEntryAt(offsets, [&](const JournalEntry& entry, std::uint64_t offset) {
      while (row != wanted.end() && row->first < offset) ++row;
      if (row == wanted.end()) return;
      const HistoryLine& line = lines[first + row->second];
      rows[row->second] = csv ? CsvRow(line, entry) : TableRow(line, entry, texts);
    });
    // Output goes in history order again, whatever order the journal was read in. Lines that had
    // no offset were not fetched, so their rows are made here.
    for (std::size_t i = first; i < end; ++i) {
      if (!lines[i].journalOffset) {
        rows[i - first] =
            csv ? CsvRow(lines[i], std::nullopt) : TableRow(lines[i], std::nullopt, texts);
      }
      out << rows[i - first];
    }
  }
}

}  // namespace

void AddHistoryCommand(CLI::App& tool, Language language, std::ostream& out, std::ostream& err) {
  const Texts texts = ToolTexts(language);
  struct Options {
    std::string file;
    int group = 0;
    int number = 0;
    int topic = 0;
    std::string format = "csv";
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = tool.add_subcommand(
      "history",
      Tr(texts,
         "Print the check journal kept beside the register for the chosen places, oldest "
         "first. A check that the register counts but the journal lacks is marked \"not on "
         "record\"; a line whose change the register never got, \"not counted\"."));
  AddRegisterArgument(command, options->file, language);
  CLI::Option* group = AddGroupFilter(command, options->group, language);
  CLI::Option* number = AddNumberFilter(command, options->number, language);
  CLI::Option* topic = AddTopicFilter(command, options->topic, language);
  AddFormatOption(command, options->format,
                  Tr(texts, "csv: every field, as the journal holds it; table: one line each"));

  command->callback([options, texts, language, group, number, topic, &out, &err] {
    PlaceSelection selection;
    if (*group) selection.group = options->group;
    if (*number) selection.number = options->number;
    if (*topic) selection.topic = options->topic;
    const std::filesystem::path file = PathFromUtf8(options->file);
    const KeyTable keys = BuildKeyTable();
    // Only the group narrows the reading of the register; the list number and topic take effect in
    // BuildHistory.
    const RegisterProgress progress =
        ReadRegisterProgress(file, keys, selection.group, err, language);
    const std::filesystem::path journalFile = JournalFileFor(file);
    OnFile(journalFile, language, [&] {
      RegisterJournal journal(file);
      const std::vector<HistoryLine> lines = BuildHistory(journal, progress, selection);
      const bool csv = options->format == "csv";
      if (csv) {
        std::string header(JournalHeader());
        // The extra column goes in front of the header's last character, its line break: "a,b\n"
        // would become "a,b,note\n". The table format has no header.
        out << header.insert(header.size() - 1, ",note");
      }
      WriteRows(out, journal, lines, csv, texts);
    });
  });
}

}  // namespace ortan
