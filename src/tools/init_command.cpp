/*
 * Adds the subcommand that creates a register from a class list. The callback does all its checks
 * and reading before it writes: it refuses an existing file unless forced, settles the target path
 * and reads the class list, so a faulty list leaves an old register as it was. Then it writes the
 * register, moves an old journal aside and writes the students' ids, in that order. Messages name
 * the path as the user gave it, while the writing uses the path from OutputTarget.
 */
#include <filesystem>
#include <memory>
#include <system_error>

#include "instructor/class_list.h"
#include "instructor/new_register.h"
#include "instructor/shown_text.h"
#include "instructor/student_ids.h"
#include "instructor/tool_failure.h"
#include "platform/utf8_path.h"
#include "register/key_table.h"
#include "tools/commands.h"
#include "tools/old_journal.h"
#include "tools/output_target.h"
#include "tools/tool_texts.h"

namespace ortan {

void AddInitCommand(CLI::App& tool, Language language, std::ostream& out) {
  const Texts texts = ToolTexts(language);
  struct Options {
    std::string file;
    std::string classList;
    bool force = false;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = tool.add_subcommand(
      "init", Tr(texts,
                 "Write a new register from a class list: 480 places, the listed ones named, no "
                 "checks made."));
  command->add_option("file", options->file, Tr(texts, "The register file to write (Spisok.dat)"))
      ->required();
  command
      ->add_option("--from", options->classList,
                   Tr(texts,
                      "The class list: UTF-8 CSV with the header group,number,name or "
                      "group,number,name,id (the students' ids, kept beside the register in its "
                      ".ids.csv)"))
      ->required();
  command->add_flag("--force", options->force, Tr(texts, "Replace the register file if it exists"));

  command->callback([options, texts, language, &out] {
    const std::filesystem::path file = PathFromUtf8(options->file);
    std::error_code error;
    // symlink_status looks at the link itself, so a symbolic link whose target is gone still
    // counts as existing and needs --force.
    if (!options->force && std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
      throw FileFailure(file, Tr(texts, "already exists (--force replaces it)"));
    }
    const std::filesystem::path target = OutputTarget(file, language);
    const std::vector<ClassListEntry> entries =
        ReadClassList(PathFromUtf8(options->classList), language);
    const KeyTable keys = BuildKeyTable();
    // This comes before the journal is touched: if the write throws, the old journal stays in its
    // place beside the register.
    WriteNewRegister(target, NewRegisterRecords(entries, keys), language);
    out << Tr(texts, "Wrote {1}: {2} places, {3} with a name.",
              {TerminalText(PathToUtf8(file)), std::to_string(kRecordCount),
               std::to_string(entries.size())})
        << '\n';
    // The old class's history does not belong to the new one.
    if (const auto aside = SetOldJournalAside(target)) {
      // Printed only when there was a journal to move; otherwise SetOldJournalAside returns an
      // empty result.
      out << Tr(texts, "Moved the old journal to {1}.", {TerminalText(PathToUtf8(*aside))}) << '\n';
    }
    // The old class's ids go as its journal does; written last, so that a failure here (named)
    // still leaves the new register with the old journal set aside.
    WriteStudentIds(target, entries, language);
  });
}

}  // namespace ortan
