#!/usr/bin/env python3
"""Single-precision reference of the schedule windows' cut to three
decimals (value times 1000 plus 0.1, integer part, divided by 1000) and of
the cut sums, for ScheduleDays_test.cpp."""
import math
import struct


def f(x):
    """x rounded to a single."""
    return struct.unpack('f', struct.pack('f', x))[0]


def cut(p):
    return f(math.floor(f(f(f(p) * 1000) + f(0.1))) / 1000)


def cut_sum(ps):
    s = 0.0
    for p in ps:
        s = f(s + cut(p))
    return cut(s)


for p in (50, 14.28, 33.333, 33.3334, 33.3339, 99.999, 0.0005, 12.3456):
    print(p, repr(cut(p)), repr(f(float(repr(cut(p))))))
print(cut_sum([14.28] * 6 + [14.32]), cut_sum([33.333, 33.333, 33.334]), cut_sum([33.3333, 33.3333, 33.3334]))
