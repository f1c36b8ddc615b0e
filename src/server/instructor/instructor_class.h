#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "register/register_place.h"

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
std::string ClassSection(const RegisterPlace& place, std::string_view formToken,
                         const std::optional<ClassNote>& note);

// The name of a place (UTF-8), empty when it has none or cannot be read.
std::string PlaceName(const RegisterPlace& place, int group, int number);

}  // namespace ortan
