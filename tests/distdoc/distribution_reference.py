#!/usr/bin/env python3
"""Independent reference for the expected tables in GeneratedDistribution_test.cpp.

The generated distribution gives row k (RSV k/100, k = 0..99) a zero while
the RSV lies below the zero share, the LOD value while the zero and LOD
shares together lie above it, and then the j-th smallest listed value,
where j grows until zf + lf + step * j (a double sum, rounded once to
single) exceeds the RSV.  Singles are taken through struct; the build does
not run this script: it records how the expected figures were obtained.
Prints, per case, the runs of rows that take the same value.
"""

import struct


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def table(zeros, lod, lod_value, values):
    values = sorted(f32(v) for v in values)
    n = len(values)
    total = zeros + lod + n
    zf = f32(zeros / total)
    lf = f32(lod / total)
    rows = []
    k = 0
    while k <= 99 and f32(k / 100) < zf:
        rows.append(0.0)
        k += 1
    while k <= 99 and f32(zf + lf) > f32(k / 100):
        rows.append(f32(lod_value))
        k += 1
    if k <= 99:
        step = f32(f32(f32(1 - zf) - lf) / n)
        j = 1
        while k <= 99:
            while j < n and not f32(zf + lf + step * j) > f32(k / 100):
                j += 1
            rows.append(values[j - 1])
            k += 1
    last = values[-1] if n else (f32(lod_value) if lod else 0.0)
    return rows, last


def runs(rows):
    out, start = [], 0
    for k in range(1, len(rows) + 1):
        if k == len(rows) or rows[k] != rows[start]:
            out.append((start, k - 1, rows[start]))
            start = k
    return out


CASES = {
    'eight values after two zeros': (2, 0, 0, range(1, 9)),
    'a zero, an LOD residue, 20 and 10': (1, 1, 0.005, [20, 10]),
    '197 zeros, then 5, 7 and 9': (197, 0, 0, [5, 7, 9]),
    'zeros and LOD residues only': (3, 2, 0.25, []),
}

if __name__ == '__main__':
    for name, (z, l, lod, vals) in CASES.items():
        rows, last = table(z, l, lod, list(vals))
        print(name)
        for a, b, v in runs(rows):
            print('  rows %2d..%2d: %r' % (a, b, v))
        print('  last row: %r' % last)
