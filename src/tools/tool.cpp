#include "tools/tool.h"

#include <exception>

#include <CLI/CLI.hpp>

#include "instructor/shown_text.h"
#include "instructor/tool_failure.h"
#include "instructor/translation.h"
#include "register/key_table.h"
#include "tools/cli_text.h"
#include "tools/commands.h"
#include "tools/usage_error.h"

namespace ortan {

namespace {

// The longest message shown; its parts that echo an input are cut shorter where they are made.
constexpr std::size_t kLongestMessage = 400;

std::string FailureLine(const std::string& message) {
  return std::string(kToolName) + ": " + TerminalText(ShortPrefix(message, kLongestMessage)) + "\n";
}

std::string UsageLines(const std::string& message) {
  return FailureLine(message) + Tr("Run with --help for more information.") + "\n";
}

std::string UsageMessage(const CLI::App* /*tool*/, const CLI::Error& error) {
  return UsageLines(TranslatedParseError(error));
}

// A first argument that names no command, refused before the parser takes it for a missing one.
void RefuseUnknownCommand(CLI::App& tool, const std::vector<std::string>& args) {
  if (args.empty() || args[0].starts_with('-')) return;
  std::string commands;
  for (const CLI::App* command : tool.get_subcommands({})) {
    if (command->get_name() == args[0]) return;
    commands += (commands.empty() ? "" : ", ") + command->get_name();
  }
  throw UsageError(
      Tr("unknown command \"{1}\"; the commands are {2}", {ShortPrefix(args[0]), commands}));
}

int RunParsed(CLI::App& tool, const std::vector<std::string>& args, std::ostream& out,
              std::ostream& err) {
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // the order CLI11 expects
  try {
    RefuseUnknownCommand(tool, args);
    tool.parse(reversed);
    return kExitDone;
  } catch (const CLI::ParseError& error) {
    return tool.exit(error, out, err) == 0 ? kExitDone : kExitUsage;
  } catch (const UsageError& error) {
    err << UsageLines(error.what());
    return kExitUsage;
  } catch (const InvalidKeySeed& error) {
    err << FailureLine(Tr("ORTAN_KEY_SEED must be an integer from 0 to 4294967295, not \"{1}\"",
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

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App tool(Tr("Prepares and maintains the register file of the answer checker and prints the "
                   "reference answers.\nThe register's key table follows ORTAN_KEY_SEED when it "
                   "is set (an integer 0..4294967295)."),
                kToolName);
  UseTranslatedHelp(tool);
  tool.require_subcommand(1);
  tool.failure_message(UsageMessage);
  AddInitCommand(tool, out);
  AddListCommand(tool, out, err);
  AddShowCommand(tool, out, err);
  AddSetCommand(tool, out);
  AddAnswersCommand(tool, out);
  AddReportCommand(tool, out, err);
  AddExportCommand(tool, out, err);
  AddHistoryCommand(tool, out, err);
  AddCodesCommand(tool, out, err);
  for (CLI::App* command : tool.get_subcommands({})) command->group(Tr("Subcommands"));

  const int status = RunParsed(tool, args, out, err);
  // A result that did not reach its file (a full disk, a closed pipe) is a failure, not a result.
  if (!out.flush()) {
    err << FailureLine(Tr("the output could not be written completely"));
    return kExitFailed;
  }
  return status;
}

}  // namespace ortan
