/*
 * Computes six numbers from g and n in Extended arithmetic and stores them rounded in answers[0]
 * to answers[5]. The first two share A1 and C1; each later answer has its own block of inputs.
 */
#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

void SolveTopic9(int g, int n, TAnswers& answers) {
  const int p = (g + n) % 2;
  const int s = 1 - 2 * (n % 2);
  // Topic 9 takes 3.1415 for pi, multiplied in wherever a formula names it.
  const Extended q = 3.1415L;

  const Extended A1 = (1 - 2 * p) * n * g + 600;
  const Extended B1 = n * g + 200;
  const Extended C1 = s * (n + g) + 90;
  answers[0] = RoundedAnswer(q * 20 * C1 * C1 / Sqrt(A1 * B1));
  // q / 360 is half a degree in radians, so the second term is (g + n) / 2 degrees.
  const Extended theta = q * 2 * 0.1L * g - (g + n) * q / 360;
  answers[1] = RoundedAnswer(Cos(theta) * (C1 * 500 * (2 * n + 5 * g)) / A1);

  const Extended D3 = 10 * s * (g + n) + 1500;
  const Extended E3 = s * n + 200;
  const Extended F3 = 5 * g + 200 + n;
  const Extended G3 = 2 * n + 2000 + 5 * g;
  // The sum of the squares of G3 and 2 * q * E3, which makes Y3 / X3 equal to G3 / (2 * q * E3).
  const Extended N3 = G3 * G3 + q * 4 * q * E3 * E3;
  const Extended X3 = q * 2 * E3 * F3 * D3 / N3;
  const Extended Y3 = D3 * F3 * G3 / N3;
  const Extended M3 = Sqrt(X3 * X3 + Y3 * Y3);
  // The angle in radians times the magnitude.
  answers[2] = RoundedAnswer(ArcTan(Y3 / X3) * M3);

  const Extended A4 = s * n * g + 500;
  const Extended B4 = n * g + 200;
  const Extended C4 = 2 * (1 - 2 * p) * n + 150;
  const Extended P4 = 2 * g * g + 200;
  const Extended Q4 = 600 - 2 * n * g;
  const Extended R4 = 50 * g + 250 - n;
  // X4 and Y4 are the real and imaginary parts of (P4 + i * A4) * (Q4 + i * B4) + C4 * C4.
  const Extended X4 = P4 * Q4 - A4 * B4 + C4 * C4;
  const Extended Y4 = A4 * Q4 + B4 * P4;
  const Extended M4 = Sqrt(X4 * X4 + Y4 * Y4);
  answers[3] = RoundedAnswer(C4 * 1000 * R4 / M4);

  const Extended A5 = s * n * g + 600;
  const Extended B5 = 5 * n * g + 500;
  answers[4] = RoundedAnswer(A5 * A5 * B5 / 500 / 500);

  const Extended A6 = (13 - g) * n + 500;
  const Extended B6 = s * 0.5L * (g + n) + 40;
  // For odd n, B6 is positive only while g + n is below 80.
  answers[5] = RoundedAnswer(Sqrt(A6 / B6 / 1000) * 1000);
}

}  // namespace ortan
