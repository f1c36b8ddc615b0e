/*
 * Matches names exactly, case included: "mark" is known, "Mark" gives nothing.
 */
#include "server/deadlines/late_checks.h"

namespace ortan {

std::optional<LateChecks> LateChecksNamed(std::string_view name) {
  if (name == "mark") return LateChecks::Mark;
  if (name == "refuse") return LateChecks::Refuse;
  return std::nullopt;
}

}  // namespace ortan
