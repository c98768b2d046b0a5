// The generated distribution of one distribution file: the value that each
// random sampling value (RSV) 0.00, 0.01, ... 0.99 and 1.00 draws from it
// (the declared zeros first, then the residues at the limit of detection,
// then the listed values in ascending order, each with an equal share of
// the rest), as a report to the screen, the printer or a disk file.
#pragma once

#include <string>

#include "common/RdfTable.h"
#include "distdoc/DocumentFiles.h"
#include "platform/files/PrintWriter.h"

namespace distdoc {

class DistviewContext;

/// Writes the report of the file `designated` (as the window names it)
/// from its loaded counts (position 1), its number of values and its table.
void WriteDistributionReport(files::PrintWriter& out, const std::string& designated, const DocumentedValues& loaded,
                             const common::DistTable& table);

/// Loads the file at position 1 of cx.source.g_FileList, sorts its values,
/// computes the table and writes, prints, announces or shows the report as
/// g_ReportDestination says.  Nothing is written after a fault of the file
/// (its message shown) or for a file that holds no residue at all.
void ReportDistribution(DistviewContext& cx);

}  // namespace distdoc
