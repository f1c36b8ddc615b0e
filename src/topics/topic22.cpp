/*
 * Evaluates six answers for a variant whose switch bits select one of four formula families.
 * SolveTopic22 turns g and n into one Inputs record, and b2 with b4 picks the solver. Each solver
 * passes a first value to WriteAnswer1 and builds the quadruples q1, q2 and q3, which the shared
 * WriteAnswers2To6 feeds to the same time functions. There b0 decides which quadruple serves which
 * answer.
 */
#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

namespace {

// The switch bits b0 and b1 and the eleven input values of one variant.
struct Inputs {
  int b0;       // chooses between the two forms of the answers
  Extended b1;  // enters the formulas as a factor 0 or 1
  Extended e, j, u1, u2, u3, u4, u5, y, z, u6, t;
};

// One quadruple (M, K, Q, N) of working quantities.
struct Quadruple {
  Extended M, K, Q, N;
};

// The factor is 1 at t = 0 and, for positive N and Q, falls towards 0 as t grows. Q must not be
// zero.
Extended Settling(const Quadruple& q, Extended t) {
  return Exp((-q.N * t) / q.Q);
}

// Multiplied out, this is amplitude * (K / N + x * (M / Q - K / N)): it starts at amplitude * M /
// Q and settles at amplitude * K / N. M cancels on paper but is a divisor here, so it must not be
// zero.
Extended Rise(const Quadruple& q, Extended t, Extended amplitude) {
  const Extended x = Settling(q, t);
  return ((x * (q.N / q.Q - q.K / q.M) + q.K / q.M) * (amplitude * q.M)) / q.N;
}

Extended PlainRise(const Quadruple& q, Extended t) {
  const Extended x = Settling(q, t);
  return ((x * (q.N / q.Q - q.K / q.M) + q.K / q.M) * q.M) / q.N;
}

// This is the time derivative of PlainRise for the same quadruple, so a change to one formula has
// to be matched in the other.
Extended Decay(const Quadruple& q, Extended t) {
  const Extended x = Settling(q, t);
  return (x * ((q.K / q.M - q.N / q.Q) * q.M)) / q.Q;
}

void WriteAnswer1(const Inputs& in, Extended X1, TAnswers& answers) {
  // The reciprocal is small, hence the larger scale below: X1 = 5000 becomes 0.0002 and is
  // reported as 200.
  if (in.b0 == 1) X1 = 1 / X1;
  answers[0] = in.b0 == 0 ? RoundedAnswer(X1) : RoundedAnswer(X1 * 1000000);
}

void WriteAnswers2To6(const Inputs& in, const Quadruple& q1, const Quadruple& q2,
                      const Quadruple& q3, TAnswers& answers) {
  const Quadruple& q = in.b0 == 0 ? q2 : q3;
  const Extended X2 = q.M / q.Q;
  // X3 equals (K / N) / (M / Q), the settled value of Rise divided by its starting value; the
  // amplitude drops out.
  const Extended X3 = ((1 / X2) * q.K) / q.N;
  answers[1] = RoundedAnswer(X2 * 1000);
  answers[2] = RoundedAnswer(X3 * 1000);
  if (in.b0 == 0) {
    answers[3] = RoundedAnswer(1000 * Rise(q2, in.t, in.e));
    answers[4] = RoundedAnswer(10000 * PlainRise(q1, in.t));
    answers[5] = RoundedAnswer(Decay(q2, in.t));
  } else {
    answers[3] = RoundedAnswer(1000000 * Rise(q3, in.t, in.j));
    answers[4] = RoundedAnswer(10000 * PlainRise(q2, in.t));
    answers[5] = RoundedAnswer(Decay(q1, in.t));
  }
}

// k in {1, 2, 3, 8, 9, 10, 11}.
void SolveTopic22A(const Inputs& in, TAnswers& answers) {
  const Extended b1 = in.b1, u1 = in.u1, u2 = in.u2, u3 = in.u3, u4 = in.u4, u5 = in.u5, u6 = in.u6,
                 y = in.y;
  const Extended v = u4 + u5;
  // With u3 = u6 = 3000 this is 1500. The quadruple q2 below is q1 with m in place of u3.
  const Extended m = (u3 * u6) / (u3 + u6);
  const Extended S = u3 + u5 + u4;

  // With R = u1 + v * u3 / S the argument is R * u2 / (u2 + b1 * R), which is plain R for b1 = 0
  // and below both R and u2 for b1 = 1. The other three solvers keep this shape with their own R.
  WriteAnswer1(in, ((S * u1 + v * u3) * u2) / (S * u2 + (S * u1 + v * u3) * b1), answers);
  const Quadruple q1{v * u3 * y, u3, (u1 * u3 + (u1 + u3) * v) * y, u1 + u3};
  const Quadruple q2{v * m * y, m, (u1 * m + (u1 + m) * v) * y, u1 + m};
  // For b1 = 0 all four members carry the factor u2, which then cancels in the ratios the time
  // functions form.
  const Quadruple q3{(u2 * m * v * y) / u6, (u2 * m) / u6,
                     (b1 * m * v + (b1 * u1 + u2) * (m + v)) * y, b1 * m + b1 * u1 + u2};
  WriteAnswers2To6(in, q1, q2, q3, answers);
}

// k in {16..19, 24..27}.
void SolveTopic22B(const Inputs& in, TAnswers& answers) {
  const Extended b1 = in.b1, u1 = in.u1, u2 = in.u2, u3 = in.u3, u4 = in.u4, u5 = in.u5, u6 = in.u6,
                 z = in.z;
  const Extended v = u4 + u5;
  const Extended m = (u3 * u6) / (u3 + u6);

  WriteAnswer1(in, ((u1 + u3) * u2) / (b1 * (u1 + u3) + u2), answers);
  // z multiplies M and Q alone, as y does in SolveTopic22A, so in Rise and PlainRise it acts only
  // through the exponent.
  const Quadruple q1{u3 * z, v * u3, (u1 + u3) * z, u1 * u3 + (u1 + u3) * v};
  const Quadruple q2{m * z, v * m, (u1 + m) * z, u1 * m + (u1 + m) * v};
  const Quadruple q3{(u2 * m * z) / u6, ((u2 * m) / u6) * v, (b1 * (m + u1) + u2) * z,
                     b1 * m * v + (b1 * u1 + u2) * (m + v)};
  WriteAnswers2To6(in, q1, q2, q3, answers);
}

// k in {4..7, 12..15}.
void SolveTopic22C(const Inputs& in, TAnswers& answers) {
  const Extended b1 = in.b1, u1 = in.u1, u2 = in.u2, u3 = in.u3, u4 = in.u4, u5 = in.u5, u6 = in.u6,
                 y = in.y;
  const Extended P = (u3 + u5) * u4 + u3 * u5;

  WriteAnswer1(in,
               ((u1 + u4) * u2 * (u3 + u5) + u2 * u3 * u5) /
                   ((b1 * (u1 + u4) + u2) * (u3 + u5) + b1 * u3 * u5),
               answers);
  const Extended M1 = P * y;
  const Extended K1 = u3 + u4;
  const Quadruple q1{M1, K1, (u3 + u5) * u1 * y + M1, K1 + u1};
  // Divided by u6, these members tend to those of q1 as u6 grows, a quick check after an edit.
  const Quadruple q2{P * u6 * y, (u3 + u4) * u6, (P * (u1 + u6) + u1 * u6 * (u3 + u5)) * y,
                     (u1 + u6) * (u3 + u4) + u1 * u6};
  const Quadruple q3{P * u2 * y, (u4 + u3) * u2,
                     ((b1 * (u6 + u1) + u2) * P + (b1 * u1 + u2) * u6 * (u3 + u5)) * y,
                     (b1 * (u6 + u1) + u2) * (u4 + u3) + (b1 * u1 + u2) * u6};
  WriteAnswers2To6(in, q1, q2, q3, answers);
}

// k in {20..23, 28..31}.
void SolveTopic22D(const Inputs& in, TAnswers& answers) {
  const Extended b1 = in.b1, u1 = in.u1, u2 = in.u2, u3 = in.u3, u4 = in.u4, u5 = in.u5, u6 = in.u6,
                 z = in.z;
  const Extended P = (u3 + u5) * u4 + u3 * u5;

  WriteAnswer1(in, ((u1 + u4 + u3) * u2) / (b1 * (u1 + u4 + u3) + u2), answers);
  const Extended M1 = (u3 + u4) * z;
  const Quadruple q1{M1, P, u1 * z + M1, (u3 + u5) * u1 + P};
  const Quadruple q2{(u3 + u4) * u6 * z, u6 * u4 * (u3 + u5) + u6 * u3 * u5,
                     ((u1 + u6) * (u3 + u4) + u1 * u6) * z,
                     (u1 + u6) * (u3 + u5) * u4 + (u1 + u6) * u3 * u5 + u1 * u6 * (u3 + u5)};
  const Quadruple q3{(u3 + u4) * u2 * z, (u3 + u5) * u2 * u4 + u2 * u3 * u5,
                     ((b1 * (u6 + u1) + u2) * (u3 + u4) + (b1 * u1 + u2) * u6) * z,
                     (b1 * (u6 + u1) + u2) * P + (u3 + u5) * u6 * (b1 * u1 + u2)};
  WriteAnswers2To6(in, q1, q2, q3, answers);
}

}  // namespace

void SolveTopic22(int g, int n, TAnswers& answers) {
  // n = 40 gives k = 9, so b0 and b3 are 1 and SolveTopic22A runs.
  const int k = n < 32 ? n : n - 31;
  const int b0 = k % 2;
  const int b1 = (k / 2) % 2;
  const int b2 = (k / 4) % 2;
  const int b3 = (k / 8) % 2;
  const int b4 = (k / 16) % 2;
  const int s = 1 - 2 * b0;

  Inputs in{};
  in.b0 = b0;
  in.b1 = b1;
  in.e = g + 10;
  in.j = static_cast<Extended>(g + 5) * 0.001L;
  in.u1 = (static_cast<Extended>(s * g) + 20) * 100;
  in.u2 = (static_cast<Extended>(n) + 20) * 100;
  in.u3 = (50 - static_cast<Extended>(n)) * 100;
  in.u4 = b3 * ((15 - static_cast<Extended>(s * g) / 1.5L) * 100);
  in.u5 = (static_cast<Extended>(s * n) / 20 + 3) * 1000;
  in.y = static_cast<Extended>(2 * n + 60) / 1000000000;
  in.z = 1.5L * g;
  in.u6 = 3000;
  in.t = static_cast<Extended>(4 * s * n + 200) * 0.000001L;

  // The four conditions exclude each other and cover b2 and b4 completely, so exactly one solver
  // runs.
  if (b2 == 0 && b4 == 0) SolveTopic22A(in, answers);
  if (b2 == 0 && b4 == 1) SolveTopic22B(in, answers);
  if (b2 == 1 && b4 == 0) SolveTopic22C(in, answers);
  if (b2 == 1 && b4 == 1) SolveTopic22D(in, answers);
}

}  // namespace ortan
