#include <cstdio>
#include <memory>

#include "register/cp1251.h"
#include "register/key_table.h"
#include "register/register_file.h"
#include "tools/command_options.h"
#include "tools/commands.h"
#include "tools/tool_error.h"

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
    const KeyTable keys = BuildKeyTable();
    const int firstGroup = *group ? options->group : 1;
    const int lastGroup = *group ? options->group : kGroupCount;
    std::string listing = "group number  name\n";
    OnFile(options->file, [&] {
      RegisterFile registerFile(options->file);
      for (int g = firstGroup; g <= lastGroup; ++g) {
        for (int n = 1; n <= kPlacesPerGroup; ++n) {
          const int r = RecordIndex(g, n);
          const std::string name =
              DecodeName(registerFile.ReadStudentRec(r), keys[static_cast<std::size_t>(r)]);
          if (name.empty()) continue;
          char place[32];
          std::snprintf(place, sizeof place, "%5d %6d  ", g, n);
          listing += place + Cp1251ToUtf8(name) + '\n';
        }
      }
      registerFile.Close();
    });
    out << listing;
  });
}

}  // namespace ortan
