/*
 * Turns the analysis type into a list of day periods, walks the intake data once for each period
 * and reports on it, and repeats the whole schedule for calibration and CEC passes. RunPasses
 * drives the passes, PeriodSchedule the periods of one pass, and PeriodBody the work of one
 * period. They share the RunState: the settings choose the pass, while the period fields and
 * g_PeriodStart are rewritten before each walk. A false from a lower step travels up and ends the
 * run, and EndOfPass decides whether another pass follows.
 */
#include <vector>

#include "calendar/driver/PersonLoop.h"
#include "calendar/driver/RecordFiles.h"
#include "calendar/driver/RunExposureAnalysis.h"
#include "calendar/driver/RunSteps.h"
#include "calendar/inputs/WaterFiles.h"
#include "platform/files/ItemReader.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Constants.h"

namespace calendar {
namespace {

/// One period of the schedule.
struct Period {
  int16_t days = 1;
  int16_t start = 0;     ///< g_PeriodStart
  // 0 means no fixed calendar day, as in type 1; ScheduleFits does not check such a period.
  int16_t firstDay = 0;  ///< PeriodFirstDay
  std::string label;
};

std::string Trimmed(int v) { return numtext::ShortText(v); }

// Builds the periods in running order. F and L count days for types 2 and 3 but weeks for types 4
// to 8, where week F begins on day (F - 1) * 7 + 1: F = 3 with W = 2 gives 14 days from day 15.
std::vector<Period> Schedule(const RunState& run, const std::string& base) {
  const RunParameters& r = run.data.run;
  const int F = r.g_FirstDayWeek, L = r.g_LastDayWeek, W = r.g_WeeksCombined;
  // PeriodSchedule later writes each period's start into g_PeriodStart, so type 1 passes the
  // present value through to keep it unchanged.
  const int16_t keep = run.data.run.g_PeriodStart;
  std::vector<Period> periods;
  auto add = [&](int days, int start, int firstDay, const std::string& label) {
    periods.push_back({static_cast<int16_t>(days), static_cast<int16_t>(start), static_cast<int16_t>(firstDay), label});
  };
  switch (r.g_AnalysisType) {
    case 1: add(1, keep, 0, base); break;
    case 2: add(1, F, F, base); break;
    case 3:
      for (int n = 1; n <= L - F + 1; ++n) add(1, F + n - 1, F + n - 1, "Sequential day #" + Trimmed(n));
      break;
    case 4:
    case 8:
    case 9: add(7 * W, F, (F - 1) * 7 + 1, base); break;
    case 5:
      // Stepping by W sets the periods end to end and needs W of at least 1. With F = 1, L = 4 and
      // W = 2 they start on days 1 and 15.
      for (int n = 1; n <= L - F + 1; n += W) add(7 * W, F + n - 1, (F + n - 2) * 7 + 1, "Sequential week #" + Trimmed(n));
      break;
    case 6:
      // Here n moves one week at a time, so periods overlap when W is above 1: with F = 1 and W =
      // 2 they cover days 1 to 14, 8 to 21 and so on.
      for (int n = 1; n <= L - F + 1; ++n) {
        add(7 * W, F + n - 1, (F + n - 2) * 7 + 1,
            " Sequential week series (weekly sliding) #" + Trimmed(n) + " of " + Trimmed(L - F + 1));
      }
      break;
    case 7:
      // The window moves one day at a time: with F = 2 the first starts on day 8, the next on day
      // 9. The start field holds the running number n, not a week.
      for (int n = 1; n <= 7 * (L - F + 1); ++n) {
        add(7 * W, n, (F - 1) * 7 + n,
            "Sequential week series (daily-sliding) #" + Trimmed(n) + " of " + Trimmed(7 * (L - F + 1)));
      }
      break;
    case 10: add(365, 1, 1, base); break;
    default: break;
  }
  return periods;
}

// These types can yield several periods in one pass; PeriodSchedule closes their outputs
// differently and may write CSV files for them.
bool SeriesType(int16_t type) { return type == 3 || type == 5 || type == 6 || type == 7; }

/// The day-indexed tables have 365 entries; a schedule whose periods run
/// past the year, or a type-9 window longer than its period, is refused.
bool ScheduleFits(RunState& run, const std::vector<Period>& periods) {
  for (const Period& p : periods) {
    // The last day is firstDay + days - 1: 14 days from day 352 end on day 365 and fit, but from
    // day 353 they end on 366 and are refused.
    if (p.firstDay != 0 && (p.firstDay < 1 || p.firstDay + p.days - 1 > 365)) {
      return run.Fail("The analysis period runs past day 365 of the year. Can't continue.", ui::vbOKOnly | ui::vbCritical);
    }
  }
  // For type 9 g_LastDayWeek holds the window length X, not a last week. With two weeks combined X
  // may run from 1 to 14.
  const int16_t X = run.data.run.g_LastDayWeek;
  if (run.Type() == 9 && !periods.empty() && (X < 1 || X > periods[0].days)) {
    return run.Fail("The window of the maximum X-day exposure is longer than the analysis period. Can't continue.",
                    ui::vbOKOnly | ui::vbCritical);
  }
  // OpenIntakeSets stops at four sets, so a larger number would leave the rest out of the run
  // without a message.
  if (run.data.support.g_NSetsIntakeData > 4) {
    return run.Fail("A run reads at most four intake data sets. Can't continue.", ui::vbOKOnly | ui::vbCritical);
  }
  return true;
}

/// The daily water series of the period: the header's years, then the
/// values held in memory.
bool OpenWaterSeries(RunState& run) {
  RunParameters& r = run.data.run;
  files::ItemReader header;
  if (!header.Open(r.g_PE1File).ok()) {
    return run.Fail("Can't read the drinking-water file " + r.g_PE1File + ". Can't continue.", ui::vbOKOnly | ui::vbCritical);
  }
  const WaterHeaderStart start = ReadWaterHeaderStart(header);
  r.g_PEFirstYear = start.firstYear;
  r.g_PELastYear = start.lastYear;
  std::string bytes;
  if (!files::ReadWholeFile(r.g_PE2File, bytes).ok()) {
    return run.Fail("Can't read the drinking-water file " + r.g_PE2File + ". Can't continue.", ui::vbOKOnly | ui::vbCritical);
  }
  // Each value takes four bytes, and a remainder shorter than that is dropped: 10 bytes give 2
  // values.
  run.waterValues.resize(bytes.size() / 4);
  for (size_t k = 0; k < run.waterValues.size(); ++k) {
    const files::RecordView view(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()) + 4 * k, 4));
    run.waterValues[k] = view.Single(0);
  }
  // The check needs the years from the header, so the header is read before the values.
  if (const std::optional<InputMessage> damaged =
          DamagedWaterValue(r.g_PE2File, run.waterValues, r.g_PEFirstYear, r.g_PELastYear)) {
    return run.Fail(damaged->text, damaged->style, damaged->title);
  }
  return true;
}

// The quarters end on days 91, 182, 273 and 365, which makes 91, 91, 91 and 92 days. Slot 0 of
// QuarterDays is a filler, so that quarters index from 1.
void BuildQuarters(PeriodState& p) {
  for (int y = 1; y <= 365; ++y) p.QuarterOfDay[static_cast<size_t>(y)] = static_cast<int16_t>(y <= 91 ? 1 : y <= 182 ? 2 : y <= 273 ? 3 : 4);
  p.QuarterDays = {0, 91, 91, 91, 92};
}

bool PeriodBody(RunState& run) {
  RunSettings& s = run.settings;
  s.WeightedPopulation = 0;
  s.UnweightedPopulation = 0;
  run.period.UserWeightSum = 0;
  run.period.UserCount = 0;
  // Each period walks the intake data again; a count carried over would drive the progress
  // percentage to its cap of 100.
  run.period.HouseholdsRead = 0;
  BuildQuarters(run.period);
  // Type 10 leaves the tallies alone: an analysis starts the quarterly maximum file, while a
  // calibration clears the daily maxima held in memory.
  if (run.Type() != 10) {
    if (!run.IsDietary() && !run.IsResidential() && !run.HasWater()) return run.Fail("Error @ 12");
    ClearTallies(run.tallies);
  } else if (!run.calibrating) {
    StartQuarterlyMaxFile(run);
  } else {
    run.period.CalibrationDailyMax.fill(0);
  }
  if (run.HasWater() && !OpenWaterSeries(run)) return false;
  // The iterations run inside the walk, so their tables must be sized before it.
  SizePersonIterationTables(run);
  if (!WalkIntakeData(run, false)) return false;
  return ReportStage(run);
}

/// The period schedule of a pass; false when the run ends early.
bool PeriodSchedule(RunState& run) {
  run.g_PeriodFlags = {0, 0};
  std::string base = "Computing Exposures";
  if (run.settings.CECPass == 1) base = "First pass for CEC: ";
  if (run.settings.CECPass == 2) base = "Second pass for CEC: ";
  run.period.ProgressLabel = base;
  const std::vector<Period> periods = Schedule(run, base);
  if (!ScheduleFits(run, periods)) return false;
  const int16_t type = run.Type();
  if (type == 8) run.g_PeriodFlags[0] = 1;
  if (type == 9) run.g_PeriodFlags[1] = 1;
  if (SeriesType(type) && !run.settings.PlotFileName.empty()) run.CSVSummaryState = 1;
  int16_t n = 0;
  for (const Period& p : periods) {
    run.period.SeriesIndex = ++n;
    run.period.PeriodDays = p.days;
    run.data.run.g_PeriodStart = p.start;
    if (type != 1 || n == 1) run.period.PeriodFirstDay = p.firstDay;
    run.period.ProgressLabel = p.label;
    // The second CEC pass is left out, so a dump begun in the first pass is not started over.
    if ((type == 1 || type == 2 || type == 4) && run.settings.DataDumpOn != 0 && !run.calibrating &&
        run.settings.CECPass != 2) {
      StartDataDump(run);
    }
    if (!PeriodBody(run)) return false;
    if (!SeriesType(type) && !run.CloseOutput(run.perPerson)) return false;
  }
  if (!run.CloseOutput(run.report)) return false;
  if (SeriesType(type)) {
    if (run.CSVSummaryState != 0) return run.CloseOutput(run.csvRisk) && run.CloseOutput(run.csvSummary);
    return true;
  }
  return run.CloseOutput(run.perPerson);
}

}  // namespace

void RunPasses(RunState& run) {
  RunSettings& s = run.settings;
  RunParameters& r = run.data.run;
  // Calibration overwrites the CEC pass and the iteration count, so both are saved in the run
  // state first. Types 1 to 3 calibrate with five iterations, the higher types with one.
  if (s.SelfCalibrate == 1) {
    run.SavedCECPass = s.CECPass;
    run.SavedIterations = r.g_Iterations;
    s.CECPass = 0;
    r.g_Iterations = run.Type() >= 4 ? int16_t{1} : int16_t{5};
  }
  for (;;) {
    // Set anew in each round, so once SelfCalibrate is no longer 1 the next round is a full
    // analysis.
    run.calibrating = s.SelfCalibrate == 1;
    SetBinBase(r, s, run.calibrating, run.tallies);
    run.CSVSummaryState = 0;
    if (run.SinglePerson()) s.CECPass = 0;
    // Created outside the inner loop, so going on to the second CEC pass does not create the
    // report again.
    if (!run.SinglePerson() && !run.calibrating) run.report.Create(kMainReportFileName);
    if ((run.Type() == 8 || run.Type() == 9) && !run.calibrating && s.CECPass != 2) StartMaximumFile(run);
    // This starting value lets the inner loop run at least once.
    PassEnd next = PassEnd::kSecondCECPass;
    while (next == PassEnd::kSecondCECPass) {
      run.CECRecordsOpen = 0;
      // The first pass starts the records for bound kind 1 alone; the second pass starts them for
      // every kind.
      if ((s.CECPass == 1 && s.CECBoundKind == 1) || s.CECPass == 2) StartCECRecords(run);
      if (!PeriodSchedule(run)) return;
      // kSecondCECPass repeats the inner loop and kDone ends the run; any other result begins a
      // new round with a fresh bin base.
      next = EndOfPass(run);
    }
    if (next == PassEnd::kDone) return;
  }
}

}  // namespace calendar
