/*
 * Adds the "answers" subcommand, which prints reference answers as CSV or as a table. Registration
 * only binds the options; the work is done in the callback, which CLI11 runs while parsing the
 * command line. The callback builds a selection from the filters given, computes all rows and then
 * writes them, so an exception from the computation leaves the output untouched.
 */
#include <memory>

#include "register/student_rec.h"
#include "tools/answer_key.h"
#include "tools/command_options.h"
#include "tools/commands.h"
#include "tools/tool_texts.h"

namespace ortan {

void AddAnswersCommand(CLI::App& tool, Language language, std::ostream& out) {
  const Texts texts = ToolTexts(language);
  struct Options {
    int group = 0;
    int number = 0;
    int topic = 0;
    std::string format = "csv";
  };
  // Shared with the callback, because CLI11 writes into these fields after this function has
  // returned.
  auto options = std::make_shared<Options>();
  CLI::App* command = tool.add_subcommand(
      "answers",
      Tr(texts,
         "Print the reference answers of every implemented topic and variant, or of the chosen "
         "ones. A variant whose solver meets a floating-point fault has no answers and the "
         "fault's message in the error column."));
  CLI::Option* group = AddGroupFilter(command, options->group, language);
  CLI::Option* number = AddNumberFilter(command, options->number, language);
  CLI::Option* topic = AddTopicFilter(command, options->topic, language);
  AddFormatOption(command, options->format,
                  Tr(texts, "csv: every digit (%.21Lg), for comparing; table: aligned, 6 digits"));

  // `out` is held by reference and must outlive the parsing.
  command->callback([options, texts, language, group, number, topic, &out] {
    PlaceSelection selection;
    // An option tests true only if it was on the command line, so the 0 defaults never reach the
    // selection as a group, number or topic.
    if (*group) selection.group = options->group;
    if (*number) selection.number = options->number;
    if (*topic) selection.topic = options->topic;
    const std::vector<AnswerRow> rows = ComputeAnswerKey(selection, language);
    // Every format but "table" is written as CSV.
    if (options->format == "table") {
      WriteAnswersTable(out, rows, language);
    } else {
      WriteAnswersCsv(out, rows);
    }
  });
}

}  // namespace ortan
