// What the run driver needs of the residential exposure engine: the call of
// one person-day for one run-list row (Appexpos), the draw of the
// constant-library values of a person-iteration (SampleDistributionSet),
// and the engine's two unclipped samplers, which the dietary days use for
// residue distributions too.  The engine's own module provides the real
// Appexpos and SampleDistributionSet; until it is linked in, SeamEngine()
// stands in with an engine under which no treatment reaches anyone.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "calendar/SorvData.h"
#include "calendar/run/EngineState.h"
#include "platform/files/PrintWriter.h"
#include "platform/ui/Host.h"

namespace calendar {

/// The values the engine keeps between its calls in the driver's variables
/// (arguments 17 to 25), with the lifetimes the driver gives them.
struct EngineCarryState {
  int16_t value17 = 0, value18 = 0, value20 = 0, value21 = 0;  ///< kept for the whole run
  std::array<int16_t, 4> routeEvents{};  ///< (1..3), made anew for every treatment file
  /// The follow-on schedule lists, 0..max(g_MaxSAFollowOn, g_MaxPAFollowOn).
  std::vector<int16_t> followOn1;
  std::vector<int16_t> followOn2;
  /// (route 1..3, week 1..52, kind 1..2), made anew for every treatment file.
  std::vector<float> weeklyValues;
  std::vector<int16_t> weeklyCounters;
};

/// The 29 arguments of one Appexpos call, in order.
struct AppexposCall {
  int16_t t = 0;               ///< 1 treatment file of the run
  int16_t firstCallOfDay = 0;  ///< 2
  int16_t r = 0;               ///< 3 route slot
  int16_t n = 0;               ///< 4 run-list row g_RUDRoutes(t, r)
  files::PrintWriter* trace = nullptr;  ///< 5 the trace file
  int32_t traceFlag = 0;       ///< 6 not 0: write trace records
  int16_t oralAgeClass = 0;    ///< 7
  int16_t isApplicator = 0;    ///< 8
  int16_t periodDays = 0;      ///< 9
  int16_t d = 0;               ///< 10 day index
  int16_t periodFirstDay = 0;  ///< 11
  std::array<float, 4> postApplication{};  ///< 12 out, routes 1..3
  std::array<float, 4> applicator{};       ///< 13 out
  int16_t eventFlag = 0;       ///< 14 out
  const std::array<int16_t, 8>* personKeys = nullptr;  ///< 15
  int16_t* treatmentState = nullptr;  ///< 16 in/out
  EngineCarryState* carry = nullptr;  ///< 17-25
  int16_t* runStatus = nullptr;       ///< 26
  int32_t statWeight = 0;             ///< 27
  int16_t contactTimeSecondPass = 0;  ///< 28
  int32_t pid = 0;                    ///< 29
};

struct TreatmentRows;

struct ResidentialEngine {
  /// Loads treatment file `name` into row `row` of the scenario tables for
  /// its route; status 1 after a message ending in "Can't continue".
  std::function<void(ui::Host&, SorvData&, TreatmentRows&, const std::string& name, int16_t row, int16_t route,
                     int16_t& status)>
      LoadTreatmentScenarioFile;
  std::function<void(SorvData&, EngineState&, AppexposCall&)> Appexpos;
  std::function<void(SorvData&, EngineState&, int16_t& status)> SampleDistributionSet;
};

/// The stand-in engine: the loader checks that the treatment file exists,
/// marks the row's route and takes the file's chemical name and treatment
/// type lines (no scenario is parsed, no self-application); Appexpos reports every treatment as not applied
/// (treatment state 0, no exposure, no event); SampleDistributionSet takes
/// one draw for each reference of a positive type and keeps point values.
ResidentialEngine SeamEngine();

/// low + d (high - low), d by the triangular inverse; high when high = low.
/// Not clipped at 0.
void TriangularQuantileUnclipped(float u, float low, float mode, float high, float& result);
/// low + (high - low) u.  Not clipped at 0.
void UniformQuantileUnclipped(float u, float low, float high, float& result);

}  // namespace calendar
