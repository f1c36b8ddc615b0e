#include <memory>

#include "instructor/translation.h"
#include "register/student_rec.h"
#include "tools/answer_key.h"
#include "tools/command_options.h"
#include "tools/commands.h"

namespace ortan {

void AddAnswersCommand(CLI::App& tool, std::ostream& out) {
  struct Options {
    int group = 0;
    int number = 0;
    int topic = 0;
    std::string format = "csv";
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = tool.add_subcommand(
      "answers",
      Tr("Print the reference answers of every implemented topic and variant, or of the chosen "
         "ones. A variant whose solver meets a floating-point fault has no answers and the "
         "fault's message in the error column."));
  CLI::Option* group = AddGroupFilter(command, options->group);
  CLI::Option* number = AddNumberFilter(command, options->number);
  CLI::Option* topic = AddTopicFilter(command, options->topic);
  AddFormatOption(command, options->format,
                  Tr("csv: every digit (%.21Lg), for comparing; table: aligned, 6 digits"));

  command->callback([options, group, number, topic, &out] {
    PlaceSelection selection;
    if (*group) selection.group = options->group;
    if (*number) selection.number = options->number;
    if (*topic) selection.topic = options->topic;
    const std::vector<AnswerRow> rows = ComputeAnswerKey(selection);
    if (options->format == "table") {
      WriteAnswersTable(out, rows);
    } else {
      WriteAnswersCsv(out, rows);
    }
  });
}

}  // namespace ortan
