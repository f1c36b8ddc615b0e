#pragma once

// Error-free transformations and double-extended arithmetic: a value held as the unevaluated sum
// hi + lo of two extended numbers, about 128 significant bits. The elementary functions build
// their results this way and round them once at the end.

#include <optional>

#include "numeric/extended.h"

namespace ortan {

struct DoubleExtended {
  Extended hi;
  Extended lo;
};

// s + e == a + b exactly, s = fl(a + b) (Knuth).
inline DoubleExtended TwoSum(Extended a, Extended b) {
  const Extended s = a + b;
  const Extended b_part = s - a;
  const Extended a_part = s - b_part;
  return {s, (a - a_part) + (b - b_part)};
}

// The same when |a| >= |b| or a == 0 (Dekker).
inline DoubleExtended FastTwoSum(Extended a, Extended b) {
  const Extended s = a + b;
  return {s, b - (s - a)};
}

// a == hi + lo with both halves of at most 32 significant bits (Veltkamp). |a| must stay well
// below the largest finite value.
inline DoubleExtended Split(Extended a) {
  constexpr Extended kSplitter = 4294967297.0L;  // 2^32 + 1
  const Extended c = kSplitter * a;
  const Extended hi = c - (c - a);
  return {hi, a - hi};
}

// p + e == a * b exactly, p = fl(a * b) (Dekker).
inline DoubleExtended TwoProduct(Extended a, Extended b) {
  const Extended p = a * b;
  const DoubleExtended x = Split(a);
  const DoubleExtended y = Split(b);
  const Extended e = (((x.hi * y.hi - p) + x.hi * y.lo) + x.lo * y.hi) + x.lo * y.lo;
  return {p, e};
}

inline DoubleExtended Add(DoubleExtended a, DoubleExtended b) {
  const DoubleExtended s = TwoSum(a.hi, b.hi);
  return FastTwoSum(s.hi, s.lo + (a.lo + b.lo));
}

inline DoubleExtended Negate(DoubleExtended a) {
  return {-a.hi, -a.lo};
}

inline DoubleExtended Subtract(DoubleExtended a, DoubleExtended b) {
  return Add(a, Negate(b));
}

inline DoubleExtended Multiply(DoubleExtended a, DoubleExtended b) {
  const DoubleExtended p = TwoProduct(a.hi, b.hi);
  return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline DoubleExtended Multiply(DoubleExtended a, Extended b) {
  const DoubleExtended p = TwoProduct(a.hi, b);
  return FastTwoSum(p.hi, p.lo + a.lo * b);
}

inline DoubleExtended Divide(DoubleExtended a, DoubleExtended b) {
  const Extended q = a.hi / b.hi;
  const DoubleExtended qb = Multiply(b, q);
  // a.hi - qb.hi is exact: q is a.hi / b.hi rounded, so qb.hi lies within an ulp of a.hi.
  const Extended remainder = (((a.hi - qb.hi) - qb.lo) + a.lo);
  return FastTwoSum(q, remainder / b.hi);
}

// hi + lo rounded to extended, when every value within relative_error * |hi| of it rounds the
// same way; nothing when the rounding is in doubt (Ziv's rounding test).
inline std::optional<Extended> RoundIfUnambiguous(DoubleExtended v, Extended relative_error) {
  const Extended bound = (v.hi < 0 ? -v.hi : v.hi) * relative_error;
  const Extended up = v.hi + (v.lo + bound);
  const Extended down = v.hi + (v.lo - bound);
  if (up != down) return std::nullopt;
  return up;
}

}  // namespace ortan
