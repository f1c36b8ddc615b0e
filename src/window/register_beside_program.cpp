/*
 * Answers the window's register calls from a checker session held by value, which lives as long as
 * this object; outcomes, stops included, pass through unchanged.
 */
#include "window/register_beside_program.h"

namespace ortan {

RegisterBesideProgram::RegisterBesideProgram(RegisterPlace place,
                                             std::chrono::milliseconds lockTimeout)
    : session_(std::move(place), lockTimeout) {}

bool RegisterBesideProgram::RegisterPresent() const {
  return !session_.MissingRegister();
}

CheckInOutcome RegisterBesideProgram::CheckIn(const Identification& place) {
  return session_.CheckIn(place);
}

AnswerCheckOutcome RegisterBesideProgram::Check(const CheckInput& input) {
  return session_.Check(input);
}

}  // namespace ortan
