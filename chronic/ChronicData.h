// The data of one run of the chronic program: the installation's settings,
// code tables and food attributes, the open residue file's tables, the run
// options, the exposure by consumption column, the report state, the PAD
// values and where reports go.  It holds no window, so a procedure that
// only works on data takes this.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/MasterLists.h"
#include "common/ReportOutput.h"
#include "common/SetupFile.h"
#include "common/SupportFile.h"
#include "common/frmPAD.h"

namespace chronic {

/// The start-up state, alive for the whole process.
struct ChronicStartUp {
  std::string g_ProgramFolder;
  std::string g_VersionText;  ///< major "." minor revision: 3, 1 and 6 give 3.16
};

/// The open residue file's header values.
struct ChronicResidueHeader {
  std::string g_ResidueFileName;  ///< the file last chosen; empty at start and after Close
  std::string g_ChemicalName;
  std::string g_ResidueFileDate;
  int16_t g_ResidueFileOpen = 0;  ///< 1 while a residue file is open
  int16_t g_NCommodityRows = 0;
};

/// The commodity rows of the residue file, 1..g_NCommodityRows in file
/// order (sized 0..N; element 0 unused).
struct ChronicCommodityTable {
  std::vector<int16_t> g_RowCommodity;  ///< commodity index 1..N
  std::vector<std::string> g_RowCode;   ///< trimmed, a 7-character code with its leading "0"
  std::vector<std::string> g_RowName;
  std::vector<float> g_RowResidue;
  std::vector<float> g_RowAdj1;
  std::vector<float> g_RowAdj2;
  std::vector<int16_t> g_RowNFF;      ///< food-form rows that follow the row
  std::vector<int16_t> g_RowFirstFf;  ///< its first food-form row; 0 without any
  std::vector<std::string> g_RowComment;
};

/// The food-form rows of the residue file, numbered from 1 through the
/// whole file (sized 0..K; element 0 unused).
struct ChronicFoodformTable {
  std::vector<int16_t> g_FfCode;
  std::vector<int16_t> g_FfMasterRecord;  ///< record of the food-form master list; 0 when not the commodity's
  std::vector<float> g_FfResidue;
  std::vector<float> g_FfAdj1;
  std::vector<float> g_FfAdj2;
  std::vector<std::string> g_FfComment;
};

/// The options of a run, set just before it (and the header values the
/// residue file gives until then).
struct ChronicRunOptions {
  std::string g_EndpointCode;  ///< "N", "R", "P", "NR", "NP" or "Q"
  float g_ChronicNoel = 0;
  float g_ChronicRfD = 0;
  float g_QStar = 0;
  bool g_UseSecondAdjustment = false;
  float g_CriticalFoodPercent = 0;
  float g_CriticalCropGroupPercent = 0;
  /// Per population 0..P, commodity runs: "A" complete, "B" critical, "C"
  /// both, "" not chosen.
  std::vector<std::string> g_PopulationAnalysisCode;
  std::string g_RunComment;
};

/// The report pages being written.
struct ChronicReportState {
  int16_t g_ReportLineCount = 0;
  int16_t g_ReportPageNumber = 0;
  /// 2 from the first chronic run on: the comment then heads every page.
  int16_t g_CommentOnEveryPage = 0;
  std::string g_CompleteColumnRule;
  std::string g_CriticalColumnRule;
};

/// The crop-group membership of a commodity contribution run.
struct CommodityCropGroups {
  /// Per commodity row 0..n: [0] the number of its groups (0..3), [1..3]
  /// the groups, the main group first.
  std::vector<std::array<int16_t, 4>> g_FoodCropGroups;
  /// Per crop group 0..G: [1] the number of its rows, [2] its lowest row.
  std::vector<std::array<int16_t, 3>> g_CropGroupFoods;
};

struct ChronicData {
  common::SupportFileSettings support;
  common::SetupFileSettings setup;
  /// The names file's words and crop groups (g_CropGroupInAll is the
  /// crop-group total flag) and the commodity master list's attributes.
  common::Catalogue catalogue;
  std::vector<int16_t> g_FoodformMasterCode;  ///< [1..K]: the food-form code of each master record
  ChronicStartUp startUp;
  ChronicResidueHeader residue;
  ChronicCommodityTable rows;
  ChronicFoodformTable foodforms;
  ChronicRunOptions run;
  ChronicReportState report;
  /// Per population 1..P: the consumption column that holds it.
  std::vector<int16_t> g_PopulationColumn;
  /// Per consumption column 1..C: the total exposure, mg/kg bw/day.
  std::vector<float> g_ExposureByColumn;
  CommodityCropGroups cropGroups;
  common::PadTable pad;
  common::ReportOutput output;

  /// Makes the program folder the current folder again, as every file
  /// dialog must when it closes.
  void RestoreProgramFolder() const;
};

}  // namespace chronic
