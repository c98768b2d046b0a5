/*
 * Sizes the tables of the residue data set and puts them into their starting state.
 * SizeResidueTables allocates them and takes the commodity defaults from the catalogue in memory,
 * while InitResidueArrays keeps the sizes, empties the values and reads the defaults from the
 * master list files. Sizing has to come first, because the readers index the tables directly up to
 * the installation's counts.
 */
#include "dietary/ResidueDataSet.h"

#include "common/MasterLists.h"
#include "common/SetupFile.h"
#include "common/SupportFile.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"

namespace dietary {

// One entry more than the count, because commodities and food forms are numbered from 1.
void ResidueDataSet::SizeTables(int nCommodities, int nFoodforms) {
  const size_t n = static_cast<size_t>(nCommodities) + 1;
  g_CommodityResidue.assign(n, 0);
  g_CommodityAdj1.assign(n, 0);
  g_CommodityAdj2.assign(n, 0);
  g_CommodityNFF.assign(n, 0);
  g_CommodityComment.assign(n, "");
  g_CommodityRdlPointer.assign(n, PointerArray{});
  g_CommodityRdlRatio.assign(n, RatioArray{});

  const size_t k = static_cast<size_t>(nFoodforms) + 1;
  g_FoodformCode.assign(k, 0);
  g_FoodformResidue.assign(k, 0);
  g_FoodformAdj1.assign(k, 0);
  g_FoodformAdj2.assign(k, 0);
  g_FoodformComment.assign(k, "");
  g_FoodformRdlPointer.assign(k, PointerArray{});
  g_FoodformRdlRatio.assign(k, RatioArray{});
}

void SizeResidueTables(const common::SupportFileSettings& support, const common::Catalogue& catalogue,
                       ResidueDataSet& data) {
  data.SizeTables(support.g_NCommodities, support.g_NFoodforms);
  for (size_t c = 0; c < data.g_CommodityAdj1.size() && c < catalogue.g_CommodityInMaster.size(); ++c) {
    // Commodities that are not in the master list keep factors of 0. Food forms get no defaults
    // here either; InitResidueArrays brings them.
    if (catalogue.g_CommodityInMaster[c] == 0) continue;
    data.g_CommodityAdj1[c] = catalogue.g_CommodityAdj1Master[c];
    data.g_CommodityAdj2[c] = 1.0f;
  }
}

namespace {

void EmptyHeaderAndList(ResidueDataSet& d) {
  d.g_ChemicalName.clear();
  d.g_ResidueComment.clear();
  d.g_ResidueFileDate.clear();
  d.g_FileVersionBase.clear();
  d.g_RfDChronic = d.g_RfDAcute = d.g_NOELChronic = d.g_NOELAcute = d.g_QStar = 0;
  d.g_NIncludedCommodities = 0;
  d.g_NRdlEntries = 0;
  for (int i = 0; i <= kRdlSlots; ++i) {
    d.g_RdlType[i] = 0;
    d.g_RdlParam[i] = {0, 0, 0, 0};
    d.g_RdlFileName[i].clear();
    d.g_RdlComment[i].clear();
  }
}

// Reads records in file order until the one with index N turns up, so that record has to come
// last: what follows it is not read.
files::Status ReadCommodityFactors(const common::SupportFileSettings& support, ResidueDataSet& d) {
  const int n = support.g_NCommodities;
  if (n == 0) return files::Status::Ok();
  const std::string& name = support.g_CommodityMasterFileName;
  const size_t length = common::CommodityRecordLength(support.g_DataSetFlag);
  files::RecordFile file;
  if (files::Status s = file.Open(name, length, files::RecordMode::kRead); !s.ok()) return s;
  std::vector<uint8_t> bytes(length);
  for (int64_t r = 1;; ++r) {
    // Any failed read, not just the end of the file, is reported as a list that is too short.
    if (!file.Read(r, bytes).ok()) return common::Damaged(name, "the list ends before the commodity of index " + std::to_string(n));
    const common::CommodityMasterRecord m = common::DecodeCommodityRecord(support.g_DataSetFlag, bytes);
    // Records with an index outside the tables are passed over.
    if (m.index >= 1 && m.index <= n) {
      d.g_CommodityAdj1[m.index] = m.adj1;
      d.g_CommodityAdj2[m.index] = 1.0f;
    }
    if (m.index == n) return files::Status::Ok();
  }
}

files::Status ReadFoodformDefaults(const common::SupportFileSettings& support, ResidueDataSet& d) {
  std::vector<common::FoodformMasterRecord> records;
  if (files::Status s = common::ReadFoodformMasterList(support, records); !s.ok()) return s;
  for (int f = 1; f <= support.g_NFoodforms; ++f) {
    d.g_FoodformAdj2[f] = 1.0f;
    d.g_FoodformCode[f] = records[f].code;
    d.g_FoodformAdj1[f] = records[f].adj1;
    // The test follows the assignments: if record 3 has a factor of 0, food forms 1 to 3 are
    // already changed and those from 4 on keep their former codes and factors.
    if (d.g_FoodformAdj1[f] == 0)
      return common::Damaged(support.g_FoodformMasterFileName, "record " + std::to_string(f) + " has a default factor of 0");
  }
  return files::Status::Ok();
}

}  // namespace

// The commodity factors are zeroed before they are read, since the list sets only the commodities
// it names. If that read fails, the food-form tables are still untouched.
files::Status InitResidueArrays(const common::SupportFileSettings& support, ResidueDataSet& d) {
  EmptyHeaderAndList(d);
  for (size_t c = 0; c < d.g_CommodityResidue.size(); ++c) {
    d.g_CommodityResidue[c] = 0;
    d.g_CommodityAdj1[c] = 0;
    d.g_CommodityAdj2[c] = 0;
    d.g_CommodityNFF[c] = 0;
    d.g_CommodityComment[c].clear();
    d.g_CommodityRdlPointer[c] = PointerArray{};
    d.g_CommodityRdlRatio[c] = RatioArray{};
  }
  if (files::Status s = ReadCommodityFactors(support, d); !s.ok()) return s;
  // Codes and factors are left out here because ReadFoodformDefaults overwrites them for food
  // forms 1 to K.
  for (size_t f = 0; f < d.g_FoodformResidue.size(); ++f) {
    d.g_FoodformResidue[f] = 0;
    d.g_FoodformComment[f].clear();
    d.g_FoodformRdlPointer[f] = PointerArray{};
    d.g_FoodformRdlRatio[f] = RatioArray{};
  }
  return ReadFoodformDefaults(support, d);
}

}  // namespace dietary
