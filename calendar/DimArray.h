// A module table of the calendar program: a run-time sized array of one to
// four dimensions, each with its own bounds (0..N, 1..N, 0..0).  The
// program's tables are dimensioned by the procedure that owns them before a
// pass, which clears every element, and released at the end of a pass; a
// table that was never dimensioned, or was released, holds nothing.
//
// Every index is checked: Contains() says whether an element exists, and an
// access to one that does not exists throws std::out_of_range, a fault of
// the calling code (readers of outside files test Contains() first).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace calendar {

/// The bounds of one dimension; high below low is an empty dimension.
struct DimRange {
  int32_t low = 0;
  int32_t high = -1;
  int64_t Count() const { return high < low ? 0 : int64_t{high} - low + 1; }
};

template <typename T, size_t Rank>
class DimArray {
 public:
  static_assert(Rank >= 1 && Rank <= 4);

  /// Dimensions the table anew, every element T{}: one range per dimension.
  void Dim(std::initializer_list<DimRange> ranges) {
    if (ranges.size() != Rank) throw std::out_of_range("DimArray: wrong number of dimensions");
    size_t d = 0;
    int64_t count = 1;
    for (const DimRange& r : ranges) {
      ranges_[d++] = r;
      count *= r.Count();
    }
    values_.assign(static_cast<size_t>(count), T{});
    allocated_ = true;
  }

  /// Releases the table: it holds nothing until it is dimensioned again.
  void Erase() {
    values_.clear();
    values_.shrink_to_fit();
    ranges_ = {};
    allocated_ = false;
  }

  /// True once dimensioned and until released.
  bool Allocated() const { return allocated_; }
  /// The bounds of dimension d (0-based); empty when not dimensioned.
  DimRange Bounds(size_t d) const { return d < Rank ? ranges_[d] : DimRange{}; }
  /// Every element, the last index fastest (empty when not dimensioned).
  const std::vector<T>& Elements() const { return values_; }

  template <typename... I>
  bool Contains(I... index) const {
    static_assert(sizeof...(I) == Rank);
    const std::array<int64_t, Rank> at{static_cast<int64_t>(index)...};
    for (size_t d = 0; d < Rank; ++d) {
      if (at[d] < ranges_[d].low || at[d] > ranges_[d].high) return false;
    }
    return allocated_;
  }

  /// The element, or T{} when it does not exist: for a reference that a
  /// file may make beyond the tables (a record, table or file number).
  template <typename... I>
  T Value(I... index) const {
    static_assert(sizeof...(I) == Rank);
    const std::array<int64_t, Rank> at{static_cast<int64_t>(index)...};
    if (!allocated_) return T{};
    int64_t offset = 0;
    for (size_t d = 0; d < Rank; ++d) {
      if (at[d] < ranges_[d].low || at[d] > ranges_[d].high) return T{};
      offset = offset * ranges_[d].Count() + (at[d] - ranges_[d].low);
    }
    return values_[static_cast<size_t>(offset)];
  }

  template <typename... I>
  T& operator()(I... index) {
    return values_[Offset(std::array<int64_t, Rank>{static_cast<int64_t>(index)...})];
  }
  template <typename... I>
  const T& operator()(I... index) const {
    return values_[Offset(std::array<int64_t, Rank>{static_cast<int64_t>(index)...})];
  }

 private:
  size_t Offset(const std::array<int64_t, Rank>& at) const {
    if (!allocated_) throw std::out_of_range("DimArray: table not dimensioned");
    int64_t offset = 0;
    for (size_t d = 0; d < Rank; ++d) {
      if (at[d] < ranges_[d].low || at[d] > ranges_[d].high) throw std::out_of_range("DimArray: index out of range");
      offset = offset * ranges_[d].Count() + (at[d] - ranges_[d].low);
    }
    return static_cast<size_t>(offset);
  }

  std::array<DimRange, Rank> ranges_{};
  std::vector<T> values_;
  bool allocated_ = false;
};

}  // namespace calendar
