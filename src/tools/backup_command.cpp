/*
 * Adds the "backup" and "restore" subcommands, which copy a course out to a folder and put such a
 * copy back. Both bind their arguments to a shared CourseOptions and do the work in a callback
 * that CLI11 runs during parsing. Each callback resolves the course's folder, derives the
 * register's place and the private state from it, and calls BackUpCourse or RestoreCourse. The
 * closing message is printed only if that call returns without throwing.
 */
#include <filesystem>
#include <memory>

#include "access/private_state.h"
#include "instructor/course_backup.h"
#include "instructor/course_restore.h"
#include "instructor/shown_text.h"
#include "platform/utf8_path.h"
#include "register/key_table.h"
#include "register/register_place.h"
#include "tools/commands.h"
#include "tools/tool_texts.h"

namespace ortan {

namespace {

// Filled by CLI11 during parsing, through references taken at registration, so the object has to
// live until the callback has run. Both commands keep it in a shared_ptr that the callback
// captures.
struct CourseOptions {
  std::string folder;
  std::string other;  // OUT of a backup, BACKUP of a restore
  std::string state;
};

// The private state named, by default the one beside the register's folder, as the service's.
std::filesystem::path StateFolder(const CourseOptions& options,
                                  const std::filesystem::path& folder) {
  // An empty --state counts as not given.
  return options.state.empty() ? DefaultPrivateState(folder) : PathFromUtf8(options.state);
}

// Keeps a reference to options.state: `options` must outlive the parsing, not just this call.
void AddStateOption(CLI::App* command, CourseOptions& options, const Texts& texts) {
  command->add_option("--state", options.state,
                      Tr(texts,
                         "The service's private folder of the course (default: private beside "
                         "DIR)"));
}

}  // namespace

void AddBackupCommand(CLI::App& tool, Language language, std::ostream& out) {
  const Texts texts = ToolTexts(language);
  auto options = std::make_shared<CourseOptions>();
  CLI::App* command = tool.add_subcommand(
      "backup", Tr(texts,
                   "Copy the course in DIR, its register, journal and other files and its private "
                   "state, into the new folder OUT while checks go on: every record is read "
                   "whole and the journal holds every check the copy counts."));
  command->add_option("DIR", options->folder, Tr(texts, "The register's folder"))->required();
  command->add_option("OUT", options->other, Tr(texts, "The backup's folder, made new"))
      ->required();
  AddStateOption(command, *options, texts);
  command->callback([options, texts, language, &out] {
    // Made absolute first, so that a relative DIR is resolved against the current directory before
    // the register's place and the default private state are derived from it.
    const std::filesystem::path folder = std::filesystem::absolute(PathFromUtf8(options->folder));
    const std::filesystem::path backup = PathFromUtf8(options->other);
    // The key seed is read from the environment when the command runs, not when it is registered.
    BackUpCourse(RegisterPlaceIn(folder, KeySeedFromEnvironment()), StateFolder(*options, folder),
                 backup, language);
    // TerminalText is applied to both paths because they come from the command line and go to the
    // output.
    out << Tr(texts, "Backed up {1} into {2}.",
              {TerminalText(PathToUtf8(folder)), TerminalText(PathToUtf8(backup))})
        << '\n';
  });
}

void AddRestoreCommand(CLI::App& tool, Language language, std::ostream& out) {
  const Texts texts = ToolTexts(language);
  auto options = std::make_shared<CourseOptions>();
  CLI::App* command = tool.add_subcommand(
      "restore", Tr(texts,
                    "Put the backup BACKUP in the place of the course in DIR: only into a new "
                    "folder or a stopped course, which no service serves and no check uses."));
  // CLI11 fills positionals in the order they are added: BACKUP has to stay ahead of DIR here, the
  // reverse of the backup command's DIR and OUT. Swapping the two would exchange source and
  // destination.
  command->add_option("BACKUP", options->other, Tr(texts, "The folder that backup made"))
      ->required();
  command->add_option("DIR", options->folder, Tr(texts, "The register's folder"))->required();
  AddStateOption(command, *options, texts);
  command->callback([options, texts, language, &out] {
    const std::filesystem::path folder = std::filesystem::absolute(PathFromUtf8(options->folder));
    const std::filesystem::path backup = PathFromUtf8(options->other);
    // The source comes first here, while BackUpCourse takes its destination after the course.
    RestoreCourse(backup, RegisterPlaceIn(folder, KeySeedFromEnvironment()),
                  StateFolder(*options, folder), language);
    out << Tr(texts, "Restored {1} into {2}.",
              {TerminalText(PathToUtf8(backup)), TerminalText(PathToUtf8(folder))})
        << '\n';
  });
}

}  // namespace ortan
