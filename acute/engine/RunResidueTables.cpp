/*
 * Loads the master lists and then reads a residue file into tables indexed by commodity and by
 * food-form row. The master lists must be loaded and the tables sized first, because the reader
 * takes its commodity limit from the table size and finds each food-form row through the master
 * ranges. The file is read strictly in sequence, so parts the run does not keep are still read to
 * reach what follows. A failure part way through the rows leaves the rows read before it in the
 * tables.
 */
#include "acute/engine/RunResidueTables.h"

#include <algorithm>
#include <cmath>

#include "common/MasterLists.h"
#include "common/ResidueFileBounds.h"

namespace acute {
namespace {

EngineOutcome Unreadable(const files::ItemReader& in, const std::string& what) {
  return EngineOutcome::Failed("The residue file " + in.name() + " can't be used: " + what + " (line " +
                               std::to_string(in.LineNumber()) + "). Can't continue.");
}

// The fault names its own line.
EngineOutcome OutOfBounds(const files::ItemReader& in, const std::string& fault) {
  return EngineOutcome::Failed("The residue file " + in.name() + " can't be used: " + fault + ". Can't continue.");
}

/// The food-form row of commodity c whose master-list code is `code`, or 0.
size_t FoodformRowOf(const MasterListTables& master, size_t c, int16_t code) {
  // A first row of 5 with 3 food forms searches rows 5 to 7; a count of 0 puts last below first,
  // so nothing is searched. The caller makes sure that c lies within both range tables.
  const int first = master.g_CommodityFirstFF[c];
  const int last = first + master.g_CommodityNFFMaster[c] - 1;
  for (int e = std::max(first, 1); e <= last && static_cast<size_t>(e) < master.g_FfCode.size(); ++e) {
    if (master.g_FfCode[static_cast<size_t>(e)] == code) return static_cast<size_t>(e);
  }
  return 0;
}

// One scratch entry is reused, since reading is needed only to move the reader past the list. A
// failed read ends the loop early and is left for the caller to detect through in.ok().
void SkipDistributionList(files::ItemReader& in, int16_t count) {
  common::RdlEntry entry;
  for (int16_t i = 0; i < count && in.ok(); ++i) common::ReadRdlEntry(in, entry);
}

// Outside a Monte Carlo run the pointer and ratio tables are not touched and keep what
// SizeRunResidueTables put there.
void StoreFoodformRow(const common::FoodformResidueRow& row, bool monteCarlo, size_t e, RunResidueTables& t) {
  t.g_FfResidue[e] = row.residue;
  t.g_FfAdj1[e] = row.adj1;
  t.g_FfAdj2[e] = row.adj2;
  if (monteCarlo) {
    t.g_FfRdlPointer[e] = row.pointers;
    t.g_FfRdlRatio[e] = row.ratios;
  }
}

// Overwrites whatever the index held, so when a file names a commodity twice, the later row
// counts. The index must already be checked against the table size.
void StoreCommodityRow(const common::CommodityResidueRow& row, bool monteCarlo, size_t c, RunResidueTables& t) {
  t.g_CommodityCodeByIndex[c] = row.code;
  t.g_RowResidue[c] = row.residue;
  t.g_RowAdj1[c] = row.adj1;
  t.g_RowAdj2[c] = row.adj2;
  t.g_RowNFF[c] = row.nFoodforms;
  if (monteCarlo) {
    t.g_RowRdlPointer[c] = row.pointers;
    t.g_RowRdlRatio[c] = row.ratios;
  }
}

}  // namespace

EngineOutcome LoadRunMasterLists(const common::SupportFileSettings& support, MasterListTables& m) {
  common::Catalogue catalogue;
  std::vector<common::FoodformMasterRecord> foodforms;
  files::Status status = common::LoadCommodityMasterList(support, catalogue);
  // Read only when the commodity list succeeded, so the message below reports the first failure.
  if (status.ok()) status = common::ReadFoodformMasterList(support, foodforms);
  if (!status.ok()) {
    return EngineOutcome::Failed("The master lists can't be read: " + status.message() + ". Can't continue.");
  }
  m.g_RowCode = std::move(catalogue.g_CommodityCode);
  m.g_RowCropGroup = std::move(catalogue.g_CommodityCropGroup);
  m.CommodityName = std::move(catalogue.g_CommodityName);
  m.g_CommodityNFFMaster = std::move(catalogue.g_CommodityNFFMaster);
  m.g_CommodityFirstFF = std::move(catalogue.g_CommodityFirstFF);
  m.g_FfCode.assign(foodforms.size(), 0);
  m.FoodformCommodity.assign(foodforms.size(), 0);
  for (size_t f = 1; f < foodforms.size(); ++f) m.g_FfCode[f] = foodforms[f].code;
  // The master list's food-form ranges were checked against 1..K as it was
  // read.
  for (size_t c = 1; c < m.g_CommodityFirstFF.size(); ++c) {
    // A commodity with first row 5 and 3 food forms is entered at rows 5, 6 and 7, giving the way
    // back from a food-form row to its commodity.
    for (int f = m.g_CommodityFirstFF[c]; f < m.g_CommodityFirstFF[c] + m.g_CommodityNFFMaster[c]; ++f) {
      m.FoodformCommodity[static_cast<size_t>(f)] = static_cast<int16_t>(c);
    }
  }
  return EngineOutcome::Done();
}

// Adds one element for the unused index 0, so 300 commodities give tables of 301.
// ReadMonteCarloText later takes the highest valid index back from these sizes.
void SizeRunResidueTables(int16_t nCommodities, int16_t nFoodforms, RunResidueTables& t) {
  const size_t n = static_cast<size_t>(std::max<int16_t>(nCommodities, 0)) + 1;
  const size_t k = static_cast<size_t>(std::max<int16_t>(nFoodforms, 0)) + 1;
  t.g_CommodityCodeByIndex.assign(n, std::string());
  for (std::vector<float>* v : {&t.g_RowResidue, &t.g_RowAdj1, &t.g_RowAdj2, &t.g_RowNFF}) v->assign(n, 0.0f);
  for (std::vector<float>* v : {&t.g_FfResidue, &t.g_FfAdj1, &t.g_FfAdj2}) v->assign(k, 0.0f);
  t.g_RowRdlPointer.assign(n, {});
  t.g_RowRdlRatio.assign(n, {});
  t.g_FfRdlPointer.assign(k, {});
  t.g_FfRdlRatio.assign(k, {});
}

EngineOutcome ReadMonteCarloList(const std::string& residueFile, int16_t monteCarloRun, int16_t batchRun,
                                 const MasterListTables& master, RunResidueTables& tables) {
  files::ItemReader in;
  if (!in.Open(residueFile).ok()) {
    return EngineOutcome::Failed("Can't read residue file " + residueFile + ". Can't continue.");
  }
  return ReadMonteCarloText(in, monteCarloRun, batchRun, master, tables);
}

EngineOutcome ReadMonteCarloText(files::ItemReader& in, int16_t monteCarloRun, int16_t batchRun,
                                 const MasterListTables& master, RunResidueTables& t) {
  const bool monteCarlo = monteCarloRun == 1;
  // Checked before anything is stored, so a file refused here leaves the tables unchanged.
  if (const std::string fault = common::ResidueFileBoundsFault(in); !fault.empty()) return OutOfBounds(in, fault);
  common::ResidueFileHeader header;
  common::ReadResidueFileStart(in, header);
  common::ReadResidueFileHeaderRest(in, header);
  t.g_ChemicalName = header.chemicalName;
  t.g_ResidueFileDate = header.date;
  if (batchRun != 0) {
    t.g_ARfD = header.rfdAcute;
    t.g_AcuteNoel = header.noelAcute;
  }
  int16_t listCount = 0;
  // Only a file with the Monte Carlo version token carries a list count and entries; for other
  // files the comment follows directly.
  if (common::IsMonteCarloToken(header.versionToken)) {
    listCount = common::ReadRdlCount(in);
    SkipDistributionList(in, listCount);
  }
  t.g_McListCount = monteCarlo ? listCount : int16_t{0};
  t.g_NPointerColumns = common::ReadCommentAndMarker(in, t.g_ResidueComment);
  // Depends on the file's own list and not on the kind of run: a file with 12 list entries and 3
  // pointer columns has 3 pairs read per row even when monteCarlo is false and g_McListCount is 0.
  const int pairs = listCount != 0 ? t.g_NPointerColumns : 0;
  if (!in.ok()) return Unreadable(in, "its header does not follow the residue file layout");

  const size_t nCommodities = t.g_RowResidue.empty() ? 0 : t.g_RowResidue.size() - 1;
  common::CommodityResidueRow row;
  common::FoodformResidueRow form;
  while (!in.AtEnd()) {
    const int16_t c = in.ReadInteger();
    if (!in.ok()) return Unreadable(in, "a commodity row does not follow the residue file layout");
    // A zero index stands alone: no row fields are read after it.
    if (c == 0) continue;
    if (c < 0 || static_cast<size_t>(c) > nCommodities) {
      return Unreadable(in, "commodity index " + std::to_string(c) + " lies outside 1 to " +
                                std::to_string(nCommodities));
    }
    const size_t ci = static_cast<size_t>(c);
    common::ReadCommodityRowRest(in, pairs, row);
    StoreCommodityRow(row, monteCarlo, ci, t);
    // The count is held as a float, so it is rounded to the nearest whole number for the loop.
    const long rows = std::lrint(t.g_RowNFF[ci]);
    for (long j = 0; j < rows && in.ok(); ++j) {
      // Read before the code is looked up, because a row that matches no food form must still be
      // consumed to keep the next one aligned.
      common::ReadFoodformRow(in, pairs, form);
      const size_t e = ci < master.g_CommodityFirstFF.size() && ci < master.g_CommodityNFFMaster.size()
                           ? FoodformRowOf(master, ci, form.code)
                           : 0;
      if (e != 0 && e < t.g_FfResidue.size()) StoreFoodformRow(form, monteCarlo, e, t);
    }
    // The inner loop also ends on a failed read; this test turns that into a failure before the
    // next commodity index is read.
    if (!in.ok()) return Unreadable(in, "a row does not follow the residue file layout");
  }
  return EngineOutcome::Done();
}

}  // namespace acute
