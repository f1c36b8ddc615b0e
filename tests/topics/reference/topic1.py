#!/usr/bin/env python3
"""Topic 1 reference answers, worked out with mpmath at a 64-bit mantissa (round to nearest)."""
import mpmath as m

from extended import ext, rnd


def topic1(g, n):
    p, q = (g + n) % 2, n % 2
    a = ext((3 - 2 * p) * (4 * n + 8 * g))
    b = m.exp(ext(g) * m.log(ext(2))) * n
    u, d, e = ext((3 - 2 * p) * n + 5 * g), ext(15 * g * n + 8), ext(20 * g * n + 20)
    f = ext(g * n) / 2 + 135
    gg = (m.mpf("0.1") * n) * (5 - 2 * p) + 70
    h = m.mpf("0.1") * n + 2
    k, l, mm = ext(g * n + 100), ext(8 * (1 - 2 * p) * n + 500), ext(g + n + 20)
    pp, qq = m.mpf("0.2") * n + g, ext((1 - 2 * q) * g * n + 200 * (g + 2))
    r, s, t = ext(2 * g + n), ext(n + 600), ext((1 - 2 * q) * g + 15)
    return [rnd(x) for x in (a / m.atan(b / a), ((e * d) / (e - d)) / u,
                             (f * gg) / (h * gg - f), ((k - mm) * l) / k, qq / pp,
                             (t * r * s) / (r + s))]


if __name__ == "__main__":
    for g, n in [(1, 1), (1, 2), (7, 13), (12, 40), (5, 32)]:
        print(g, n, topic1(g, n))
