// Feeds arbitrary bytes to the calendar program's three readers of the
// dietary residue file (the run's full read, the run check's distribution
// list, the summary and its report): they may refuse, never crash or write
// outside a table, and an accepted read leaves the list within its bounds.
#include <cstddef>
#include <cstdint>

#include "calendar/inputs/DietaryResidueFile.h"
#include "calendar/loading/DietaryResidueSummary.h"
#include "tests/fuzz/AnsweringHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::EnterScratchFolder();
  fuzzing::WriteFile("r.R08", data, size);
  fuzzing::AnsweringHost host;
  calendar::SupportSettings support;
  support.g_MakeCode = "05-10-a";
  support.g_HighRACIndex = 600;
  support.g_NRACFF = 1200;
  support.g_WaterFFCode = 532;
  support.g_WaterFFRangeLow = 549;
  support.g_WaterFFRangeHigh = 552;
  calendar::LookupTables lookup;
  lookup.g_RACIndex1.assign(601, 2);
  lookup.g_RACIndex2.assign(601, 0);
  lookup.g_RACFFCode.assign(1201, 0);
  for (int c = 1; c <= 600; ++c) lookup.g_RACIndex2[static_cast<size_t>(c)] = static_cast<int16_t>(2 * c - 1);
  for (int f = 1; f <= 1200; ++f) lookup.g_RACFFCode[static_cast<size_t>(f)] = static_cast<int16_t>(100 + f % 3);
  lookup.g_RACIndex2[600] = 1300;  // a block beyond the list is passed over

  calendar::DietaryResidueState state;
  calendar::DietaryResidueTables tables;
  calendar::DimensionDietaryResidueTables(support, tables);
  int16_t rows = -1;
  if (calendar::ReadDietaryResidueFile(support, lookup, "r.R08", "r.R08", state, tables, 1, rows).ok() &&
      (rows < 0 || rows > 600 || state.g_NRDLPairs < 0 || state.g_NRDLPairs > 5)) {
    __builtin_trap();
  }

  if (calendar::ReadDietaryResidueFileRdlList("r.R08", state).ok() &&
      (state.g_MaxRDL < 0 || state.g_MaxRDL > calendar::kRdlIndexes)) {
    __builtin_trap();
  }

  calendar::ResidueSummaryTables summary;
  rows = 0;
  const calendar::EngineOutcome read =
      calendar::ReadDietaryResidueFileForSummary(support, "r.R08", state, lookup, summary, rows);
  if (read.ok()) {
    if (rows < 1 || rows > 600) __builtin_trap();
    calendar::ComposeResidueSummary("r.R08", state, summary, rows, (size & 1) ? "Y" : "N", "01-01-2001", "");
  }
  return 0;
}
