#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "server/courses/course_settings.h"
#include "server/http/course_prefix.h"
#include "server/service.h"

namespace ortan {

// One course as the process serves it: its register's folder, its private state and where its
// addresses begin, with its own settings.
struct ServedCourse {
  std::filesystem::path folder;  // absolute
  std::filesystem::path state;   // the service-only folder of its keys
  CoursePrefix prefix;
  CourseSettings settings;
};

// The service of `course` with the register's key seed `keySeed`: its students' API with the
// codes beside its register (hashed with its state's key), its instructor's pages with the
// password of its folder. Throws NotPrivate or IoError where its private state is unfit.
// What the course's counts are told: its students' check-ins and checks, its instructors'
// log-ins; nothing where empty.
struct CourseEvents {
  StudentApiEvents students{};
  std::function<void(LoginVerdict)> logIns{};
};

std::unique_ptr<Service> MakeCourseService(const ServedCourse& course, std::uint32_t keySeed,
                                           CourseEvents events = {});

}  // namespace ortan
