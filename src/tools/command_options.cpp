#include "tools/command_options.h"

#include "instructor/translation.h"
#include "register/student_rec.h"
#include "tools/whole_number.h"

namespace ortan {

void AddRegisterArgument(CLI::App* command, std::string& file) {
  command->add_option("file", file, Tr("The register file"))->required();
}

void AddPlaceArguments(CLI::App* command, std::string& file, int& group, int& number) {
  AddRegisterArgument(command, file);
  command->add_option("group", group, Tr("Group number"))
      ->required()
      ->transform(WholeNumber(1, kGroupCount));
  command->add_option("number", number, Tr("List number"))
      ->required()
      ->transform(WholeNumber(1, kPlacesPerGroup));
}

CLI::Option* AddGroupFilter(CLI::App* command, int& group) {
  return command->add_option("--group", group, Tr("Only this group"))
      ->transform(WholeNumber(1, kGroupCount));
}

CLI::Option* AddNumberFilter(CLI::App* command, int& number) {
  return command->add_option("--number", number, Tr("Only this list number"))
      ->transform(WholeNumber(1, kPlacesPerGroup));
}

CLI::Option* AddTopicFilter(CLI::App* command, int& topic) {
  return command->add_option("--topic", topic, Tr("Only this topic"))
      ->transform(WholeNumber(1, kTopicCount));
}

void AddFormatOption(CLI::App* command, std::string& format, const std::string& description) {
  command->add_option("--format", format, description)->check(CLI::IsMember({"csv", "table"}));
}

}  // namespace ortan
