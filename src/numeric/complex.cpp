#include "numeric/complex.h"

#include <cmath>

namespace ortan {

namespace {
constexpr Extended kPi = 3.1415926535897932385L;
constexpr Extended kHalfPi = 1.5707963267948966193L;
}  // namespace

TComplex CAdd(TComplex a, TComplex b) { return {a.Re + b.Re, a.Im + b.Im}; }

TComplex CSub(TComplex a, TComplex b) { return {a.Re - b.Re, a.Im - b.Im}; }

TComplex CMul(TComplex a, TComplex b) {
  return {a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + b.Re * a.Im};
}

TComplex CDiv(TComplex a, TComplex b) {
  // The squared modulus is formed anew for each part, the real part first.
  const Extended re = (a.Re * b.Re + a.Im * b.Im) / (b.Re * b.Re + b.Im * b.Im);
  const Extended im = (b.Re * a.Im - a.Re * b.Im) / (b.Re * b.Re + b.Im * b.Im);
  return {re, im};
}

Extended CAbs(TComplex z) { return std::sqrt(z.Re * z.Re + z.Im * z.Im); }

Extended CArg(TComplex z) {
  if (z.Re > 0) return std::atan(z.Im / z.Re);
  if (z.Re < 0) return std::atan(z.Im / z.Re) + kPi;
  return kHalfPi;  // On the imaginary axis; the zero number also lands here.
}

}  // namespace ortan
