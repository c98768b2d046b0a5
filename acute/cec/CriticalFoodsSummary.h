// The critical-foods tables of a population in the CEC report: which foods
// and food forms (and, in a cumulative analysis, which chemicals) make up
// the exposures of the population's records in its band.
#pragma once

#include "acute/cec/CecReport.h"
#include "platform/files/PrintWriter.h"

namespace acute {

/// WriteCriticalFoodsSummary: the tables of population `p`, in the plain or
/// the comma-separated layout of the report settings.  Foods below the
/// report specifications' minimum percent contribution are left out.
void WriteCriticalFoodsSummary(files::PrintWriter& out, const CecReportContext& report, const CecPopulationSummary& p);

}  // namespace acute
