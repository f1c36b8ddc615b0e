// Each elementary function beside the C library's long double function, on arguments like the
// answer key's.
#include <array>
#include <cmath>

#include <benchmark/benchmark.h>

#include "numeric/elementary.h"

namespace ortan {
namespace {

using Function = Extended (*)(Extended);

// Arguments spread over [low, high), as the solvers pass them (angles, exponents, ratios).
std::array<Extended, 64> Arguments(Extended low, Extended high) {
  std::array<Extended, 64> arguments{};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // The 0.37 offset keeps both ends and, in ranges symmetric about zero, zero itself out of the
    // set: for -200 to 200 the step is 6.25, so the values run from -197.6875 to 196.0625.
    arguments[i] = low + (high - low) * (static_cast<Extended>(i) + 0.37L) / 64;
  }
  return arguments;
}

void Run(benchmark::State& state, Function function, Extended low, Extended high) {
  // Made before the timed loop, so that filling the array is not measured.
  const std::array<Extended, 64> arguments = Arguments(low, high);
  for (auto _ : state) {
    // One iteration is 64 calls, so the time shown is for all 64; DoNotOptimize keeps the unused
    // results from being dropped.
    for (const Extended x : arguments) benchmark::DoNotOptimize(function(x));
  }
  // Counts single calls, which makes the items rate one per function call.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(arguments.size()));
}

Extended LibrarySin(Extended x) {
  return sinl(x);
}
Extended LibraryCos(Extended x) {
  return cosl(x);
}
Extended LibraryExp(Extended x) {
  return expl(x);
}
Extended LibraryLn(Extended x) {
  return logl(x);
}
Extended LibraryArcTan(Extended x) {
  return atanl(x);
}
Extended LibrarySqrt(Extended x) {
  return sqrtl(x);
}

// Keep both ranges of a pair equal, or their times no longer compare.
BENCHMARK_CAPTURE(Run, Sin, Sin, -200.0L, 200.0L);
BENCHMARK_CAPTURE(Run, sinl, LibrarySin, -200.0L, 200.0L);
BENCHMARK_CAPTURE(Run, Cos, Cos, -200.0L, 200.0L);
BENCHMARK_CAPTURE(Run, cosl, LibraryCos, -200.0L, 200.0L);
BENCHMARK_CAPTURE(Run, Exp, Exp, -50.0L, 50.0L);
BENCHMARK_CAPTURE(Run, expl, LibraryExp, -50.0L, 50.0L);
// The range must stay above zero, where the logarithm is undefined.
BENCHMARK_CAPTURE(Run, Ln, Ln, 0.01L, 5000.0L);
BENCHMARK_CAPTURE(Run, logl, LibraryLn, 0.01L, 5000.0L);
BENCHMARK_CAPTURE(Run, ArcTan, ArcTan, -20.0L, 20.0L);
BENCHMARK_CAPTURE(Run, atanl, LibraryArcTan, -20.0L, 20.0L);
BENCHMARK_CAPTURE(Run, Sqrt, Sqrt, 0.0L, 1e6L);
BENCHMARK_CAPTURE(Run, sqrtl, LibrarySqrt, 0.0L, 1e6L);

}  // namespace
}  // namespace ortan
