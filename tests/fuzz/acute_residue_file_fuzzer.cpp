// Feeds arbitrary bytes to the acute program's residue file reader, for the
// data set chosen by the first byte: the reader may refuse (with a message),
// never crash or write outside a table, and an accepted file leaves its
// rows, food forms and list within their tables, as the listing walks them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "acute/inputs/AcuteResidueFile.h"
#include "platform/files/ItemReader.h"

namespace {

constexpr int16_t kCommodities = 600;
constexpr int16_t kFoodforms = 60;

common::SupportFileSettings Support(int16_t dataSet) {
  common::SupportFileSettings s;
  s.g_DataSetFlag = dataSet;
  s.g_DataBaseVersionId = "05-10-a";
  s.g_NCommodities = kCommodities;
  s.g_NFoodforms = kFoodforms;
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const common::SupportFileSettings csfii = Support(0), nhanes = Support(2);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  acute::AcuteResidueData tables;
  const acute::AcuteResidueReadOutcome outcome = acute::ReadAcuteResidueText(
      (data[0] & 1) ? nhanes : csfii, "fuzz.R08", files::ItemReader::FromText(text, "fuzz.R08"), tables);
  if (outcome.failure != 0 && outcome.failure != 1) __builtin_trap();
  if (outcome.failure == 1 && outcome.notices.empty() && (data[0] & 1)) __builtin_trap();
  if (outcome.failure == 0) {
    const acute::AcuteResidueTables& t = tables.tables;
    if (t.g_NCommodityRows < 1 || t.g_NCommodityRows > kCommodities) __builtin_trap();
    if (t.g_NRdlEntries < 0 || t.g_NPointerColumns < 0) __builtin_trap();
    if (t.g_NRdlEntries != 0 && (t.g_HighestRDL < 1 || t.g_HighestRDL > 500)) __builtin_trap();
    double foodforms = 0;
    for (int j = 1; j <= t.g_NCommodityRows; ++j) {
      const int16_t c = tables.rows.g_RowCommodity[static_cast<size_t>(j)];
      if (c < 1 || c > kCommodities) __builtin_trap();
      if (tables.rows.g_RowNFF[static_cast<size_t>(j)] < 0) __builtin_trap();
      foodforms += tables.rows.g_RowNFF[static_cast<size_t>(j)];
    }
    if (foodforms > kFoodforms) __builtin_trap();
  }
  return 0;
}
