/*
 * Assembles one course's Service: it fills the settings of the student side and the instructor
 * side from the course, then moves both into the service. The private state is opened once and
 * shared, so both sides work from the same folder.
 */
#include "server/served_course.h"

#include "access/instructor_accounts.h"
#include "access/private_state.h"
#include "register/register_place.h"
#include "server/student/codes_beside_register.h"

namespace ortan {

std::unique_ptr<Service> MakeCourseService(const ServedCourse& course, std::uint32_t keySeed,
                                           CourseEvents events) {
  const RegisterPlace place = RegisterPlaceIn(course.folder, keySeed);
  const auto state = std::make_shared<const PrivateState>(course.state);
  StudentApiSettings students;
  students.labNetworks = course.settings.labNetworks;
  students.codes = std::make_shared<CodesBesideRegister>(place, state);
  students.timeZone = course.settings.timeZone;
  students.lateChecks = course.settings.lateChecks;
  students.kept.state = state;
  students.events = std::move(events.students);
  InstructorSettings instructor;
  instructor.privateState = state;
  instructor.publicAddress = course.settings.publicAddress;
  instructor.timeZone = course.settings.timeZone;
  instructor.coursePrefix = course.prefix;
  instructor.kept.state = state;
  instructor.loggedIn = std::move(events.logIns);
  // The single password of before becomes an account here, when there is none yet.
  const auto accounts = std::make_shared<const InstructorAccounts>(*state, course.folder);
  // The callbacks own the accounts together through the shared pointer, which keeps them alive
  // after this function has returned.
  instructor.passwordMatches = [accounts](std::string_view name, std::string_view password) {
    return accounts->Matches(name, password);
  };
  // Asked at each call, not settled once when the service is made.
  instructor.passwordSet = [accounts] { return accounts->Any(); };
  // Accounts that cannot be read keep no session open: the log-in page then tells why.
  instructor.accountExists = [accounts](std::string_view name) {
    try {
      return accounts->Has(name);
    } catch (const std::runtime_error&) {
      // Only std::runtime_error and its kin become a no; other exceptions go on to the caller.
      return false;
    }
  };
  // Both settings are moved from here and must not be used afterwards.
  return std::make_unique<Service>(ServiceSettings{.registerPlace = place}, std::move(students),
                                   std::move(instructor));
}

}  // namespace ortan
