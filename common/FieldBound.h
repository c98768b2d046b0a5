// One row of a file format's table of bounds: a field, the range its values
// keep (both ends taken) and the rule in the words of the refusal.  Each
// format's module holds its own table (ResidueFileBounds, RdfBounds).
#pragma once

#include <cstddef>

namespace common {

template <typename Field>
struct FieldBound {
  Field bound;
  double low;
  double high;
  const char* rule;

  bool Holds(double value) const { return value >= low && value <= high; }
};

/// The row of `field` in `table`; every field of a table has its row.
template <typename Field, size_t N>
const FieldBound<Field>& BoundIn(const FieldBound<Field> (&table)[N], Field field) {
  for (const FieldBound<Field>& b : table)
    if (b.bound == field) return b;
  return table[0];
}

}  // namespace common
