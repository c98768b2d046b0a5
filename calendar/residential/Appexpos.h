// The residential exposure of one person on one day from one run row (a
// treatment file and route): whether a treatment reaches the person, the
// days of its applications, and for each application whose window covers
// the day its contact value times its residue, by route; on the day of a
// self application by the person, the person's exposure as applicator.
//
// The driver holds one AppexposArgs for the run: the members are the
// call's arguments in their order, and those marked kept carry the state
// from one call to the next.  Before a call it sets the inputs and clears
// the results; it re-creates RouteGroup, EndedApplications, QuietUntil and
// the residue cache (value, mark and record) for every run entry,
// SavedAppDays and SavedAppDays2 (0..the larger of
// g_MaxSAFollowOn and g_MaxPAFollowOn) on the first day of a row whose
// link code is not a number, and never resets TreatKind, ScheduleIndex,
// KeptGroup, YearShifted and LastApplication.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "calendar/SorvData.h"
#include "calendar/residential/ResidentialState.h"
#include "common/EngineOutcome.h"
#include "platform/files/PrintWriter.h"

namespace calendar {

/// The day-0 residue of each application under the degradation mode, by
/// route 1..3, application 1..52 and year slot 1 (this year) or 2 (the
/// application of the year before).
template <typename T>
using AppResidueTable = std::array<std::array<std::array<T, 3>, 53>, 4>;

struct AppexposArgs {
  int16_t RunEntry = 0;        ///< the treatment file of the run, 1..g_NAGXFiles
  int16_t FirstRouteCall = 0;  ///< 1 on the day's first call for the file
  int16_t Route = 0;           ///< 1 inhalation, 2 dermal, 3 oral
  int16_t t = 0;               ///< the run row of the file and route
  files::PrintWriter* TraceFile = nullptr;  ///< the person trace file
  int32_t TraceOn = 0;         ///< not 0: trace records are written
  int16_t PopGroup = 0;        ///< 1..6
  int16_t IsApplicator = 0;    ///< 1: the person applies products himself
  int16_t PeriodDays = 0;
  int16_t DayIndex = 0;        ///< 1..PeriodDays
  int16_t FirstDay = 0;        ///< day of the year of the period's first day
  std::array<float, 4> ResExposure{};         ///< out: by route 1..3; 0 their sum
  std::array<float, 4> ApplicatorExposure{};  ///< out: by route 1..3
  int16_t ExposedToday = 0;    ///< out: 1 when an application window covers the day
  std::array<int16_t, 8> PersonRecord{};  ///< element 2 the census region 1..9; 3..5 age and sex
  int16_t TreatKind = 0;       ///< kept: 0 none, 1 self, 2 professional application
  int16_t ScheduleIndex = 0;   ///< kept
  int16_t KeptGroup = 0;       ///< kept (files older than version 7)
  std::array<int16_t, 4> RouteGroup{};  ///< kept per file: the scenario of each route
  int16_t YearShifted = 0;     ///< kept
  int16_t LastApplication = 0; ///< kept
  std::vector<int16_t> SavedAppDays;   ///< kept: [0] 1 once finished for the year; [k] application k
  std::vector<int16_t> SavedAppDays2;  ///< kept: applications of the year before
  /// kept per file: by route 1..3, how many of the year's first
  /// applications had ended by the route's last day walked
  std::array<int16_t, 4> EndedApplications{};
  /// kept per file: by route 1..3, the day of the year before which the
  /// treatment carried on reaches the route on no day (0: not known)
  std::array<int16_t, 4> QuietUntil{};
  AppResidueTable<float> AppResidueCache{};    ///< kept per file
  AppResidueTable<int16_t> AppResidueDrawn{};  ///< kept per file
  AppResidueTable<int16_t> AppResidueRecord{}; ///< kept per file: the residue record drawn
  int16_t Abort = 0;           ///< out: 1 when the call failed; the run ends
  common::EngineOutcome Failure;  ///< out: why the call failed; done when it did not
  int32_t StatWeight = 0;      ///< not used
  int16_t TimePass = 0;        ///< 1 on the second, time-scaled pass of the person-iteration
  int32_t PersonNumber = 0;    ///< not used
};

/// One person-day of one run row.  Reads the run's tables in `data` and
/// the engine tables in `state`.  A data fault sets Abort and fails with
/// its message (title "Sorvane computational module problem"); the
/// engine's internal checks ("Error @ 28" and the like) set Abort and fail
/// with a message after which the program ends.  Returns args.Failure,
/// which the driver shows; the outcome lives in the arguments so that a
/// call that succeeds builds none.
[[nodiscard]] const common::EngineOutcome& Appexpos(const SorvData& data, ResidentialState& state,
                                                   AppexposArgs& args);

}  // namespace calendar
