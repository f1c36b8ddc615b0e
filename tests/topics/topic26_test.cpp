#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic26, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_20_21_25_26_27_28.py (64-bit mantissa arithmetic in
  // mpmath). Sine enters every answer: compared to a few units in the last place.
  const ReferenceCase cases[] = {
      {1,
       31,
       {3123.22564502794072872L, 1188.52698347967829384L, 386.158615215911583646L,
        4434.05874873758242272L, 2538.53224297498560058L, 143.193510784714839831L}},
      {12,
       32,
       {1114.13735642623952737L, 842.099806978922150347L, 411.251852489136173419L,
        1829.61733719513132634L, 807.320322680261252268L, 79.2792664266592225844L}},
      {5,
       17,
       {2853.24606113412590691L, 1157.36258524821639038L, 566.292261286383835528L,
        3775.32181570999020170L, 1012.02429296403478620L, 930.930404146348914496L}},
      {7,
       40,
       {986.000681403164423999L, 753.302602650742301971L, 197.894769549313548573L,
        1516.18955039107973193L, 375.002655082973475276L, 33.8845699459548913603L}},
  };
  ExpectReferenceAnswersNear(26, cases, kFewUnitsInTheLastPlace);
}

TEST(Topic26, VoltagesFallAlongTheLadderAndEveryAnswerIsPositive) {
  ForEachSolvedVariant(26, [](int, int, const TAnswers& answers) {
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_GT(answers[i], 0) << "answer " << i + 1;
    EXPECT_GE(answers[0], answers[1]);
    EXPECT_GE(answers[1], answers[2]);
  });
}

TEST(Topic26, PowersAreTheVoltagesTimesTopic25sCurrents) {
  // Both topics solve the same network: each power of topic 26 is its voltage (answers 1..3, in
  // units of 1/1000) times a current of topic 25 (answers 2, 4 and 6, in units of 1/1000000).
  const Extended tolerance = 16 * std::numeric_limits<Extended>::epsilon();
  const struct { std::size_t power, voltage, current; } pairs[] = {{3, 0, 1}, {4, 1, 3}, {5, 2, 5}};
  ForEachSolvedVariant(26, [&](int g, int n, const TAnswers& answers) {
    const TAnswers network = Solve(25, g, n);
    for (const auto& p : pairs) {
      const Extended expected = answers[p.voltage] * network[p.current] / 1000;
      EXPECT_TRUE(ExtendedNear(answers[p.power], expected, tolerance)) << "answer " << p.power + 1;
    }
  });
}

}  // namespace
}  // namespace ortan
