/*
 * Adds the subcommand that prints checked or solved topics as CSV, one row per place and topic.
 * Declaring the command only binds its options; the work happens in the callback, which CLI11 runs
 * once the parse has succeeded. The callback reads the progress, builds the whole text in memory
 * and writes it in one go, so an exception while reading leaves no partial table on `out`.
 */
#include <memory>
#include <string>

#include "checker/csv_field.h"
#include "instructor/place_progress.h"
#include "platform/utf8_path.h"
#include "register/key_table.h"
#include "tools/command_options.h"
#include "tools/commands.h"
#include "tools/tool_texts.h"

namespace ortan {

void AddExportCommand(CLI::App& tool, Language language, std::ostream& out, std::ostream& err) {
  const Texts texts = ToolTexts(language);
  struct Options {
    std::string file;
    int group = 0;
  };
  // The callback runs after this function has returned, so it shares ownership of the options; the
  // two streams are held by reference and must still exist then.
  auto options = std::make_shared<Options>();
  CLI::App* command = tool.add_subcommand(
      "export",
      Tr(texts,
         "Print the progress as CSV (UTF-8): a header line and one row per place and topic "
         "1..30 that was checked or has an answer found correct: group, number, name, topic, "
         "answers found correct, checks made."));
  AddRegisterArgument(command, options->file, language);
  CLI::Option* group = AddGroupFilter(command, options->group, language);

  command->callback([options, texts, language, group, &out, &err] {
    const KeyTable keys = BuildKeyTable();
    const RegisterProgress progress = ReadRegisterProgress(
        PathFromUtf8(options->file), keys,
        *group ? std::optional<int>(options->group) : std::nullopt, err, language);
    std::string csv = Tr(texts, "group,number,name,topic,correct,checks") + '\n';
    for (const PlaceProgress& place : progress.places) {
      const std::string placeFields = std::to_string(place.group) + ',' +
                                      std::to_string(place.number) + ',' +
                                      SpreadsheetCsvField(place.name);
      // Topics are numbered from 1 but indexed from 0: group 2, number 5, index 0 with 3 correct
      // answers in 4 checks gives "2,5,", the name, then ",1,3,4".
      for (std::size_t t = 0; t < place.topics.size(); ++t) {
        const Progress topic = place.topics[t];
        if (!IsTouched(topic)) continue;
        csv += placeFields + ',' + std::to_string(t + 1) + ',' +
               std::to_string(CorrectAnswers(topic)) + ',' + std::to_string(topic.count) + '\n';
      }
    }
    out << csv;
  });
}

}  // namespace ortan
