// The one residue data set of the dietary main program: the header values,
// the residue distribution list, and per commodity and food form the
// residue, the adjustment factors, the distribution pointer pairs and a
// comment, with the counters and the state of the open file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/MasterLists.h"
#include "common/ResidueFileLayout.h"
#include "common/SupportFile.h"
#include "platform/files/FileStatus.h"

namespace dietary {

// The list and the pairs are sized as the residue file holds them.
using common::kPointerPairs;
using common::kRdlSlots;
using common::PointerArray;
using common::RatioArray;

struct ResidueDataSet {
  // Header values.
  std::string g_ChemicalName;
  float g_RfDChronic = 0;
  float g_RfDAcute = 0;
  float g_NOELChronic = 0;
  float g_NOELAcute = 0;
  float g_QStar = 0;
  std::string g_ResidueComment;
  std::string g_ResidueFileDate;
  std::string g_FileVersionBase;

  // Residue distribution list, slots 1..500 (index 0 unused).
  std::vector<int16_t> g_RdlType = std::vector<int16_t>(kRdlSlots + 1, 0);
  std::vector<std::array<float, 4>> g_RdlParam =
      std::vector<std::array<float, 4>>(kRdlSlots + 1, {0, 0, 0, 0});  ///< parameters 1..3
  std::vector<std::string> g_RdlFileName = std::vector<std::string>(kRdlSlots + 1);
  std::vector<std::string> g_RdlComment = std::vector<std::string>(kRdlSlots + 1);
  int16_t g_NRdlEntries = 0;

  // Commodity values [0..N].
  std::vector<float> g_CommodityResidue;
  std::vector<float> g_CommodityAdj1;
  std::vector<float> g_CommodityAdj2;
  std::vector<int16_t> g_CommodityNFF;
  std::vector<std::string> g_CommodityComment;
  std::vector<PointerArray> g_CommodityRdlPointer;
  std::vector<RatioArray> g_CommodityRdlRatio;

  // Food-form values [0..K].
  std::vector<int16_t> g_FoodformCode;
  std::vector<float> g_FoodformResidue;
  std::vector<float> g_FoodformAdj1;
  std::vector<float> g_FoodformAdj2;
  std::vector<std::string> g_FoodformComment;
  std::vector<PointerArray> g_FoodformRdlPointer;
  std::vector<RatioArray> g_FoodformRdlRatio;

  // Counters and file state.
  int16_t g_NIncludedCommodities = 0;
  int16_t g_NIncludedWithFF = 0;     ///< grid window: included commodities whose food forms are shown
  int16_t g_NIncludedWithoutFF = 0;  ///< grid window: included commodities without food-form rows
  int16_t g_NPointerColumns = 0;
  int16_t g_NPointerColumnsShown = 0;
  int16_t g_FileOpen = 0;
  int16_t g_NewFile = 0;
  int16_t g_FileSaved = 1;
  std::string g_ResidueFileName;
  std::string g_ResidueFileFolder;
  int16_t g_RdlFormOpen = 0;

  // View flags of the editor, read by the grid window when it builds its rows.
  int16_t g_ViewIncludedOnly = 0;
  int16_t g_ViewAlphabetic = 0;
  int16_t g_ViewByCropGroup = 0;
  int16_t g_CropGroupAction = 0;    ///< crop-group tool mode: 0 add, 1 drop
  int16_t g_GridNothingToShow = 0;  ///< set by the grid when no commodity qualifies

  /// Sizes the commodity tables to [0..nCommodities] and the food-form
  /// tables to [0..nFoodforms], all empty.
  void SizeTables(int nCommodities, int nFoodforms);
};

/// Sizes the data set's tables to the installation (commodities [0..N],
/// food forms [0..K]) and gives the commodities of the master list their
/// default factors (#1 from the list, #2 of 1).
void SizeResidueTables(const common::SupportFileSettings& support, const common::Catalogue& catalogue,
                       ResidueDataSet& data);

/// Sizes the data set's tables to the installation (commodities [0..N],
/// food forms [0..K]) and gives the commodities of the master list their
/// default factors (#1 from the list, #2 of 1).
void SizeResidueTables(const common::SupportFileSettings& support, const common::Catalogue& catalogue,
                       ResidueDataSet& data);

/// Empties the residue values before a file is created or opened: header,
/// distribution list, commodity and food-form values, with the default
/// factors read again from the master lists. Fails (the master list closed,
/// the values partly emptied) on a food-form record whose default factor is
/// 0, on a commodity master list that ends before the record of index N and
/// on a food-form master list shorter than K records; the status names the
/// file. Leaves alone the catalogue, the pointer column counts, the file
/// state flags, the file name and the view flags.
files::Status InitResidueArrays(const common::SupportFileSettings& support, ResidueDataSet& data);

}  // namespace dietary
