/*
 * Issues access codes to the places of a register and prints them as an HTML sheet, keeping only
 * hashes in the codes file. The callback checks the arguments and the sheet's target, opens the
 * register, then loads the private state and its key. Under a lock it reads the kept codes, draws
 * new ones, writes the sheet and only then the codes file. The helpers before it turn faults of
 * the private folder, the key and the codes file into translated failures that name the path
 * concerned.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "access/access_code_file.h"
#include "access/code_issue.h"
#include "access/codes_change_lock.h"
#include "access/private_state.h"
#include "instructor/code_sheet.h"
#include "instructor/read_only_register.h"
#include "instructor/shown_text.h"
#include "instructor/text_file.h"
#include "instructor/tool_failure.h"
#include "number_text/plain_number.h"
#include "platform/private_files.h"
#include "platform/utf8_path.h"
#include "register/key_table.h"
#include "register/student_rec.h"
#include "tools/command_options.h"
#include "tools/commands.h"
#include "tools/output_target.h"
#include "tools/tool.h"
#include "tools/tool_texts.h"
#include "tools/usage_error.h"

namespace ortan {

namespace {

// Whether `sheet` is `file` itself; a link in the sheet's place is replaced, not followed.
bool IsSameFile(const std::filesystem::path& sheet, const std::filesystem::path& file) {
  // These overloads report a failure as false instead of throwing, so a sheet that does not exist
  // yet counts as a different file.
  std::error_code error;
  return !std::filesystem::is_symlink(sheet, error) &&
         std::filesystem::equivalent(sheet, file, error);
}

// Parses one half of --renew, whose values arrive as text. With a max of 30, "abc" or "31" ends in
// a UsageError that quotes the start of the text and the range 1 to 30.
int RenewedNumber(const std::string& text, int max, Language language) {
  const std::optional<int> value = ParseWholeNumber(text, 1, max);
  if (!value) {
    throw UsageError(Tr(ToolTexts(language), "'{1}' is not a whole number from {2} to {3}",
                        {ShortPrefix(text), "1", std::to_string(max)}));
  }
  return *value;
}

// The sheet's file, refused when it would take the place of the register, a journal or a codes
// file: the sheet would destroy what they keep.
std::filesystem::path SheetFile(const std::string& requested, const std::filesystem::path& file,
                                Language language) {
  const Texts texts = ToolTexts(language);
  const std::filesystem::path path = PathFromUtf8(requested);
  if (IsSameFile(path, file)) {
    throw UsageError(Tr(texts, "the sheet would overwrite the register {1}",
                        {ShortPrefix(requested, kShownPath)}));
  }
  // The extension is tested on the target that SecretOutputTarget returns, which is also the path
  // written later, while the failure names the path the user gave.
  const std::filesystem::path target = SecretOutputTarget(path, language);
  if (target.extension() == kCodesExtension) {
    throw FileFailure(path, Tr(texts, "is a file of access codes, which only this command writes"));
  }
  return target;
}

// Explains an empty draw. The cases differ: a renewal replaces an existing code, so it comes out
// empty when the place has no name, while the other selections come out empty when each named
// place has a code. The callback refuses --renew with --group, so the order of the two tests does
// not matter.
std::string NothingIssued(const CodeSelection& selection, const std::string& registerName,
                          const Texts& texts) {
  if (selection.renew) {
    return Tr(texts, "place {1} {2} has no name in {3}: no code issued",
              {std::to_string(selection.renew->group), std::to_string(selection.renew->number),
               registerName});
  }
  if (selection.group) {
    return Tr(texts, "every named place of group {1} has a code already: no code issued",
              {std::to_string(*selection.group)});
  }
  return Tr(texts, "every named place has a code already: no code issued");
}

// Returns a phrase without a subject, because FileFailure is given the path it speaks of. The
// switch has no default label, which lets compilers warn when a new PrivacyFault is not handled.
std::string PrivacyFaultText(PrivacyFault fault, const Texts& texts) {
  switch (fault) {
    case PrivacyFault::Link:
      return Tr(texts, "is a link; the private folder and its files are never reached through one");
    case PrivacyFault::NotAFolder:
      return Tr(texts, "is not a folder");
    case PrivacyFault::NotAFile:
      return Tr(texts, "is not a regular file");
    case PrivacyFault::OtherOwner:
      return Tr(texts, "belongs to another user; run the tool as the service's user");
    case PrivacyFault::OthersMayWrite:
      return Tr(texts,
                "may be written by other users; it must be the service's user's alone (chmod 700)");
    case PrivacyFault::OthersMayRead:
      return Tr(texts,
                "may be read by other users; it must be the service's user's alone (chmod 600)");
  }
  // Reached only by a value outside the cases above; a function returning a string must not run
  // off its end.
  return Tr(texts, "is not a regular file");
}

// The private state of `requested`, by default beside the register's folder as the service's is.
PrivateState StateFor(const std::string& requested, const std::filesystem::path& registerFile,
                      Language language) {
  // Made absolute before parent_path, because a bare "Spisok.dat" has an empty parent and the
  // folder beside it could not be found.
  const std::filesystem::path folder =
      requested.empty() ? DefaultPrivateState(std::filesystem::absolute(registerFile).parent_path())
                        : PathFromUtf8(requested);
  try {
    return OnFile(folder, language, [&] { return PrivateState(folder); });
  } catch (const NotPrivate& refused) {
    // Names the path the exception carries, which need not be the folder asked for.
    throw FileFailure(refused.where(), PrivacyFaultText(refused.fault(), ToolTexts(language)));
  }
}

AccessCodeKey KeyOf(const PrivateState& state, Language language) {
  // Serves only to name the file in failures; AccessCodeKeyOf finds the key from the state itself.
  const std::filesystem::path keyFile = state.folder() / kAccessCodeKeyFile;
  try {
    return OnFile(keyFile, language, [&] { return AccessCodeKeyOf(state); });
  } catch (const NotPrivate& refused) {
    throw FileFailure(refused.where(), PrivacyFaultText(refused.fault(), ToolTexts(language)));
  } catch (const DamagedKey&) {
    throw FileFailure(keyFile, Tr(ToolTexts(language), "is damaged: it is not a key"));
  }
}

// Runs before any write of the command, so the message "nothing changed" holds when the file is
// refused.
AccessCodes KeptCodes(const std::filesystem::path& codesFile, Language language) {
  const Texts texts = ToolTexts(language);
  try {
    return OnFile(codesFile, language, [&] { return ReadAccessCodes(codesFile); });
  } catch (const CodesUnavailable& failure) {
    // Size is the one fault reported without a line number; every other CodesUnavailable is shown
    // as damage at failure.line().
    if (failure.fault() == CodesFault::TooLarge) {
      throw FileFailure(codesFile,
                        Tr(texts, "is larger than a file of access codes can be (1 MiB)"));
    }
    throw FileFailure(codesFile, Tr(texts, "is damaged at line {1}: nothing changed",
                                    {std::to_string(failure.line())}));
  }
}

}  // namespace

void AddCodesCommand(CLI::App& tool, Language language, std::ostream& out, std::ostream& err) {
  const Texts texts = ToolTexts(language);
  struct Options {
    std::string file;
    int group = 0;
    // Group, then list number, kept as text so that RenewedNumber can check them and word the
    // error.
    std::vector<std::string> renew;
    std::string address;
    std::string output;
    std::string state;
  };
  // Owned jointly with the callback: CLI11 fills the fields during parsing, after this function
  // has returned.
  auto options = std::make_shared<Options>();
  CLI::App* command = tool.add_subcommand(
      "codes",
      Tr(texts,
         "Give every named place that has no access code yet a new one for checking in from "
         "home, and print them as an HTML page of slips to cut apart and hand out. Only the "
         "codes' hashes are kept, in the codes file beside the register (Spisok.codes for "
         "Spisok.dat): a lost code is replaced with --renew."));
  AddRegisterArgument(command, options->file, language);
  CLI::Option* group = AddGroupFilter(command, options->group, language);
  CLI::Option* renew =
      command
          ->add_option(
              "--renew", options->renew,
              Tr(texts, "Give this place (group, list number) a new code in place of its old one"))
          ->expected(2)
          ->type_name(Tr(texts, "INT"));
  command->add_option("--address", options->address,
                      Tr(texts, "The address of the check-in service, printed on every slip"));
  CLI::Option* output =
      command->add_option("-o,--output", options->output,
                          Tr(texts,
                             "Write the page to this file (replaced if it exists, readable by "
                             "you alone) instead of the standard output"));
  command->add_option("--state", options->state,
                      Tr(texts,
                         "The service's private folder, which keeps the codes' key (default: "
                         "private beside the register's folder)"));

  // `out` and `err` are captured by reference and must outlive the parsing; the option pointers
  // belong to the command.
  command->callback([options, texts, language, group, renew, output, &out, &err] {
    CodeSelection selection;
    // Refused before any file is touched. NothingIssued relies on at most one of the two being
    // set.
    if (*renew && *group)
      throw UsageError(Tr(texts, "--renew and --group cannot be used together"));
    if (*group) selection.group = options->group;
    if (*renew) {
      // expected(2) makes CLI11 demand both values, so the indexes exist. "--renew 2 7" gives
      // group 2, number 7.
      selection.renew = PlaceId{RenewedNumber(options->renew[0], kGroupCount, language),
                                RenewedNumber(options->renew[1], kPlacesPerGroup, language)};
    }
    const std::filesystem::path file = PathFromUtf8(options->file);
    // The target is settled before any code is drawn, so a refused path costs nothing. Without
    // --output the sheet goes to `out`.
    const std::optional<std::filesystem::path> sheetFile =
        *output ? std::optional(SheetFile(options->output, file, language)) : std::nullopt;
    // Refuses a folder or a pipe in the register's place and warns of a register of another
    // length before anything is drawn.
    OnFile(file, language, [&] { OpenRegisterToRead(file, err, language).Close(); });
    // The state comes first because both the key and the lock are taken from it.
    const PrivateState state = StateFor(options->state, file, language);
    const AccessCodeKey key = KeyOf(state, language);
    const std::filesystem::path codesFile = CodesFileFor(file);
    // Held to the end: the service rewrites the file too when it rehashes a code.
    const CodesChangeLock lock = OnFile(state.folder(), language, [&] {
      // Caught inside the lambda so that the failure names the codes file, although the lock is
      // taken on the private state. The command gives up at once and does not wait for the other
      // program.
      try {
        return CodesChangeLock::Take(state);
      } catch (const CodesBusy&) {
        throw FileFailure(codesFile, Tr(texts, "is being changed by another program; try again"));
      }
    });
    // Read only once the lock is held: a change made between an earlier read and the write below
    // would be overwritten.
    AccessCodes kept = KeptCodes(codesFile, language);
    // `kept` is moved into the draw and must not be used afterwards. Of the result, drawn.issued
    // goes on the sheet and drawn.codes into the codes file.
    const DrawnCodes drawn = OnFile(file, language, [&] {
      return DrawCodes(file, KeySeedFromEnvironment(), key, selection, std::move(kept));
    });
    const std::string registerName = ShortPrefix(PathToUtf8(file), kShownPath);
    // With nothing issued, neither the sheet nor the codes file is written. A renewal then fails,
    // since the user asked for one particular place, while the other selections only print a note
    // and end normally.
    if (drawn.issued.empty()) {
      const std::string message = NothingIssued(selection, registerName, texts);
      if (selection.renew) throw ToolFailure(message);
      err << kToolName << ": " << TerminalText(message) << '\n';
      return;
    }
    // The sheet first: codes kept without their sheet could not be handed out.
    const std::string sheet = CodeSheetHtml(drawn.issued, options->address);
    // The flush in the other branch makes a full disk or a closed pipe show up here, while the
    // codes file is still unchanged and the old codes still hold.
    if (sheetFile) {
      WriteSecretTextFile(*sheetFile, sheet, language);
    } else if (!(out << sheet).flush()) {
      return;  // the tool reports the output that could not be written
    }
    // Reached only after the sheet was written or flushed.
    OnFile(codesFile, language, [&] { WriteAccessCodes(codesFile, drawn.codes); });
    // The summary goes to `err`, because `out` may be carrying the HTML page.
    err << kToolName << ": "
        << TerminalText(Tr(texts, "{1} codes issued; only their hashes are kept in {2}",
                           {std::to_string(drawn.issued.size()),
                            ShortPrefix(PathToUtf8(codesFile.filename()), kShownPath)}))
        << '\n';
  });
}

}  // namespace ortan
