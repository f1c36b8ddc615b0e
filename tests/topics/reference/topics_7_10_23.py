#!/usr/bin/env python3
"""Expected answers of topics 7, 10 and 23 for a few variants, worked out independently.

Every real operation is emulated in the 80-bit extended format (mpmath at 64 bits, round to
nearest, ties to even); sin, cos, arctan and exp are evaluated at 256 bits and then rounded to
64; a value kept as a double (topic 23) is rounded to 53 bits. Prints the rows of the tables in
tests/topics/topic7_test.cpp, topic10_test.cpp and topic23_test.cpp, and warns where a value lies
so close to a rounding boundary that a last-place difference could change the rounded answer.
"""

import mpmath
from mpmath import mpf

from extended import NEAR_TIES, atan, cos, dbl, exp, ext, precise, rnd, sin


# Topic 7 ----------------------------------------------------------------------------------------

PI = precise(lambda _: +mpmath.pi, None)
C314 = ext("3.14")


def radians(degrees):
    return (degrees * C314) / 180


def degrees(radians_):
    return (radians_ * 180) / C314


def topic7(g, n):
    label = f"topic 7 ({g}, {n})"
    p = (g + n) % 2
    s = 1 - 2 * (n % 2)
    t = 1 - 2 * (g % 2)
    two_pi = PI * 2

    a1 = mpf(g + n + 60)
    r1 = 50 * mpmath.sqrt(cos(radians(mpf(s * n + 10 + g))))
    c1 = mpf(600 - (1 - 2 * p) * n * g)
    d1 = two_pi * r1 - 1000000 / (two_pi * c1)
    m1 = mpmath.sqrt(a1 * a1 + d1 * d1)
    phi1 = degrees(atan(d1 / a1))
    t1 = (g + 2) / m1
    r = rnd((t1 * 1000) * phi1, label)
    ans1 = -r if phi1 >= 0 else r

    a2 = mpf(2 * (1 - 2 * p) * (g + n) + 200)
    e2 = mpf(200 - n - g * g)
    c2 = sin(radians(mpf(n + 20 + g))) * 500
    d2 = 50000 / (C314 * e2) - ext("0.0628") * c2
    x2 = 1000 / a2
    m2 = mpmath.sqrt(x2 * x2 + d2 * d2)
    phi2 = degrees(atan(-d2 / x2))
    k2 = 200000 / m2
    ans2 = rnd(sin(radians(5 * g - phi2)) * k2, label)

    q3 = ((s * ext("0.2")) * n) * g + 200
    a3 = mpf(n * g + 200)
    e3 = mpf(600 - n * g)
    m3 = mpmath.sqrt((1000 / e3) ** 2 + (1000 / a3) ** 2)
    psi3 = atan(a3 / e3)
    ans3 = rnd(cos(psi3) * (q3 * m3), label)

    k = n if n < 32 else n - 31
    b = []
    for _ in range(5):
        b.append(k % 2)
        k //= 2
    f = ((g - t) * ext("0.1")) * (45 - n)
    p1 = cos((t * C314) / 3) * (150 - 3 * n)
    q1 = sin((t * C314) / 3) * (150 - 3 * n)
    angle = radians(mpf(120 - 20 * g))
    p2 = cos(angle) * (300 - 5 * s * n)
    q2 = sin(angle) * (300 - 5 * s * n)
    x4 = -f * (180 * b[3] - 220 * b[1] - 160 * b[4] - 10)
    x4 = b[2] * p2 + x4 - (1 - b[2]) * p2 + (1 - b[0]) * p1
    y4 = -f * (170 * b[3] + 230 * b[4] + 100)
    y4 = b[2] * q2 + y4 - (1 - b[2]) * q2 + (1 - b[0]) * q1
    ans4 = rnd(mpmath.sqrt(x4 * x4 + y4 * y4), label)

    c6 = C314 / 6
    u = cos(ext("0.785")) * (((14 - g) * ext("0.01")) * n)
    v = sin((t * C314) / 4) * (((14 - g) * ext("0.01")) * n)
    w = cos(c6) * ((g * ext("0.02")) * g)
    z = sin(-c6) * ((g * ext("0.02")) * g)
    h = n * ext("0.01")
    j = (14 - g) * ext("0.3")
    ll = n * ext("-0.01")
    d = 1 - b[4] * (g + 1)
    x5 = b[0] * u - u * 2 * (1 - b[0]) + w * 2 * b[1] - (1 - b[1]) * w
    x5 = x5 + h * 2 * b[2] - (1 - b[2]) * h + (g - j) * (1 - b[3]) - b[3] * j
    x5 = x5 / d
    y5 = b[0] * v - v * 2 * (1 - b[0]) + z * 2 * b[1]
    y5 = y5 - (1 - b[1]) * z - (1 - b[3]) * ll - b[3] * ll
    y5 = y5 / d
    ans5 = rnd(mpmath.sqrt(x5 * x5 + y5 * y5) * 1000, label)

    c6_ = mpf(5 * (1 - 2 * p) * (4 * g + n) + 600)
    ans6 = rnd(20000 / (ext("0.0394384") * c6_), label)
    return [ans1, ans2, ans3, ans4, ans5, ans6]


# Topic 10 ---------------------------------------------------------------------------------------

# (first n, last n, expression) of the tables of answers 3, 4 and 5; odd g first, then even g.
TABLE3 = {
    1: [(1, 4, "i2"), (5, 9, "i1"), (10, 13, "i3"), (14, 16, "i1-i2"), (17, 21, "i3-i1"),
        (22, 40, "i3-i2")],
    0: [(1, 4, "i3-i2"), (5, 8, "i3-i1"), (9, 13, "i2"), (14, 18, "i1"), (19, 22, "i3"),
        (23, 40, "i1-i2")],
}
TABLE4 = {
    1: [(1, 5, "d1-d2"), (6, 12, "d2-d3"), (13, 18, "d3"), (19, 24, "-d2"), (25, 40, "d1-d3")],
    0: [(1, 6, "d1"), (7, 13, "d2"), (14, 18, "d1-d2"), (19, 24, "d2-d3"), (25, 40, "d3-d1")],
}
TABLE5 = {
    1: [(1, 3, "w2"), (4, 12, "w1-h"), (13, 20, "w1"), (21, 24, "h-w2"), (25, 40, "w1-w2")],
    0: [(1, 4, "w1-w2"), (5, 13, "h-w2"), (14, 17, "w1-h"), (18, 23, "w2"), (24, 40, "w1")],
}


def evaluate(expression, values):
    if expression.startswith("-"):
        return -values[expression[1:]]
    if "-" in expression:
        left, right = expression.split("-")
        return values[left] - values[right]
    return values[expression]


def pick(table, g, n):
    for first, last, expression in table[g % 2]:
        if first <= n <= last:
            return expression
    raise ValueError(n)


def topic10_values(g, n):
    """Answers 1, 2 and 6, and the three values each of answers 3, 4 and 5."""
    p = (g + n) % 2
    s = 1 if n % 2 == 0 else -1
    t = 1 if g % 2 == 0 else -1

    a1 = 2 * g + mpf(n) / 2
    b1 = mpf(2 * s * n + 90)
    c1 = mpf((g + 50) + s * t * n)
    x1 = (20 * b1) / ((b1 + c1) * a1 + c1 * b1)
    ya, yb, yc = 1 / a1, 1 / b1, 1 / c1
    u1 = g * ext("0.01")
    u2 = (n * ext("0.01")) / g
    x2 = (u1 * yb - u2 * ya) / (ya * yb + yc * ya + yc * yb)

    r1 = g + n * ext("0.5")
    r2 = n * ext("0.4") + 2 * g
    r3 = mpf(4 * g + n)
    r4 = n * ext("0.5") + 20
    r5 = (s * ext("0.2")) * n + 10
    r6 = ((1 - 2 * p) * ext("0.5")) * n + 30
    e3 = mpf(g + n + 5)
    s1, s2, s3 = r1 + r4 + r5, r2 + r4 + r6, r3 + r5 + r6
    k2 = (r6 * s1 + r4 * r5) / (s1 * s2 - r4 * r4)
    k1 = (k2 * r4) / s1 + r5 / s1
    i3 = -e3 / (s3 - k2 * r6 - k1 * r5)
    three = {"i1": k1 * i3, "i2": k2 * i3, "i3": i3}

    y1 = mpf(1) / (2 * n + 5 * g)
    yg = mpf(g) / (s * n + 60)
    y2 = mpf(4) / (n * g + 150)
    y3 = mpf(1) / (s * n + 60)
    y4 = mpf(g + n) / (n * n + 20)
    j = g * ext("0.03")
    u = yg + y3 + y4
    k = (u * y2 + y3 * y4) / ((y1 + y2 + y4) * u - y4 * y4)
    m = (y3 + y2) - (y3 * y3) / u
    q = (y3 * y4) / u + y2
    d1 = j / (m - k * q)
    d2 = k * d1
    d3 = (d1 * y3) / u + (d2 * y4) / u
    four = {"d1": d1, "d2": d2, "d3": d3}

    f1, f2 = mpf(g + n), n * ext("0.5") + 2 * g
    f3, f4 = mpf(s * n + 50), n * ext("0.5") + g
    f5, f6, f7 = mpf(50 - n), mpf(5 * g), mpf(2 * s * g + 20)
    h = g * ext("0.5")
    t1, t2 = f1 + f3 + f4, f2 + f3 + f5
    w1 = (f7 * f3 + t2 * f6 + (f3 * f5 + t2 * f4) * h) / (t1 * t2 - f3 * f3)
    w2 = (w1 * f3) / t2 + (h * f5 + f7) / t2
    five = {"w1": w1, "w2": w2, "h": h}

    pp = 1 / ((s * ext("0.5")) * n + 30)
    qq = 1 / (n * ext("0.3") + g)
    rr = 1 / ((s * ext("0.2")) * n + 12)
    ww = 1 / (n * ext("0.5") + g)
    zz = 1 / (n * ext("0.2") + 12)
    vv = mpf(6 * g + 2 * n)
    t3, t4 = pp + qq + rr, ww + qq + zz
    z1 = ((zz * qq + t4 * rr) * vv) / (t3 * t4 - qq * qq)
    z2 = (z1 * qq + vv * zz) / t4
    x6 = (z1 - z2) * qq
    return x1, x2, three, four, five, x6


def topic10(g, n):
    x1, x2, three, four, five, x6 = topic10_values(g, n)
    label = f"topic 10 ({g}, {n})"
    answers = [abs(rnd(1000 * x1, label)), abs(rnd(1000 * x2, label))]
    for table, values in ((TABLE3, three), (TABLE4, four), (TABLE5, five)):
        answers.append(rnd(1000 * abs(evaluate(pick(table, g, n), values)), label))
    answers.append(rnd(1000 * abs(x6), label))
    return answers


def topic10_boundary_rows(g):
    """Answers 3, 4 and 5 at every table boundary of g's parity, with a check that the row on the
    other side of each boundary would have given a different answer there."""
    boundaries = set()
    for number, table in ((3, TABLE3), (4, TABLE4), (5, TABLE5)):
        for first, _, _ in table[g % 2][1:]:
            boundaries |= {first - 1, first}
            for n, other in ((first - 1, first), (first, first - 1)):
                _, _, three, four, five, _ = topic10_values(g, n)
                values = {3: three, 4: four, 5: five}[number]
                own = rnd(1000 * abs(evaluate(pick(table, g, n), values)))
                foreign = rnd(1000 * abs(evaluate(pick(table, g, other), values)))
                if own == foreign:
                    print(f"  // note: answer {number} at g={g} n={n} does not tell its row from"
                          f" the row of n={other}")
    return [(n, topic10(g, n)[2:5]) for n in sorted(boundaries)]


# Topic 23 ---------------------------------------------------------------------------------------

def topic23(g, n):
    label = f"topic 23 ({g}, {n})"
    b0, b2, b3, b4 = (n >> 0) & 1, (n >> 2) & 1, (n >> 3) & 1, (n >> 4) & 1
    s = 1 - 2 * b0

    v = dbl(mpf(s * n) / 2 + 30)
    w = dbl(mpf((g + 12) * 10000))
    a = dbl(mpf((s * g + 20) * 100))
    b = dbl(mpf((50 - n) * 100))
    h = dbl((15 - mpf(s * g) / ext("1.5")) * 100)
    h = dbl(b3 * h)
    k = dbl((mpf(s * n) / 20 + 3) * 1000)
    m = dbl(mpf(2 * n + 60) / 1000000000)
    q = dbl(g * ext("1.5"))

    def f():
        return (b + k) * h + b * k

    if b2 == 0:
        y = dbl((b * 3000) / (b + 3000))
        load = b if b0 == 0 else y
        if b4 == 0:
            x1 = dbl((h + k) * load * m)
            x2 = dbl(load)
            x3 = dbl((a * load + (a + load) * (h + k)) * m)
            x4 = dbl(a + load)
        else:
            x1 = dbl(load * q)
            x2 = dbl((h + k) * load)
            x3 = dbl((a + load) * q)
            x4 = dbl(a * load + (a + load) * (h + k))
    elif b4 == 0 and b0 == 0:
        x1 = dbl(f() * m)
        x2 = dbl(b + h)
        x3 = dbl((b + k) * a * m + x1)
        x4 = dbl(x2 + a)
    elif b4 == 0:
        x1 = dbl(f() * 3000 * m)
        x2 = dbl((b + h) * 3000)
        x3 = dbl(((a + 3000) * f() + a * 3000 * (b + k)) * m)
        x4 = dbl((a + 3000) * (b + h) + a * 3000)
    elif b0 == 0:
        x1 = dbl((b + h) * q)
        x2 = dbl(f())
        x3 = dbl(a * q + x1)
        x4 = dbl((b + k) * a + x2)
    else:
        x1 = dbl((b + h) * 3000 * q)
        x2 = dbl(3000 * h * (b + k) + 3000 * b * k)
        x3 = dbl(((a + 3000) * (b + h) + a * 3000) * q)
        x4 = dbl((a + 3000) * (b + k) * h + (a + 3000) * b * k + a * 3000 * (b + k))

    ans1 = rnd((1000 * x1) / x3, label)
    t1 = dbl((50 - mpf(n) / 2) / 1000000)
    e1 = exp(-w * t1) * ((x2 - w * x1) / (x4 - w * x3))
    ans2 = rnd((e1 - exp((-x4 / x3) * t1) * (((x2 * x3 - x1 * x4) / x3) / (x4 - w * x3)))
               * (v * 1000), label)
    ans3 = rnd(((v * 1000) * x1) / x3, label)
    ans4 = rnd((3 * x4) / x3, label)
    t2 = dbl(mpf((1 - b0) * n + 60) / 1000000)
    ans5 = rnd(((1 - exp(((-x4 * t2) / x3) / 2)) * ((x1 / x4) * (x2 / x1 - x4 / x3)) + x1 / x3)
               * (v * 1000), label)
    e2 = exp((ext("-0.2") * x4 * t2) / x3)
    ans6 = rnd((e2 - exp((ext("-1.2") * x4 * t2) / x3))
               * ((((v * 1000) * x1) / x4) * (x2 / x1 - x4 / x3)), label)
    return [ans1, ans2, ans3, ans4, ans5, ans6]


def row(values):
    return ", ".join(str(v) for v in values)


def main():
    print("topic 7: {g, n, {answers 1..6}}")
    for g, n in ((1, 31), (2, 32), (7, 16), (12, 5), (10, 38)):
        print(f"    {{{g}, {n}, {{{row(topic7(g, n))}}}}},")

    print("topic 10: {g, n, {answers 1..6}}")
    for g, n in ((1, 1), (3, 17), (5, 6), (8, 24), (12, 40)):
        print(f"    {{{g}, {n}, {{{row(topic10(g, n))}}}}},")
    for g in (5, 6):
        print(f"topic 10 boundaries, g = {g}: {{n, {{answers 3..5}}}}")
        for n, answers in topic10_boundary_rows(g):
            print(f"    {{{n}, {{{row(answers)}}}}},")

    print("topic 23: {g, n, {answers 1..6}}")
    for g, n in ((1, 32), (2, 1), (3, 18), (4, 25), (5, 12), (6, 5), (7, 22), (8, 31), (9, 33)):
        print(f"    {{{g}, {n}, {{{row(topic23(g, n))}}}}},")

    for label, x in NEAR_TIES:
        print(f"warning: {label} rounds {mpmath.nstr(x, 25)}, close to a tie")


if __name__ == "__main__":
    main()
