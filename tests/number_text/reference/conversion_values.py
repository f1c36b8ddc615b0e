#!/usr/bin/python3
"""Writes conversion_values.inc: the value TextToReal must give for each text, computed here with
exact rational arithmetic, independently of the C++ code.

The model: the digits are accumulated one by one as value = value * 10 + digit in 80-bit extended
arithmetic (each product and each sum rounded to nearest, ties to even), then the accumulated
value is scaled by 10^k, k = exponent - digits after the point, rounded once to nearest-even
extended (denormals on their grid). A result that rounds beyond the largest finite value fails.
Every normal result is also checked against mpmath's correctly rounded 64-bit division.

Run: /usr/bin/python3 tests/number_text/reference/conversion_values.py
"""

import random
from fractions import Fraction
from pathlib import Path

import mpmath

MANTISSA_BITS = 64
LOWEST_BIT = -16445  # weight of the last bit of the denormals and the smallest normals
SMALLEST_NORMAL = Fraction(2) ** -16382
OVERFLOW = Fraction(2) ** 16384


def round_extended(value):
    """value >= 0 rounded to nearest-even extended; None beyond the finite range."""
    if value == 0:
        return Fraction(0)
    top = value.numerator.bit_length() - value.denominator.bit_length()
    if Fraction(2) ** top > value:
        top -= 1
    lowest = max(top - (MANTISSA_BITS - 1), LOWEST_BIT)
    scaled = value / Fraction(2) ** lowest
    mantissa, rest = divmod(scaled.numerator, scaled.denominator)
    twice_rest = 2 * rest
    if twice_rest > scaled.denominator or (twice_rest == scaled.denominator and mantissa % 2):
        mantissa += 1
    result = mantissa * Fraction(2) ** lowest
    return None if result >= OVERFLOW else result


def agrees_with_mpmath(exact, rounded):
    """A second opinion on a normal result: mpmath's correctly rounded 64-bit division."""
    if rounded is None or rounded < SMALLEST_NORMAL:
        return True
    with mpmath.workprec(MANTISSA_BITS):
        return mpmath.fdiv(exact.numerator, exact.denominator, rounding='n') == mpmath.mpf(
            rounded.numerator) / rounded.denominator


def convert(text):
    """The model's value of a text in the accepted form; None when it fails."""
    negative = text.startswith('-')
    body = text.lstrip('+-')
    mantissa_part, _, exponent_part = body.lower().partition('e')
    whole, _, fraction = mantissa_part.partition('.')
    value = Fraction(0)
    for digit in whole + fraction:
        product = round_extended(value * 10)
        value = None if product is None else round_extended(product + int(digit))
        if value is None:
            return None
    exponent = int(exponent_part) if exponent_part else 0
    exact = value * Fraction(10) ** (exponent - len(fraction))
    scaled = round_extended(exact)
    assert agrees_with_mpmath(exact, scaled), text
    if scaled is None:
        return None
    return -scaled if negative else scaled


def hex_literal(value):
    """An exact C++ long double literal: 0xH.HHHp+E with a leading hex digit 8 to F."""
    if value == 0:
        return '0.0L'
    sign = '-' if value < 0 else ''
    value = abs(value)
    exponent = 0
    while value.denominator != 1 or value.numerator.bit_length() < MANTISSA_BITS:
        value *= 2
        exponent -= 1
    bits = value.numerator
    while bits.bit_length() > MANTISSA_BITS:
        assert bits % 2 == 0
        bits //= 2
        exponent += 1
    digits = f'{bits:016X}'
    fraction = digits[1:].rstrip('0')
    return f'{sign}0x{digits[0]}{"." + fraction if fraction else ""}p{exponent + 60:+d}L'


def random_texts(generator, count):
    """Texts with 1 to 25 significant digits, scattered over the whole range."""
    texts = []
    for _ in range(count):
        digits = ''.join(generator.choice('0123456789') for _ in range(generator.randint(1, 25)))
        digits = str(generator.randint(1, 9)) + digits[1:]
        point = generator.randint(0, len(digits))
        exponent = generator.randint(-4960, 4935)
        texts.append(f'{digits[:point]}.{digits[point:]}e{exponent}')
    return texts


GROUPS = [
    ('The cases the stepwise scaling got wrong', [
        '1e-28',
        '147.' + '0' * 44,
        '52.' + '0' * 29,
        '1.18973149535723176465e4932',
        '1.18973149535723176502e4932',
        '1.18973149535723176505e4932',
        '1.18973149535723176508e4932',
        '1.189731495357231765085759326628007e4932',
        '1.1897314953572317651e4932',
        '1.5e-30',
        '7e4000',
        '-12345e-4100',
    ]),
    ('Around the exactly representable powers of ten, 10^27', [
        '1e27', '1e28', '1e29', '1e-27', '1e-29', '123456789e19', '123456789e20',
        '9.87654321e-19', '9.87654321e-20', '0.000000000000000000000000001',
        '0.0000000000000000000000000001', '18446744073709551615e10', '18446744073709551617e-47',
        '3.0e27', '3e-28', '-2.5e28', '4.9406564584124654e-27',
    ]),
    ('Around the top and bottom of the normal range, 10^4931 and 10^-4931', [
        '1e4931', '9.99999999999999999e4931', '1e4932', '1.1e4932', '1.2e4932', '1e4933',
        '1e-4931', '3.36210314311209350626e-4932', '3.3621031431120935062e-4932',
        '3.36210314311209350608e-4932', '-5e-4932', '0.1e-4930',
    ]),
    ('The denormal range down to 10^-4951 and below', [
        '1e-4940', '1e-4945', '1e-4950', '3.64519953188247460253e-4951',
        '3.6451995318824746025e-4951', '5.46779929782371190379e-4951',
        '1.82259976594123730126e-4951', '1.82259976594123730127e-4951',
        '1.8225997659412373012e-4951', '1e-4951', '1e-4952', '-7.29e-4951',
        '3.3621031431120935059e-4932', '1.23456789012345678901234e-4940',
    ]),
    ('Texts scattered over the whole range', random_texts(random.Random(1202), 60)),
]


def main():
    lines = [
        '// Generated by conversion_values.py: the text and the value TextToReal must give (empty',
        '// when it must fail). Do not edit by hand.',
    ]
    for title, texts in GROUPS:
        lines.append(f'// {title}.')
        for text in texts:
            value = convert(text)
            expected = 'std::nullopt' if value is None else hex_literal(value)
            lines.append(f'{{"{text}", {expected}}},')
    target = Path(__file__).with_name('conversion_values.inc')
    target.write_text('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
