#include <cstdio>
#include <memory>

#include "register/key_table.h"
#include "register/utf8_path.h"
#include "tools/command_options.h"
#include "tools/commands.h"
#include "tools/place_progress.h"

namespace ortan {

void AddListCommand(CLI::App& tool, std::ostream& out) {
  struct Options {
    std::string file;
    int group = 0;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command =
      tool.add_subcommand("list", "Print group, number and name of every place that has a name.");
  AddRegisterArgument(command, options->file);
  CLI::Option* group = AddGroupFilter(command, options->group);

  command->callback([options, group, &out] {
    const RegisterProgress progress =
        ReadRegisterProgress(PathFromUtf8(options->file), BuildKeyTable(),
                             *group ? std::optional(options->group) : std::nullopt);
    std::string listing = "group number  name\n";
    for (const PlaceProgress& place : progress.places) {
      if (place.name.empty()) continue;
      char number[32];
      std::snprintf(number, sizeof number, "%5d %6d  ", place.group, place.number);
      listing += number + place.name + '\n';
    }
    out << listing;
  });
}

}  // namespace ortan
