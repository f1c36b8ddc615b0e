/*
 * Declares the arguments and options that the subcommands share. Each is bound to a variable of
 * the caller, which CLI11 fills during the parse, so that variable has to outlive the call made
 * here. Group, list and topic numbers pass a WholeNumber transform running from 1 to the limit of
 * their kind, and the filters return their option so that the caller can tell a given value from
 * an omitted one.
 */
#include "tools/command_options.h"

#include "register/student_rec.h"
#include "tools/tool_texts.h"
#include "tools/whole_number.h"

namespace ortan {

void AddRegisterArgument(CLI::App* command, std::string& file, Language language) {
  const Texts texts = ToolTexts(language);
  command->add_option("file", file, Tr(texts, "The register file"))->required();
}

void AddPlaceArguments(CLI::App* command, std::string& file, int& group, int& number,
                       Language language) {
  const Texts texts = ToolTexts(language);
  AddRegisterArgument(command, file, language);
  // CLI11 fills positional arguments in the order they are declared, so the file has to come
  // first, then the group, then the number.
  command->add_option("group", group, Tr(texts, "Group number"))
      ->required()
      ->transform(WholeNumber(1, kGroupCount, language));
  command->add_option("number", number, Tr(texts, "List number"))
      ->required()
      ->transform(WholeNumber(1, kPlacesPerGroup, language));
}

CLI::Option* AddGroupFilter(CLI::App* command, int& group, Language language) {
  const Texts texts = ToolTexts(language);
  return command->add_option("--group", group, Tr(texts, "Only this group"))
      ->transform(WholeNumber(1, kGroupCount, language));
}

CLI::Option* AddNumberFilter(CLI::App* command, int& number, Language language) {
  const Texts texts = ToolTexts(language);
  return command->add_option("--number", number, Tr(texts, "Only this list number"))
      ->transform(WholeNumber(1, kPlacesPerGroup, language));
}

CLI::Option* AddTopicFilter(CLI::App* command, int& topic, Language language) {
  const Texts texts = ToolTexts(language);
  return command->add_option("--topic", topic, Tr(texts, "Only this topic"))
      ->transform(WholeNumber(1, kTopicCount, language));
}

void AddFormatOption(CLI::App* command, std::string& format, const std::string& description) {
  // The words are compared exactly, so "CSV" is refused. The option is not required: without it
  // `format` keeps what the caller put there.
  command->add_option("--format", format, description)->check(CLI::IsMember({"csv", "table"}));
}

}  // namespace ortan
