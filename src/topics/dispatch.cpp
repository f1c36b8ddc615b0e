/*
 * Maps topic numbers to solver functions and runs a solver under the floating-point fault guard.
 * One table feeds both the lookup and the list of numbers, so a row added there shows up in both.
 * A caller must check the pointer from FindSolver for nullptr before passing it to SolveGuarded,
 * which calls it without a test.
 */
#include "topics/dispatch.h"

#include <algorithm>
#include <iterator>

#include "numeric/fp_guard.h"
#include "topics/solvers.h"

namespace ortan {

namespace {

struct TopicEntry {
  int topic;
  TopicSolver solver;
};

// Sorted by topic number.
constexpr TopicEntry kTopics[] = {
    {1, SolveTopic1},   {2, SolveTopic2},   {3, SolveTopic3},   {4, SolveTopic4},
    {5, SolveTopic5},   {6, SolveTopic6},   {7, SolveTopic7},   {8, SolveTopic8},
    {9, SolveTopic9},   {10, SolveTopic10}, {11, SolveTopic11}, {12, SolveTopic12},
    {13, SolveTopic13}, {14, SolveTopic14}, {18, SolveTopic18}, {19, SolveTopic19},
    {20, SolveTopic20}, {21, SolveTopic21}, {22, SolveTopic22}, {23, SolveTopic23},
    {25, SolveTopic25}, {26, SolveTopic26}, {27, SolveTopic27}, {28, SolveTopic28},
    {29, SolveTopic29},
};

constexpr auto kTopicNumbers = [] {
  std::array<int, std::size(kTopics)> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = kTopics[i].topic;
  return numbers;
}();

// Equal neighbours would pass this check, and FindSolver would then return the first of them.
static_assert(std::ranges::is_sorted(kTopicNumbers));

}  // namespace

TopicSolver FindSolver(int topic) {
  for (const auto& entry : kTopics) {
    if (entry.topic == topic) return entry.solver;
  }
  return nullptr;
}

std::span<const int> ImplementedTopics() {
  return kTopicNumbers;
}

namespace {
struct SolverCall {
  TopicSolver solver;
  int g;
  int n;
  TAnswers answers;
};
}  // namespace

TAnswers SolveGuarded(TopicSolver solver, int g, int n) {
  SolverCall call{solver, g, n, {}};
  RunGuarded(
      [](void* context) {
        // The lambda captures nothing, so arguments and results travel through the context
        // pointer, and call must outlive the run.
        auto& c = *static_cast<SolverCall*>(context);
        c.solver(c.g, c.n, c.answers);
      },
      &call);
  return call.answers;
}

}  // namespace ortan
