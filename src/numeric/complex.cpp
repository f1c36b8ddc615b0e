#include "numeric/complex.h"

#include "numeric/elementary.h"

namespace ortan {

namespace {
// pi and pi/2 to the full 64-bit mantissa.
constexpr Extended kPi = 3.1415926535897932385L;
constexpr Extended kHalfPi = 1.5707963267948966193L;
}  // namespace

TComplex CAdd(TComplex a, TComplex b) {
  return {a.Re + b.Re, a.Im + b.Im};
}

TComplex CSub(TComplex a, TComplex b) {
  return {a.Re - b.Re, a.Im - b.Im};
}

TComplex CMul(TComplex a, TComplex b) {
  return {a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + b.Re * a.Im};
}

TComplex CDiv(TComplex a, TComplex b) {
  // The squared modulus is formed anew for each part; the real part comes first.
  const Extended re = (a.Re * b.Re + a.Im * b.Im) / (b.Im * b.Im + b.Re * b.Re);
  const Extended im = (b.Re * a.Im - a.Re * b.Im) / (b.Im * b.Im + b.Re * b.Re);
  return {re, im};
}

Extended CAbs(TComplex z) {
  return Sqrt(z.Im * z.Im + z.Re * z.Re);
}

Extended CArg(TComplex z) {
  if (z.Re > 0) return ArcTan(z.Im / z.Re);
  if (z.Re < 0) return ArcTan(z.Im / z.Re) + kPi;
  // The imaginary axis. Below it the range's lower end continues the fourth quadrant; the zero
  // number has no argument and gets 0.
  if (z.Im > 0) return kHalfPi;
  if (z.Im < 0) return -kHalfPi;
  return 0;
}

}  // namespace ortan
