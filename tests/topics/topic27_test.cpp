/*
 * Checks topic 27 against three reference variants, then sweeps the solved variants for ratios
 * between their own answers, which needs no stored numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic27, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_20_21_25_26_27_28.py (64-bit mantissa arithmetic in
  // mpmath). Sine and cosine enter every answer: compared to a few units in the last place.
  const ReferenceCase cases[] = {
      {1,
       1,
       {116.326791838827480467L, 39.7911428496708776507L, 2923.43429989695930615L,
        82.2554633429108455756L, 28.1365869401648803980L, 2923.43429989695930638L}},
      {6,
       20,
       {91.1228112734371281517L, 54.8575246468033024989L, 1661.08135319859174073L,
        64.4335577722293733546L, 38.7901276768627805841L, 1661.08135319859174084L}},
      {12,
       40,
       {107.314484665472290641L, 41.4732887650390023813L, 2587.55666263766024171L,
        75.8827998264952247251L, 29.3260437238669336626L, 2587.55666263766024171L}},
  };
  ExpectReferenceAnswersNear(27, cases, kFewUnitsInTheLastPlace);
}

TEST(Topic27, DoublingDividesFAndZBySqrtTwoAndKeepsB) {
  const Extended tolerance = 16 * std::numeric_limits<Extended>::epsilon();
  // The L suffix picks the long double square root; a double result would be off by more than the
  // tolerance where Extended has a 64-bit mantissa.
  const Extended sqrt2 = std::sqrt(2.0L);
  ForEachSolvedVariant(27, [&](int, int, const TAnswers& a) {
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_GT(a[i], 0) << "answer " << i + 1;
    // For (1, 1), 116.3268 / 1.41421 = 82.2555.
    EXPECT_TRUE(ExtendedNear(a[3], a[0] / sqrt2, tolerance));
    EXPECT_TRUE(ExtendedNear(a[4], a[1] / sqrt2, tolerance));
    // Equal only up to rounding: for (1, 1) the reference values end in 30615 and 30638, hence the
    // tolerance.
    EXPECT_TRUE(ExtendedNear(a[5], a[2], tolerance));
  });
}

}  // namespace
}  // namespace ortan
