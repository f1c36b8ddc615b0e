#pragma once

// The fields of an extended number, and exact scaling by powers of two, done on the bits.

#include <cstdint>
#include <cstring>

#include "numeric/extended.h"

namespace ortan {

struct ExtendedFields {
  std::uint64_t mantissa;  // with the explicit integer bit
  std::uint16_t sign_and_exponent;
};

inline constexpr int kExtendedExponentBias = 16383;
inline constexpr int kExtendedMaxBiasedExponent = 0x7fff;

inline ExtendedFields FieldsOf(Extended x) {
  ExtendedFields fields;
  std::memcpy(&fields.mantissa, &x, sizeof fields.mantissa);
  std::memcpy(&fields.sign_and_exponent, reinterpret_cast<const char*>(&x) + 8,
              sizeof fields.sign_and_exponent);
  return fields;
}

inline Extended FromFields(ExtendedFields fields) {
  Extended x = 0;
  std::memcpy(&x, &fields.mantissa, sizeof fields.mantissa);
  std::memcpy(reinterpret_cast<char*>(&x) + 8, &fields.sign_and_exponent,
              sizeof fields.sign_and_exponent);
  return x;
}

inline int BiasedExponentOf(Extended x) {
  return FieldsOf(x).sign_and_exponent & 0x7fff;
}

// 2^k for a k of the normal range, -16382 <= k <= 16383.
inline Extended PowerOfTwo(int k) {
  return FromFields(
      {std::uint64_t{1} << 63, static_cast<std::uint16_t>(k + kExtendedExponentBias)});
}

// x * 2^k rounded once, for |k| up to 32000: overflow and underflow happen (with their flags)
// in the last multiplication only.
inline Extended ScaleByPowerOfTwo(Extended x, int k) {
  constexpr int kStep = 16000;
  if (k > kStep) return x * PowerOfTwo(k - kStep) * PowerOfTwo(kStep);
  if (k < -kStep) return x * PowerOfTwo(k + kStep) * PowerOfTwo(-kStep);
  return x * PowerOfTwo(k);
}

// v rounded to the nearest integer (ties to even) for |v| < 2^62, as an extended number and as an
// integer, without switching the x87 rounding mode as a conversion would: adding 1.5 * 2^63
// leaves the integer in the mantissa's low bits.
struct NearestInteger {
  Extended value;
  std::int64_t integer;
};

inline NearestInteger RoundToNearestInteger(Extended v) {
  constexpr Extended kShift = 0x1.8p63L;
  constexpr std::uint64_t kShiftMantissa = std::uint64_t{3} << 62;
  const Extended shifted = v + kShift;
  return {shifted - kShift, static_cast<std::int64_t>(FieldsOf(shifted).mantissa - kShiftMantissa)};
}

}  // namespace ortan
