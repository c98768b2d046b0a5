// The values that the run driver sets for the residential exposure engine
// and the report writers, apart from the input tables: the current person's
// body weight and height and the height tables, the run's random stream,
// the library-sharing codes of the treatment files, the person's hours and
// contact times of the time allocation, the shared sample and either-or
// tables of a person-iteration, and the period that is being reported.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/DimArray.h"
#include "calendar/run/BodyHeight.h"
#include "calendar/run/RandomStreams.h"

namespace calendar {

struct EngineState {
  float g_BodyWeight = 0;
  float g_BodyHeight = 0;
  HeightTables heights;
  RunStream random;

  /// Per treatment file 1..g_NAGXFiles: which route rows share one contact
  /// (residue) library: 0 none, 1 all, 2 routes 1 and 2, 3 route 3 with
  /// route 1, 4 route 3 with route 2.
  std::vector<int16_t> g_ContactLibSharing;
  std::vector<int16_t> g_ResidueLibSharing;

  /// Hours inside and outside of the person-iteration's time allocation,
  /// (season 1..g_TKNSeasons, day type 0 weekend / 1 weekday).
  DimArray<float, 2> g_PersonHoursInside;
  DimArray<float, 2> g_PersonHoursOutside;
  /// Contact times the engine sums in the first pass, (route 0..3, day 0..N).
  DimArray<float, 2> g_InsideContactTime;
  DimArray<float, 2> g_OutsideContactTime;
  /// Scale factors of the second pass, (day 0..N, route); -1 for none.
  DimArray<float, 2> g_InsideTimeFraction;   ///< routes 2..3
  DimArray<float, 2> g_OutsideTimeFraction;  ///< routes 0..3

  /// Either-or groups of a person-iteration (0..26) and their count.
  std::vector<std::string> g_EOGroupCode;
  std::vector<float> g_EOGroupDraw;
  int16_t g_NEOGroups = 0;
  /// Constant-library values of a person-iteration, 0..g_NConstRefs.
  std::vector<float> g_ConstRefValue;
  /// Shared daily samples of a treatment file, 0..g_MaxContactIndex and
  /// 0..g_MaxResidueIndex.
  std::vector<float> g_ContactSample;
  std::vector<float> g_ResidueSample;

  /// The day or week that identifies the period being computed.
  int16_t g_PeriodStart = 0;
};

}  // namespace calendar
