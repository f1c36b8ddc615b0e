#pragma once

#include <ostream>

#include <CLI/CLI.hpp>

#include "instructor/translation.h"

namespace ortan {

// Each adds its subcommand to the tool; the subcommand writes its results to `out`, warnings to
// `err`, all in `language`, and throws ToolFailure, UsageError or IoError when it cannot be
// carried out.
void AddInitCommand(CLI::App& tool, Language language, std::ostream& out);
void AddListCommand(CLI::App& tool, Language language, std::ostream& out, std::ostream& err);
void AddShowCommand(CLI::App& tool, Language language, std::ostream& out, std::ostream& err);
void AddSetCommand(CLI::App& tool, Language language, std::ostream& out);
void AddAnswersCommand(CLI::App& tool, Language language, std::ostream& out);
void AddReportCommand(CLI::App& tool, Language language, std::ostream& out, std::ostream& err);
void AddExportCommand(CLI::App& tool, Language language, std::ostream& out, std::ostream& err);
void AddHistoryCommand(CLI::App& tool, Language language, std::ostream& out, std::ostream& err);
void AddCodesCommand(CLI::App& tool, Language language, std::ostream& out, std::ostream& err);
void AddGradebookCommand(CLI::App& tool, Language language, std::ostream& out, std::ostream& err);
void AddBackupCommand(CLI::App& tool, Language language, std::ostream& out);
void AddRestoreCommand(CLI::App& tool, Language language, std::ostream& out);

}  // namespace ortan
