#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic28, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_20_21_25_26_27_28.py (64-bit mantissa arithmetic in
  // mpmath). Sine and cosine enter every answer: compared to a few units in the last place. In
  // each variant g + n is not a multiple of 5, so x / 5 keeps a fraction.
  const ReferenceCase cases[] = {
      {1,
       1,
       {9974.86694058023629594L, 25.1330594197637042630L, 799.576386686424059547L,
        200.423613313575940467L, 6364.67040415841614065L, 9570.12277618158265469L}},
      {3,
       9,
       {9966.21641523370938209L, 33.7835847662906179206L, 980.554037648140692562L,
        19.4459623518593075001L, 1918.05179371471426220L, 5799.12164021731609376L}},
      {12,
       40,
       {9975.03446849059679824L, 24.9655315094032020616L, 811.495136829827239888L,
        188.504863170172760153L, 4170.07253757159627128L, 7207.84183110304418118L}},
  };
  ExpectReferenceAnswersNear(28, cases, kFewUnitsInTheLastPlace);
}

TEST(Topic28, SharesAddUpToTheirWholesAndEveryAnswerIsPositive) {
  const Extended tolerance = 8 * std::numeric_limits<Extended>::epsilon();
  ForEachSolvedVariant(28, [&](int, int, const TAnswers& a) {
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_GT(a[i], 0) << "answer " << i + 1;
    EXPECT_TRUE(ExtendedNear(a[0] + a[1], 10000, tolerance));
    EXPECT_TRUE(ExtendedNear(a[2] + a[3], 1000, tolerance));
  });
}

}  // namespace
}  // namespace ortan
