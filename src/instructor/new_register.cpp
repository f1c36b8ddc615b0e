/*
 * Builds the records of an empty register in memory from a class list and writes them out as one
 * block of bytes. Building is separate from writing, so a new term can put the same records into a
 * file that is already open.
 */
#include "instructor/new_register.h"

#include <string>
#include <string_view>

#include "instructor/text_file.h"
#include "instructor/tool_failure.h"

namespace ortan {

std::vector<TStudentRec> NewRegisterRecords(const std::vector<ClassListEntry>& entries,
                                            const KeyTable& keys) {
  // Places the list leaves out keep an empty name here; of two entries for one place the later
  // wins.
  std::vector<std::string> names(kRecordCount);
  for (const auto& entry : entries) {
    names[static_cast<std::size_t>(RecordIndex(entry.group, entry.number))] = entry.cp1251Name;
  }
  std::vector<TStudentRec> records(kRecordCount);
  for (std::size_t r = 0; r < records.size(); ++r) {
    const KeyString& key = keys.at(r);
    EncodeName(records[r], key, names[r]);
    for (int topic = 1; topic <= kProgressWords; ++topic) {
      EncodeProgress(records[r], key, topic, Progress{});
    }
  }
  return records;
}

void WriteNewRegister(const std::filesystem::path& file, const std::vector<TStudentRec>& records,
                      Language language) {
  const std::string_view bytes(reinterpret_cast<const char*>(records.data()),
                               records.size() * sizeof(TStudentRec));
  OnFile(file, language, [&] { ReplaceFileContents(file, bytes); });
}

}  // namespace ortan
