/*
 * Registers the set command, which overwrites the check count of one topic and, on request, its
 * answer mask. The options are range-checked while parsing, so the callback only sees numbers
 * within their limits. It packs them into a TopicCorrection, lets CorrectTopic do the change and
 * prints the values after and before it.
 */
#include <memory>
#include <optional>

#include "checker/answer_check.h"
#include "checker/topic_correction.h"
#include "instructor/progress_text.h"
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
  // The callback holds a share of this object, because it runs during parsing, after this function
  // has returned.
  auto options = std::make_shared<Options>();
  CLI::App* command = tool.add_subcommand(
      "set",
      Tr(texts,
         "Correct one topic of one place: its number of checks and, if given, its answer mask. "
         "Only that topic's two bytes of the register change; the journal beside the register "
         "records the correction."));
  AddPlaceArguments(command, options->file, options->group, options->number, language);
  // WholeNumber is a transform, not a mere check: it rewrites the text, so 007 reaches the
  // conversion as 7.
  command->add_option("topic", options->topic, Tr(texts, "Topic number"))
      ->required()
      ->transform(WholeNumber(1, kTopicCount, language));
  command
      ->add_option("--count", options->count,
                   Tr(texts, "Number of checks made; at 13 every further check is refused"))
      ->required()
      ->transform(WholeNumber(0, kMaxChecks, language));
  // The option pointer is kept to tell an omitted mask from --mask 0. Answers 1 and 3 found
  // correct give 1 + 4 = 5.
  CLI::Option* mask =
      command
          ->add_option("--mask", options->mask,
                       Tr(texts,
                          "Answers found correct: bit k-1 (value 2^(k-1)) for answer k; "
                          "unchanged if not given"))
          ->transform(WholeNumber(0, kAnswerMaskBits, language));

  command->callback([options, texts, language, mask, &out] {
    // An empty optional leaves the stored mask unchanged, while a given 0 marks every answer as
    // not found. The count has no such default, since --count is required.
    const TopicCorrection correction{options->group, options->number, options->topic,
                                     options->count,
                                     *mask ? std::optional<int>(options->mask) : std::nullopt};
    const std::uint32_t keySeed = KeySeedFromEnvironment();
    const std::filesystem::path file = PathFromUtf8(options->file);
    // OnFile wraps the whole correction and passes on its result, which holds the progress from
    // both before and after the change.
    const ProgressChange done =
        OnFile(file, language, [&] { return CorrectTopic(file, keySeed, correction, {}); });
    // {4} and {5} show the new marks and count, {6} and {7} the old ones, so the line itself tells
    // how to undo the correction by hand.
    out << Tr(texts, "group {1}, number {2}, topic {3}: answers {4}, checks {5} (were {6}, {7})",
              {std::to_string(options->group), std::to_string(options->number),
               std::to_string(options->topic), AnswerMarks(done.after),
               std::to_string(done.after.count), AnswerMarks(done.before),
               std::to_string(done.before.count)})
        << '\n';
  });
}

}  // namespace ortan
