// The rules a full store of the residue grid applies to the distribution
// pointer pairs of one row: tidying the pairs and checking them against the
// residue distribution list. The store itself is frmResGrid::GridToArray.
#pragma once

#include <cstdint>
#include <vector>

#include "dietary/ResidueDataSet.h"

namespace dietary {

/// Tidies pairs 1..shown of one row: a pointer of 0 clears its ratio; in one
/// pass from the right a positive pointer moves left into an empty pair (a
/// negative pointer stays and blocks those to its right); a lone pointer #1
/// (pointers #2 to #5 all 0, shown or not) with ratio 0 gets ratio 1.
void TidyPointerPairs(PointerArray& pointers, RatioArray& ratios, int shown);

/// What the check of a row found, first failure only.
struct PairCheck {
  enum Failure { kNone, kTemporaryPointer, kUndefinedSlot, kSumAbove, kSumBelow };
  Failure failure = kNone;
  int column = 0;       ///< grid column of the failure
  int16_t pointer = 0;  ///< the pointer of kUndefinedSlot
  float sum = 0;        ///< the ratios' sum, in single precision
};

/// Checks pairs 1..shown of a row whose residue is above 0. `defined` holds
/// one flag per slot 0..500. Pointers above 500 are set to 0 here, silently;
/// their ratios still count. The sum is checked only when pointer #1 is set
/// and no pointer failed; it passes from 0.999999 to 1.000001.
PairCheck CheckPointerPairs(PointerArray& pointers, const RatioArray& ratios, int shown,
                            const std::vector<bool>& defined);

}  // namespace dietary
