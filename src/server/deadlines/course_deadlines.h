#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "checker/identification.h"
#include "server/deadlines/course_zone.h"
#include "server/deadlines/deadlines_file.h"

namespace ortan {

// The deadlines of the course whose register is `registerFile`, in its zone, as the checks
// through the service meet them. Safe from several threads.
class CourseDeadlines {
 public:
  // `zone`: as CourseZone takes it; throws as CourseZone for a name the database lacks.
  CourseDeadlines(const std::filesystem::path& registerFile, const std::string& zone);

  // The deadline of the place's topic for its group; none where the course sets none. Throws as
  // ReadDeadlinesFile.
  std::optional<CourseZone::Moment> For(const Identification& place);

 private:
  CourseZone zone_;
  DeadlinesFileCache file_;
};

}  // namespace ortan
