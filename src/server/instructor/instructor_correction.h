#pragma once

#include <optional>

#include "checker/topic_correction.h"
#include "server/instructor/instructor_form.h"

namespace ortan {

// The correction form's fields: group, number, topic, count, answers ("keep" or "set") and, for
// "set", a "found" field per answer found correct (1..6). Nothing when a field is missing, out of
// range, repeated or unknown (besides "csrf", which the caller reads).
std::optional<TopicCorrection> ReadTopicCorrection(const FormFields& form);

}  // namespace ortan
