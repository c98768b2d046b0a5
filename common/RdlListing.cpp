/*
 * Writes four lines of fixed text through the caller's writer; the same tab stops recur from line
 * to line, so titles, codes and dashes stand one above another.
 */
#include "common/RdlListing.h"

namespace common {

void WriteRdlListingHeading(files::PrintWriter& out) {
  out.Text("RDL indices and parameters for Monte Carlo Analysis:").EndLine();
  out.Tab(1).Text("Index").Tab(7).Text("Dist").Tab(12).Text("Parameter #1").Tab(35).Text("Param #2");
  out.Tab(47).Text("Param #3").Tab(59).Text("Comment").EndLine();
  out.Tab(1).Text("  #  ").Tab(7).Text("Code").Tab(12).EndLine();
  out.Tab(1).Text("-----").Tab(7).Text("----").Tab(12).Text("------------").Tab(35).Text("-----------");
  out.Tab(47).Text("-----------").Tab(59).Text("----------").EndLine();
}

}  // namespace common
