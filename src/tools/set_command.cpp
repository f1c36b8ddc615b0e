#include <memory>

#include "checker/answer_check.h"
#include "checker/record_update.h"
#include "instructor/progress_text.h"
#include "instructor/read_only_register.h"
#include "instructor/tool_failure.h"
#include "register/key_table.h"
#include "tools/command_options.h"
#include "tools/commands.h"
#include "tools/tool_texts.h"
#include "tools/whole_number.h"

namespace ortan {

void AddSetCommand(CLI::App& tool, Language language, std::ostream& out) {
  const Texts texts = ToolTexts(language);
  struct Options {
    std::string file;
    int group = 0;
    int number = 0;
    int topic = 0;
    int count = 0;
    int mask = 0;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = tool.add_subcommand(
      "set",
      Tr(texts,
         "Correct one topic of one place: its number of checks and, if given, its answer mask. "
         "Only that topic's two bytes of the register change; the journal beside the register "
         "records the correction."));
  AddPlaceArguments(command, options->file, options->group, options->number, language);
  command->add_option("topic", options->topic, Tr(texts, "Topic number"))
      ->required()
      ->transform(WholeNumber(1, kTopicCount, language));
  command
      ->add_option("--count", options->count,
                   Tr(texts, "Number of checks made; at 13 every further check is refused"))
      ->required()
      ->transform(WholeNumber(0, kMaxChecks, language));
  CLI::Option* mask =
      command
          ->add_option("--mask", options->mask,
                       Tr(texts,
                          "Answers found correct: bit k-1 (value 2^(k-1)) for answer k; "
                          "unchanged if not given"))
          ->transform(WholeNumber(0, kAnswerMaskBits, language));

  command->callback([options, texts, language, mask, &out] {
    const KeyTable keys = BuildKeyTable();
    const bool setMask = static_cast<bool>(*mask);
    const auto change = [&](Progress old) -> std::optional<Progress> {
      Progress updated = old;
      updated.count = static_cast<std::uint8_t>(options->count);
      if (setMask) {
        updated.mask = static_cast<std::uint8_t>((old.mask & ~kAnswerMaskBits) | options->mask);
      }
      return updated;
    };
    const auto correction = [&](const ProgressChange& made) {
      JournalEntry entry;
      entry.event = JournalEvent::Correction;
      entry.group = options->group;
      entry.number = options->number;
      entry.topic = options->topic;
      entry.check = made.after.count;
      entry.before = made.before;
      entry.after = made.after;
      return entry;
    };
    const std::filesystem::path file = PathFromUtf8(options->file);
    CheckRegisterToWrite(file, language);
    const int r = RecordIndex(options->group, options->number);
    const ProgressChange done = *OnFile(file, language, [&] {
      return ChangeTopicProgress(file, keys.at(static_cast<std::size_t>(r)), r, options->topic,
                                 change, correction);
    });
    out << Tr(texts, "group {1}, number {2}, topic {3}: answers {4}, checks {5} (were {6}, {7})",
              {std::to_string(options->group), std::to_string(options->number),
               std::to_string(options->topic), AnswerMarks(done.after),
               std::to_string(done.after.count), AnswerMarks(done.before),
               std::to_string(done.before.count)})
        << '\n';
  });
}

}  // namespace ortan
