#include "tools/tool.h"

#include <exception>

#include <CLI/CLI.hpp>

#include "register/key_table.h"
#include "tools/cli_text.h"
#include "tools/commands.h"
#include "tools/tool_error.h"
#include "tools/translation.h"

namespace ortan {

namespace {

std::string FailureLine(const std::string& message) {
  return std::string(kToolName) + ": " + message + "\n";
}

std::string UsageLines(const std::string& message) {
  return FailureLine(message) + Tr("Run with --help for more information.") + "\n";
}

std::string UsageMessage(const CLI::App* /*tool*/, const CLI::Error& error) {
  return UsageLines(TranslatedParseError(error));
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
  AddListCommand(tool, out);
  AddShowCommand(tool, out);
  AddSetCommand(tool, out);
  AddAnswersCommand(tool, out);
  AddReportCommand(tool, out);
  AddExportCommand(tool, out);
  AddHistoryCommand(tool, out);
  for (CLI::App* command : tool.get_subcommands({})) command->group(Tr("Subcommands"));

  std::vector<std::string> reversed(args.rbegin(), args.rend());  // the order CLI11 expects
  try {
    tool.parse(reversed);
    return kExitDone;
  } catch (const CLI::ParseError& error) {
    return tool.exit(error, out, err) == 0 ? kExitDone : kExitUsage;
  } catch (const UsageError& error) {
    err << UsageLines(error.what());
    return kExitUsage;
  } catch (const InvalidKeySeed& error) {
    err << FailureLine(
        Tr("ORTAN_KEY_SEED must be an integer from 0 to 4294967295, not \"{1}\"", {error.text()}));
    return kExitFailed;
  } catch (const std::exception& error) {
    // ToolFailure names its file and speaks the user's language; the rest (no memory) speak for
    // themselves.
    err << FailureLine(error.what());
    return kExitFailed;
  }
}

}  // namespace ortan
