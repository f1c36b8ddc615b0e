/*
 * Adds to the register fixture a check of one fixed place and a way to turn a thrown exception
 * into its text, so that lock tests can compare error messages directly.
 */
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <string>

#include "checker/answer_check.h"
#include "checker/register_fixture.h"
#include "register/record_lock.h"

namespace ortan {

class SharedRegister : public testing::RegisterFixture {
 protected:
  // One check of a topic for group 5, number 17, with no answers typed.
  CheckResult CheckTopic(int topic, std::chrono::milliseconds timeout = kLockTimeout) {
    const CheckInput input{{5, 17, topic}, {}};
    return CheckAnswers(
        path_, keySeed_, input, [](const Verdicts&) {}, timeout);
  }

  static std::string MessageOf(const std::function<void()>& work) {
    try {
      work();
    } catch (const std::exception& e) {
      return e.what();
    }
    // Reached only when work threw nothing.
    return "";
  }
};

}  // namespace ortan
