/*
 * Keeps students' ids in a CSV file next to the register. Writing emits a fixed header and one
 * line per entry that has an id; reading demands that same header, checks each line's place and
 * id, and stops at the first bad line with its number. Both directions find the file through
 * StudentIdsFileFor, so they agree on its place.
 */
#include "instructor/student_ids.h"

#include <algorithm>
#include <system_error>

#include "checker/csv_field.h"
#include "checker/journal_recorder.h"
#include "instructor/shown_text.h"
#include "instructor/text_file.h"
#include "instructor/tool_failure.h"
#include "number_text/plain_number.h"
#include "platform/utf8_path.h"
#include "platform/whole_file.h"
#include "register/student_rec.h"

namespace ortan {

namespace {

constexpr std::string_view kHeader = "group,number,id";

bool HasIds(const std::vector<ClassListEntry>& entries) {
  return std::ranges::any_of(entries, [](const ClassListEntry& e) { return !e.id.empty(); });
}

std::string IdsText(const std::vector<ClassListEntry>& entries) {
  std::string text = std::string(kHeader) + '\n';
  for (const ClassListEntry& entry : entries) {
    // An entry without an id gets no line, as StudentIds holds no such place either.
    if (entry.id.empty()) continue;
    text += std::to_string(entry.group) + ',' + std::to_string(entry.number) + ',' +
            CsvField(entry.id) + '\n';
  }
  return text;
}

// The lines of `text` without their ends ("\n" or "\r\n"), each with its number.
std::vector<std::pair<int, std::string_view>> Lines(std::string_view text) {
  std::vector<std::pair<int, std::string_view>> lines;
  int number = 0;
  while (!text.empty()) {
    // find gives npos on a last line without a newline; min turns that into the end of the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Empty lines are numbered too, so that a message's number matches what an editor shows. The
    // text "a\r\n\nb" gives 1 "a", 2 "" and 3 "b".
    lines.emplace_back(++number, line);
    // Steps over the newline, but never past the end, which remove_prefix does not allow.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace

std::filesystem::path StudentIdsFileFor(const std::filesystem::path& registerFile) {
  // Only the last extension is replaced. The name is resolved first, so a register reached through
  // a link has its ids beside the real file.
  return ResolvedRegisterFile(registerFile).replace_extension(kStudentIdsExtension);
}

std::optional<std::string> StudentIdFault(std::string_view id, const Texts& texts) {
  // The limit counts bytes, not characters: 64 Latin letters fit, but only 32 Cyrillic ones at two
  // bytes each.
  if (id.size() > kStudentIdCapacity) {
    return Tr(texts, "the id \"{1}\" has {2} bytes; at most {3} fit",
              {ShortPrefix(TerminalText(id)), std::to_string(id.size()),
               std::to_string(kStudentIdCapacity)});
  }
  // TerminalText shows exactly the control characters and the bytes that are not UTF-8 otherwise.
  if (TerminalText(id) != id) {
    return Tr(texts, "the id is not UTF-8 text without control characters");
  }
  return std::nullopt;
}

void WriteStudentIds(const std::filesystem::path& registerFile,
                     const std::vector<ClassListEntry>& entries, Language language) {
  const std::filesystem::path file = StudentIdsFileFor(registerFile);
  std::error_code error;
  // symlink_status looks at the link itself, so a link whose target is gone still counts as an
  // earlier file.
  const bool earlier = std::filesystem::exists(std::filesystem::symlink_status(file, error));
  // Leaving an earlier file in place would attach its ids to the places of the new class.
  if (!HasIds(entries) && !earlier) return;
  WriteTextFile(file, IdsText(entries), language);
}

StudentIds ReadStudentIds(const std::filesystem::path& registerFile, Language language) {
  const std::filesystem::path file = StudentIdsFileFor(registerFile);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  const std::string text = OnFile(file, language, [&] { return ReadWholeFile(file); });
  const Texts texts = InstructorTexts(language);
  // Gives each parse error the same form, with the file and the line number in front of the cause.
  const auto lineFailure = [&](int line, const std::string& cause) {
    return FileFailure(file, Tr(texts, "line {1}: {2}", {std::to_string(line), cause}));
  };
  StudentIds ids;
  std::vector<std::string> fields;
  for (const auto& [line, content] : Lines(text)) {
    // The header is compared as a whole, so another column order or a leading byte order mark is
    // refused.
    if (line == 1) {
      if (content != kHeader) {
        throw lineFailure(line, Tr(texts, "the header must be group,number,id"));
      }
      continue;
    }
    if (content.empty()) continue;
    // The field count is tested before any field is used; a failure there or in the group leaves
    // `group` empty, which in turn leaves `number` empty, so one test below covers all three.
    const auto group = SplitCsvLine(content, fields) && fields.size() == 3
                           ? ParseWholeNumber(fields[0], 1, kGroupCount)
                           : std::nullopt;
    const auto number = group ? ParseWholeNumber(fields[1], 1, kPlacesPerGroup) : std::nullopt;
    if (!number) throw lineFailure(line, Tr(texts, "expected a group, a number and an id"));
    // The file can be edited by hand, so its ids are checked again on reading.
    if (const auto fault = StudentIdFault(fields[2], texts)) throw lineFailure(line, *fault);
    // When a place occurs twice, the later id wins; a later line with an empty id does not erase
    // the earlier one.
    if (!fields[2].empty()) ids[{*group, *number}] = fields[2];
  }
  // An empty text yields no lines, so the header test in the loop never ran for it.
  if (text.empty()) throw lineFailure(1, Tr(texts, "the header must be group,number,id"));
  return ids;
}

}  // namespace ortan
