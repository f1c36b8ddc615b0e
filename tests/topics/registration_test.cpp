/*
 * Compares the solver found for a topic number with a table written out by hand, so that two
 * swapped registrations are noticed.
 */
#include <gtest/gtest.h>

#include "topics/dispatch.h"
#include "topics/solvers.h"

namespace ortan {
namespace {

TEST(TopicRegistration, EachTopicFindsItsOwnSolver) {
  // Topics 15, 16, 17, 24 and 30 are not in the table, so this test says nothing about them.
  const struct {
    int topic;
    TopicSolver solver;
  } registered[] = {
      {1, &SolveTopic1},   {2, &SolveTopic2},   {3, &SolveTopic3},   {4, &SolveTopic4},
      {5, &SolveTopic5},   {6, &SolveTopic6},   {7, &SolveTopic7},   {8, &SolveTopic8},
      {9, &SolveTopic9},   {10, &SolveTopic10}, {11, &SolveTopic11}, {12, &SolveTopic12},
      {13, &SolveTopic13}, {14, &SolveTopic14}, {18, &SolveTopic18}, {19, &SolveTopic19},
      {20, &SolveTopic20}, {21, &SolveTopic21}, {22, &SolveTopic22}, {23, &SolveTopic23},
      {25, &SolveTopic25}, {26, &SolveTopic26}, {27, &SolveTopic27}, {28, &SolveTopic28},
      {29, &SolveTopic29},
  };
  for (const auto& r : registered) EXPECT_EQ(FindSolver(r.topic), r.solver) << "topic " << r.topic;
}

}  // namespace
}  // namespace ortan
