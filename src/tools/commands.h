#pragma once

#include <ostream>

#include <CLI/CLI.hpp>

namespace ortan {

// Each adds its subcommand to the tool; the subcommand writes its results to `out` and throws
// ToolFailure, UsageError or IoError when it cannot be carried out.
void AddInitCommand(CLI::App& tool, std::ostream& out);
void AddListCommand(CLI::App& tool, std::ostream& out);
void AddShowCommand(CLI::App& tool, std::ostream& out);
void AddSetCommand(CLI::App& tool, std::ostream& out);
void AddAnswersCommand(CLI::App& tool, std::ostream& out);
void AddReportCommand(CLI::App& tool, std::ostream& out);
void AddExportCommand(CLI::App& tool, std::ostream& out);
void AddHistoryCommand(CLI::App& tool, std::ostream& out);

}  // namespace ortan
