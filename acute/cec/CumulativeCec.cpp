/*
 * Splits the exposure of the selected food lines among the chemicals of a cumulative analysis. The
 * populations are first checked and their totals set, then each available distribution file is
 * read once and its rows applied to all populations, and last the sums become percents. The sums
 * in ChemTotal and PairChem link these steps, so the order cannot change. The pairs and records
 * must already be filled in, and the populations fresh, because results are appended and the
 * brokenDown marks are not reset.
 */
#include "acute/cec/CumulativeCec.h"

#include "acute/engine/SortIndexByValue.h"
#include "common/RdfFile.h"
#include "platform/files/ItemReader.h"

namespace acute {
namespace {

constexpr const char* kSendFile = " Please send this residue file to the supplier for diagnosis.";

/// The components of each value row of an entry's file by chemical number
/// (rows from 1; chemical k at k, 0 where the file has none).
using RowComponents = std::vector<std::array<float, 41>>;

RowComponents ReadComponents(const CecReportContext& r, const CecChemicalFile& file) {
  // The empty first row lets a food line's row number, which starts at 1, serve directly as the
  // index.
  RowComponents rows(1);
  files::ItemReader in;
  if (!in.Open(file.path).ok()) return rows;
  common::RdfScan scan;
  scan.counts.HeaderLines = file.headerLines;
  scan.counts.NNonZero = file.rows;
  scan.counts.NChemicals = file.nChemicals;
  const std::vector<std::array<int16_t, 41>>& columns = r.chemicals.g_ChemicalColumn;
  const size_t entry = static_cast<size_t>(file.entry);
  common::ReadCumulativeRows(in, scan, common::RdfOptions{common::RdfReader::kAcute, false}, [&](common::RdfRow& row) {
    std::array<float, 41>& out = rows.emplace_back();
    out.fill(0);
    for (int k = 1; k <= r.chemicals.g_NChemicals && k <= 40; ++k) {
      // Columns count from 1 and 0 means the file lacks the chemical. If chemical 7 is in column
      // 3, its value comes from components[2] and is stored at index 7, so files with different
      // column orders become comparable.
      const int16_t column = entry < columns.size() ? columns[entry][static_cast<size_t>(k)] : int16_t{0};
      if (column >= 1 && static_cast<size_t>(column) <= row.components.size()) {
        out[static_cast<size_t>(k)] = row.components[static_cast<size_t>(column) - 1];
      }
    }
    return true;
  });
  return rows;
}

size_t PairIndex(const CecPopulationSummary& p, const CecFoodLine& f) {
  for (size_t i = 0; i < p.pairs.size(); ++i) {
    if (p.pairs[i].food == f.food && p.pairs[i].foodform == f.foodform) return i;
  }
  return 0;
}

void BreakDown(const RowComponents& rows, int16_t entry, CecPopulationSummary& p) {
  for (CecSelectedRecord& record : p.records) {
    for (CecSelectedFood& food : record.foods) {
      const CecFoodLine& f = food.line;
      // The mark keeps a line from being added to the sums twice, should two files carry the same
      // list index.
      if (food.brokenDown || f.list != entry) continue;
      food.brokenDown = true;
      // The line is marked before this test, so a zero residue, which has nothing to divide,
      // counts as looked up and does not end the program later.
      if (f.row < 1 || static_cast<size_t>(f.row) >= rows.size() || f.residue == 0) continue;
      std::array<float, 41>& pair = p.PairChem[PairIndex(p, f)];
      for (int16_t k = 1; k <= 40; ++k) {
        const float c = rows[static_cast<size_t>(f.row)][static_cast<size_t>(k)];
        if (c == 0) continue;
        // A chemical takes the part of the exposure that its component has in the residue: with
        // residue 0.5, component 0.2 and contribution 10, it gets 4.
        const float contribution = c * f.contribution / f.residue;
        food.chemicals.push_back({k, c, contribution, c * f.percent / f.residue});
        p.ChemTotal[static_cast<size_t>(k)] += contribution;
        pair[static_cast<size_t>(k)] += contribution;
        pair[0] += contribution;
      }
    }
  }
}

void Summarize(int16_t nChemicals, CecPopulationSummary& p) {
  for (size_t i = 0; i < p.pairs.size(); ++i) {
    for (int16_t k = 1; k <= nChemicals; ++k) {
      const float c = p.PairChem[i][static_cast<size_t>(k)];
      // The divisor is the sum of the pair's chemical contributions, so a pair's percents add to
      // 100 even where the components do not add up to the residue. The population shares below
      // divide by the food lines' total instead and need not do so.
      if (c != 0) p.pairs[i].chemicals.emplace_back(k, 100 * c / p.PairChem[i][0]);
    }
  }
  p.disaggregated = p.ChemTotal[0] != 0;
  if (!p.disaggregated) return;
  std::vector<float> share{0};
  std::vector<int32_t> order{0};
  // Chemical numbers serve as keys and positions alike, so the sorted order yields k directly. It
  // is ascending and is read backwards to store the largest share first.
  for (int16_t k = 1; k <= nChemicals; ++k) {
    share.push_back(p.ChemTotal[static_cast<size_t>(k)] / p.ChemTotal[0]);
    order.push_back(k);
  }
  SortIndexByValue(nChemicals, order, share);
  for (size_t i = static_cast<size_t>(nChemicals); i >= 1; --i) {
    const int16_t k = static_cast<int16_t>(order[i]);
    CecChemicalShare s{k, 100 * share[static_cast<size_t>(k)], {}};
    for (size_t pair = 0; pair < p.pairs.size(); ++pair) {
      const float c = p.PairChem[pair][static_cast<size_t>(k)];
      if (c == 0) continue;
      // The pair's part of this chemical's own total, both summed over the
      // same food lines, so that the contributors of a chemical add to 100.
      s.foods.push_back({p.pairs[pair].food, p.pairs[pair].foodform, 100 * c / p.ChemTotal[static_cast<size_t>(k)]});
    }
    p.shares.push_back(std::move(s));
  }
}

}  // namespace

EngineOutcome DisaggregateCumulativeCec(const CecReportContext& r, std::vector<CecPopulationSummary>& populations,
                                        const PassProgress& progress) {
  for (CecPopulationSummary& p : populations) {
    p.PairChem.assign(p.pairs.size(), {});
    p.ChemTotal.fill(0);
    for (const CecPair& pair : p.pairs) {
      if (pair.food < 1 || pair.food > 950 || pair.foodform < 100 || pair.foodform > 999) {
        return EngineOutcome::Fatal(std::string("Error in RAC assignment.") + kSendFile, ui::vbCritical, "Acute error");
      }
    }
    // The population's total over all its food lines, each counted once.
    for (const CecSelectedRecord& record : p.records) {
      for (const CecSelectedFood& food : record.foods) p.ChemTotal[0] += food.line.contribution;
    }
  }
  // Files form the outer loop so that each is read once for all populations and only one file's
  // rows are in memory at a time.
  for (const CecChemicalFile& file : r.chemicalFiles) {
    // Food lines that refer to a missing file stay unmarked, which the check after this loop turns
    // into a fatal outcome if their population has records represented.
    if (file.path.empty()) continue;
    ShowProgress(progress, "Reading " + file.path + "\r\nfor Cumulative Analysis");
    const RowComponents rows = ReadComponents(r, file);
    for (CecPopulationSummary& p : populations) BreakDown(rows, file.entry, p);
  }
  for (CecPopulationSummary& p : populations) {
    // A population without records keeps disaggregated false, and its report then says that there
    // is no exposure.
    if (p.RecordsRepresented == 0) continue;
    for (const CecSelectedRecord& record : p.records) {
      for (const CecSelectedFood& food : record.foods) {
        if (!food.brokenDown) {
          return EngineOutcome::Fatal(std::string("Error in RDF file assignment.") + kSendFile, ui::vbCritical,
                                      "Acute error");
        }
      }
    }
    Summarize(r.chemicals.g_NChemicals, p);
  }
  return EngineOutcome::Done();
}

}  // namespace acute
