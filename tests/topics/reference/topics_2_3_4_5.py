#!/usr/bin/env python3
"""Expected answers of topics 2, 3, 4 and 5 for a few variants, worked out independently.

Every real operation is emulated in the 80-bit extended format (mpmath at 64 bits, round to
nearest, ties to even); a value kept as a double is rounded to 53 bits. Prints the rows of the
tables in tests/topics/topic2_test.cpp .. topic5_test.cpp.
"""

import mpmath
from mpmath import mpf

from extended import dbl, ext, rnd


def topic2(g, n):
    p, q = (g + n) % 2, n % 2
    v = ((mpf(abs(n - 2 * g)) / n) * g) / 3
    w = (mpmath.sqrt(mpf(g)) * (60 - n)) / 10
    z = mpf(15 * (1 - 2 * p) * (50 - n) + 1000)
    y = abs(mpmath.sin(mpf(g * n) + ext("0.5"))) * ext("1.5")
    if v <= mpf(g) / 3:
        a1 = (mpf(100) / g) * (v * w + y + ((1000 * (v * v)) / 2) / z)
    else:
        a1 = (mpf(100) / g) * ((mpf(1000 * g * g) / 18) / z)
    a2 = mpf((g + n) ** 2 * (15 - g)) * mpmath.exp(mpf(-7) / (g + n))
    b3 = mpf(500 - 30 * g)
    c3 = mpf((1 - 2 * q) * g * n + 120 * g)
    d3 = (1 - mpmath.exp(mpf(-4) / (2 * g + n))) * b3
    a3 = c3 * d3 * d3 * ext("0.0005")
    a4 = (2 - ext("0.02") * (g + n)) * mpf(
        4 * (1 - 2 * p) * (g + 3) ** 2 + 10 * g * n + 1500)
    g5 = mpf(n * n * g) / (5 * (15 - g))
    h5 = mpf(100 * (g + n))
    i5 = mpf((1 - 2 * p) * g * n) / 2 + 900
    j5 = mpf(20 * (15 - g))
    a5 = mpmath.cos((ext("6.28") * g5) / h5) * (((i5 * j5) * ext("6.28")) / h5)
    a6 = mpmath.sin((ext("12.56") / h5) * g5) * (((j5 * j5 * i5) * ext("3.14")) / h5)
    return [rnd(a) for a in (a1, a2, a3, a4, a5, a6)]


def topic3(g, n):
    p = (g + n) % 2
    a3 = dbl(mpf(2 * (1 - 2 * p) * n + 120))
    b3 = dbl(mpf(3 * g + n + 10))
    c3 = mpmath.cos(ext("1.2") * g) * (a3 * b3)
    a1 = mpmath.sin(ext("0.4") * n + g) * c3
    d3 = dbl(mpf(2 * (1 - 2 * p) * n - 8 * g - 4 * n + 120))
    a2 = d3 - 360 if d3 > 180 else d3 + 360 if d3 < -180 else d3
    a34 = mpf(30 * g * n) * mpmath.cos(ext("0.785"))
    a5 = (((mpf((1 - 2 * p) * n) / g + 40) * (g + n + 25)) * ext("0.18")) / ext("3.14")
    e3 = dbl(mpf((g + 1) * (n + 2)))
    a6 = ((320 + e3) * n) / 3 if e3 < 40 else ((e3 - 40) * n) / 3
    return [rnd(a) for a in (a1, a2, a34, a34, a5, a6)]


def topic4(g, n):
    p, q = (g + n) % 2, n % 2
    k = n if n < 32 else n - 31
    b = [(k >> i) & 1 for i in range(5)]
    x1 = dbl(ext("0.5") * (n - 20) ** 2 + (100 * g + 300))
    x2 = dbl(mpf(800 - (10 * n) * (1 - 2 * p)))
    x3 = dbl(mpf(100 - (1 - 2 * p) * n))
    x4 = dbl(x2 - 1000 / x3)
    s = 1 if x4 >= 0 else -1
    z = dbl(s * mpmath.sqrt(x1 * x1 + x4 * x4))
    f = dbl(200000 / (s * z))
    gg = dbl((10000 / (x2 + x4)) * 100)
    h = dbl(ext("0.1") * g + 1)
    i = dbl(mpf(n + 10))
    j = dbl(mpf(n + 1))
    kk = dbl(mpf(900 - 10 * n))
    l = dbl(mpf(4 * (1 - 2 * q) * n + 350))
    m = dbl((b[2] * i + 2 * b[3] * i) - b[4] / j)
    nn = dbl(b[0] * h + 2 * b[1] * h)
    if nn == 0:
        a4 = 0
    else:
        phi = dbl(mpmath.atan(m / nn))
        if q == 0:
            o = dbl(mpmath.sqrt((nn + h) * (nn + h) + m * m))
            a4 = rnd(mpmath.cos(phi) * dbl(kk / o))
        else:
            a4 = rnd(mpmath.cos(phi) * l)
    qq = dbl(mpf(2 * n + 70))
    r = dbl(mpf(n + 180))
    s6 = dbl(ext("0.1") * g + ext("0.8"))
    t = dbl(mpmath.sqrt(r * r - (qq * qq) * 2) / (ext("0.314") * s6))
    a6 = (t * r) / (mpmath.sqrt(mpf(2)) * qq)
    return [rnd(z), rnd(x2), rnd(f), a4, rnd(gg), rnd(a6)]


# Written 0.0628318, but the product of the extended 6.28318 and 0.01.
C0628318 = ext("6.28318") * ext("0.01")
assert C0628318 == ext("0.0628318") - mpmath.ldexp(1, -67)


def topic5(g, n):
    p, q = (g + n) % 2, n % 2
    u, v = mpf(10), mpf(5)
    a, b = mpf(g * n + 100), mpf(4 * (1 - 2 * q) * n + 200)
    kk = mpf(20 * n + 30 * g + 300)
    ra = 1000 / a
    x = 100000 / (ext("6.28318") * b) - C0628318 * kk
    a1 = (x * ext("0.5")) * ra
    zm = mpmath.sqrt(ra * ra + x * x)
    phi = mpmath.atan(x / ra)
    a2 = mpmath.cos(phi) * (zm * (200 if phi > 0 else -200))
    y = 10000 / (ext("6.28318") * b) - ext("0.628318") * kk
    a3 = (y * ext("0.5")) * ra
    k = n if n < 32 else n - 31
    c = [(k >> i) & 1 for i in range(5)]
    d = mpf(g * n) / 10 + 300
    e = mpmath.sqrt(mpf(2)) + (ext("0.03") * g) * n
    h = (1 - 2 * q) * (g + n) + 300
    g4 = (mpf(1 - c[1]) / d + (mpf(c[1]) / 2) / d) * 1000
    h4 = ((10000 / (ext("6.28318") * e)) * (2 - c[2] - c[3] + c[4])
          - (ext("0.628318") * h) * (1 + c[2] + c[3] - c[4]))
    z4 = mpmath.sqrt(g4 * g4 + h4 * h4)
    a4 = (1 - c[0]) * u * u * ext("0.001") * z4 + (c[0] * v * v * 1000) / z4
    w = 2 * (1 - 2 * p) * (g + n) + 300
    a5 = 10000 / ((ext("9.8596") * w) * ext("0.004"))
    y6 = ((((1 - 2 * q) * ext("0.01")) * n) * g + 7) * (13 - g)
    a6 = 10000 / ((((ext("19.7192") * g) * g) * y6) * ext("0.01"))
    return [rnd(r) for r in (a1, a2, a3, a4, a5, a6)]


VARIANTS = {
    # g = n (first formula of answer 1), g = n + 1 (second), odd and even n, the far corner.
    2: (topic2, [(3, 3), (4, 3), (7, 20), (10, 25), (12, 40)]),
    # answer 2 wrapped and exactly -180; answer 6 at E3 = 40 and just below; answer 5 of
    # (12, 9) is exactly 103.5 in exact arithmetic, the extended rounding puts it above.
    3: (topic3, [(12, 39), (9, 38), (3, 8), (1, 17), (12, 9)]),
    # answer 4 = 0; k = 1; k = 31; even n with N != 0; odd n.
    4: (topic4, [(5, 12), (2, 32), (11, 31), (8, 10), (4, 13)]),
    # X < 0; k = 1; k = 2; g = 12; A = 128 in (4, 7) with X > 0 and in (1, 28) with X < 0, where
    # answer 2 is 200000/A = 1562.5 in exact arithmetic and the rounding errors decide its side.
    5: (topic5, [(12, 40), (3, 32), (6, 2), (12, 7), (4, 7), (1, 28)]),
}

if __name__ == "__main__":
    for topic, (solve, variants) in VARIANTS.items():
        print(f"topic {topic}:")
        for g, n in variants:
            answers = ", ".join(f"{a}" for a in solve(g, n))
            print(f"      {{{g}, {n}, {{{answers}}}}},")
