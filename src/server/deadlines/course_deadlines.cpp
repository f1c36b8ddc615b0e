/*
 * Looks up the wall time set for a place's topic and group, then has the course's zone turn it
 * into a moment.
 */
#include "server/deadlines/course_deadlines.h"

namespace ortan {

CourseDeadlines::CourseDeadlines(const std::filesystem::path& registerFile, const std::string& zone)
    : zone_(zone), file_(DeadlinesFileFor(registerFile)) {}

std::optional<CourseZone::Moment> CourseDeadlines::For(const Identification& place) {
  const auto wall = file_.Current()->For(place.topic, place.group);
  if (!wall) return std::nullopt;
  return zone_.At(*wall);
}

}  // namespace ortan
