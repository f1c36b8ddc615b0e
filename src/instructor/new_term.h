#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "instructor/class_list.h"
#include "instructor/translation.h"
#include "register/key_table.h"
#include "register/record_lock.h"
#include "register/register_place.h"

namespace ortan {

class PrivateState;

// A term's files kept when the next term starts: the register, its journal and its codes file,
// in a folder of the course's archive named after the moment (UTC) the new term started.
struct TermArchive {
  std::string name;          // 2027-01-04T0715Z, -2 and on for a second one in the same minute
  std::string startedUtc;    // the moment in the journal's form, 2027-01-04T07:15:00Z
  std::optional<int> named;  // the archived register's named places; none when it cannot be read
};

// The course's archive: a folder beside the register.
inline constexpr const char* kArchiveFolderName = "archive";
std::filesystem::path ArchiveFolderOf(const RegisterPlace& place);

// Starts a new term at `place` from a class list that has been read whole: the register's files
// go to a new folder of the archive (the register copied, its journal and codes file moved;
// nothing deleted and no archive written over), and the register gets the list's names with no
// check made, as `ortan-register init` writes it. Checks may run meanwhile: every record is
// locked as a check locks it, so that none is between its read and its write-back, and the new
// register is written into the file the checks open (in one step instead, as init does, where
// there was none or it was not a whole register). The codes' change lock is held too. `logged`
// runs once everything is locked and before anything changes; what it throws stops the new term.
// Returns the archive made; none where there was nothing to keep. Throws IoError (RecordBusy()
// when a record stays locked longer than `lockTimeout`), CodesBusy, and ToolFailure naming the
// file that could not be archived or written, in `language`; whatever failed before the register
// was written, the register and its files are as they were.
std::optional<TermArchive> StartNewTerm(const RegisterPlace& place,
                                        const std::vector<ClassListEntry>& entries,
                                        const PrivateState& state,
                                        const std::function<void()>& logged,
                                        std::chrono::system_clock::time_point now,
                                        Language language,
                                        std::chrono::milliseconds lockTimeout = kLockTimeout);

// The archive's terms, newest first. Folders of other names are passed over.
std::vector<TermArchive> ListTermArchives(const RegisterPlace& place);

}  // namespace ortan
