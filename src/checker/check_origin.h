#pragma once

namespace ortan {

// Where a line's change came from, as far as the writer knows it.
enum class CheckOrigin {
  Unstated,    // lines written before lines said
  Window,      // a window that checks against the register file itself
  LabNetwork,  // a lab's PC through the service, let in without a code
  AccessCode,  // a client of the service checked in with its access code
  Instructor,  // an instructor's correction
};

}  // namespace ortan
