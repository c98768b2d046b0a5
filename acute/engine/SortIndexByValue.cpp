#include "acute/engine/SortIndexByValue.h"

#include <cstddef>
#include <utility>

namespace acute {

void SortIndexByValue(int32_t n, std::vector<int32_t>& index, const std::vector<float>& key) {
  if (n < 2) return;
  auto k = [&](int32_t position) { return key[static_cast<size_t>(index[static_cast<size_t>(position)])]; };
  auto swap = [&](int32_t a, int32_t b) { std::swap(index[static_cast<size_t>(a)], index[static_cast<size_t>(b)]); };
  // s holds the ends (one past the last position) of the segments still to
  // sort; each partition leaves its pivot at the end it pushes.
  std::vector<int32_t> s(static_cast<size_t>(n) + 2);
  int32_t top = 1, lo = 1;
  s[1] = n + 1;
  for (;;) {
    const int32_t hi = s[static_cast<size_t>(top)];
    if (hi - lo >= 3) {
      const int32_t m = (lo + hi - 1) / 2;
      int32_t l = lo - 1, r = hi;
      for (;;) {
        do {
          ++l;
        } while (l != r && !(k(l) > k(m)));
        if (l == r) break;
        do {
          --r;
        } while (l != r && k(r) >= k(m));
        if (l == r) break;
        swap(l, r);
      }
      if (l > m) --l;
      if (r != m) swap(l, m);
      s[static_cast<size_t>(++top)] = l;
      continue;
    }
    if (hi - lo == 2 && k(lo) > k(lo + 1)) swap(lo, lo + 1);
    lo = s[static_cast<size_t>(top)] + 1;
    if (--top < 1) return;
  }
}

}  // namespace acute
