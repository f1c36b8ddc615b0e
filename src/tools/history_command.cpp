#include <memory>
#include <string>

#include "checker/csv_field.h"
#include "platform/utf8_path.h"
#include "register/journal_file.h"
#include "register/key_table.h"
#include "tools/check_history.h"
#include "tools/command_options.h"
#include "tools/commands.h"
#include "tools/progress_text.h"
#include "tools/tool_error.h"
#include "tools/translation.h"

namespace ortan {

namespace {

// The CSV keeps the journal's own columns and words in every language.
constexpr std::string_view kNotOnRecord = "not on record";

std::string CsvRow(const HistoryLine& line) {
  if (!line.notOnRecord) {
    std::string row = FormatJournalLine(line.entry);
    row.pop_back();  // the line end
    return row + ",\n";
  }
  const JournalEntry& e = line.entry;
  return ",,,," + std::to_string(e.group) + ',' + std::to_string(e.number) + ',' +
         std::to_string(e.topic) + ',' + std::to_string(e.check) + std::string(16, ',') + ',' +
         std::string(kNotOnRecord) + '\n';
}

std::string Joined(const std::array<std::string, kAnswerCount>& texts) {
  std::string joined;
  for (const auto& text : texts) joined += (joined.empty() ? "" : " | ") + text;
  return joined;
}

std::string TableRow(const HistoryLine& line) {
  const JournalEntry& e = line.entry;
  const std::string place =
      Tr("{1}/{2} topic {3} check {4}:", {std::to_string(e.group), std::to_string(e.number),
                                          std::to_string(e.topic), std::to_string(e.check)});
  if (line.notOnRecord) return place + ' ' + Tr("not on record") + '\n';
  const std::string who = e.time + ' ' + e.computer + ' ' + e.user;
  if (e.event == JournalEvent::Check) {
    return place + ' ' + who + ' ' +
           Tr("answers [{1}] verdicts [{2}]", {Joined(e.answers), Joined(e.verdicts)}) + '\n';
  }
  if (!e.before || !e.after) return place + ' ' + who + ' ' + Tr("correction") + '\n';
  return place + ' ' + who + ' ' +
         Tr("correction: answers {1} -> {2}, checks {3} -> {4}",
            {AnswerMarks(*e.before), AnswerMarks(*e.after), std::to_string(e.before->count),
             std::to_string(e.after->count)}) +
         '\n';
}

}  // namespace

void AddHistoryCommand(CLI::App& tool, std::ostream& out) {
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
      Tr("Print the check journal kept beside the register for the chosen places, oldest "
         "first. A check that the register counts but the journal lacks is marked \"not on "
         "record\"."));
  AddRegisterArgument(command, options->file);
  CLI::Option* group = AddGroupFilter(command, options->group);
  CLI::Option* number = AddNumberFilter(command, options->number);
  CLI::Option* topic = AddTopicFilter(command, options->topic);
  AddFormatOption(command, options->format,
                  Tr("csv: every field, as the journal holds it; table: one line each"));

  command->callback([options, group, number, topic, &out] {
    PlaceSelection selection;
    if (*group) selection.group = options->group;
    if (*number) selection.number = options->number;
    if (*topic) selection.topic = options->topic;
    const std::filesystem::path file = PathFromUtf8(options->file);
    const KeyTable keys = BuildKeyTable();
    const RegisterProgress progress = ReadRegisterProgress(file, keys, selection.group);
    const std::filesystem::path journalFile = JournalFileFor(file);
    const std::string journal = OnFile(journalFile, [&] { return ReadJournalText(journalFile); });
    const std::vector<HistoryLine> lines = BuildHistory(ParseJournal(journal), progress, selection);

    std::string text;
    if (options->format == "csv") {
      text = JournalHeader();
      text.insert(text.size() - 1, ",note");
    }
    for (const HistoryLine& line : lines) {
      text += options->format == "csv" ? CsvRow(line) : TableRow(line);
    }
    out << text;
  });
}

}  // namespace ortan
