// The residue tables of one run or batch entry, re-read from its residue
// file at the start of the run: per commodity index the commodity row's
// residue, adjustment factors, food-form row count and pointer pairs, and
// per food-form row of the food-form master list the values of its row in
// the file.  The distribution list entries themselves come with the pass
// file and are passed over here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/EngineOutcome.h"
#include "common/ResidueFileLayout.h"
#include "common/SupportFile.h"

namespace acute {

using common::EngineOutcome;

/// What the run takes from the commodity and food-form master lists.
struct MasterListTables {
  std::vector<int16_t> g_CommodityNFFMaster;  ///< [0..N] food forms of the commodity
  std::vector<int16_t> g_CommodityFirstFF;    ///< [0..N] its first food-form row
  std::vector<int16_t> g_FfCode;              ///< [0..K] food-form code of each row
  std::vector<std::string> g_RowCode;         ///< [0..N] commodity code
  std::vector<std::string> g_RowCropGroup;    ///< [0..N]
  std::vector<std::string> CommodityName;     ///< [0..N] without trailing blanks
  std::vector<int16_t> FoodformCommodity;     ///< [0..K] the commodity of each food-form row
};

/// LoadCommodityMasterList with the food-form codes: the master lists of
/// the installation's data set.  A list that cannot be read, or whose
/// records lie outside the support file's counts, stops with a message
/// naming it.
EngineOutcome LoadRunMasterLists(const common::SupportFileSettings& support, MasterListTables& master);

struct RunResidueTables {
  std::string g_ChemicalName;
  std::string g_ResidueFileDate;
  std::string g_ResidueComment;
  int16_t g_NPointerColumns = 0;
  int16_t g_McListCount = 0;  ///< the list's count in a Monte Carlo run, else 0
  float g_ARfD = 0;           ///< the file's acute doses, taken only in a batch run
  float g_AcuteNoel = 0;
  // By commodity index 0..N:
  std::vector<std::string> g_CommodityCodeByIndex;
  std::vector<float> g_RowResidue;
  std::vector<float> g_RowAdj1;
  std::vector<float> g_RowAdj2;
  std::vector<float> g_RowNFF;  ///< food-form rows under the commodity row
  std::vector<common::PointerArray> g_RowRdlPointer;  ///< Monte Carlo runs only
  std::vector<common::RatioArray> g_RowRdlRatio;
  // By food-form row 0..K:
  std::vector<float> g_FfResidue;
  std::vector<float> g_FfAdj1;
  std::vector<float> g_FfAdj2;
  std::vector<common::PointerArray> g_FfRdlPointer;
  std::vector<common::RatioArray> g_FfRdlRatio;
};

/// Sizes every table for commodity indices 0..N and food-form rows 0..K,
/// all entries 0.
void SizeRunResidueTables(int16_t nCommodities, int16_t nFoodforms, RunResidueTables& tables);

/// ReadMonteCarloList: reads the residue file into tables sized by
/// SizeRunResidueTables.  Pointers and ratios are kept only when
/// monteCarloRun is 1; the file's acute doses only in a batch run.  A food-
/// form row whose code is none of its commodity's food forms is passed over.
/// A file that cannot be read, does not follow the residue file layout or
/// names a commodity outside 1..N stops with a message naming the file.
EngineOutcome ReadMonteCarloList(const std::string& residueFile, int16_t monteCarloRun, int16_t batchRun,
                                 const MasterListTables& master, RunResidueTables& tables);

/// The same on a text already in a reader.
EngineOutcome ReadMonteCarloText(files::ItemReader& in, int16_t monteCarloRun, int16_t batchRun,
                                 const MasterListTables& master, RunResidueTables& tables);

}  // namespace acute
