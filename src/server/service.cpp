#include "server/service.h"

#include "numeric/fp_state.h"

namespace ortan {

namespace {

// The students' limits on wrong codes, which the instructor's pages lift, are one for both sides.
StudentApiSettings SharingGuesses(StudentApiSettings students, InstructorSettings& instructor) {
  if (!students.codeGuesses) students.codeGuesses = std::make_shared<CodeGuessLimits>();
  instructor.codeGuesses = students.codeGuesses;
  return students;
}

// A new term voids the students' check-ins of the old class.
InstructorSettings WithTermStarts(InstructorSettings instructor, StudentApi& students) {
  instructor.termStarts = [&students, told = std::move(instructor.termStarts)] {
    students.ForgetCheckIns();
    if (told) told();
  };
  return instructor;
}

}  // namespace

Service::Service(ServiceSettings settings, StudentApiSettings studentSettings,
                 InstructorSettings instructorSettings)
    : sides_{StudentApi(settings.registerPlace,
                        SharingGuesses(std::move(studentSettings), instructorSettings)),
             InstructorPages(std::move(settings.registerPlace),
                             WithTermStarts(std::move(instructorSettings), sides_.students))} {}

bool Service::TakesLargeBody(std::string_view target, std::string_view cookie) {
  return sides_.instructor.TakesLargeBody(target.substr(0, target.find('?')), cookie);
}

HttpResponse Service::Handle(const HttpRequest& request) {
  // Workers are threads of their own: each makes sure of the reference answers' arithmetic.
  if (!ExtendedArithmeticInForce()) SetExtendedArithmetic();
  return Routed(sides_, request);
}

}  // namespace ortan
