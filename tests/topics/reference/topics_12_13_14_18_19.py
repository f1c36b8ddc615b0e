#!/usr/bin/env python3
"""Reference answers of topics 12, 13, 14, 18 and 19, worked out independently of the C++ code.

Every real operation is rounded to a 64-bit mantissa (the extended format), round to nearest
with ties to even; decimal constants are the nearest 64-bit values. round() is ties to even.
Run: python3 topics_12_13_14_18_19.py
"""

from mpmath import mp

from extended import ext, rnd


def sign(n):
    return 1 - 2 * (n % 2)


def topic12(g, n):
    s = sign(n)
    F = n * ext('0.2') + g
    R = ext(1500 - 3 * s * n * g) / ext('1e12')
    Y = ext(n * g + 50) / ext('1e6')
    K = 1 / mp.sqrt(Y * R)
    Q = mp.sqrt(Y / R)
    D = Q / F
    a1 = rnd(K * D * Q / ext('1e8'))
    a2 = rnd((1 / (D * 2) + 1) * K / 1000)
    W = (g * ext('0.3') + n * ext('0.05')) * K / D + K
    t = (W * Y - 1 / (W * R)) / F
    X = t * t * (W / K)
    a3 = rnd(mp.sqrt(X + 1) * 1000)
    a4 = rnd(ext((2 * s * g * n + 1000) * 100) / ext((500 - s * g * n) * 2))
    a5 = rnd(ext(500 - s * g * n) * ext('0.1') + ext((2 * s * g * n + 1000) * 5))
    A6 = (ext(n * g) / 30 + 5) * ext('1e6')
    B6 = (ext(n * g) / 50 + 2) * ext('1e6')
    a6 = rnd(A6 * A6 * 1000 / (B6 * B6))
    return [a1, a2, a3, a4, a5, a6]


def topic13(g, n):
    s = sign(n)
    a = s * ext('0.1') * (g + n) + 10
    F = mp.sqrt(ext(5 * s * (g + n) + 400) / ext(600 - n * g)) * 1000
    G = F / (g + n + 5)
    a1 = rnd(G * F * a * ext('0.001'))
    H = G / (ext(4 * (g + n)) / g + 1)
    I = G / (ext((n + 3) * g) / 3 + 1)
    a2 = rnd(H * 1000 / I)
    J = ext(10 * n * g) + 5000
    H1 = G / (G * F / J + 1)
    a3 = rnd(H1 * 1000 * F / J)
    a4 = rnd(mp.sqrt(J / G / F) * 1000)
    K = (ext(s * n) / (g + n + 15) + 1) * 80
    L = (g + n + 6) * ext('0.001')
    W = K * 2 * L
    a5 = rnd(mp.sqrt(((W * W) * (W * W) + 4) / (W * W + 1)) * 500)
    V = n * ext('0.01') * g + ext('1.3')
    U = n * ext('0.001') * (14 - g)
    Y = K * 2 * U
    Z = (V * V + 1) * (V * V + 1) + (1 - V * V) * (Y * Y * 2)
    R = mp.sqrt((Y * Y) * (Y * Y) + Z)
    a6 = rnd(V * 20000 / R)
    return [a1, a2, a3, a4, a5, a6]


def topic14(g, n):
    """The six answers, or the text 'invalid' where a square root meets a negative number."""
    s = sign(n)
    h = s * ext('0.5') * n + 30
    q = ext(5 * g + 90 + n)
    r2, r1 = ext(3 * s * n + 200), ext(10 * g)
    P = (r1 + r2) / (r2 - r1)
    Q = r1 * 2 * r2 / (r2 - r1)
    W = 2 / (r2 - r1)
    T = ext(10 * s * n + 400 + 10 * g)
    v3 = (P * T + Q) / (W * T + P)
    if n % 2 == 0:
        v1 = mp.sqrt(ext(g * 10 + n + 6) ** 2 + ext((28 - 2 * n) - g * g) ** 2)
        v2 = r1 * r2
        U, V = ext(20 * g + 10 * n), ext(3 * n + 200)
        v5 = mp.sqrt(h * 2 * q + h * h)
        X = n * ext('0.001') * g + 1
        Y = ext('1.4') - (g + n) * ext('0.01')
        x1, x2 = abs(1 - X * 2 * X), abs(1 - Y * 2 * Y)
    else:
        v1 = mp.sqrt(ext(g * 10 * g * n) ** 2 + ext(g * (-100) - n * n) ** 2)
        v2 = 1000000 / (r1 * r2)
        U, V = ext(100 - 2 * n), ext(10 * n * g + 100)
        v5 = mp.sqrt(h / (q * 2 + h)) * q
        X = n * ext('0.002') + ext('0.9')
        Y = 1 - g * ext('0.01')
        x1, x2 = abs(1 - 2 / X / X), abs(1 - 2 / Y / Y)
    v4 = U * V / (P * V + Q)
    if x1 * x1 - 1 < 0 or x2 * x2 - 1 < 0:
        return 'invalid'

    def D(x):
        return mp.log(mp.sqrt(x * x - 1) + x) * ext('8.6858896')

    v6 = (D(x1) + D(x2)) * 10
    return [rnd(v) for v in (v1, v2, v3, v4, v5, v6)]


PI = ext('3.1415')


def topic18(g, n):
    A = ext(2 * n + 15 + 2 * g) * (2 * PI)
    B = ext(n * 8 * g + 5)
    EE = ext(2 * n + 3 * g)
    v2 = ext(8 * (2 * g + n)) / 2
    v3 = B * 2 / (3 * PI) if n < 17 else B * 8 / (21 * PI)
    w = ext(g + n) * PI
    v5 = abs(mp.sin(w * ext('0.2'))) * (24 / w)
    K = ext('0.625') / (PI * PI) + ext('0.25')
    v4 = EE * EE * K
    v6 = abs(mp.sin(w * ext('0.2') / 2)) * (24 / w)
    return [rnd(A * 2), rnd(v2), rnd(v3), rnd(v4), rnd(1000 * v5), rnd(1000 * v6)]


def topic19(g, n):
    sigma = 1 if n % 2 == 0 else -1
    twopi = 2 * PI
    w = ext(sigma * n + 70) * 100
    x = ext(4 * g + n) / 10000
    phi = (PI if w >= 6283 else ext(0)) - w * x
    if phi >= 0:
        while phi > twopi:
            phi = phi - twopi
    else:
        phi = phi + twopi
        while not phi > 0:
            phi = phi + twopi
    y = ext(100 - n - 4 * g) / 10
    v2 = abs(mp.sin(w * y * ext('0.001') / 2)) * (6 / w)
    v3 = abs(mp.cos(w * x / 2) * mp.sin(w * ext('0.001') / 2)) * (12 / w)
    u, v = g * ext('0.1'), ext(g * 1000)
    z = (n * ext('0.2') * sigma + 12) * 1000
    h = 1 / PI
    v4 = h * u * u / (v * v + z * z)
    theta = (n * ext('0.3') + 80) / 100 * PI / 2
    v5 = mp.sin(theta) * v / mp.cos(theta)
    r = (n * ext('0.5') + 2 * g) / 40000000
    v6 = (1 - mp.exp(r * (-1000000))) * 30
    return [rnd(phi * 1000), rnd(1000000 * v2), rnd(1000000 * v3), rnd(ext('1e12') * v4),
            rnd(ext('0.03') * v5), rnd(1000 * v6)]


VARIANTS = {
    12: [(1, 1), (1, 2), (7, 13), (12, 39), (12, 40)],
    13: [(4, 25), (5, 20), (12, 25), (12, 1), (12, 33), (12, 40)],
    14: [(1, 1), (1, 2), (10, 4), (12, 28), (2, 38), (7, 39)],
    18: [(1, 1), (5, 16), (5, 17), (12, 40)],
    19: [(1, 2), (1, 6), (4, 3), (3, 7), (6, 9), (12, 40)],
}

SOLVERS = {12: topic12, 13: topic13, 14: topic14, 18: topic18, 19: topic19}

if __name__ == '__main__':
    for topic, variants in VARIANTS.items():
        print(f'topic {topic}')
        for g, n in variants:
            answers = SOLVERS[topic](g, n)
            print(f'    {{{g}, {n}, {{{", ".join(str(a) for a in answers)}}}}},')
