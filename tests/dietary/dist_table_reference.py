#!/usr/bin/env python3
"""Independent reference for the expected figures in DistTable_test.cpp.

Computes the tables of the distribution computation with the samplers of
tests/common/distributions_reference.py (the same formulas, single precision
through struct) and prints the figures the tests use, each single as the
shortest decimal literal that names it. The build does not run it: it
records how the expected values were obtained.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'common'))
from distributions_reference import f32, lit, normal, pareto, uniform  # noqa: E402

LAST = f32(0.9999999)


def rsv(k):
    return f32(k / 100)


def rdf_rows(zeros, lod, n):
    """Row k (0..99): 'Z' zero, 'L' the LOD value, or j, the j-th smallest."""
    total = zeros + lod + n
    z, d = f32(zeros / total), f32(lod / total)
    zd = f32(z + d)
    step = f32(f32(f32(1 - z) - d) / n)
    rows, j = [], 1
    for k in range(100):
        u = rsv(k)
        if not rows or rows[-1] == 'Z':
            if u < z:
                rows.append('Z')
                continue
        if not rows or rows[-1] in ('Z', 'L'):
            if zd > u:
                rows.append('L')
                continue
        while j < n and not f32(z + d + step * j) > u:  # one rounding of the whole sum
            j += 1
        rows.append(j)
    return rows


if __name__ == '__main__':
    print('uniform 2..6, last row:', lit(uniform(LAST, 2, 6)))
    normal_rows = [max(0.0, normal(rsv(k), 1, 5, 0)) for k in range(100)]
    print('normal 1, 5: first row above 0:', next(k for k, v in enumerate(normal_rows) if v > 0))
    print('normal 1, 5: row 43:', lit(normal_rows[43]), 'row 50:', lit(normal_rows[50]),
          'last:', lit(normal(LAST, 1, 5, 0)))
    pareto_rows = [pareto(rsv(k), 2, 1, 3) for k in range(100)]
    print('pareto 1, 2, cap 3: first row at 3:', next(k for k, v in enumerate(pareto_rows) if v == 3),
          'row 50:', lit(pareto_rows[50]))
    print('rdf 20 zeros, 10 LOD, 70 values:', rdf_rows(20, 10, 70))
    print('rdf 99 zeros, 1 value, rows 95..99:', rdf_rows(99, 0, 1)[95:])
