/*
 * Adds the subcommand that prints the named places of a register as aligned columns, optionally
 * for one group only. The callback reads the progress, with warnings going to `err`, and gathers
 * the heading and rows in one string. That string is written at the end, so a failed read prints
 * no heading.
 */
#include <cstdio>
#include <memory>

#include "instructor/place_progress.h"
#include "instructor/shown_text.h"
#include "platform/utf8_path.h"
#include "register/key_table.h"
#include "tools/command_options.h"
#include "tools/commands.h"
#include "tools/text_columns.h"
#include "tools/tool_texts.h"

namespace ortan {

void AddListCommand(CLI::App& tool, Language language, std::ostream& out, std::ostream& err) {
  const Texts texts = ToolTexts(language);
  struct Options {
    std::string file;
    int group = 0;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = tool.add_subcommand(
      "list", Tr(texts, "Print group, number and name of every place that has a name."));
  AddRegisterArgument(command, options->file, language);
  CLI::Option* group = AddGroupFilter(command, options->group, language);

  command->callback([options, texts, language, group, &out, &err] {
    const RegisterProgress progress =
        ReadRegisterProgress(PathFromUtf8(options->file), BuildKeyTable(),
                             *group ? std::optional(options->group) : std::nullopt, err, language);
    const std::string groupHeading = Tr(texts, "group");
    const std::string numberHeading = Tr(texts, "number");
    // The widths are worked out from the translated headings and then used for heading and rows
    // alike; a fixed width would lose the alignment in a language with longer words.
    const std::size_t groupWidth = ColumnWidth(groupHeading, 5);
    const std::size_t numberWidth = ColumnWidth(numberHeading, 6);
    std::string listing = PadLeft(groupHeading, groupWidth) + ' ' +
                          PadLeft(numberHeading, numberWidth) + "  " + Tr(texts, "name") + '\n';
    for (const PlaceProgress& place : progress.places) {
      // Places without a name are skipped, so a register with no names at all, or a group without
      // any, prints just the heading.
      if (place.name.empty()) continue;
      listing += PadLeft(std::to_string(place.group), groupWidth) + ' ' +
                 PadLeft(std::to_string(place.number), numberWidth) + "  " +
                 TerminalText(place.name) + '\n';
    }
    out << listing;
  });
}

}  // namespace ortan
