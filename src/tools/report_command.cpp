/*
 * Registers the report command, whose callback reads the register and renders its progress as a
 * page. The output path is checked before the register is read, first against the register itself
 * and then by OutputTarget. The page goes straight to the output stream, or through memory to a
 * file when --output is given.
 */
#include <filesystem>
#include <memory>
#include <sstream>
#include <system_error>

#include "instructor/place_progress.h"
#include "instructor/progress_report.h"
#include "instructor/shown_text.h"
#include "instructor/text_file.h"
#include "platform/utf8_path.h"
#include "register/key_table.h"
#include "tools/command_options.h"
#include "tools/commands.h"
#include "tools/output_target.h"
#include "tools/tool_texts.h"
#include "tools/usage_error.h"

namespace ortan {

namespace {

// Writing the page over the register would destroy every student's progress.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  // Compares the files and not the spelling, so a second path or a link to the register counts as
  // the same. If the comparison fails, for example because the output does not exist yet, the
  // result is false.
  return std::filesystem::equivalent(a, b, error);
}

}  // namespace

void AddReportCommand(CLI::App& tool, Language language, std::ostream& out, std::ostream& err) {
  const Texts texts = ToolTexts(language);
  struct Options {
    std::string file;
    int group = 0;
    std::string output;
  };
  // Shared with the callback, which runs during parsing, after this function has returned; CLI11
  // writes the parsed values into these fields through the references bound below.
  auto options = std::make_shared<Options>();
  CLI::App* command = tool.add_subcommand(
      "report",
      Tr(texts,
         "Write the progress of every place that has a name or a check as one HTML page: per "
         "group a table of places and topics 1..30, each cell coloured by the answers found "
         "correct and showing the number of checks, with totals per topic and per place."));
  AddRegisterArgument(command, options->file, language);
  CLI::Option* group = AddGroupFilter(command, options->group, language);
  CLI::Option* output =
      command->add_option("-o,--output", options->output,
                          Tr(texts,
                             "Write the page to this file (replaced if it exists) instead of "
                             "the standard output"));

  command->callback([options, texts, language, group, output, &out, &err] {
    const std::filesystem::path file = PathFromUtf8(options->file);
    const std::filesystem::path requestedOutput = PathFromUtf8(options->output);
    // *output tells whether the option was given, so an omitted --output skips the comparison.
    if (*output && IsSameFile(requestedOutput, file)) {
      throw UsageError(Tr(texts, "the report would overwrite the register {1}",
                          {ShortPrefix(options->file, kShownPath)}));
    }
    const std::filesystem::path outputFile =
        *output ? OutputTarget(requestedOutput, language) : requestedOutput;
    const KeyTable keys = BuildKeyTable();
    // Without the group option an empty optional is passed, not the field's initial 0, which is no
    // group number.
    const RegisterProgress progress = ReadRegisterProgress(
        file, keys, *group ? std::optional<int>(options->group) : std::nullopt, err, language);
    const LastCheckTimes lastChecks = LastCheckTimesQuietly(file, progress);
    const std::string registerName = PathToUtf8(file.filename());
    if (!*output) {
      WriteProgressReport(out, progress, registerName, language, lastChecks);
      return;
    }
    // The page is completed in memory first, so a failure while rendering leaves an existing
    // output file as it was.
    std::ostringstream page;
    WriteProgressReport(page, progress, registerName, language, lastChecks);
    WriteTextFile(outputFile, page.str(), language);
  });
}

}  // namespace ortan
