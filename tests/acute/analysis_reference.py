#!/usr/bin/env python3
"""Independent reference for the figures in GeneratedInstallation_test.cpp.

Reads a generated installation (make-installation DIR --persons 6 --seed 3,
data set 2) by the acute engine's rules, without any of the
engine's code: the master lists, the sample residue file, the daily-total
intake files; then runs the calibration pass and the main pass of an
analysis of the total population with exposure per kilogram of body weight:

  python3 analysis_reference.py DIR            deterministic (Sample.R08)
  python3 analysis_reference.py DIR mc SEED N  Monte Carlo (SampleMC.R08 as
                                               the test rewrites it into
                                               SampleMC3.R08, without its
                                               distribution-file entries),
                                               N iterations, platform generator

Single-precision steps are rounded with f32() as the engine's singles are.
It prints the pass sums, the bin scale and the main pass's non-empty bins as
C++ initialisers. The build does not run it: it records how the expected
values were obtained.
"""

import math
import os
import re
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'common'))
from distributions_reference import f32, lit, lognormal, uniform  # noqa: E402


# ---- the installation's files

def master_lists(folder):
    """(first food form, food-form count) by commodity index, and the
    food-form codes by record."""
    data = open(os.path.join(folder, 'RacMaster.ran'), 'rb').read()
    commodities = {}
    for at in range(0, len(data), 62):
        index, = struct.unpack_from('<h', data, at)
        nff, first = struct.unpack_from('<hh', data, at + 58)
        if index:
            commodities[index] = (first, nff)
    ff = open(os.path.join(folder, 'FFMaster.ran'), 'rb').read()
    codes = [None] + [struct.unpack_from('<h', ff, at)[0] for at in range(0, len(ff), 6)]
    return commodities, codes


def items(line):
    return re.findall(r'"[^"]*"|[^,\s]+', line)


def residue_rows(path, monte_carlo):
    """The commodity rows with their food-form rows: (index, residue,
    pairs, adj1, adj2, [(code, residue, pairs, adj1, adj2)])."""
    lines = open(path, encoding='latin-1', newline='').read().split('\r\n')
    at = 5
    if monte_carlo:
        count = int(lines[at])
        at += 1
        for _ in range(count):
            entry = items(lines[at])
            at += 1
            if entry[-1] == '1':
                at += 1  # its comment line
    if lines[at].startswith('-1'):
        at += 1
    pairs_per_row = int(items(lines[at])[1]) if monte_carlo else 0
    at += 1
    rows = []
    while at < len(lines) and lines[at].strip():
        f = items(lines[at])
        at += 1
        n = 2 * pairs_per_row
        pairs = [(int(f[4 + 2 * k]), f32(float(f[5 + 2 * k]))) for k in range(pairs_per_row)]
        adj1, adj2, nff = f32(float(f[4 + n])), f32(float(f[5 + n])), int(f[6 + n])
        forms = []
        for _ in range(nff):
            g = items(lines[at])
            at += 1
            fpairs = [(int(g[3 + 2 * k]), f32(float(g[4 + 2 * k]))) for k in range(pairs_per_row)]
            forms.append((int(g[0]), f32(float(g[2])), fpairs, f32(float(g[3 + n])), f32(float(g[4 + n]))))
        rows.append((int(f[0]), f32(float(f[3])), pairs, adj1, adj2, forms))
    return rows


def participants(path):
    """Daily-total intake file: (weight, body weight, day-1 items, day-2
    items) per participant, items as (food form, grams)."""
    data = open(path, 'rb').read()
    at, out = 0, []
    while at + 33 <= len(data):
        household, = struct.unpack_from('<i', data, at + 1)
        persons, = struct.unpack_from('<h', data, at + 29)
        at += 33
        if household == 0:
            continue
        for _ in range(persons):
            flag, = struct.unpack_from('<h', data, at)
            at += 2
            if flag == 0:
                continue
            weight, = struct.unpack_from('<i', data, at + 23)
            at += 39
            body, = struct.unpack_from('<f', data, at + 3)
            n1, = struct.unpack_from('<h', data, at + 17)
            n2, = struct.unpack_from('<h', data, at + 29)
            at += 35
            day = []
            for _ in range(n1 + n2):
                day.append(struct.unpack_from('<hf', data, at))
                at += 6
            out.append((weight, body, day[:n1], day[n1:]))
    return out


# ---- the run's food forms

LIST = {1: ('uniform', f32(0.01), f32(0.1), 0.0), 2: ('lognormal', f32(0.02), f32(0.01), f32(0.5)),
        4: ('constant', f32(0.03), 0.0, 0.0)}


def draw(entry, u):
    kind, p1, p2, p3 = LIST[entry]
    if kind == 'uniform':
        return uniform(u, p1, p2)
    if kind == 'lognormal':
        return lognormal(u, p1, p2, p3)
    return p1


def mean_of(entry):
    kind, p1, p2, p3 = LIST[entry]
    if kind == 'uniform':
        return uniform(f32(0.5), p1, p2)
    if kind == 'constant':
        return p1
    total = 0.0
    for k in range(10):
        total = f32(total + lognormal(f32(k / 10 + 0.05), p1, p2, p3))
    return f32(total / 10)


def food_forms(folder, monte_carlo):
    """Per food form: (factor, residue, cumulative ratios, pointers, mean)."""
    commodities, codes = master_lists(folder)
    name = 'SampleMC3.R08' if monte_carlo else 'Sample.R08'
    table = {}
    for index, residue, pairs, adj1, adj2, forms in residue_rows(os.path.join(folder, 'residues', name), monte_carlo):
        first, nff = commodities.get(index, (0, 0))
        if nff == 0:
            continue  # the survey cannot eat it
        rows = {}
        if forms:
            for code, r, p, a1, a2 in forms:
                for f in range(first, first + nff):
                    if codes[f] == code:
                        rows[f] = (r, p, a1, a2)
                        break
        else:
            rows = {f: (residue, pairs, adj1, adj2) for f in range(first, first + nff)}
        for f, (r, p, a1, a2) in rows.items():
            cumulative, total = [], 0.0
            for _, ratio in p:
                total = f32(total + ratio)
                cumulative.append(total)
            pointed = monte_carlo and residue > 0 and cumulative and cumulative[-1] != 0
            mean, weights = 0.0, 0.0
            if pointed:
                for pointer, ratio in p:
                    if pointer and mean_of(pointer) != 0:
                        mean = f32(mean + f32(mean_of(pointer) * ratio))
                        weights = f32(weights + ratio)
                if 0 < weights < 1:
                    mean = f32(mean / weights)
            if r > 0 or pointed:
                factor = f32(a1 / 1000)
                if not pointed:
                    factor = f32(factor * r)
                table[f] = (factor, r, cumulative if pointed else None, [q for q, _ in p], mean)
    return table


# ---- the platform generator

class Platform:
    def __init__(self, seed):
        bits, = struct.unpack('<I', struct.pack('<f', -1.0))
        self.state = (bits + (bits >> 24)) & 0xFFFFFF
        self.next()
        hi = struct.unpack('<Q', struct.pack('<d', float(seed)))[0] >> 32
        folded = ((hi & 0xFFFF) ^ (hi >> 16)) << 8
        self.state = (self.state & 0xFF) | (folded & 0xFFFF00)

    def next(self):
        self.state = (self.state * 1140671485 + 12820163) & 0xFFFFFF
        return self.state / 16777216


# ---- the passes

def item_exposure(forms, f, grams, calibration, rng):
    factor, residue, cumulative, pointers, mean = forms[f]
    if cumulative is None:
        return f32(factor * grams)
    if calibration:
        return f32(f32(factor * grams) * mean)
    if len(cumulative) > 1:
        u = rng.next()
        column = next(k for k, c in enumerate(cumulative) if u < c)
    else:
        column = 0
    value = draw(pointers[column], f32(rng.next()))
    return f32(f32(factor * grams) * max(value, 0.0))


def survey_pass(folder, forms, calibration, iterations, rng, scale):
    sums = {'SumExposure': 0.0, 'SumSquares': 0.0, 'WeightedUserDays': 0.0, 'UserDayCount': 0.0,
            'PopWeightTotal': 0.0}
    bins, largest = {}, 0.0
    for name in ('Acut1.1', 'Acut2.1'):
        file_sum, file_squares = 0.0, 0.0
        for weight, body, day1, day2 in participants(os.path.join(folder, 'consumption', name)):
            sums['PopWeightTotal'] += weight * 2 * iterations
            for day in (day1, day2):
                counted = [(f, g) for f, g in day if f in forms]
                grams = 0.0
                for _, g in counted:
                    grams = f32(grams + g)
                for _ in range(iterations):
                    x = 0.0
                    for f, g in counted:
                        x = f32(x + item_exposure(forms, f, g, calibration, rng))
                    x = f32(x / body)
                    if grams > 0:
                        file_sum += x * weight
                        file_squares += x * x * weight
                        sums['WeightedUserDays'] += weight
                        sums['UserDayCount'] += 1
                        if not calibration:
                            largest = max(largest, x)
                            b = bin_of(x, scale)
                            bins[b] = bins.get(b, 0.0) + weight
        sums['SumExposure'] += file_sum
        sums['SumSquares'] += file_squares
    return sums, bins, largest


def bin_of(x, s):
    if x == 0:
        return 0
    q = x / s
    if f32(q) >= 1:
        b = math.floor(math.log(q) / math.log(1.01)) + 101
    else:
        b = math.floor(100 * q) + 1
    return min(b, 1476)


def main():
    folder = sys.argv[1]
    monte_carlo = len(sys.argv) > 2 and sys.argv[2] == 'mc'
    seed = int(sys.argv[3]) if monte_carlo else 0
    iterations = int(sys.argv[4]) if monte_carlo else 1
    forms = food_forms(folder, monte_carlo)
    calibration, _, _ = survey_pass(folder, forms, True, 1, None, None)
    scale = f32(calibration['SumExposure'] / calibration['WeightedUserDays'])
    main_pass, bins, largest = survey_pass(folder, forms, False, iterations,
                                           Platform(seed) if monte_carlo else None, scale)
    print('  // %s' % ('Monte Carlo, seed %d, %d iterations' % (seed, iterations) if monte_carlo else 'deterministic'))
    print('  BinScale = %s;' % lit(scale))
    for key, value in main_pass.items():
        print('  %s = %r;' % (key, value))
    print('  LargestExposure = %s;' % lit(largest))
    print('  bins = {%s};' % ', '.join('{%d, %r}' % (b, w) for b, w in sorted(bins.items())))


if __name__ == '__main__':
    main()
