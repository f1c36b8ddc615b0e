#pragma once

namespace ortan {

// What becomes of a check made after its topic's deadline: made and marked late in the journal,
// or refused.
enum class LateChecks { kMark, kRefuse };

}  // namespace ortan
