/*
 * Resets what belongs to one old file; support settings, attribute names, paths and the fault text
 * stay as they are.
 */
#include "convert/ConverterData.h"

namespace convert {

void ClearConversion(ConverterData& d) {
  d.header = common::ResidueFileHeader{};
  d.headerComment.clear();
  d.rdl.fill(common::RdlEntry{});
  d.nRdlEntries = 0;
  d.nPointerColumns = 0;
  d.nConverted = 0;
  // One more than the last position, so that index 557 itself is valid.
  d.commodities.assign(kLastCommodity + 1, CommodityEntry{});
  d.foodforms.assign(kLastFoodform + 1, FoodformEntry{});
}

}  // namespace convert
