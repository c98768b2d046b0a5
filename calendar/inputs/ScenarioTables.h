// The tables of a run's treatment scenario files, one slice per run row
// (index t first), and the maxima that dimension them.  The treatment file
// parses fill them, the residential exposure engine reads them; the run
// checker dimensions them after its scan pass and the run driver from the
// maxima of the pass file.  A table whose maximum is 0 for the run is not
// dimensioned.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/DimArray.h"

namespace calendar {

/// The 22 maxima in pass-file order, and the checker's own week-row
/// maximum.  Each is only ever raised during a run check.
struct ScenarioTableSizes {
  int16_t g_ResidueRowsFound = 0;       ///< 1: a residue scenario uses the degradation function
  int16_t g_MaxContactPeriodsFound = 0;
  int16_t g_MaxDayRows = 101;
  int16_t g_MaxSAAssign = 0;
  int16_t g_MaxPAAssign = 0;
  int16_t g_MaxActivePeriod = 0;
  int16_t g_MaxSASchedules = 0;
  int16_t g_MaxPASchedules = 0;
  int16_t g_MaxSAFollowOn = 0;
  int16_t g_MaxPAFollowOn = 0;
  int16_t g_MaxResidueIndex = 0;
  int16_t g_MaxContactIndex = 0;
  int16_t g_MaxApexRows = 0;
  int16_t g_MaxApexCols = 2;
  int16_t g_MaxResidueParams = 2;
  int16_t g_MaxContactParams = 2;
  int16_t g_MaxOralRows = 0;
  int16_t g_MaxResidueScenarios = 0;
  int16_t g_MaxCumDists = 0;
  int16_t g_MaxCumPoints = 0;
  int16_t g_MaxEDFFiles = 0;
  int16_t g_MaxCDFFiles = 0;
  int16_t g_MaxWeekRows = 0;  ///< not carried by the pass file

  /// The run checker's start values before its scan pass; the contact
  /// period and applicator-row maxima keep their values.
  void ResetToStartValues();
  bool operator==(const ScenarioTableSizes&) const = default;
};

/// Raises `size` to `value` when that is larger.
inline void Raise(int16_t& size, int16_t value) {
  if (value > size) size = value;
}

struct ScenarioTables {
  // The header of each row's file as the treatment file scan reads it:
  // the probabilities of treatment (row, 0 the U.S. overall, 1..9 the nine
  // census regions; percent as read), the route flags of the file scanned
  // last (route 1 inhalation, 2 dermal, 3 oral; element 0 unused; non-zero:
  // the file defines that route), and 1 where the dermal route of a row's
  // file gives some population a hand-to-mouth share (the probe sets it).
  DimArray<float, 2> g_RUDRegionProb;
  DimArray<int16_t, 1> g_RouteCompleted;
  DimArray<int16_t, 1> g_RUDHandToMouth;

  // Per row 1..N: the contact and residue library of the analysed route as
  // the treatment file names it (the run driver puts the file's folder in
  // front of a bare name), and the schedule counts of each kind.
  DimArray<std::string, 1> g_RUDContactLibPath;
  DimArray<std::string, 1> g_RUDResidueLibPath;
  DimArray<int16_t, 1> g_NSASchedules;
  DimArray<int16_t, 1> g_NPASchedules;

  // Residue scenarios and their assignment.
  DimArray<int16_t, 1> g_NResidueScenarios;    ///< (t)
  DimArray<int16_t, 4> g_ResidueIndexRows;     ///< (t, scenario, population 1..6, row 1..g_MaxDayRows)
  DimArray<int16_t, 2> g_AssignType;           ///< (t, scenario): 3 through-day rows, 4 degradation
  DimArray<int16_t, 3> g_ResidueDayRow;        ///< (t, scenario, day after application from 0)
  DimArray<int16_t, 2> g_NAssignSA;            ///< (t, scenario 1..20)
  DimArray<int16_t, 2> g_NAssignPA;
  DimArray<int16_t, 1> g_CumDistCount;         ///< (t)
  DimArray<float, 3> g_DegradationParam;       ///< (t, scenario, population)

  // Application schedules.
  DimArray<int16_t, 2> g_SAScheduleN;          ///< (t, schedule 1..g_MaxSASchedules)
  DimArray<int16_t, 2> g_PAScheduleN;
  DimArray<int16_t, 3> g_SAFollowOn;           ///< (t, schedule, application)
  DimArray<int16_t, 3> g_PAFollowOn;
  DimArray<float, 3> g_WeekProb;               ///< (t, week 0..52, kind 1..2)

  // Applicator table of older files, and hand-to-mouth of the dermal route.
  DimArray<int16_t, 3> g_ApexIndex;            ///< (t, row, column)
  DimArray<float, 4> g_ApexValues;             ///< (t, row, parameter, column)
  DimArray<int16_t, 2> g_HtMDistType;          ///< (t, population)
  DimArray<float, 3> g_HtMParams;              ///< (t, population, parameter 1..3)

  // Contact sets.
  DimArray<int16_t, 3> g_ContactThruWeek;      ///< (t, set 1..2, period)
  DimArray<int16_t, 2> g_NContactPeriods;      ///< (t, set)
  DimArray<int16_t, 4> g_ContactIndex;         ///< (t, set, population, period)
};

/// The library paths and schedule counts dimensioned for rows 1..rows
/// (cleared), as the run checker and the run driver do before their parses.
void DimensionRowTables(ScenarioTables& tables, int16_t rows);

}  // namespace calendar
