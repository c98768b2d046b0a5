// The tables of a run's treatment scenario files, one slice per row of the
// caller's list (index t first), and the maxima that dimension them.  The
// treatment file parses fill them (TreatmentScenarioFile.h), the
// residential exposure engine reads them; the run checker dimensions them
// after its scan pass and the run driver from the maxima of the pass file.
// A table whose maximum is 0 for the run is not dimensioned.
//
// Indices: row t 1..N; route 1 inhalation, 2 dermal, 3 oral; kind 1 self
// application (SA), 2 professional application (PA); population group
// 1..6; day of the week 1 Sunday .. 7 Saturday; week 1..52; contact set 1
// (all days, or weekdays) and 2 (weekend days).
//
// Probabilities are kept as the file gives them: the schedule and day-of-
// week weights are fractions, so their cumulative rows compare directly
// with a uniform value; the households treated are percents as read by the
// checker and fractions after the run driver's load.
#pragma once

#include <array>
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

/// Fixed limits of the tables: the schedule numbers a file may use, the
/// applications of a schedule in one year, the residue scenarios of the
/// analysed route and the population groups.
inline constexpr int16_t kMaxScheduleNumber = 20;
inline constexpr int16_t kMaxApplications = 52;
inline constexpr int16_t kMaxRouteScenarios = 20;
inline constexpr int16_t kPopulationGroups = 6;

struct ScenarioTables {
  // Header of each file (per row), and the file being read.
  DimArray<int16_t, 1> g_RUDFormatClass;      ///< 4 for every accepted file; set by the check
  DimArray<std::string, 1> g_RUDTreatmentType;
  DimArray<float, 2> g_RUDRegionProb;         ///< (t, 0 U.S. overall, 1..9 the census regions)
  /// The route flags of the file read last (route 1..3, element 0 unused;
  /// non-zero: the file defines that route).  Every parse dimensions it.
  DimArray<int16_t, 1> g_RouteCompleted;
  DimArray<int16_t, 1> g_RUDRouteOption;      ///< body-size mode: 2 inhalation, 1 dermal normalised, else 0
  DimArray<int16_t, 1> g_RUDRunRoute;         ///< the analysed route (run driver)
  DimArray<int16_t, 2> g_RUDPopulation;       ///< (t, group): the check's flags, kept for the run
  std::array<int16_t, 7> g_RunPopulations{};  ///< group flags of the file being read (run driver)
  DimArray<std::string, 1> g_RUDChemicalName;
  DimArray<std::string, 1> g_RUDComment;
  DimArray<int16_t, 1> g_RUDHandToMouth;      ///< (0..entries): the probe found hand-to-mouth values

  // Application schedules.
  DimArray<float, 1> g_ProbSA;                ///< probability of self application, 0..1
  DimArray<int16_t, 1> g_SAScheduleModel;     ///< 1 regular intervals, 2 seasonal or irregular
  DimArray<int16_t, 1> g_PAScheduleModel;
  DimArray<int16_t, 2> g_tu;                  ///< (t, kind): 1 days, 2 weeks
  DimArray<int16_t, 2> g_SameWeekdayFlag;     ///< (t, kind): the follow-on weekday setting
  DimArray<int16_t, 1> g_NSASchedules;        ///< check: lines read; load: number of the last line
  DimArray<int16_t, 1> g_NPASchedules;
  DimArray<int16_t, 2> g_SAScheduleN;         ///< (t, schedule): applications per year
  DimArray<int16_t, 2> g_PAScheduleN;
  DimArray<float, 2> g_SAScheduleProb;        ///< (t, schedule 0..): cumulative over schedule numbers
  DimArray<float, 2> g_PAScheduleProb;
  DimArray<int16_t, 3> g_SAFollowOnTable;     ///< (t, schedule, application): load: offset in days
  DimArray<int16_t, 3> g_PAFollowOnTable;
  DimArray<float, 2> g_SADayCumProb;          ///< (t, day 0..7): cumulative day-of-week weights
  DimArray<float, 2> g_PADayCumProb;
  DimArray<float, 3> g_WeekProb;              ///< (t, week 0..52, kind): first application by week w (load)

  // Work rows of the file being read.
  std::vector<float> g_SASchedProbTmp;        ///< [0..20]
  std::vector<float> g_PASchedProbTmp;
  std::vector<float> g_SADayProbTmp;          ///< [0..7] (day 1..7)
  std::vector<float> g_PADayProbTmp;
  std::array<int16_t, 3> g_NWeekRows{};       ///< kind 1..2
  DimArray<int16_t, 2> g_WeekThru;            ///< the check's (row 0..g_MaxWeekRows+1, kind)
  DimArray<float, 2> g_WeekCumProb;

  // Route block of the analysed route: libraries and contact sets.
  DimArray<std::string, 1> g_RUDContactLibPath;
  DimArray<std::string, 1> g_RUDResidueLibPath;
  DimArray<int16_t, 1> g_RUDContactWeekMode;        ///< 0 one set for all days, else weekday and weekend sets
  DimArray<int16_t, 2> g_NContactPeriods;           ///< (t, set)
  DimArray<int16_t, 3> g_RUDContactThruWeek;        ///< (t, set, period)
  DimArray<int16_t, 4> g_RUDContactIndex;           ///< (t, set, group, period)
  DimArray<int16_t, 3> g_RUDApplicatorContactIndex; ///< (t, set, period)

  // Residue scenarios of the analysed route, and hand-to-mouth.
  DimArray<int16_t, 1> g_NResidueScenarios;         ///< (t), run driver
  DimArray<int16_t, 2> g_ScenarioPostAppMode;       ///< (t, scenario): 3 through-day rows, 4 degradation
  DimArray<int16_t, 2> g_NAssignSA;                 ///< (t, scenario 1..20)
  DimArray<int16_t, 2> g_NAssignPA;
  DimArray<int16_t, 3> g_AssignSAList;              ///< (t, scenario, 0..g_MaxSAAssign); -1 in place 1: all
  DimArray<int16_t, 3> g_AssignPAList;
  DimArray<int16_t, 2> g_ActiveExp;                 ///< (t, scenario 1..20): persistence in days
  DimArray<int16_t, 2> g_ScenarioApplicatorIndex;   ///< (t from 0, scenario): applicator's residue record
  DimArray<int16_t, 4> g_ResidueIndexRows;          ///< (t, scenario, group, row): group 1 filled
  DimArray<float, 3> g_DegradationParam;            ///< (t, scenario, group): days
  DimArray<int16_t, 3> g_ResidueDegradation;        ///< (t, scenario, day 0..): row in force (run driver)
  DimArray<int16_t, 2> g_OralPopIndex;              ///< (t, group): -1 point value, 0 none, else a type
  DimArray<float, 3> g_OralValues;                  ///< (t, group, parameter 1..g_MaxOralRows)
  DimArray<int16_t, 1> g_RunHandToMouth;            ///< (t): a dermal row with hand-to-mouth values
  DimArray<int16_t, 1> g_CumDistCount;              ///< (t)
  std::vector<int16_t> g_RowWork;                   ///< the check's through-day counts by scenario
  DimArray<int16_t, 2> g_ThroughDayWork;            ///< the check's (scenario 0.., row 0..g_MaxDayRows)

  // Applicator table of older files; accepted files have none.
  DimArray<int16_t, 3> g_ApexIndex;                 ///< (t, row, column)
  DimArray<float, 4> g_ApexValues;                  ///< (t, row, parameter, column)
};

/// The tables that a scan of rows 1..rows stores, cleared: the header, the
/// library paths and week mode, the schedule counts, models and settings,
/// g_SAScheduleN and g_PAScheduleN for schedules 0..20, g_ActiveExp,
/// g_ScenarioApplicatorIndex and the assignment counts for 20 scenarios,
/// g_RUDHandToMouth (0..rows), the route flags and the work rows.  The
/// run checker calls it before its probe and scan passes, the master-list
/// editor before its probes.
void DimensionRowTables(ScenarioTables& tables, int16_t rows);

/// Every table of rows 1..rows from the maxima, cleared, in the shapes the
/// run driver loads into; `forCheck` adds the check's own work tables.  The
/// check's g_RUDFormatClass, g_RUDPopulation and g_RUDHandToMouth are left
/// as they are: the run reads them from memory.
void DimensionScenarioTables(ScenarioTables& tables, const ScenarioTableSizes& sizes, int16_t rows, bool forCheck);

}  // namespace calendar
