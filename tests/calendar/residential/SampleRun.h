// A run over the treatment files of a generated installation's master list
// "Sample.AGM", prepared as the run checker and the run driver prepare it:
// the check's passes, the constant-library references, the distribution-
// file set-up, the driver's load, the time-allocation file, the value
// stores and the engine's tables.  For the engine's tests and benchmark.
#pragma once

#include <string>
#include <vector>

#include "calendar/inputs/AGMFileList.h"
#include "calendar/inputs/ConstantLibrary.h"
#include "calendar/loading/DistributionSetUp.h"
#include "calendar/run/HostReading.h"
#include "calendar/inputs/TimekeeperFile.h"
#include "calendar/residential/ResidentialState.h"
#include "calendar/run/ShowMessage.h"
#include "tests/calendar/RunRows.h"

namespace calendar::testing {

struct SampleRun {
  SorvData data;
  ResidentialState state;
  /// Lawn (inhalation, dermal), PetSpot (dermal, linked to the row above
  /// by code 2), Indoor (inhalation, oral): rows 1..5 in three entries.
  std::vector<std::vector<int16_t>> entries{{1, 2}, {3}, {4, 5}};
};

/// Prepares the run of the installation in `where` (ending in its
/// separator, the current folder).  "" when it is ready, else what failed.
inline std::string PrepareSampleRun(ui::Host& host, const std::string& where, SampleRun& run) {
  SorvData& data = run.data;
  data.setup.g_WorkingFolder = where;
  data.program.g_AGMFolder = where;
  data.run.g_DietaryYN = "N";
  data.run.g_NonDietaryYN = "Y";
  int16_t status = 0;
  if (!ShowOutcome(host, LoadAGMFileList(where, "Sample.AGM", {}, data.agm, status))) return "master list";
  const std::vector<std::string> names = data.agm.g_AGMNames;
  const std::vector<RunRow> rows = {{names[1], 1}, {names[1], 2}, {names[2], 2}, {names[3], 1}, {names[3], 3}};
  auto links = [&] {
    data.agm.g_AGMLinkCode = {"", "", "1", "2", "", "1"};
    data.agm.g_AGMLinkPercent = {0, 0, 0, 40, 0, 0};
  };
  if (CheckRows(host, data, rows) != 0) return "check";
  links();
  DimensionConstRefResults(data.library);
  for (int16_t i = 1; i <= data.library.g_NConstRefs; ++i) {
    if (!ShowOutcome(host, LoadConstantLibrary(data.library, i))) return "constant library";
  }
  ShowOutcomes(host, SetUpDistributionFiles(data, HostReadingWindow(host), status));
  if (status != 0) return "distribution files";
  if (LoadRows(host, data, rows) != 0) return "load";
  links();
  if (data.library.g_ContactTimeMode == -1) {
    const TimekeeperRead read = ReadTimekeeperFile(AskThrough(host), 20,
                                                   49, data.library.g_ContactTimeMode, data.timekeeper);
    if (!ShowOutcome(host, read.outcome)) return "timekeeper";
    if (read.notice) ShowMessage(host, *read.notice);
  }
  ResidentialState& state = run.state;
  if (!LoadValueStores(data.dist, state.stores)) return "value stores";
  DimensionResidentialTables(data, state, 365, data.timekeeper.g_TKNSeasons, 3);
  // Both routes of the lawn and of the indoor file use one library each.
  state.g_ContactLibShare = {0, 1, 0, 1};
  state.g_ResidueLibShare = {0, 2, 0, 3};
  for (int16_t season = 1; season <= data.timekeeper.g_TKNSeasons; ++season) {
    for (int16_t type : {0, 1}) {
      state.g_PersonHoursInside(season, type) = 16;
      state.g_PersonHoursOutside(season, type) = 3;
    }
  }
  state.g_BodyWeight = 70;
  state.g_BodyHeight = 170;
  state.random.g_RNGOption = 1;
  state.random.mt.MTInit(20240101);
  return "";
}

}  // namespace calendar::testing
