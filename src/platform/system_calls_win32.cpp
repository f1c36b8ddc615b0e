/*
 * Fills the table with the real Windows calls, matched to its members by position.
 */
#include "platform/system_calls_win32.h"

namespace ortan {

SystemCalls systemCalls = {::WriteFile, ::FlushFileBuffers, ::CloseHandle, ::MoveFileExW,
                           ::LockFileEx};

}  // namespace ortan
