#!/usr/bin/env python3
"""Independent figures for the residential exposure engine's tests.

Written from the rules of the engine, not from its code: single-precision
results are rounded to the nearest 32-bit float with struct, the platform
generator is the 24-bit linear congruential generator from its start state.
Run it to print every figure the tests use.
"""
import math
import struct


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def short(x):
    """The print form of a single: at most 7 significant digits."""
    text = '%.7g' % f32(x)
    return text


def platform_draws(n, state=327680):
    out = []
    for _ in range(n):
        state = (state * 1140671485 + 12820163) % (1 << 24)
        out.append(state / float(1 << 24))
    return out


def surface_factor(weight, height):
    a = math.pow(f32(height), 0.42246) * 0.0235
    area = f32(math.pow(f32(weight), 0.51456) * a)
    return area, f32(area * 10000 / 100)


SCHOFIELD = [(3, 0.249, -0.127, 0.244, -0.13), (10, 0.095, 2.11, 0.085, 2.033), (18, 0.074, 2.754, 0.056, 2.898),
             (30, 0.063, 2.896, 0.062, 2.036), (60, 0.048, 3.653, 0.034, 3.538), (1 << 15, 0.049, 2.459, 0.038, 2.755)]


def breathing_factor(weight, age, male):
    for below, ma, mb, fa, fb in SCHOFIELD:
        if age < below:
            bmr = f32(ma * f32(weight) + mb if male else fa * f32(weight) + fb)
            rate = f32(bmr * 1.35)
            return bmr, f32(rate / 24)


def half_life(day, days):
    return f32(math.pow(0.5, float(day) / f32(days)))


def linear(day, days):
    q = min(f32(day / f32(days)), 1.0)
    return f32(1.0 - q)


if __name__ == '__main__':
    print('platform draws:', ['%.7f' % u for u in platform_draws(8)])
    print('surface 70 kg, 170 cm:', surface_factor(70, 170))
    for weight, age, male in [(70, 35, True), (70, 35, False), (12, 2, True), (12, 3, True), (60, 59, False),
                              (60, 60, False), (70, 29, True), (70, 30, True)]:
        print('breathing', weight, age, 'male' if male else 'female', breathing_factor(weight, age, male))
    # Degradation: day-0 residue 2 times contact 3, then the factor of day X.
    for x in (0, 7, 10, 20):
        print('half-life 10, day %d:' % x, f32(f32(2.0 * 3.0) * half_life(x, 10)))
    for x in (3, 5, 10, 12):
        print('straight line 10, day %d:' % x, f32(f32(2.0 * 3.0) * linear(x, 10)))
    # A first application drawn from the platform generator's fourth value
    # over a 13-week interval, on a Sunday.
    u = platform_draws(4)[3]
    week = next(w for w in range(1, 14) if f32(w / 13.0) >= f32(u))
    print('first week', week, 'first day', (week - 1) * 7 + 1)
