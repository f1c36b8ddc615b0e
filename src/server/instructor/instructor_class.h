#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "instructor/student_name.h"
#include "register/register_place.h"
#include "server/deadlines/course_zone.h"
#include "server/http/course_prefix.h"
#include "server/instructor/instructor_form.h"

namespace ortan {

// The page of the class itself: a new term from a class list (with the archive of the terms
// before), a student added or renamed, a place's guessing delay lifted.
inline constexpr std::string_view kClassPath = "/instructor/class";
inline constexpr std::string_view kNewTermPath = "/instructor/term";

// The form a note stands beside.
enum class ClassForm { Term, Student, Delay };

// What the page tells beside one of its forms: a confirmation (role="status") or a refusal
// (role="alert") with the form filled in as it was sent.
struct ClassNote {
  ClassForm form = ClassForm::Term;
  bool refused = false;
  std::string text{};
  std::vector<std::string> faults{};  // the class list's, each naming its line
  // The fields as sent, for a refused form.
  std::string classList{};
  std::string group{};
  std::string number{};
  std::string name{};
  bool rename = false;
};

// The page's main part for the register at `place`, its forms carrying `formToken`.
std::string ClassSection(const CoursePrefix& course, const CourseZone& zone,
                         const RegisterPlace& place, std::string_view formToken,
                         const std::optional<ClassNote>& note);

// The name of a place (UTF-8), empty when it has none or cannot be read.
std::string PlaceName(const RegisterPlace& place, int group, int number);

// The place (group, number) a form's fields name; nothing when either is missing or out of range.
std::optional<std::pair<int, int>> FormPlace(const FormFields& fields);
// A place as the page's notes name it: "группа G, № N".
std::string PlaceText(int group, int number);
// The place in the query of the address a change leads to.
std::string PlaceQuery(int group, int number);
// Why a typed name is not stored, as the student's form tells it.
std::string NameRefusalText(const NameRefusal& refusal);
// The confirmation the class page shows after a change, from the query of the address the change
// led to (done=term|added|renamed|lifted and the place); nothing for any other.
std::optional<ClassNote> ConfirmationOf(const std::optional<FormFields>& query,
                                        const RegisterPlace& place);

}  // namespace ortan
