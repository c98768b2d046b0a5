/*
 * Closes the record files of a finished pass and writes its report. Type 10 gets the quarterly
 * report; the other types first have their series means formed from the tallies and then, unless
 * the run is for a single person or in its second CEC pass, get the summary report. A false result
 * means that the run stops.
 */
#include "calendar/loading/ScenarioRelease.h"
#include "calendar/reports/QuarterlyReport.h"
#include "calendar/reports/SummaryReport.h"
#include "calendar/driver/RunSteps.h"

namespace calendar {
namespace {

ReportContext ContextOf(RunState& run) {
  return {run.data, run.population.g_PopulationSelection, run.host.Now()};
}

/// The means of the period's series over its exposed weight.
void SeriesMeansOfPeriod(RunState& run) {
  // Cleared first, so that series the run does not have, and a period without exposed weight, show
  // 0 and not the means of an earlier period.
  SeriesTable<float>& M = run.SeriesMeans;
  for (auto& row : M) row.fill(0);
  const double E = run.period.UserWeightSum;
  if (E == 0) return;
  const ExposureTallies& t = run.tallies;
  auto mean = [&](int g, int c) { M[g][c] = static_cast<float>(t.ExposureSums[1][g][c] / E); };
  if (run.IsDietary()) mean(0, 4);
  if (run.HasWater()) mean(0, 5);
  if (run.IsDietary() && run.HasWater()) mean(0, 6);
  if (!run.IsResidential()) return;
  for (int g = 0; g <= 2; ++g) {
    for (int c = run.columns.SeriesFirstColumn[static_cast<size_t>(g)]; c <= 3; ++c) mean(g, c);
  }
  // Formed from means already set above, so it must come last. A series that is absent adds 0: 1.5
  // residential, 0.4 dietary and no water give 1.9.
  if (run.IsDietary() || run.HasWater()) M[2][4] = M[2][3] + M[0][4] + M[0][5];
}

bool QuarterlyReportStage(RunState& run) {
  const RunParameters& r = run.data.run;
  const RunSettings& s = run.settings;
  QuarterlyReportInput in;
  in.settings = &s;
  in.populationText = &run.settings.PopulationText;
  in.divisionNames = &run.population.CensusDivisionNames;
  in.ageMode = s.AgeUnitLow;
  in.CSVSummaryState = run.CSVSummaryState;
  in.PercentLevels = &run.PercentLevels;
  in.SummaryLevelIndex = &run.SummaryLevelIndex;
  // The limits are kept in millionths: 2500000 becomes 2.5.
  in.OralBase = static_cast<double>(r.g_MaxExpOral) / 1000000.0;
  in.DermalBase = static_cast<double>(r.g_MaxExpDermal) / 1000000.0;
  in.InhalationBase = static_cast<double>(r.g_MaxExpInhalation) / 1000000.0;
  in.TotalBase = run.tallies.BinBase[0][0];
  in.RunRoutePresent = run.RunRoutePresent;
  if (!WriteQuarterlyReport(run.host, ContextOf(run), run.ReportLineCount, in, run.report.out)) {
    run.RunStatus = 1;
    return false;
  }
  return true;
}

}  // namespace

bool ReportStage(RunState& run) {
  if (run.RunMode == 1 || run.calibrating) return true;
  if (run.CECRecordsOpen == 1) {
    // Cleared before the close, so TestCECRecord writes nothing more; CECRecordsDone is set only
    // once the close has succeeded.
    run.CECRecordsOpen = 0;
    if (!run.CloseOutput(run.cec)) return false;
    run.settings.CECRecordsDone = 1;
  }
  if (run.Type() == 10) {
    if (!run.CloseOutput(run.perPerson)) return false;
    if (run.SinglePerson()) return true;
    return QuarterlyReportStage(run);
  }
  // Comes before the single-person return, so the means are formed for such a run too.
  SeriesMeansOfPeriod(run);
  if (run.SinglePerson()) return true;
  // In the second CEC pass only the records are wanted; the summary report belongs to the pass
  // before it.
  if (run.settings.CECPass < 2) {
    EraseScenarioArrays(run.data, run.settings.CECPass, run.settings.CECBoundKind, run.call.SavedAppDays,
                        run.call.SavedAppDays2);
    SummaryReportTables t;
    t.settings = &run.settings;
    t.divisionNames = &run.population.CensusDivisionNames;
    t.UserWeightSum = run.period.UserWeightSum;
    t.UserCount = run.period.UserCount;
    t.SeriesMeans = &run.SeriesMeans;
    t.tallies = &run.tallies;
    t.SummaryLevelIndex = &run.SummaryLevelIndex;
    t.PercentLevels = &run.PercentLevels;
    t.populationText = &run.settings.PopulationText;
    t.SeriesLabels = &run.SeriesLabels;
    t.columns = &run.columns;
    t.CSVSummaryState = &run.CSVSummaryState;
    t.csvSummary = &run.csvSummary;
    t.csvRisk = &run.csvRisk;
    WriteSummaryReport(ContextOf(run), run.ReportLineCount, t, run.report.out);
    run.report.out.Flush();
  }
  return true;
}

}  // namespace calendar
