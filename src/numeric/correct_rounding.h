#pragma once

// Ziv's strategy: evaluate quickly to about 2^-88, and only when the rounding test cannot
// settle the last bit, again to about 2^-125.

#include <array>
#include <cstddef>

#include "numeric/double_extended.h"
#include "numeric/extended_bits.h"

namespace ortan::elementary {

enum class Effort { kFast, kAccurate };

// Relative error bounds of the two efforts, with a wide margin over the largest errors measured
// against mpmath (2^-88.9 and 2^-126.1).
inline constexpr Extended kFastErrorBound = 0x1p-82L;
inline constexpr Extended kAccurateErrorBound = 0x1p-116L;

// The k with k/64 nearest to v >= 0 (v * 64 is exact): v - k/64 is then exact for k > 0.
inline int NearestSixtyFourth(Extended v) {
  return static_cast<int>(RoundToNearestInteger(v * 64).integer);
}

// sum c[i] x^i by Horner's rule. The fast effort runs the high-order terms in plain extended
// arithmetic, where their small size hides the error, and only the last `fast_pair_terms` in
// double-extended; the accurate effort runs them all in double-extended.
template <std::size_t N>
DoubleExtended EvaluateSeries(const std::array<DoubleExtended, N>& c, DoubleExtended x,
                              Effort effort, std::size_t fast_pair_terms) {
  const std::size_t pair_terms = effort == Effort::kFast ? fast_pair_terms : N;
  DoubleExtended sum = c[N - 1];
  if (pair_terms < N) {
    Extended tail = c[N - 1].hi;
    for (std::size_t i = N - 1; i-- > pair_terms;) tail = tail * x.hi + c[i].hi;
    sum = {tail, 0};
  }
  for (std::size_t i = pair_terms == N ? N - 1 : pair_terms; i-- > 0;) {
    sum = Add(Multiply(sum, x), c[i]);
  }
  return sum;
}

// The correctly rounded value that `quick` approximates to within quick_error (relative) and
// `accurate` to within kAccurateErrorBound. In the extremely rare case that even the accurate
// value leaves the rounding open, its nearest value is within an ulp.
template <class Quick, class Accurate>
Extended RoundCorrectly(Quick quick, Extended quick_error, Accurate accurate) {
  if (const auto fast = RoundIfUnambiguous(quick(), quick_error)) return *fast;
  const DoubleExtended value = accurate();
  if (const auto rounded = RoundIfUnambiguous(value, kAccurateErrorBound)) return *rounded;
  return value.hi + value.lo;
}

// The same for one evaluation of either effort.
template <class Evaluate>
Extended RoundCorrectly(Evaluate evaluate) {
  return RoundCorrectly([&] { return evaluate(Effort::kFast); }, kFastErrorBound,
                        [&] { return evaluate(Effort::kAccurate); });
}

}  // namespace ortan::elementary
