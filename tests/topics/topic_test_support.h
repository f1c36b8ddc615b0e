#pragma once

// What the topic tests share: solving a variant, walking all 480 variants, and comparing a
// table of answers from the reference scripts under tests/topics/reference/.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iomanip>
#include <limits>
#include <span>
#include <sstream>

#include "numeric/extended.h"
#include "topics/answers.h"
#include "topics/dispatch.h"

namespace ortan {

// The answers of variant (g, n) of a topic; a floating-point fault throws FloatingPointError.
inline TAnswers Solve(int topic, int g, int n) {
  return SolveGuarded(FindSolver(topic), g, n);
}

// Calls check(g, n) for every variant, g = 1..12 and, within each, n = 1..40. A failure names
// the variant; the walk stops at the first fatal failure, as a plain loop would.
template <typename Check>
void ForEachVariant(Check check) {
  for (int g = 1; g <= 12; ++g) {
    for (int n = 1; n <= 40; ++n) {
      SCOPED_TRACE(testing::Message() << "g = " << g << ", n = " << n);
      check(g, n);
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

// Solves every variant of `topic` and calls check(g, n, answers); a fault fails the test.
template <typename Check>
void ForEachSolvedVariant(int topic, Check check) {
  ForEachVariant([&](int g, int n) {
    TAnswers answers{};
    ASSERT_NO_THROW(answers = Solve(topic, g, n));
    check(g, n, answers);
  });
}

// Every answer is a whole number, as the rounded answers are.
inline void ExpectWholeNumbers(const TAnswers& answers) {
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i], std::nearbyint(answers[i])) << "answer " << i + 1;
  }
}

// A relative tolerance of a few units in the last place, for answers into which sin, cos, exp
// or ln enter: the library's functions may differ from the reference's in the last bits.
inline constexpr Extended kFewUnitsInTheLastPlace = 8 * std::numeric_limits<Extended>::epsilon();

// Whether `actual` lies within relative * |expected| of `expected`, compared in extended
// precision (the gtest float macros would round both to double first).
inline testing::AssertionResult ExtendedNear(Extended actual, Extended expected,
                                             Extended relative) {
  const Extended difference = std::fabs(actual - expected);
  if (difference <= std::fabs(expected) * relative) return testing::AssertionSuccess();
  std::ostringstream message;
  message << std::setprecision(21) << actual << " differs from " << expected << " by "
          << difference / std::fabs(expected) << " relative";
  return testing::AssertionFailure() << message.str();
}

// Whether `actual` is exactly `expected`; the message shows both to the last digit.
inline testing::AssertionResult ExtendedEqual(Extended actual, Extended expected) {
  if (actual == expected) return testing::AssertionSuccess();
  std::ostringstream message;
  message << std::setprecision(21) << actual << " is not " << expected;
  return testing::AssertionFailure() << message.str();
}

// A variant and its six answers as a reference script printed them.
struct ReferenceCase {
  int g;
  int n;
  TAnswers answers;
};

// Solves each case and compares each answer with `matches(actual, expected)`, which returns an
// AssertionResult; a failure names the variant and the answer.
template <typename Matches>
void ExpectReferenceAnswers(int topic, std::span<const ReferenceCase> cases, Matches matches) {
  for (const ReferenceCase& c : cases) {
    TAnswers answers{};
    ASSERT_NO_THROW(answers = Solve(topic, c.g, c.n)) << "g = " << c.g << ", n = " << c.n;
    for (std::size_t i = 0; i < answers.size(); ++i) {
      EXPECT_TRUE(matches(answers[i], c.answers[i]))
          << "g = " << c.g << ", n = " << c.n << ", answer " << i + 1;
    }
  }
}

// For rounded answers: every one must equal the reference exactly.
inline void ExpectReferenceAnswers(int topic, std::span<const ReferenceCase> cases) {
  ExpectReferenceAnswers(topic, cases, ExtendedEqual);
}

// For unrounded answers: every one within `relative` of the reference.
inline void ExpectReferenceAnswersNear(int topic, std::span<const ReferenceCase> cases,
                                       Extended relative) {
  ExpectReferenceAnswers(topic, cases, [relative](Extended actual, Extended expected) {
    return ExtendedNear(actual, expected, relative);
  });
}

}  // namespace ortan
