#pragma once

#include "numeric/fp_guard.h"

namespace ortan {

// Runs `work` under the fault guard and returns its result. The work stays in a function of its
// own that the guard calls through its pointer, so it is guarded exactly as a solver is.
template <class Work>
auto Guarded(Work work) {
  struct Call {
    Work& work;
    decltype(work()) result;
  } call{work, {}};
  RunGuarded(
      [](void* context) {
        auto& c = *static_cast<Call*>(context);
        c.result = c.work();
      },
      &call);
  return call.result;
}

}  // namespace ortan
