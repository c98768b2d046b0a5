// The distribution computation of the list window ("Compute Dist"): the
// residue distribution of the grid row that is current, tabulated at the
// random sampling values 0.00 to 1.00 into "dist.tmp" in the program folder,
// then printed, saved as a text file or shown, as the person chooses.
#pragma once

namespace dietary {

class PelqContext;

/// Reads the current row of the list grid as it stands (the list need not
/// be stored), checks its type and parameters, computes the table (a type-6
/// row through the distribution file loader), writes "dist.tmp" and serves
/// it. Every problem is a message; nothing is written before the checks pass.
void ComputeDistribution(PelqContext& context);

}  // namespace dietary
