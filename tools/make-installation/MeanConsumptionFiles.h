// The mean-consumption files of a generated installation, which the chronic
// analysis reads: one record per commodity and one per food-form master
// record, each with the mean daily consumption of every consumption column
// (population subgroup), in grams of food per kilogram of body weight per
// day.
//
// The means come from a survey panel: participants with a sample weight,
// the columns they belong to and their food intake averaged over their two
// survey days. A column's value is the sample-weighted mean over its
// members, so a chronic figure can be checked against the panel.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

struct PanelParticipant {
  double weight = 0;                ///< sample weight
  std::vector<int> columns;         ///< consumption columns 1..C the participant belongs to
  /// Two-day mean intake, g/kg bw/day: by commodity index (a commodity's
  /// total over all its food forms) and by food-form master record.
  std::vector<std::pair<int, double>> commodityIntake;
  std::vector<std::pair<int, double>> foodformIntake;
};

/// The panel of `options.persons` participants for the catalogue (column 1,
/// the whole population, holds everyone).
std::vector<PanelParticipant> MakeConsumptionPanel(const Options& options, const Catalogue& catalogue);

/// The consumption columns of a data set's records: 33 for CSFII, 24 else.
int ConsumptionColumns(int dataSet);

void WriteMeanConsumptionFiles(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
