#!/usr/bin/env python3
"""Independent figures for MatchGeneration_test.cpp: the platform's 24-bit
generator, reset with -1 and seeded with 1, drawing 365 days for each member
of each cohort in turn from its pool (k = Int(u x size) + 1).

Cases (cohorts in list order, members as (pid, statistical weight)):
  A  without weights: cohort 1 = [2], cohort 2 = [1, 3]
  B  with weights:    cohort 1 = [(1, 1499), (2, 1500), (3, 400)]
Prints days 1..12 of every member (days 1 and 2 are then overwritten by
+pid and -pid, which the test checks apart).
"""
import math
import struct

MASK = 0xFFFFFF


def float_bits(x):
    return struct.unpack('<I', struct.pack('<f', x))[0]


def double_bits(x):
    return struct.unpack('<Q', struct.pack('<d', x))[0]


class Rnd:
    def __init__(self):
        self.state = 327680

    def next(self):
        self.state = (self.state * 1140671485 + 12820163) & MASK
        return self.state / 16777216.0

    def reset(self, arg):
        bits = float_bits(arg)
        self.state = (bits + (bits >> 24)) & MASK
        return self.next()

    def randomize(self, seed):
        hi = double_bits(seed) >> 32
        folded = ((hi & 0xFFFF) ^ (hi >> 16)) << 8
        self.state = (self.state & 0xFF) | (folded & 0xFFFF00)


def units(weight):
    u = math.floor(weight / 1000.0 + 0.5)
    return 1 if u < 1 else u


def run(cohorts, weighted):
    r = Rnd()
    r.reset(-1.0)
    r.randomize(1.0)
    out = {}
    for members in cohorts:
        pool = []
        for pid, w in members:
            p = units(w) if weighted else 1
            pool += [pid] * p + [-pid] * p
        for pid, _ in members:
            days = []
            for _ in range(365):
                u = r.next()
                k = min(math.floor(u * len(pool)) + 1, len(pool))
                days.append(pool[k - 1])
            out[pid] = days
    return out


for name, cohorts, weighted in [
    ('A', [[(2, 0)], [(1, 0), (3, 0)]], False),
    ('B', [[(1, 1499), (2, 1500), (3, 400)]], True),
]:
    result = run(cohorts, weighted)
    for pid in sorted(result):
        print(name, pid, ', '.join(str(d) for d in result[pid][:12]))
