// The mean-consumption files of a generated installation, which the chronic
// analysis reads: one record per commodity and one per food-form master
// record, each with the mean daily consumption of every consumption column
// (the support file's standard populations, in its order), in grams of
// food per kilogram of body weight per day.
//
// The means are the survey's: a participant's daily consumption is the
// food eaten over the survey days divided by the body weight and the
// number of days, and a column's value is the mean over the population's
// members weighted by their sample weights (0 for a population without
// members).  A commodity's consumption is that of all its food forms.
#pragma once

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

/// The consumption columns of a data set's records: 33 for CSFII, 24 else.
int ConsumptionColumns(int dataSet);

/// The survey days a participant's consumption is the mean of: 1 for the
/// one-day NHANES set, else 2.
int SurveyDays(int dataSet);

void WriteMeanConsumptionFiles(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
