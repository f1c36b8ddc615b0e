#include <memory>

#include "checker/answer_check.h"
#include "checker/check_journal.h"
#include "register/key_table.h"
#include "register/utf8_path.h"
#include "tools/command_options.h"
#include "tools/commands.h"
#include "tools/progress_text.h"
#include "tools/progress_update.h"
#include "tools/tool_error.h"
#include "tools/whole_number.h"

namespace ortan {

void AddSetCommand(CLI::App& tool, std::ostream& out) {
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
      "Correct one topic of one place: its number of checks and, if given, its answer mask. "
      "Only that topic's two bytes of the register change.");
  AddPlaceArguments(command, options->file, options->group, options->number);
  command->add_option("topic", options->topic, "Topic number")
      ->required()
      ->transform(WholeNumber(1, kTopicCount));
  command
      ->add_option("--count", options->count,
                   "Number of checks made; at 13 every further check is refused")
      ->required()
      ->transform(WholeNumber(0, kMaxChecks));
  CLI::Option* mask =
      command
          ->add_option("--mask", options->mask,
                       "Answers found correct: bit k-1 (value 2^(k-1)) for answer k; "
                       "unchanged if not given")
          ->transform(WholeNumber(0, kAnswerMaskBits));

  command->callback([options, mask, &out] {
    const KeyTable keys = BuildKeyTable();
    const bool setMask = static_cast<bool>(*mask);
    const auto change = [&](Progress old) {
      Progress updated = old;
      updated.count = static_cast<std::uint8_t>(options->count);
      if (setMask) {
        updated.mask = static_cast<std::uint8_t>((old.mask & ~kAnswerMaskBits) | options->mask);
      }
      return updated;
    };
    const std::filesystem::path file = PathFromUtf8(options->file);
    const ProgressChange done = OnFile(file, [&] {
      return UpdateTopicProgress(file, keys, RecordIndex(options->group, options->number),
                                 options->topic, change);
    });
    JournalEntry correction;
    correction.event = JournalEvent::Correction;
    correction.group = options->group;
    correction.number = options->number;
    correction.topic = options->topic;
    correction.check = done.after.count;
    correction.before = done.before;
    correction.after = done.after;
    RecordInJournal(file, correction);
    out << "group " << options->group << ", number " << options->number << ", topic "
        << options->topic << ": answers " << AnswerMarks(done.after) << ", checks "
        << int{done.after.count} << " (were " << AnswerMarks(done.before) << ", "
        << int{done.before.count} << ")\n";
  });
}

}  // namespace ortan
