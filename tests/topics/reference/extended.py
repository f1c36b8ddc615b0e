"""The 80-bit extended format emulated with mpmath, shared by the reference scripts beside it.

Importing this module sets mpmath to a 64-bit mantissa: every mpmath operation then rounds to
nearest, ties to even, as the extended format does. The scripts import it by name; Python finds
it because a script's own folder comes first on the module path.
"""

from fractions import Fraction

import mpmath
from mpmath import mpf

mpmath.mp.prec = 64


def ext(value):
    """An integer or a decimal text as the nearest extended value."""
    return mpf(value)


def dbl(x):
    """x rounded to a double, as a value kept as a double is."""
    with mpmath.workprec(53):
        return +x


def precise(function, x):
    """A library function evaluated far beyond extended precision, then rounded to extended."""
    with mpmath.workprec(256):
        y = function(x)
    return +y


def sin(x):
    return precise(mpmath.sin, x)


def cos(x):
    return precise(mpmath.cos, x)


def atan(x):
    return precise(mpmath.atan, x)


def exp(x):
    return precise(mpmath.exp, x)


def exact(x):
    """The exact rational value of a finite extended number."""
    if not mpmath.isfinite(x):
        raise ValueError(f"{x} has no exact rational value")
    negative, mantissa, power, _ = x._mpf_
    return (-1) ** negative * Fraction(mantissa) * Fraction(2) ** power


# (label, x) of every value rnd found so close to a rounding tie that a last-place difference
# could change the rounded answer; the scripts that care print them as warnings.
NEAR_TIES = []


def rnd(x, label=""):
    """round(x): the nearest integer, ties to even."""
    value = exact(mpf(x))
    rest = value - (value.numerator // value.denominator)
    if abs(rest - Fraction(1, 2)) < Fraction(1, 10**9) * max(1, abs(value)):
        NEAR_TIES.append((label, x))
    return round(value)  # a Fraction rounds half to even
