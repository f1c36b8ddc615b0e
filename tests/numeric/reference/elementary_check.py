#!/usr/bin/python3
"""Checks the elementary functions against mpmath.

Runs the dump program named on the command line (or reads its output from a file with --dump),
evaluates every function at 256 bits and more, rounds to the 80-bit extended format (64-bit
mantissa, nearest even, denormals and overflow included) and compares. Fails when any result,
of the answer key ("key" lines) or of the random and hard arguments, is not correctly rounded;
reports how many are not per group and function.
"""

import argparse
import subprocess
import sys
from collections import Counter

import mpmath
from mpmath import mpf

PRECISION = 256
mpmath.mp.prec = PRECISION
MIN_EXPONENT = -16445  # the last bit of the smallest denormal
MAX_EXPONENT = 16383
INFINITE = "inf"
NAN = "nan"


def decode(bits):
    """The value of an 80-bit pattern (4 hex digits sign and exponent, 16 mantissa)."""
    sign_exponent = int(bits[:4], 16)
    mantissa = int(bits[4:], 16)
    negative = sign_exponent >> 15
    exponent = sign_exponent & 0x7FFF
    if exponent == 0x7FFF:
        if mantissa << 1 & ((1 << 64) - 1):
            return NAN
        return (negative, INFINITE)
    scale = (exponent if exponent else 1) - 16383 - 63
    value = mpmath.ldexp(mpf(mantissa), scale)  # exact: the working precision exceeds 64 bits
    return -value if negative else value


def order_key(bits):
    """An integer that counts extended numbers: neighbours differ by 1 (for finite values)."""
    sign_exponent = int(bits[:4], 16)
    mantissa = int(bits[4:], 16)
    exponent = sign_exponent & 0x7FFF
    key = mantissa if exponent == 0 else (exponent << 63) + mantissa - (1 << 63)
    return -key if sign_exponent >> 15 else key


def encode_key(value):
    """The order key of `value` (an exact mpf) rounded to extended, or INFINITE on overflow."""
    if value == 0:
        return 0
    negative = value < 0
    man, exp = abs(value).man_exp
    lead = exp + man.bit_length() - 1
    quantum = max(lead - 63, MIN_EXPONENT)
    if exp >= quantum:
        n = man << (exp - quantum)
    else:
        shift = quantum - exp
        n = man >> shift
        remainder = man - (n << shift)
        half = 1 << (shift - 1)
        if remainder > half or (remainder == half and n & 1):
            n += 1
    if n == 0:
        return 0
    if n.bit_length() > 64:  # rounded up to the next power of two
        n >>= 1
        quantum += 1
    length = n.bit_length()
    if length - 1 + quantum > MAX_EXPONENT:
        return INFINITE
    if quantum == MIN_EXPONENT and length < 64:
        key = n  # denormal (or the smallest normal, which continues the count)
    else:
        normalized = n << (64 - length)
        biased = quantum - (64 - length) + 63 + 16383
        key = (biased << 63) + normalized - (1 << 63)
    return -key if negative else key


def reference(name, x):
    """The exact value of function `name` at x to at least PRECISION bits, or a special."""
    if name == "ln":
        if x < 0:
            return NAN
        if x == 0:
            return (1, INFINITE)
    if name == "sqrt" and x < 0:
        return NAN
    extra = max(0, x.man_exp[1] + x.man_exp[0].bit_length()) if x != 0 else 0
    with mpmath.workprec(PRECISION + (extra if name in ("sin", "cos") else 0)):
        function = {"sin": mpmath.sin, "cos": mpmath.cos, "exp": mpmath.exp, "ln": mpmath.log,
                    "arctan": mpmath.atan, "sqrt": mpmath.sqrt}[name]
        return function(x)


def ulps_apart(name, argument_bits, result_bits):
    """0 when correctly rounded, else the distance in ulps (None for a wrong special)."""
    x = decode(argument_bits)
    got = decode(result_bits)
    if x == NAN or isinstance(x, tuple):
        return None
    expected = reference(name, x)
    if expected == NAN or isinstance(expected, tuple):
        return 0 if got == expected else None
    key = encode_key(expected)
    if key == INFINITE:
        return 0 if got == (0 if expected > 0 else 1, INFINITE) else None
    if got == NAN or isinstance(got, tuple):
        return None
    return abs(order_key(result_bits) - key)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("dump_program", nargs="?")
    parser.add_argument("--dump", help="read the dump from this file instead")
    options = parser.parse_args()
    if options.dump:
        with open(options.dump) as dump:
            lines = dump.read().splitlines()
    else:
        lines = subprocess.run([options.dump_program], check=True, capture_output=True,
                               text=True).stdout.splitlines()

    counts = Counter()
    failures = []
    for line in lines:
        group, name, argument_bits, result_bits = line.split()
        distance = ulps_apart(name, argument_bits, result_bits)
        counts[(group, name, "total")] += 1
        if distance == 0:
            continue
        counts[(group, name, "off")] += 1
        failures.append(f"{line}  ({'wrong special' if distance is None else distance} ulp)")

    for group, name in sorted({(g, n) for g, n, _ in counts}):
        total = counts[(group, name, "total")]
        off = counts[(group, name, "off")]
        print(f"{group:7} {name:7} {total:6} checked, {off} not correctly rounded")
    for failure in failures[:50]:
        print("FAIL", failure)
    print(f"{len(lines)} results, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
