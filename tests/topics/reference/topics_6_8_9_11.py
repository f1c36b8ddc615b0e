#!/usr/bin/env python3
"""Reference answers of topics 6, 8, 9 and 11, worked out with mpmath.

Every operation is rounded to a 64-bit mantissa (the extended format, round to nearest); a
quantity the topic keeps as a double is rounded to a 53-bit mantissa when it is stored.

Usage: topics_6_8_9_11.py            the variants used by the tests
       topics_6_8_9_11.py --all      all 480 variants of the four topics
"""
import sys

from mpmath import mpf, sqrt, sin, cos, atan

from extended import dbl, ext, rnd


def topic6(g, n):
    p, q = (g + n) % 2, n % 2
    c01, c314, c0628 = ext('0.1'), ext('3.14'), ext('0.0628')
    a = []
    A6 = dbl(mpf(10 * (1 - 2 * q) * n + 800))
    psi = dbl((mpf(n) * c01 + 6 * g + 90) * c314 / 180)
    a.append(rnd(sin(psi) * A6))

    R = dbl(mpf(g * n + 300))
    X = dbl(mpf(6 * (1 - 2 * q) * n + 400))
    Z = dbl(sqrt(R * R + X * X))
    theta = dbl(atan(X / R))
    a.append(rnd(Z * theta))

    P = dbl(mpf(15 * (g + n)))
    Q = dbl(mpf(25 * n))
    W = dbl(mpf(2 * (1 - 2 * q) * n + 200))
    alpha = dbl(ext('0.2') * g)
    E1 = dbl(cos(alpha) * W + P)
    E2 = dbl(sin(alpha) * W + Q)
    M = dbl(sqrt(E1 * E1 + E2 * E2))
    beta = dbl(atan(E2 / E1))
    a.append(rnd(cos(c0628 * g + beta) * M))

    P2 = dbl(mpf((50 - n) * g))
    Q2 = dbl(mpf(30 * g + 5 * n))
    S = dbl(mpf(n + 15))
    gamma = dbl(mpf(1 - 2 * p) * ext('0.05') * n + ext('0.3'))
    M2 = dbl(sqrt(P2 * P2 + Q2 * Q2))
    beta2 = dbl(atan(Q2 / P2))
    T = cos(c0628 * g + beta2) * (M2 * S)
    a.append(rnd(cos(c0628 * g + gamma) * T))
    a.append(rnd((beta2 - gamma) * 180 / c314))

    delta = dbl(mpf(1 - 2 * p) * c01 * n + 5)
    eps = dbl(sqrt(delta * delta + g * g))
    a.append(rnd(mpf(g * n + 500) / eps))
    return a


def topic8(g, n):
    p = (g + n) % 2
    s = 1 - 2 * (n % 2)
    t = 1 - 2 * (g % 2)
    c314, tiny = ext('3.14'), ext('1e-10')
    a = []
    X = dbl(mpf(t * n * g + 500))
    Y = dbl(mpf(6 * s * (g + n) + 500))
    Z = dbl(cos(mpf(g + n) * c314 / 180) * 100)
    sum_xz = X * X + 100 * Z * Z
    yyxx = Y * Y * X * X
    if n % 2 == 0 and n <= 13:
        a.append(rnd((yyxx * tiny + 1) / (Y * Y * X * tiny)))
        a.append(rnd(Z * X * X / sum_xz))
    elif n % 2 == 0:
        a.append(rnd(Y / (yyxx * tiny + 1)))
        a.append(rnd(Z * Z * X * 100 / sum_xz))
    elif n <= 13:
        a.append(rnd(sum_xz / X))
        a.append(rnd((yyxx + mpf(10) ** 10) / (X * X * Y)))
    else:
        a.append(rnd(sum_xz / (100 * Z)))
        a.append(rnd(X / (yyxx * tiny + 1)))

    W3 = dbl(mpf(2 * s * (n - g) + 150))
    Y3 = dbl(mpf(2 * n + 100 + 2 * g))
    X3 = dbl(mpf(4 * (1 - 2 * p) * (g + n) + 400))
    a.append(rnd(W3 - X3 * X3 * Y3 / (Y3 * Y3 + X3 * X3)))

    Q4 = dbl(abs(sin(mpf(n * g))) * 1000)
    R4 = dbl(mpf(50 * g + 200 - 4 * n))
    a.append(rnd(Q4 * 1000 / R4))

    A5 = dbl(mpf(s * n * g + 600))
    B5 = dbl(mpf(2 * n + 100 + 4 * g))
    C5 = dbl(mpf(300 - 2 * n - g * g))
    D5 = dbl(mpf(2 * n + 200 + g * g))
    second = B5 if n % 2 == 0 else C5
    a.append(rnd(A5 * D5 / sqrt(D5 * D5 + second * second)))

    X6 = dbl(mpf(2 * s * n + 100))
    G6 = dbl(g * ext('0.02') + ext('0.2'))
    H6 = dbl(mpf(8 * (1 - 2 * p) * (g + n) + 800))
    a.append(rnd((mpf('0.5') * H6 - G6 * X6) * ext('0.4')))
    return a


def topic9(g, n):
    p = (g + n) % 2
    s = 1 - 2 * (n % 2)
    q = ext('3.1415')
    a = []
    A1 = mpf((1 - 2 * p) * n * g + 600)
    B1 = mpf(n * g + 200)
    C1 = mpf(s * (n + g) + 90)
    a.append(rnd(q * 20 * C1 * C1 / sqrt(A1 * B1)))
    theta = q * 2 * ext('0.1') * g - mpf(g + n) * q / 360
    a.append(rnd(cos(theta) * (C1 * 500 * (2 * n + 5 * g)) / A1))

    D3 = mpf(10 * s * (g + n) + 1500)
    E3 = mpf(s * n + 200)
    F3 = mpf(5 * g + 200 + n)
    G3 = mpf(2 * n + 2000 + 5 * g)
    N3 = G3 * G3 + q * 4 * q * E3 * E3
    X3 = q * 2 * E3 * F3 * D3 / N3
    Y3 = D3 * F3 * G3 / N3
    M3 = sqrt(X3 * X3 + Y3 * Y3)
    a.append(rnd(atan(Y3 / X3) * M3))

    A4 = mpf(s * n * g + 500)
    B4 = mpf(n * g + 200)
    C4 = mpf(2 * (1 - 2 * p) * n + 150)
    P4 = mpf(2 * g * g + 200)
    Q4 = mpf(600 - 2 * n * g)
    R4 = mpf(50 * g + 250 - n)
    X4 = P4 * Q4 - A4 * B4 + C4 * C4
    Y4 = A4 * Q4 + B4 * P4
    M4 = sqrt(X4 * X4 + Y4 * Y4)
    a.append(rnd(C4 * 1000 * R4 / M4))

    A5 = mpf(s * n * g + 600)
    B5 = mpf(5 * n * g + 500)
    a.append(rnd(A5 * A5 * B5 / 500 / 500))

    A6 = mpf((13 - g) * n + 500)
    B6 = mpf(s) * mpf('0.5') * (g + n) + 40
    a.append(rnd(sqrt(A6 / B6 / 1000) * 1000))
    return a


def topic11_case(n):
    """The case of answers 1 to 3 by the bits of k: '00', '01' (b3 set), '10', '11' (b2 set)."""
    k = n if n < 32 else n - 31
    bits = []
    for weight in (16, 8, 4, 2, 1):
        if k - weight >= 0:
            k -= weight
            bits.append(weight)
    b1, b2, b3 = 2 in bits, 4 in bits, 8 in bits
    if not b1:
        return '01' if b3 else '00'
    return '11' if b2 else '10'


def topic11(g, n):
    c314, c0314, c001 = ext('3.14'), ext('0.314'), ext('0.01')
    r = c314 / 180
    a = []
    U = mpf(n) / g * mpf('0.5') * (2 * g + n) * c001
    A = mpf(n) / g * 5000
    B = mpf((2 * g + n) * 500)
    V = mpf(n) * c0314 * (2 * g + n) * c001
    E = mpf(n * 3140)
    D = mpf((2 * g + n) * 500)
    case = topic11_case(n)
    if case == '00':
        a.append(rnd(A * 1000 / sqrt(A * A + B * B)))
        a.append(rnd((90 - atan(A / B) * 180 / c314) * 10))
        M = E * 1000 / sqrt(E * E + D * D)
        phi = 90 - atan(E / D) * 180 / c314
    elif case == '01':
        a.append(rnd(1000 / sqrt(U * U + 1)))
        a.append(rnd(atan(U) * (-180) / c314 * 10))
        M = 1000 / sqrt(V * V + 1)
        phi = atan(V) * (-180) / c314
    elif case == '10':
        a.append(rnd(B * 1000 / sqrt(A * A + B * B)))
        a.append(rnd(atan(A / B) * (-1800) / c314))
        M = D * 1000 / sqrt(E * E + D * D)
        phi = atan(E / D) * (-180) / c314
    else:
        a.append(rnd(U * 1000 / sqrt(U * U + 1)))
        a.append(rnd((90 - atan(U) * 180 / c314) * 10))
        M = V * 1000 / sqrt(V * V + 1)
        phi = 90 - atan(V) * 180 / c314
    a.append(rnd(cos((phi - 30) * r) * M))

    W = mpf(5 * g + n) * c0314 * (3 * n + 5) / g
    a.append(rnd(100000 / sqrt(W * W + 1)))
    a.append(rnd(sqrt(mpf(399)) * 1000 / c0314 / (g * 5 + n)))

    T = (mpf(3 * n) / (g * g) + g) * (2 * g + n) * ext('0.1')
    ratio = mpf(3 * n) / g * c001
    a.append(rnd(sqrt(ratio * ratio + T * T) * 1000 / (2 * g + n)))
    return a


SOLVERS = {6: topic6, 8: topic8, 9: topic9, 11: topic11}

# Variants chosen to reach every branch of each topic.
TEST_VARIANTS = {
    6: [(1, 1), (3, 2), (7, 20), (12, 40), (12, 39)],
    8: [(3, 12), (4, 14), (5, 13), (12, 15), (12, 40)],
    9: [(1, 1), (2, 1), (6, 24), (11, 37), (12, 40)],
    11: [(1, 31), (1, 32), (5, 8), (9, 33), (12, 38)],
}

if __name__ == '__main__':
    every = '--all' in sys.argv[1:]
    for topic, solve in SOLVERS.items():
        variants = ([(g, n) for g in range(1, 13) for n in range(1, 41)]
                    if every else TEST_VARIANTS[topic])
        for g, n in variants:
            print(topic, g, n, *solve(g, n))
