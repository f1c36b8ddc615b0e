/*
 * Builds the command-line parser with all subcommands, runs it and turns every outcome into an
 * exit status. Each Add function registers a command whose callback does the work while the parser
 * runs, so errors from parsing and from the commands both end in RunParsed. There they become
 * messages on the error stream and a status for usage or for failure. RunTool finally checks that
 * the output was really written.
 */
#include "tools/tool.h"

#include <exception>

#include <CLI/CLI.hpp>

#include "instructor/class_list.h"
#include "instructor/shown_text.h"
#include "instructor/tool_failure.h"
#include "platform/program_version.h"
#include "register/key_table.h"
#include "tools/cli_text.h"
#include "tools/commands.h"
#include "tools/tool_texts.h"
#include "tools/usage_error.h"

namespace ortan {

namespace {

// The longest message shown; its parts that echo an input are cut shorter where they are made.
constexpr std::size_t kLongestMessage = 400;

std::string FailureLine(const std::string& message) {
  // The message is shortened before TerminalText handles it, and the tool's name in front shows
  // which program speaks.
  return std::string(kToolName) + ": " + TerminalText(ShortPrefix(message, kLongestMessage)) + "\n";
}

std::string UsageLines(const std::string& message, const Texts& texts) {
  return FailureLine(message) + Tr(texts, "Run with --help for more information.") + "\n";
}

// A first argument that names no command, refused before the parser takes it for a missing one.
void RefuseUnknownCommand(CLI::App& tool, const std::vector<std::string>& args,
                          const Texts& texts) {
  // No argument at all, or a leading option such as --help, is left to the parser.
  if (args.empty() || args[0].starts_with('-')) return;
  std::string commands;
  // The empty filter makes CLI11 return every registered subcommand; without an argument it would
  // return only those already parsed.
  for (const CLI::App* command : tool.get_subcommands({})) {
    if (command->get_name() == args[0]) return;
    commands += (commands.empty() ? "" : ", ") + command->get_name();
  }
  throw UsageError(
      Tr(texts, "unknown command \"{1}\"; the commands are {2}", {ShortPrefix(args[0]), commands}));
}

int RunParsed(CLI::App& tool, const std::vector<std::string>& args, std::ostream& out,
              std::ostream& err, const Texts& texts) {
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // the order CLI11 expects
  try {
    // Stands inside the try, because its UsageError is reported by a handler below.
    RefuseUnknownCommand(tool, args, texts);
    // The chosen command's callback runs within this call, so its exceptions arrive here as well.
    tool.parse(reversed);
    return kExitDone;
  } catch (const CLI::ParseError& error) {
    // CLI11 also throws for --help and --version; exit prints their text to `out` and returns 0.
    // Its various other codes are reduced to kExitUsage.
    return tool.exit(error, out, err) == 0 ? kExitDone : kExitUsage;
  } catch (const UsageError& error) {
    err << UsageLines(error.what(), texts);
    return kExitUsage;
  } catch (const ClassListRefused& refused) {
    // A refused class list can have several faults, and each gets a line of its own.
    for (const std::string& fault : refused.faults()) err << FailureLine(fault);
    return kExitFailed;
  } catch (const InvalidKeySeed& error) {
    err << FailureLine(Tr(texts,
                          "ORTAN_KEY_SEED must be an integer from 0 to 4294967295, not \"{1}\"",
                          {ShortPrefix(error.text())}));
    return kExitFailed;
  } catch (const std::exception& error) {
    // ToolFailure names its file and speaks the user's language; the rest (no memory) speak for
    // themselves.
    err << FailureLine(error.what());
    return kExitFailed;
  }
}

}  // namespace

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            Language language) {
  const Texts texts = ToolTexts(language);
  CLI::App tool(Tr(texts,
                   "Prepares and maintains the register file of the answer checker and prints the "
                   "reference answers.\nThe register's key table follows ORTAN_KEY_SEED when it "
                   "is set (an integer 0..4294967295)."),
                kToolName);
  UseTranslatedHelp(tool, language);
  tool.set_version_flag("--version", std::string(kToolName) + " " + kProgramVersion,
                        Tr(texts, "Print the version and exit"));
  // Exactly one subcommand is required; none or two is a parse error.
  tool.require_subcommand(1);
  tool.failure_message([language](const CLI::App*, const CLI::Error& error) {
    return UsageLines(TranslatedParseError(error, language), ToolTexts(language));
  });
  // CLI11 copies settings such as the help formatter and the failure message from the parent when
  // a subcommand is added, so the calls above must come first.
  AddInitCommand(tool, language, out);
  AddListCommand(tool, language, out, err);
  AddShowCommand(tool, language, out, err);
  AddSetCommand(tool, language, out);
  AddAnswersCommand(tool, language, out);
  AddReportCommand(tool, language, out, err);
  AddExportCommand(tool, language, out, err);
  AddHistoryCommand(tool, language, out, err);
  AddCodesCommand(tool, language, out, err);
  AddGradebookCommand(tool, language, out, err);
  AddBackupCommand(tool, language, out);
  AddRestoreCommand(tool, language, out);
  // Done after the last Add call, so that every command is listed under the same translated
  // heading.
  for (CLI::App* command : tool.get_subcommands({})) command->group(Tr(texts, "Subcommands"));

  const int status = RunParsed(tool, args, out, err, texts);
  // A result that did not reach its file (a full disk, a closed pipe) is a failure, not a result.
  if (!out.flush()) {
    // Buffered output may fail only at the flush, after the command itself succeeded, so this
    // overrides even kExitDone.
    err << FailureLine(Tr(texts, "the output could not be written completely"));
    return kExitFailed;
  }
  return status;
}

}  // namespace ortan
