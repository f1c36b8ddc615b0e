/*
 * Registers the show command, which prints one place's name and a table of its checked topics. The
 * callback turns group and number into a record index, copies that record out of the register
 * under a shared lock and closes the file. Decoding and formatting then work on the copy, with the
 * key of the same index.
 */
#include <cstdio>
#include <memory>

#include "instructor/progress_text.h"
#include "instructor/read_only_register.h"
#include "instructor/shown_text.h"
#include "instructor/tool_failure.h"
#include "platform/utf8_path.h"
#include "register/cp1251.h"
#include "register/key_table.h"
#include "register/register_file.h"
#include "tools/command_options.h"
#include "tools/commands.h"
#include "tools/text_columns.h"
#include "tools/tool_texts.h"

namespace ortan {

void AddShowCommand(CLI::App& tool, Language language, std::ostream& out, std::ostream& err) {
  const Texts texts = ToolTexts(language);
  struct Options {
    std::string file;
    int group = 0;
    int number = 0;
  };
  // Kept alive by the callback's copy of the pointer, since parsing fills the fields after this
  // function has returned.
  auto options = std::make_shared<Options>();
  CLI::App* command = tool.add_subcommand(
      "show",
      Tr(texts,
         "Print a place's name and, for every topic checked at least once, the answer marks "
         "('+' found correct, '-' not yet; answer 1 first) and the number of checks."));
  AddPlaceArguments(command, options->file, options->group, options->number, language);

  command->callback([options, texts, language, &out, &err] {
    const KeyTable keys = BuildKeyTable();
    const int r = RecordIndex(options->group, options->number);
    const std::filesystem::path file = PathFromUtf8(options->file);
    RegisterFile registerFile = OpenRegisterToRead(file, err, language);
    const TStudentRec rec = OnFile(file, language, [&] {
      // The lock comes before the read, so that a checker holding the record exclusively cannot be
      // halfway through a change. It is shared, so other readers are not kept out.
      registerFile.LockRecord(r, LockKind::Shared);
      const TStudentRec read = registerFile.ReadStudentRec(r);
      // Closed as soon as the copy is taken, so the register is not held open while the output is
      // formatted.
      registerFile.Close();
      return read;
    });
    // Keys are per record: the index must be the r that was read, or name and progress decode to
    // nonsense.
    const KeyString& key = keys[static_cast<std::size_t>(r)];
    // The stored name is decoded with the key, converted from CP1251 to UTF-8 and then passed
    // through TerminalText before it is printed.
    out << Tr(texts, "group {1}, number {2}: {3}",
              {std::to_string(options->group), std::to_string(options->number),
               TerminalText(Cp1251ToUtf8(DecodeName(rec, key)))})
        << '\n';
    const std::string topicHeading = Tr(texts, "topic");
    const std::string answersHeading = Tr(texts, "answers");
    const std::string checksHeading = Tr(texts, "checks");
    // 5, 7 and 6 are the lengths of the English headings; a longer translated heading widens its
    // column.
    const std::size_t topicWidth = ColumnWidth(topicHeading, 5);
    const std::size_t answersWidth = ColumnWidth(answersHeading, 7);
    const std::size_t checksWidth = ColumnWidth(checksHeading, 6);
    std::string table = PadLeft(topicHeading, topicWidth) + "  " +
                        PadRight(answersHeading, answersWidth) + "  " +
                        PadLeft(checksHeading, checksWidth) + '\n';
    for (int topic = 1; topic <= kTopicCount; ++topic) {
      const Progress progress = DecodeProgress(rec, key, topic);
      // A topic without checks gets no row, so a place that was never checked shows the headings
      // alone.
      if (progress.count == 0) continue;
      table += PadLeft(std::to_string(topic), topicWidth) + "  " +
               PadRight(AnswerMarks(progress), answersWidth) + "  " +
               PadLeft(std::to_string(progress.count), checksWidth) + '\n';
    }
    out << table;
  });
}

}  // namespace ortan
