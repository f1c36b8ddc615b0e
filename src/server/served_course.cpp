#include "server/served_course.h"

#include "access/instructor_password.h"
#include "access/private_state.h"
#include "register/register_place.h"
#include "server/student/codes_beside_register.h"

namespace ortan {

std::unique_ptr<Service> MakeCourseService(const ServedCourse& course, std::uint32_t keySeed) {
  const RegisterPlace place = RegisterPlaceIn(course.folder, keySeed);
  const auto state = std::make_shared<const PrivateState>(course.state);
  StudentApiSettings students;
  students.labNetworks = course.settings.labNetworks;
  students.codes = std::make_shared<CodesBesideRegister>(place, state);
  students.timeZone = course.settings.timeZone;
  students.lateChecks = course.settings.lateChecks;
  students.kept.state = state;
  InstructorSettings instructor;
  instructor.privateState = state;
  instructor.publicAddress = course.settings.publicAddress;
  instructor.coursePrefix = course.prefix;
  instructor.kept.state = state;
  instructor.passwordMatches = [served = course.folder](std::string_view password) {
    return InstructorPasswordMatches(served, password);
  };
  instructor.passwordSet = [served = course.folder] { return InstructorPasswordSet(served); };
  return std::make_unique<Service>(ServiceSettings{.registerPlace = place}, std::move(students),
                                   std::move(instructor));
}

}  // namespace ortan
