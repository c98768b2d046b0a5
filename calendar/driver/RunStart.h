// The start of a calendar run: the pass file's values taken into the run
// parameters, the run record and the input tables (with the report
// columns, the toxicity endpoints and the division shares derived on the
// way), then the support and lookup files, the population tables, the
// percent levels and the dietary residue and drinking-water tables.
#pragma once

#include "calendar/run/AnalysisPassFile.h"
#include "calendar/run/RunState.h"

namespace calendar {

/// The full form's values into the run: most into the run parameters, the
/// rest into the run record, the distribution statistics and the run list.
void ApplyAnalysisPass(const AnalysisPass& pass, RunState& run);

/// The short form's population block into the run record.
void ApplyPassPopulation(const PassPopulation& population, RunSettings& settings);

/// The inputs of an analysis run after the pass file (the support file, the
/// population selection, the report levels, the lookup files and the dietary
/// and water residue tables): false when the run
/// ends (RunStatus 1, after the message).
bool LoadRunInputs(RunState& run);

}  // namespace calendar
