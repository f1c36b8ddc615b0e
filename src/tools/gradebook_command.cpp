/*
 * Adds the subcommand that turns a register into a gradebook file, written either to the standard
 * output or to a file named with --output. The formats offered come from the gradebook code, so
 * the help text and the accepted words follow the same list. The callback settles the output path
 * first, then reads the register, renders all the bytes and only then writes them, so a failure
 * while reading or rendering comes before any gradebook output.
 */
#include <filesystem>
#include <memory>
#include <sstream>
#include <system_error>

#include "instructor/gradebook.h"
#include "instructor/gradebook_formats.h"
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

void AddGradebookCommand(CLI::App& tool, Language language, std::ostream& out, std::ostream& err) {
  const Texts texts = ToolTexts(language);
  struct Options {
    std::string file;
    std::string format = "csv";
    std::string output;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = tool.add_subcommand(
      "gradebook",
      Tr(texts,
         "Write the gradebook for a learning-management system's grade import: a row per named "
         "student (group, number, name, id), per topic with a solver the answers found, the "
         "checks used and the late checks, then the answers found and the topics complete."));
  AddRegisterArgument(command, options->file, language);
  std::vector<std::string> formats;
  std::string formatNames;
  // Collects the names twice: as the set the check accepts and as one text for the help, where
  // "csv" and "csv-semicolon" become "csv, csv-semicolon".
  for (const GradebookFormat format : AvailableGradebookFormats()) {
    formats.emplace_back(GradebookFormatName(format));
    formatNames += (formatNames.empty() ? "" : ", ") + formats.back();
  }
  command
      ->add_option("--format", options->format,
                   Tr(texts,
                      "csv (split by commas), csv-semicolon (split by semicolons, for a "
                      "spreadsheet that writes a decimal comma) or, where the tool was built "
                      "with it, xlsx (an Excel workbook); this one writes {1}; default csv",
                      {formatNames}))
      ->check(CLI::IsMember(formats));
  CLI::Option* output =
      command->add_option("-o,--output", options->output,
                          Tr(texts,
                             "Write the gradebook to this file (replaced if it exists) instead of "
                             "the standard output"));

  command->callback([options, texts, language, output, &out, &err] {
    const std::filesystem::path file = PathFromUtf8(options->file);
    const std::filesystem::path requestedOutput = PathFromUtf8(options->output);
    std::error_code error;
    // The files themselves are compared, not the spelling of their paths, so a relative path or a
    // link to the register is caught too. With `error` passed, an output that does not exist yet
    // gives false instead of an exception.
    if (*output && std::filesystem::equivalent(requestedOutput, file, error)) {
      throw UsageError(Tr(texts, "the gradebook would overwrite the register {1}",
                          {ShortPrefix(options->file, kShownPath)}));
    }
    // Without --output the path is empty and is not used below.
    const std::filesystem::path outputFile =
        *output ? OutputTarget(requestedOutput, language) : requestedOutput;
    const Gradebook gradebook = ReadGradebook(file, BuildKeyTable(), err, language);
    // The dereference relies on a known format name: the check above admits only names from the
    // list, and the default has to be a known one as well.
    const std::string bytes = GradebookFile(gradebook, *GradebookFormatNamed(options->format));
    if (*output) {
      WriteTextFile(outputFile, bytes, language);
    } else {
      out << bytes;
    }
  });
}

}  // namespace ortan
