#!/usr/bin/env python3
"""Expected answers of topics 22 and 29 for a few variants, worked out independently.

Every real operation is emulated in the 80-bit extended format (mpmath at 64 bits, round to
nearest, ties to even); sin, cos, arctan and exp are evaluated at 256 bits and then rounded to
64. Complex numbers are pairs of such reals, combined by the textbook formulas in the order the
complex routines use. Prints the rows of the tables in tests/topics/topic22_test.cpp and
topic29_test.cpp and warns where a rounded answer lies so close to a rounding boundary that a
last-place difference could change it. With the argument "all" it prints every variant instead,
one line each, for comparison with the program's own output.
"""

import sys

import mpmath
from mpmath import mpf

from extended import NEAR_TIES, atan, cos, exp, rnd, sin


# ---------------------------------------------------------------------------------------------
# Topic 22


def topic22(g, n):
    k = n if n < 32 else n - 31
    b0, b1, b2, b3, b4 = ((k >> i) & 1 for i in range(5))
    s = 1 - 2 * b0
    e = mpf(g + 10)
    j = mpf(g + 5) * mpf("0.001")
    u1 = (mpf(s * g) + 20) * 100
    u2 = (mpf(n) + 20) * 100
    u3 = (50 - mpf(n)) * 100
    u4 = b3 * ((15 - mpf(s * g) / mpf("1.5")) * 100)
    u5 = (mpf(s * n) / 20 + 3) * 1000
    y = mpf(2 * n + 60) / 1000000000
    z = mpf("1.5") * g
    u6 = mpf(3000)
    t = mpf(4 * s * n + 200) * mpf("0.000001")
    label = f"22 ({g},{n})"

    if b2 == 0 and b4 == 0:
        v = u4 + u5
        m = (u3 * u6) / (u3 + u6)
        S = u3 + u5 + u4
        X1 = ((S * u1 + v * u3) * u2) / (S * u2 + (S * u1 + v * u3) * b1)
        quads = [
            (v * u3 * y, u3, (u1 * u3 + (u1 + u3) * v) * y, u1 + u3),
            (v * m * y, m, (u1 * m + (u1 + m) * v) * y, u1 + m),
            ((u2 * m * v * y) / u6, (u2 * m) / u6,
             (b1 * m * v + (b1 * u1 + u2) * (m + v)) * y, b1 * m + b1 * u1 + u2),
        ]
    elif b2 == 0:
        v = u4 + u5
        m = (u3 * u6) / (u3 + u6)
        X1 = ((u1 + u3) * u2) / (b1 * (u1 + u3) + u2)
        quads = [
            (u3 * z, v * u3, (u1 + u3) * z, u1 * u3 + (u1 + u3) * v),
            (m * z, v * m, (u1 + m) * z, u1 * m + (u1 + m) * v),
            ((u2 * m * z) / u6, ((u2 * m) / u6) * v, (b1 * (m + u1) + u2) * z,
             b1 * m * v + (b1 * u1 + u2) * (m + v)),
        ]
    elif b4 == 0:
        P = (u3 + u5) * u4 + u3 * u5
        X1 = ((u1 + u4) * u2 * (u3 + u5) + u2 * u3 * u5) / (
            (b1 * (u1 + u4) + u2) * (u3 + u5) + b1 * u3 * u5)
        M1 = P * y
        K1 = u3 + u4
        quads = [
            (M1, K1, (u3 + u5) * u1 * y + M1, K1 + u1),
            (P * u6 * y, (u3 + u4) * u6, (P * (u1 + u6) + u1 * u6 * (u3 + u5)) * y,
             (u1 + u6) * (u3 + u4) + u1 * u6),
            (P * u2 * y, (u4 + u3) * u2,
             ((b1 * (u6 + u1) + u2) * P + (b1 * u1 + u2) * u6 * (u3 + u5)) * y,
             (b1 * (u6 + u1) + u2) * (u4 + u3) + (b1 * u1 + u2) * u6),
        ]
    else:
        P = (u3 + u5) * u4 + u3 * u5
        X1 = ((u1 + u4 + u3) * u2) / (b1 * (u1 + u4 + u3) + u2)
        M1 = (u3 + u4) * z
        quads = [
            (M1, P, u1 * z + M1, (u3 + u5) * u1 + P),
            ((u3 + u4) * u6 * z, u6 * u4 * (u3 + u5) + u6 * u3 * u5,
             ((u1 + u6) * (u3 + u4) + u1 * u6) * z,
             (u1 + u6) * (u3 + u5) * u4 + (u1 + u6) * u3 * u5 + u1 * u6 * (u3 + u5)),
            ((u3 + u4) * u2 * z, (u3 + u5) * u2 * u4 + u2 * u3 * u5,
             ((b1 * (u6 + u1) + u2) * (u3 + u4) + (b1 * u1 + u2) * u6) * z,
             (b1 * (u6 + u1) + u2) * P + (u3 + u5) * u6 * (b1 * u1 + u2)),
        ]

    def settling(q):
        M, K, Q, N = q
        return exp((-N * t) / Q)

    def rise(q, a):
        M, K, Q, N = q
        return ((settling(q) * (N / Q - K / M) + K / M) * (a * M)) / N

    def plain_rise(q):
        M, K, Q, N = q
        return ((settling(q) * (N / Q - K / M) + K / M) * M) / N

    def decay(q):
        M, K, Q, N = q
        return (settling(q) * ((K / M - N / Q) * M)) / Q

    q1, q2, q3 = quads
    answers = []
    if b0 == 1:
        X1 = 1 / X1
        answers.append(rnd(X1 * 1000000, label + " a1"))
    else:
        answers.append(rnd(X1, label + " a1"))
    M, K, Q, N = q2 if b0 == 0 else q3
    X2 = M / Q
    X3 = ((1 / X2) * K) / N
    answers.append(rnd(X2 * 1000, label + " a2"))
    answers.append(rnd(X3 * 1000, label + " a3"))
    if b0 == 0:
        answers.append(rnd(1000 * rise(q2, e), label + " a4"))
        answers.append(rnd(10000 * plain_rise(q1), label + " a5"))
        answers.append(rnd(decay(q2), label + " a6"))
    else:
        answers.append(rnd(1000000 * rise(q3, j), label + " a4"))
        answers.append(rnd(10000 * plain_rise(q2), label + " a5"))
        answers.append(rnd(decay(q1), label + " a6"))
    return answers


# ---------------------------------------------------------------------------------------------
# Topic 29

PI = mpf("3.1415926535897932385")
HALF_PI = mpf("1.5707963267948966193")
W0 = mpf("1.0000000000000000000E-10")
W1 = mpf("628318.53071795864770")
W2 = mpf("1884955.5921538759432")
K1 = mpf("0.63661977236758134308")
K2 = mpf("0.21220659078919378101")


def c_add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def c_sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def c_mul(a, b):
    return (a[0] * b[0] - a[1] * b[1], a[0] * b[1] + b[0] * a[1])


def c_div(a, b):
    m = b[1] * b[1] + b[0] * b[0]
    return ((a[0] * b[0] + a[1] * b[1]) / m, (b[0] * a[1] - a[0] * b[1]) / m)


def c_abs(z):
    return mpmath.sqrt(z[1] * z[1] + z[0] * z[0])


def c_arg(z):
    if z[0] > 0:
        return atan(z[1] / z[0])
    if z[0] < 0:
        return atan(z[1] / z[0]) + PI
    raise ValueError("no variant puts H on the imaginary axis")


def real(r):
    return (r, mpf(0))


def topic29(g, n):
    d = n if n <= 31 else n - 32
    b0, b1, b2, b3, b4 = (mpf((d >> i) & 1) for i in range(5))
    e = mpf(g % 2)
    x = mpf(g + n)
    A = cos(x) * 1000 + 2000
    B = sin(x) * 1000 + 2000
    K = (2 - sin(x)) * mpf("0.001")
    M = (2 - cos(x)) * mpf("1e-9")

    def F(w):
        u = b1 / (w * K) + (1 - b1) * w * M + b2 / B
        v = b4 / (w * K) + (1 - b4) * w * M + e / B
        P = b0 * B + (1 - b0) / u
        Q = (1 - b0) * B + b0 / u
        R = b3 * B + (1 - b3) / v
        S = (1 - b3) * B + b3 / v
        T1 = 1 / A + 1 / P + 1 / Q
        T2 = 1 / Q + 1 / R + 1 / (S + B)
        return B / ((A * Q * T1 * T2 - A / Q) * (B + S))

    def H(w):
        one = real(mpf(1))
        Y1 = c_div(one, (b2 / B, -b1 / (w * K) + (1 - b1) * w * M))
        Y2 = c_div(one, (e / B, -b4 / (w * K) + (1 - b4) * w * M))

        def scaled(f, y, shift):
            p = c_mul(real(f), y)
            return (p[0] + shift, p[1])

        P = scaled(1 - b0, Y1, b0 * B)
        Q = scaled(b0, Y1, (1 - b0) * B)
        R = scaled(1 - b3, Y2, b3 * B)
        S = scaled(b3, Y2, (1 - b3) * B)
        T1 = c_add(c_add(real(1 / A), c_div(one, P)), c_div(one, Q))
        V = c_add(S, real(B))
        T2 = c_add(c_div(one, V), c_add(c_div(one, R), c_div(one, Q)))
        N = c_div(real(B), V)
        Z = c_sub(c_mul(c_mul(c_mul(real(A), Q), T1), T2), c_div(real(A), Q))
        return c_div(N, Z)

    h = H(mpf(1000000))
    return [
        F(mpf(1000000)) * 10000,
        c_abs(h) * 10000,
        c_arg(h) * 1000,
        F(W0) * 1000,
        (K1 * 10000) * c_abs(H(W1)),
        (K2 * c_abs(H(W2))) * 10000,
    ]


# ---------------------------------------------------------------------------------------------

TOPIC22_VARIANTS = [
    (4, 20),   # answer 3 is a half-integer in exact arithmetic; step D
    (6, 22),   # answer 1 is a half-integer in exact arithmetic; step D
    (8, 29),   # answer 1 is a half-integer in exact arithmetic; step D, b3 = 1
    (12, 10),  # step A, b0 = 0, b3 = 1
    (3, 13),   # step C, b0 = 1, b3 = 1
    (5, 18),   # step B, b0 = 0
    (9, 40),   # k = 9: step A, b0 = 1, b3 = 1, s = -1 for this even n
    (2, 36),   # k = 5: step C, b0 = 1
]

TOPIC29_VARIANTS = [
    (1, 32),   # every switch bit 0; H(1e6) in the left half-plane
    (2, 5),    # b0 = b2 = 1, even g
    (7, 26),   # b1 = b3 = b4 = 1, odd g
    (12, 31),  # every switch bit 1; b0 = b1 = 1, so answer 4 comes out of a cancellation
    (10, 40),  # d = 8: b3 = 1 only
]


def extended_literal(x):
    return mpmath.nstr(x, 21, strip_zeros=False) + "L"


def main():
    if sys.argv[1:] == ["all"]:
        for g in range(1, 13):
            for n in range(1, 41):
                a22 = " ".join(str(int(a)) for a in topic22(g, n))
                a29 = " ".join(mpmath.nstr(a, 21) for a in topic29(g, n))
                print(g, n, a22, "|", a29)
        return
    print("topic 22:")
    for g, n in TOPIC22_VARIANTS:
        answers = ", ".join(str(int(a)) for a in topic22(g, n))
        print(f"  {{{g}, {n}, {{{answers}}}}},")
    print("topic 29:")
    for g, n in TOPIC29_VARIANTS:
        answers = ", ".join(extended_literal(a) for a in topic29(g, n))
        print(f"  {{{g}, {n}, {{{answers}}}}},")
    for label, x in NEAR_TIES:
        print(f"warning: {label} = {mpmath.nstr(x, 25)} is close to a rounding boundary")


if __name__ == "__main__":
    main()
