#!/usr/bin/env python3
"""Independent reference for the expected figures in Distributions_test.cpp.

The samplers work in single precision: every argument and result is a 32-bit
float, and so is each intermediate that the formulas store (marked "single"
below); everything else is evaluated in double, which is what a Python float
is. f32() rounds a double to the nearest single.

Run it with Python 3 (standard library only); it prints the case tables as
C++ initialisers, each float as the shortest decimal literal that names that
single exactly, and the approximation's error against the exact normal
quantile. The build does not run it: it records how the expected values were
obtained.
"""

from decimal import Decimal
from fractions import Fraction
import math
import statistics
import struct


def f32(x):
    """Round a double to the nearest single (IEEE round to nearest even)."""
    return struct.unpack('f', struct.pack('f', x))[0]


def f32_or_inf(x):
    """f32() that, like a store to single, overflows to infinity."""
    try:
        return f32(x)
    except OverflowError:
        return math.copysign(math.inf, x)


def bits(x):
    return struct.unpack('I', struct.pack('f', x))[0]


def from_bits(n):
    return struct.unpack('f', struct.pack('I', n))[0]


def names_single(text, x):
    """True when the decimal text, rounded straight to single as a C++ float
    literal is, gives x: x must be the single nearest the exact decimal."""
    exact = Fraction(text)
    here = abs(Fraction(x) - exact)
    for n in (bits(x) - 1, bits(x) + 1):
        other = from_bits(n)
        if math.isfinite(other) and abs(Fraction(other) - exact) <= here:
            return False
    return True


def lit(x):
    """The shortest C++ float literal that names exactly this single."""
    if math.isinf(x):
        return '-kInf' if x < 0 else 'kInf'
    if x == 0:
        return '0.0f'
    for digits in range(1, 10):
        text = '%.*g' % (digits, x)
        if names_single(text, x):
            break
    if 'e' in text and 1e-4 <= abs(x) < 1e7:
        text = format(Decimal(text), 'f')
    if 'e' not in text and '.' not in text:
        text += '.0'
    return text + 'f'


def uniform(u, low, high):
    x = f32(low + (high - low) * u)                        # single
    return 0.0 if x < 0 else x


def pareto(u, shape, location, cap):
    if u >= 1:
        return 0.0
    if shape == 0:                                         # refused by callers
        return 0.0
    denom = (1 - u) ** (1 / shape)
    if location == 0:
        x = 0.0
    elif denom == 0:                                       # underflowed power
        x = math.copysign(math.inf, location)
    else:
        x = f32_or_inf(location / denom)                   # single
    if x < 0:
        x = 0.0
    if cap != 0 and x > cap:
        x = cap
    return x


def triangular(u, low, mode, high):
    if high == low:
        x = high
    else:
        b = f32((mode - low) / (high - low))               # single
        # A radicand that rounds below zero (u = 1 with a tiny b, or u outside
        # [0, 1]) has the root 0.
        if u <= b:
            f = math.sqrt(max(0.0, u * b))
        else:
            f = 1 - math.sqrt(max(0.0, 1 - b - u + u * b))
        x = f32(low + f * (high - low))                    # single
    return 0.0 if x < 0 else x


U_LOW = f32(1e-7)
U_HIGH = f32(0.9999999)


def normal(u, mean, sd, cap):
    # Exactly 0 and 1 are replaced; values beyond them are taken the same way.
    if u <= 0:
        u = U_LOW
    elif u >= 1:
        u = U_HIGH
    p = u if u <= 0.5 else 1 - u
    t = f32(-math.log(2 * p))                              # single
    if t == 0:
        z = 0.0
    else:
        # Powers as products: t is a single, so t*t is exact and t*t*t and
        # (t*t)*(t*t) are rounded once each, i.e. correctly rounded powers.
        t2 = t * t
        t3 = t2 * t
        t4 = t2 * t2
        n = f32(4 * t4 + 100 * t3 + 205 * t2)              # single
        d = f32(2 * t3 + 56 * t2 + 192 * t + 131)          # single
        r = f32(n / d) if d != 0 else 0.0                  # single
        z = f32(math.sqrt(r))                              # single
        if u <= 0.5:
            z = -z
    x = f32(mean + sd * z)                                 # single
    if cap != 0 and x > cap:
        x = cap
    return x


def lognormal(u, mean, sd, cap):
    if mean <= 0:
        return 0.0
    ratio = sd / mean
    mu = f32(math.log(mean * mean / math.sqrt(mean * mean + sd * sd)))  # single
    sigma = f32(math.sqrt(math.log(ratio * ratio + 1)))                 # single
    y = normal(u, mu, sigma, 0.0)
    try:
        x = f32_or_inf(math.exp(y))                        # single
    except OverflowError:                                  # beyond double range
        x = math.inf
    if x < 0:
        x = 0.0
    if cap != 0 and x > cap:
        x = cap
    return x


# Arguments are written as the test writes them; each goes through f32() first
# because the test passes them as float literals.
UNIFORM = [
    (0.25, 2, 6, 'quarter of the way from 2 to 6'),
    (0, 2, 6, 'low end'),
    (1, 2, 6, 'high end'),
    (0.9999999, 2, 6, 'the tabulation\'s last row'),
    (0.37, 1.1, 9.3, 'rounding of the product'),
    (0, -4, 2, 'negative draw floored'),
    (0.6666666, -4, 2, 'just below 2/3: still floored'),
    (2.0 / 3.0, -4, 2, 'the single nearest 2/3 lies above 2/3'),
    (0.9, -4, 2, 'positive part of a range below zero'),
    (0.25, 6, 2, 'low above high runs backwards'),
    (0.5, 0, 0, 'empty range'),
    (0.442, -2.1, 7, 'evaluated in double, rounded once'),
]

PARETO = [
    (0, 2, 1.5, 0, 'u = 0 gives the location'),
    (0.75, 2, 1, 0, '1 / sqrt(0.25)'),
    (0.75, 2, 1, 1.8, 'capped'),
    (0.88, 2, 1, 3, 'just below the cap'),
    (0.89, 2, 1, 3, 'first row at the cap'),
    (0.9, 1.5, 0.3, 0, 'fractional power'),
    (0.9999999, 2, 1, 0, 'the tabulation\'s last row'),
    (0.5, 3, 2, -1, 'negative cap caps every draw above it'),
    (0.5, 3, -2, 0, 'negative location floored'),
    (0.5, 3, -2, -1, 'floored, then the negative cap'),
    (1, 2, 1, 0, 'u = 1 gives 0'),
    (1, 2, 1, -5, 'u = 1 gives 0 even under a negative cap'),
    (0.5, 0, 1, 0, 'shape 0 gives 0'),
    (0.5, -2, 1, 0, 'negative shape'),
    (0.9, 0.01, 1, 0, 'beyond single range'),
    (0.9, 0.001, 1, 0, 'denominator underflows to 0'),
    (0.9, 0.001, 1, 50, 'beyond single range, capped'),
]

TRIANGULAR = [
    (0, 3, 5, 3, 'equal bounds give the high bound'),
    (0.5, 3, 5, 3, 'equal bounds give the high bound'),
    (1, 3, 5, 3, 'equal bounds give the high bound'),
    (0.5, -3, 1, -3, 'equal negative bounds floored'),
    (0.5, 0, 5, 10, 'symmetric median'),
    (0, 2, 2, 8, 'mode at the low bound, u = 0'),
    (0.5, 2, 2, 8, 'mode at the low bound'),
    (1, 2, 8, 8, 'mode at the high bound, u = 1'),
    (0, 1, 2, 4, 'low end'),
    (1, 1, 2, 4, 'high end'),
    (0.9999999, 1, 2, 4, 'the tabulation\'s last row'),
    (0.25, 0, 2.5, 10, 'u = b takes the rising branch'),
    (0.3, 1.5, 2.25, 7.1, 'rising branch'),
    (0.8, 1.5, 2.25, 7.1, 'falling branch'),
    (0.1, -4, -1, 2, 'negative draw floored'),
    (0.9, -4, -1, 2, 'positive part of a range below zero'),
    (0.575, 0.9, 1.5, 3.3, 'b rounded to single matters'),
    (1, 0, 3e-10, 1, 'u = 1 with a tiny b: radicand rounds below 0'),
    (0.5, 2, 9, 4, 'mode above high'),
    (0.5, 2, 1, 4, 'mode below low'),
    (0.5, 8, 5, 2, 'low above high'),
    (-0.5, 1, 2, 4, 'u below 0 gives low'),
    (1.5, 1, 2, 4, 'u above 1 gives high'),
]

NORMAL = [
    (0, 0, 1, 0, 'u = 0 uses 1e-7'),
    (1e-7, 0, 1, 0, 'the value 0 stands for'),
    (1, 0, 1, 0, 'u = 1 uses 0.9999999'),
    (0.9999999, 0, 1, 0, 'the value 1 stands for'),
    (0.99999994, 0, 1, 0, 'the single next below 1 is not replaced'),
    (0.975, 0, 1, 0, 'upper 2.5 %'),
    (0.025, 0, 1, 0, 'lower 2.5 %'),
    (0.5, 3.7, 2, 0, 'u = 0.5 gives the mean exactly'),
    (0.5, -1.25, 7, 0, 'u = 0.5 gives a negative mean exactly'),
    (0.01, 1, 5, 0, 'negative draws are returned as they are'),
    (0.43, 1, 5, 0, 'first positive row of the tabulation'),
    (0.9999999, 1, 5, 0, 'the tabulation\'s last row'),
    (0.975, 0, 1, 1.5, 'capped'),
    (0.975, 0, 1, 2.5, 'below the cap'),
    (0.3, 0, 1, -2, 'negative cap caps every draw above it'),
    (0.001, 0, 1, -2, 'a draw below a negative cap stays'),
    (0.7, 10, 0, 0, 'sd 0 gives the mean'),
    (0.138, 2.2, 9.8, 0, 'N rounded to single matters'),
    (0.03, 1.7, 2.9, 0, 'D rounded to single matters'),
    (0.415, 1.5, 4.5, 0, 'r rounded to single matters'),
    (0.976, 2.3, 4.6, 0, 'z rounded to single matters'),
    (-0.5, 0, 1, 0, 'u below 0 taken as 0'),
    (1.5, 0, 1, 0, 'u above 1 taken as 1'),
    (0.9999999, 3e38, 3e38, 0, 'beyond single range'),
    (0, -3e38, 3e38, 0, 'beyond single range, below'),
]

LOGNORMAL = [
    (0.5, 0, 1, 0, 'mean 0 gives 0'),
    (0.5, 0, 1, -1, 'mean 0 gives 0 under a negative cap'),
    (0.9, -1, 1, 0, 'negative mean gives 0'),
    (0, 2.5, 0, 0, 'sd 0 gives the mean'),
    (0.3, 2.5, 0, 0, 'sd 0 gives the mean'),
    (1, 2.5, 0, 0, 'sd 0 gives the mean'),
    (0.5, 1, 1, 0, 'median m / sqrt(1 + (s/m)^2)'),
    (0.975, 1, 1, 0, 'upper 2.5 %'),
    (0.975, 1, 1, 1.5, 'capped'),
    (0, 0.5, 2, 0, 'u = 0'),
    (1, 0.5, 2, 0, 'u = 1'),
    (0.9999999, 0.5, 2, 0, 'the tabulation\'s last row'),
    (0.9999999, 50, 200, 0, 'cap 0 never caps, however high'),
    (0.5, 1, 1, -0.5, 'negative cap caps every draw'),
    (0.797, 7.2, 2.7, 0, 'mu rounded to single matters'),
    (0.824, 3, 8.2, 0, 'sigma rounded to single matters'),
    (0.9999, 1e37, 1e38, 0, 'beyond single range'),
    (0.9999, 1e37, 1e38, 3e38, 'beyond single range, capped'),
]


def table(name, rows, fn):
    print('// %s' % name)
    for row in rows:
        args = [f32(a) for a in row[:-1]]
        note = row[-1]
        want = fn(*args)
        print('    {%s, %s, "%s"},' % (', '.join(lit(a) for a in args), lit(want), note))
    print()


def sanity():
    # The rational approximation against the exact standard normal quantile;
    # prints the largest error over a grid, which bounds the test's tolerance.
    exact = statistics.NormalDist()
    worst = 0.0
    for k in range(1, 10000):
        u = f32(k / 10000)
        worst = max(worst, abs(normal(u, 0.0, 1.0, 0.0) - exact.inv_cdf(u)))
    print('// largest |approximation - exact| over u = k/10000: %.3g' % worst)
    for u in (0.5, 0.8413447, 0.9, 0.975, 0.99, 0.001):
        print('//   u = %-9s exact %.7f  approximation %.7f' % (
            u, exact.inv_cdf(u), normal(f32(u), 0.0, 1.0, 0.0)))


if __name__ == '__main__':
    table('UniformQuantile: u, low, high -> value', UNIFORM, uniform)
    table('ParetoQuantile: u, shape, location, cap -> value', PARETO, pareto)
    table('TriangularQuantile: u, low, mode, high -> value', TRIANGULAR, triangular)
    table('NormalQuantile: u, mean, sd, cap -> value', NORMAL, normal)
    table('LognormalQuantile: u, mean, sd, cap -> value', LOGNORMAL, lognormal)
    sanity()
