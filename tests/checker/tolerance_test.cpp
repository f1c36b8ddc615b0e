#include "checker/tolerance.h"

#include <gtest/gtest.h>

#include "number_text/conversion.h"

namespace ortan {
namespace {

struct ToleranceCase {
  const char* reference;
  const char* typed;
  bool correct;
};

TEST(IsAnswerCorrect, RelativeOrAbsoluteBound) {
  const ToleranceCase cases[] = {
      // Reference 0: only the absolute bound.
      {"0", "1.99", true},
      {"0", "-1.99", true},
      {"0", "2", false},
      {"0", "-2", false},
      // Reference 50: the relative bound is 1, the absolute bound 2 decides.
      {"50", "51.9", true},
      {"50", "52", false},
      {"50", "48", false},
      {"50", "48.01", true},
      // Reference 150: 0.02·150 is exactly 3.
      {"150", "147", false},
      {"150", "153", false},
      {"150", "147.01", true},
      {"150", "152.99", true},
      // Reference -1000: the bound is 20.
      {"-1000", "-1019.99", true},
      {"-1000", "-980.01", true},
      {"-1000", "-1020", false},
      {"-1000", "-980", false},
      {"-1000", "1000", false},
      // Trailing zeros beyond the 64-bit mantissa: 147 stays exactly 147, while the digits of 52
      // round while they accumulate, to 52 less one unit in the last place.
      {"150", "147.00000000000000000000000000000000000000000000", false},
      {"150", "153.00000000000000000000000000000000000000000000", false},
      {"50", "52.00000000000000000000000000000", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsAnswerCorrect(*TextToReal(c.typed), *TextToReal(c.reference)), c.correct)
        << "reference " << c.reference << ", typed " << c.typed;
  }
}

}  // namespace
}  // namespace ortan
