// Feeds arbitrary bytes to the residue file reader over a small catalogue,
// for the data set chosen by the first byte: the reader may refuse, never
// crash or write outside a table, and an accepted file leaves the data set
// within its bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/MasterLists.h"
#include "dietary/ResidueDataSet.h"
#include "dietary/ResidueFile.h"
#include "platform/files/ItemReader.h"

namespace {

constexpr int kCommodities = 600;
// Two food forms for each of the 600 commodities fill slots 1 to 1200 exactly.
constexpr int kFoodforms = 1200;

// Reference tables that the reader is given to look things up in. The two instances differ in the
// data set flag alone.
struct Installation {
  common::SupportFileSettings support;
  common::Catalogue catalogue;

  explicit Installation(int16_t dataSet) {
    support.g_DataSetFlag = dataSet;
    support.g_DataBaseVersionId = "05-10-a";
    support.g_NCommodities = kCommodities;
    support.g_NMasterCommodities = kCommodities;
    support.g_NFoodforms = kFoodforms;
    // Commodities are numbered from 1, so these tables hold one element more than the count.
    catalogue.g_CommodityCode.assign(kCommodities + 1, "01234567");
    catalogue.g_CommodityCropGroup.assign(kCommodities + 1, "O");
    catalogue.g_CommodityName.assign(kCommodities + 1, "name");
    catalogue.g_CommodityNFFMaster.assign(kCommodities + 1, 2);
    catalogue.g_CommodityFirstFF.assign(kCommodities + 1, 0);
    // Commodity c owns forms 2c-1 and 2c: commodity 1 has 1 and 2, commodity 600 has 1199 and
    // 1200.
    for (int c = 1; c <= kCommodities; ++c) catalogue.g_CommodityFirstFF[c] = static_cast<int16_t>(2 * c - 1);
    catalogue.g_FoodformAttr1.assign(10, "a");
    catalogue.g_FoodformAttr2.assign(10, "b");
    catalogue.g_FoodformAttr3.assign(10, "c");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Built once and then used through a const reference, while the data set below is new for each
  // input.
  static Installation csfii(0), nhanes(2);
  const Installation& installation = (data[0] & 1) ? nhanes : csfii;
  dietary::ResidueDataSet set;
  set.SizeTables(kCommodities, kFoodforms);
  // Codes run 101, 102, 100 and repeat, so the two neighbouring forms of a commodity have
  // different codes.
  for (int f = 1; f <= kFoodforms; ++f) set.g_FoodformCode[f] = static_cast<int16_t>(100 + f % 3);
  set.g_ResidueFileName = "fuzz.R08";
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const dietary::ResidueFileReadOutcome outcome = dietary::ReadResidueText(
      installation.support, installation.catalogue, set, files::ItemReader::FromText(text, "fuzz.R08"));
  if (outcome.result != 0 && outcome.result != 1) __builtin_trap();
  // Counts are checked for an accepted file only; after a refusal nothing is asked of the set.
  if (outcome.result == 0) {
    if (set.g_NRdlEntries < 0 || set.g_NRdlEntries > dietary::kRdlSlots) __builtin_trap();
    if (set.g_NPointerColumns < 0 || set.g_NPointerColumns > dietary::kPointerPairs) __builtin_trap();
    if (set.g_NIncludedCommodities < 0 || set.g_NIncludedCommodities > kCommodities) __builtin_trap();
    for (int c = 1; c <= kCommodities; ++c)
      if (set.g_CommodityNFF[c] < 0 || set.g_CommodityNFF[c] > installation.catalogue.g_CommodityNFFMaster[c])
        __builtin_trap();
  }
  return 0;
}
