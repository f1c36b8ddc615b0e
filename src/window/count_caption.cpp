/*
 * Joins the check count and, where there is one, the deadline's wall time without its UTC offset.
 */
#include "window/count_caption.h"

#include "window/captions.h"

namespace ortan {

std::string CountCaption(int count, const std::optional<Deadline>& deadline) {
  std::string caption = kCountCaptionPrefix + std::to_string(count);
  if (deadline) caption += kDeadlineCaptionSeparator + WallTimeText(deadline->wall);
  return caption;
}

}  // namespace ortan
