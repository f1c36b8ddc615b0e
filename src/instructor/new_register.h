#pragma once

#include <filesystem>
#include <vector>

#include "instructor/class_list.h"
#include "instructor/translation.h"
#include "register/key_table.h"
#include "register/student_rec.h"

namespace ortan {

// The 480 records of a fresh register: each place named as the list says or left without a
// name, every progress word zero, everything scrambled with the place's key string.
std::vector<TStudentRec> NewRegisterRecords(const std::vector<ClassListEntry>& entries,
                                            const KeyTable& keys);

// Writes a complete register to `file` by way of a temporary file in the same directory and a
// rename, so that a failure leaves neither a partial register nor the temporary file behind.
// An existing `file` is replaced. Throws ToolFailure naming `file`, in `language`.
void WriteNewRegister(const std::filesystem::path& file, const std::vector<TStudentRec>& records,
                      Language language);

}  // namespace ortan
