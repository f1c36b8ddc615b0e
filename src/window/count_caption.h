#pragma once

#include <optional>
#include <string>

#include "window/deadline.h"

namespace ortan {

// The answers heading after a confirmed check-in: "ОТВЕТЫ: попыток N", followed by
// ", срок DD.MM.YYYY HH:MM" where the topic has a deadline.
std::string CountCaption(int count, const std::optional<Deadline>& deadline);

}  // namespace ortan
