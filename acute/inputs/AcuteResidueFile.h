// The residue file as the acute program reads it: the version rules of the
// installation's data set, the residue distribution list, the commodity and
// food-form rows in file order, and the water check.  The tables hold the
// file last read; the listing, the distribution file reader and the main
// window's set-up read them.  A run's engine re-reads the file on its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/ResidueFileLayout.h"
#include "common/ResidueVersion.h"
#include "common/SupportFile.h"
#include "platform/files/ItemReader.h"

namespace acute {

struct AcuteData;

using common::PointerArray;
using common::RatioArray;

/// The header and counts of the file last read.
struct AcuteResidueTables {
  std::string g_ChemicalName;
  float g_ARfD = 0;       ///< acute reference dose
  float g_AcuteNoel = 0;  ///< second number of the NOEL line
  std::string g_ResidueFileDate;
  std::string g_ResidueComment;  ///< empty when the file has none
  int16_t g_NRdlEntries = 0;     ///< 0 when the version id holds no "MC"
  int16_t g_HighestRDL = 0;      ///< highest index of the list
  int16_t g_NPointerColumns = 0; ///< pairs per row as the file says (tables keep 1..5)
  int16_t g_NCommodityRows = 0;
  int16_t g_McListCount = 0;
  /// Every residue of the file is drawn from residue distribution files.
  bool g_AllRdlsFromRdfs = false;
};

/// The residue distribution list by index, slots 0..500 (0 always empty);
/// sized and cleared only by a file with a list whose count is not 0.
struct AcuteRdlTable {
  std::vector<int16_t> g_RdlType;  ///< 0 empty, -1 constant, 1..5 parametric, 6 file, 7 library index
  std::vector<std::array<float, 4>> g_RdlParam;  ///< parameters 1..3
  std::vector<std::string> g_RdlRdfName;         ///< type 6: the file name as written
  std::vector<std::string> g_RdlComment;
};

/// The commodity rows in file order, rows 1..g_NCommodityRows (sized
/// 0..g_NCommodities).  Pointer pairs are kept only for files with a list.
struct AcuteCommodityTable {
  std::vector<int16_t> g_RowCommodity;  ///< commodity index: its master-list position
  std::vector<std::string> g_RowCode;
  std::vector<std::string> g_RowCropGroup;
  std::vector<float> g_RowResidue;
  std::vector<float> g_RowAdj1;
  std::vector<float> g_RowAdj2;
  std::vector<float> g_RowNFF;  ///< food-form rows after this row (a whole number)
  std::vector<std::string> g_RowName;
  std::vector<std::string> g_RowComment;
  std::vector<PointerArray> g_RowRdlPointer;
  std::vector<RatioArray> g_RowRdlRatio;
  /// By commodity index 0..g_NCommodities: the name of that index's row.
  std::vector<std::string> g_CommodityNameByIndex;
};

/// The food-form rows numbered through the whole file (sized
/// 0..g_NFoodforms): the g_RowNFF rows of each commodity row follow one
/// another in file order.
struct AcuteFoodformTable {
  std::vector<int16_t> g_FfCode;
  std::vector<std::string> g_FfDescription;
  std::vector<float> g_FfResidue;
  std::vector<float> g_FfAdj1;
  std::vector<float> g_FfAdj2;
  std::vector<std::string> g_FfComment;
  std::vector<PointerArray> g_FfRdlPointer;
  std::vector<RatioArray> g_FfRdlRatio;
};

/// The four tables of the residue file last read.  After a refusal they
/// hold what was read so far and must not be used.
struct AcuteResidueData {
  AcuteResidueTables tables;
  AcuteRdlTable rdl;
  AcuteCommodityTable rows;
  AcuteFoodformTable foodforms;
};

/// What a read found: 0 read or 1 refused, and the message boxes to show in
/// order (a notice on an older CSFII token may come before an accepted read;
/// a refusal's message is the last).
struct AcuteResidueReadOutcome {
  int16_t failure = 0;
  std::vector<common::ResidueFileNotice> notices;
};

/// Reads the residue file `g_ResFl` (the name messages give) into `data`
/// for the installation of `support` (data set, data-base version id and
/// the counts that size the tables).  Content that does not follow the
/// layout (text where a number is due, a file that ends inside an entry or
/// a row, an RDL index below 0, a commodity index outside the commodity
/// list, more rows than the master lists hold, a negative or broken
/// food-form count) and a bound of the format broken
/// (common/ResidueFileBounds.h) refuse the file with a message naming it.
AcuteResidueReadOutcome ReadAcuteResidue(const common::SupportFileSettings& support, const std::string& g_ResFl,
                                         AcuteResidueData& data);
/// The same on a text already in a reader (tests, fuzzing).
AcuteResidueReadOutcome ReadAcuteResidueText(const common::SupportFileSettings& support, const std::string& g_ResFl,
                                             files::ItemReader text, AcuteResidueData& data);

}  // namespace acute
