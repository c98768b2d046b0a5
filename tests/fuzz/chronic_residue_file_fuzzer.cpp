// Feeds arbitrary bytes to the chronic program's residue file reader over a
// small installation, for the data set chosen by the first byte: the reader
// may refuse, never crash or write outside a table, and an accepted file
// leaves rows that stay within the tables.
#include <cstddef>
#include <cstdint>
#include <string>

#include "chronic/ChronicData.h"
#include "chronic/ChronicResidueFile.h"
#include "platform/files/ItemReader.h"

namespace {

constexpr int kCommodities = 600;
constexpr int kFoodforms = 1200;

chronic::ChronicData Installation(int16_t dataSet) {
  chronic::ChronicData data;
  data.support.g_DataSetFlag = dataSet;
  data.support.g_DataBaseVersionId = "05-10-a";
  data.support.g_NCommodities = kCommodities;
  data.support.g_NFoodforms = kFoodforms;
  data.catalogue.g_CommodityNFFMaster.assign(kCommodities + 1, 2);
  data.catalogue.g_CommodityFirstFF.assign(kCommodities + 1, 0);
  for (int c = 1; c <= kCommodities; ++c) data.catalogue.g_CommodityFirstFF[c] = static_cast<int16_t>(2 * c - 1);
  data.g_FoodformMasterCode.assign(kFoodforms + 1, 0);
  for (int f = 1; f <= kFoodforms; ++f) data.g_FoodformMasterCode[f] = static_cast<int16_t>(100 + f % 3);
  return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  static const chronic::ChronicData csfii = Installation(0), nhanes = Installation(2);
  chronic::ChronicData data = (bytes[0] & 1) ? nhanes : csfii;
  data.residue.g_ResidueFileName = "fuzz.R08";
  const std::string text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  const chronic::ChronicResidueReadOutcome outcome =
      chronic::ReadChronicResidueText(data, files::ItemReader::FromText(text, "fuzz.R08"));
  if (outcome.status != 0 && outcome.status != 1) __builtin_trap();
  if (outcome.status != 0) return 0;
  const int n = data.residue.g_NCommodityRows;
  if (n < 1 || n > kCommodities) __builtin_trap();
  for (int i = 1; i <= n; ++i) {
    const int c = data.rows.g_RowCommodity[i];
    const int first = data.rows.g_RowFirstFf[i], count = data.rows.g_RowNFF[i];
    if (c < 1 || c > kCommodities || count < 0 || (count > 0 && (first < 1 || first + count - 1 > kFoodforms)))
      __builtin_trap();
    for (int j = first; j < first + count; ++j)
      if (data.foodforms.g_FfMasterRecord[j] < 0 || data.foodforms.g_FfMasterRecord[j] > kFoodforms) __builtin_trap();
  }
  return 0;
}
