/*
 * Gives the tables of a scenario run their index ranges, in two stages. DimensionRowTables needs
 * only the number of rows and takes fixed limits, such as schedules 0..20 and 20 scenarios. Once a
 * scan has raised the maxima in ScenarioTableSizes, DimensionScenarioTables shapes the tables
 * again from those. Both stages go through HeaderTables and WorkRows, so header values stored
 * after the first stage are cleared by the second and have to be loaded again.
 */
#include "calendar/inputs/ScenarioTables.h"

namespace calendar {
namespace {

constexpr DimRange kKinds{1, 2};
constexpr DimRange kSets{1, 2};
constexpr DimRange kGroups{1, kPopulationGroups};
constexpr DimRange kScheduleNumbers{0, kMaxScheduleNumber};
constexpr DimRange kScenarios{1, kMaxRouteScenarios};

// A table whose maximum is 0 is not dimensioned for the run.
template <typename T, size_t Rank>
void DimWhen(bool wanted, DimArray<T, Rank>& table, std::initializer_list<DimRange> ranges) {
  // Erasing matters because the table may still have an earlier shape: DimensionRowTables gives
  // g_SAScheduleN schedules 0..20, and a run without such schedules must not keep them.
  if (wanted) {
    table.Dim(ranges);
  } else {
    table.Erase();
  }
}

// The per-row tables of the header and of the schedule settings that every
// parse stores.
void HeaderTables(ScenarioTables& t, DimRange rows) {
  t.g_RUDTreatmentType.Dim({rows});
  t.g_RUDRegionProb.Dim({rows, {0, 9}});
  t.g_RouteCompleted.Dim({{0, 3}});
  t.g_RunPopulations = {};
  t.g_RUDRouteOption.Dim({rows});
  t.g_RUDRunRoute.Dim({rows});
  t.g_RUDChemicalName.Dim({rows});
  t.g_RUDComment.Dim({rows});
  t.g_ProbSA.Dim({rows});
  t.g_SAScheduleModel.Dim({rows});
  t.g_PAScheduleModel.Dim({rows});
  t.g_tu.Dim({rows, kKinds});
  t.g_SameWeekdayFlag.Dim({rows, kKinds});
  t.g_NSASchedules.Dim({rows});
  t.g_NPASchedules.Dim({rows});
  t.g_RUDContactLibPath.Dim({rows});
  t.g_RUDResidueLibPath.Dim({rows});
  t.g_RUDContactWeekMode.Dim({rows});
  t.g_ActiveExp.Dim({rows, kScenarios});
  t.g_NAssignSA.Dim({rows, kScenarios});
  t.g_NAssignPA.Dim({rows, kScenarios});
}

void WorkRows(ScenarioTables& t) {
  // The schedule or day number is itself the index, so 21 elements serve 0..20 and 8 serve 0..7.
  t.g_SASchedProbTmp.assign(kMaxScheduleNumber + 1, 0.0f);
  t.g_PASchedProbTmp.assign(kMaxScheduleNumber + 1, 0.0f);
  t.g_SADayProbTmp.assign(8, 0.0f);
  t.g_PADayProbTmp.assign(8, 0.0f);
  t.g_NWeekRows = {};
}

}  // namespace

// Assigning a fresh object restores the member initializers, which are not all 0: g_MaxDayRows
// returns to 101 and g_MaxApexCols to 2. The two kept maxima must therefore be copied out before
// the assignment and put back after it.
void ScenarioTableSizes::ResetToStartValues() {
  const int16_t periods = g_MaxContactPeriodsFound;
  const int16_t apexRows = g_MaxApexRows;
  *this = ScenarioTableSizes();
  g_MaxContactPeriodsFound = periods;
  g_MaxApexRows = apexRows;
}

void DimensionRowTables(ScenarioTables& t, int16_t rows) {
  const DimRange r{1, rows};
  HeaderTables(t, r);
  t.g_RUDFormatClass.Dim({r});
  t.g_RUDPopulation.Dim({r, kGroups});
  t.g_RUDHandToMouth.Dim({{0, rows}});
  t.g_SAScheduleN.Dim({r, kScheduleNumbers});
  t.g_PAScheduleN.Dim({r, kScheduleNumbers});
  t.g_ScenarioApplicatorIndex.Dim({{0, rows}, kScenarios});
  WorkRows(t);
  // Elements 0..101, the same size that DimensionScenarioTables gives for the start value 101 of
  // g_MaxDayRows.
  t.g_RowWork.assign(102, 0);
}

void DimensionScenarioTables(ScenarioTables& t, const ScenarioTableSizes& z, int16_t rows, bool forCheck) {
  const DimRange r{1, rows};
  const DimRange scenarios{1, z.g_MaxResidueScenarios};
  const DimRange periods{1, z.g_MaxContactPeriodsFound};
  HeaderTables(t, r);
  WorkRows(t);

  // Schedules of each kind.
  const bool sa = z.g_MaxSASchedules != 0;
  const bool pa = z.g_MaxPASchedules != 0;
  // Schedules run from 1 here, while DimensionRowTables also gives these two tables an element 0.
  DimWhen(sa, t.g_SAScheduleN, {r, {1, z.g_MaxSASchedules}});
  DimWhen(pa, t.g_PAScheduleN, {r, {1, z.g_MaxPASchedules}});
  // Element 0 is the cleared start of the cumulative row, so the first schedule or day is a step
  // up from 0 like the later ones.
  DimWhen(sa, t.g_SAScheduleProb, {r, {0, z.g_MaxSASchedules}});
  DimWhen(pa, t.g_PAScheduleProb, {r, {0, z.g_MaxPASchedules}});
  DimWhen(sa, t.g_SADayCumProb, {r, {0, 7}});
  DimWhen(pa, t.g_PADayCumProb, {r, {0, 7}});
  DimWhen(z.g_MaxSASchedules >= 1 && z.g_MaxSAFollowOn >= 1, t.g_SAFollowOnTable,
          {r, {1, z.g_MaxSASchedules}, {1, z.g_MaxSAFollowOn}});
  DimWhen(z.g_MaxPASchedules >= 1 && z.g_MaxPAFollowOn >= 1, t.g_PAFollowOnTable,
          {r, {1, z.g_MaxPASchedules}, {1, z.g_MaxPAFollowOn}});
  t.g_WeekProb.Dim({r, {0, 52}, kKinds});

  // Residue scenarios and hand-to-mouth.
  t.g_NResidueScenarios.Dim({r});
  t.g_RunHandToMouth.Dim({r});
  t.g_CumDistCount.Dim({r});
  t.g_ScenarioPostAppMode.Dim({r, scenarios});
  t.g_AssignSAList.Dim({r, scenarios, {0, z.g_MaxSAAssign}});
  t.g_AssignPAList.Dim({r, scenarios, {0, z.g_MaxPAAssign}});
  t.g_ResidueIndexRows.Dim({r, scenarios, kGroups, {1, z.g_MaxDayRows}});
  // Days count from 0, so a longest active period of 30 gives 0..29.
  t.g_ResidueDegradation.Dim({r, scenarios, {0, z.g_MaxActivePeriod - 1}});
  // The check keeps all 20 scenario columns, as in DimensionRowTables; the run needs no more than
  // the maximum found.
  t.g_ScenarioApplicatorIndex.Dim({{0, rows}, forCheck ? kScenarios : scenarios});
  DimWhen(z.g_ResidueRowsFound == 1, t.g_DegradationParam,
          {r, z.g_MaxResidueScenarios == 0 ? DimRange{0, 0} : scenarios, kGroups});
  DimWhen(z.g_MaxOralRows > 0, t.g_OralPopIndex, {r, kGroups});
  DimWhen(z.g_MaxOralRows > 0, t.g_OralValues, {r, kGroups, {1, z.g_MaxOralRows}});
  DimWhen(z.g_MaxApexRows > 0, t.g_ApexIndex, {r, {1, z.g_MaxApexRows}, {1, 3}});
  DimWhen(z.g_MaxApexRows > 0, t.g_ApexValues, {r, {1, z.g_MaxApexRows}, {1, z.g_MaxApexCols}, {1, 3}});

  // Contact sets.
  t.g_NContactPeriods.Dim({r, kSets});
  t.g_RUDContactThruWeek.Dim({r, kSets, periods});
  t.g_RUDContactIndex.Dim({r, kSets, kGroups, periods});
  t.g_RUDApplicatorContactIndex.Dim({r, kSets, periods});

  if (forCheck) {
    // Rows 0 and g_MaxWeekRows + 1 leave one spare row on each side of the rows read.
    t.g_WeekThru.Dim({{0, z.g_MaxWeekRows + 1}, kKinds});
    t.g_WeekCumProb.Dim({{0, z.g_MaxWeekRows + 1}, kKinds});
    t.g_ThroughDayWork.Dim({{0, z.g_MaxResidueScenarios}, {0, z.g_MaxDayRows}});
    t.g_RowWork.assign(static_cast<size_t>(z.g_MaxDayRows) + 1, 0);
  }
}

}  // namespace calendar
