#!/usr/bin/env python3
"""Expected answers of topics 20, 21, 25, 26, 27 and 28 for a few variants.

Worked out independently of the C++ solvers: every operation is evaluated with mpmath at 64 bits
of mantissa, rounded to nearest (the extended format), in the order the topic formulas are
written. Rounded answers use ties to even. The printed rows are pasted into the topic tests.
"""
import mpmath

from extended import ext, rnd


def fmt(x):
    return mpmath.nstr(x, 21, min_fixed=-30, max_fixed=30, strip_zeros=False)


# ---------------------------------------------------------------- topic 20
def topic20(g, n):
    k = n if n < 32 else n - 31
    b = [(k // 2 ** i) % 2 for i in range(5)]
    s = 1 - 2 * b[0]
    beta = b[3] if b[1] == 0 else b[2]
    sigma = 1 - 2 * beta
    E = ext(g + 15) if b[0] == 0 else (ext(15 + g) / 1000) * 1000
    F0 = ext(2000) if b[0] == 0 else ext(1000)
    Pa = ext((s + 3) * 2000) / g
    Pb = ext((3 - s) * 1000) / g
    T = ext(100 * n + 200 * g) * ext("0.000001")
    R = Pa if b[1] == 0 else Pb
    D = F0 + R
    if b[1] == 0:
        tau = (ext(n) / 10 + 5) / D if beta == 0 else D * ((4 - ext(n) / 20) / 1000000)
    else:
        tau = ext(g + 3) / D if beta == 0 else D * ((ext(n) / 20 + 1) / 1000000)
    x = mpmath.exp((-T) / tau)
    A = x * ((sigma * E) / D)
    U = (1 - x) * (E / D) if beta == 0 else x * (E / D)
    W = x * U if beta == 0 else x * (-((E - U * D) / D))
    if b[1] == 0 and beta == 0:
        B, V = x * (-E), x * E
        Y = x * (-(E - V))
    elif b[1] == 0:
        B, V = x * E, (1 - x) * E
        Y = x * V
    elif beta == 0:
        B = x * ((Pb / (F0 + Pb)) * E)
        V = (1 - x) * ((E * Pb) / D)
        Y = x * (U * Pb)
    else:
        B = x * (((-Pb) / (F0 + Pb)) * E)
        V = x * ((E * Pb) / D)
        Y = x * (-(((E - D * U) * Pb) / D))
    h1, h5 = ext(30 - 2 * g), ext(1000)
    h7 = (ext(g + 6) - ext(n) / 8) * 1000
    h8 = (g + ext(n) / 2) * 1000
    h9 = (10 - ext(n) / 5) / 1000000
    if b[0] == 0:
        x2 = mpmath.exp((-T * (h5 + h8)) / ((h5 * h9) * h8))
        Z = (1 - x2 * (h7 / ((h5 + h7) + h8))) * ((h1 * h8) / (h5 + h8))
    else:
        x3 = mpmath.exp((-T * ((h5 + h7) + h8)) / (((h5 + h7) * h8) * h9))
        Z = (1 / (h5 + h8) - (1 - x3) * (1 / (h5 + h8) - 1 / ((h5 + h7) + h8))) * (h1 * h8)
    L = ext(10000) / 9
    H = mpmath.log(L) * ((((ext(s * n) / 5) + 12) * g) * 5)
    if b[4] == 0:
        first = [A * 1000000, tau * 1000000, U * 1000000, W * 1000000]
    else:
        first = [B * 1000, tau * 1000000, V * 1000, Y * 1000]
    return [rnd(v) for v in first + [Z * 1000, H]]


# ---------------------------------------------------------------- topic 21
def topic21(g, n):
    s = 1 - 2 * (n % 2)
    a, q1, q2 = ext(5 * s * n + 400 + 10 * g), ext(n + 10), ext(50 - g)
    h = ext(2 * s * n + 100 + 8 * g) * ext("0.001")
    e = ext(6000 - 50 * s * n + 100 * g) * ext("0.000000000001")
    M = ext(50 * n + 7800 - 18 * g)
    K = mpmath.sqrt(h / e) * 2
    m = 12 if K < M else (-5 if K > M else 1)
    P = (a * q2) / (q1 + q2) if n % 2 == 0 else a / q1
    ans = [rnd(m * P)]
    r = ext(s * g + 2 * n + 12)
    w0 = 1 / mpmath.sqrt(h * e)
    alpha = (r / h) / 2
    wd = mpmath.sqrt(w0 * w0 - alpha * alpha)
    P2 = (a * q2) / (q1 + q2)
    t = ((s * ext("0.2")) * n + 10) + g * ext("0.2")
    t = t * ext("0.00001")
    ans.append(rnd((((mpmath.sin(wd * t) * (mpmath.exp((-alpha) * t) * (-P2))) / wd) / h)
                   * 10000))
    ans.append(rnd(((ext("3.14") * ext("3.14")) * 40000000000) / (wd * wd)))
    ans.append(rnd(((mpmath.log(ext(10 * g * n)) / alpha) / ext("6.28")) * wd))
    W = ext(s * g + 10 + 5 * n) * 1000
    R2 = ext(120 - 2 * s * n)
    U = ext(20 * s * n + 1500 + 10 * g)
    tau = ext("3.14") / W
    ans.append(rnd(((mpmath.exp((-R2) * tau) * U + U) * tau) * 1000))
    ans.append(rnd(((-mpmath.log(ext("0.5")) * 2000) * ext(s * n + 120 + 2 * g))
                   / ext(250 * s + 10 * n * g + 500)))
    return ans, m


# ------------------------------------------------------- topics 25 and 26
def network(g, n):
    d = n if n <= 31 else n - 32
    b = []
    for _ in range(5):
        b.append(d % 2)
        d //= 2
    R = [None] + [(mpmath.sin(ext(k * g + n)) + ext("1.2")) * 1000 for k in range(1, 12)]

    def pair(first, bit, second):
        return 1 / (1 / first + ext(1 - bit) / second)

    G1, G2 = pair(R[2], b[1], R[3]), pair(R[4], b[0], R[5])
    G3, G4 = pair(R[6], b[3], R[7]), pair(R[8], b[2], R[9])
    G5 = pair(R[10], b[4], R[11])
    S45 = G4 + G5
    P345 = (G3 * S45) / (G3 + S45)
    S2345 = G2 + P345
    P = (G1 * S2345) / (G1 + S2345)
    I0 = 10 / (R[1] + P)
    U1 = I0 * P
    U2 = (U1 / S2345) * P345
    U3 = (U2 * G5) / S45
    return R, I0, U1, U2, U3


def topic25(g, n):
    R, I0, U1, U2, U3 = network(g, n)
    currents = [I0, U1 / R[2], (U1 - U2) / R[4], U2 / R[6], (U2 - U3) / R[8], U3 / R[10]]
    return [i * 1000000 for i in currents]


def topic26(g, n):
    R, _, U1, U2, U3 = network(g, n)
    I1, I3, I5 = U1 / R[2], U2 / R[6], U3 / R[10]
    return [U1 * 1000, U2 * 1000, U3 * 1000,
            (U1 * 1000000) * I1, (U2 * 1000000) * I3, (U3 * 1000000) * I5]


# ---------------------------------------------------------- topics 27, 28
def topic27(g, n):
    x = ext(g + n)
    two_pi = ext("6.2831853071795864770")
    a = mpmath.sin(x) * 10 + 20
    u = (mpmath.cos(x) + 2) / 1000
    w = (mpmath.sin(x) * ext("0.2") + 1) / 1000000000

    def derived(a_, u_):
        F = 1 / (mpmath.sqrt(u_ * w) * two_pi)
        Z = mpmath.sqrt(u_ / w) / a_
        return [F / 1000, Z, F / Z]

    return derived(a, u) + derived(a * 2, u * 2)


def topic28(g, n):
    x = ext(g + n)
    a = mpmath.sin(x) * 10 + 20
    b = (mpmath.sin(x) * 5 + 7) * 1000
    ans = [(b * 10000) / (b + a), (a * 10000) / (b + a)]
    u = (mpmath.cos(x) + 2) / 1000
    w = (mpmath.sin(x) * ext("0.2") + 1) / 1000000000
    k = (u / w) / a
    ans += [(k * 1000) / (b + k), (b * 1000) / (b + k)]
    p = mpmath.sin(x) * 10 + 40
    q = x / 5 + 20
    v = (1 - mpmath.cos(x) * ext("0.5")) / 1000
    s = u + v
    e = (((v / s) * (v / s)) * (s / w)) / (p + q)
    ans.append(e)
    h = 1 / mpmath.sqrt(s * w)
    ans.append((((e * 1000) * s) / v) / (1 / (h * w)))
    return ans


def show(topic, solve, variants, is_rounded=False):
    print(f"// topic {topic}")
    for g, n in variants:
        values = solve(g, n)
        texts = [str(int(v)) if is_rounded else fmt(v) + "L" for v in values]
        print(f"{{{g}, {n}, {{" + ", ".join(texts) + "}},")


if __name__ == "__main__":
    show(20, topic20, [(8, 37), (12, 35), (1, 31), (5, 16), (3, 25), (7, 19), (2, 9)], True)
    show(21, lambda g, n: topic21(g, n)[0], [(2, 6), (6, 26), (8, 28), (1, 1), (12, 39)], True)
    show(25, topic25, [(1, 31), (12, 32), (5, 17), (7, 40)])
    show(26, topic26, [(1, 31), (12, 32), (5, 17), (7, 40)])
    show(27, topic27, [(1, 1), (6, 20), (12, 40)])
    show(28, topic28, [(1, 1), (3, 9), (12, 40)])
