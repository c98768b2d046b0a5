/*
 * Writes the records a calendar run keeps per person-iteration, each file being created with its
 * header first and then given one record at a time. The maximum file, the data dump and the
 * quarterly file share the one output run.perPerson, while the CEC records have their own,
 * run.cec. The record functions read the tables of run.it for the iteration in hand, so they
 * belong after those tables are filled and after the file's Start function. Rows and items carry
 * no names, so the order and conditions in a header and in its records must stay the same.
 * AnalyseQuarters also serves calibration passes, in which it only raises the daily maxima in
 * run.period.
 */
#include "calendar/driver/RecordFiles.h"

#include "calendar/inputs/InputPaths.h"
#include "calendar/reports/QuarterlyReport.h"
#include "calendar/reports/ReportHeader.h"
#include "calendar/run/CECRecordFile.h"
#include "platform/text/NumberText.h"

namespace calendar {
namespace {

/// A line in the write style: items separated by commas.
class WriteStyleLine {
 public:
  explicit WriteStyleLine(files::PrintWriter& out) : out_(out) {}
  // The comma goes before each item but the first, so 1, 2 and 3 give "1,2,3" with no comma at the
  // end. End does not reset first_, so an object serves for one line and the next line needs a new
  // one.
  template <typename T>
  WriteStyleLine& operator<<(T v) {
    if (!first_) out_.Text(",");
    out_.Text(numtext::ShortText(v));
    first_ = false;
    return *this;
  }
  void End() { out_.EndLine(); }

 private:
  // Held by reference: the writer must outlive the line object.
  files::PrintWriter& out_;
  bool first_ = true;
};

// The clock is read on each call, so two headers of one run can carry different times.
ReportContext ContextOf(RunState& run) {
  return {run.data, run.population.g_PopulationSelection, run.host.Now()};
}

/// The header of the per-person file: report header and population block.
void PerPersonHeader(RunState& run, int16_t kind) {
  // Starts at 0 for this file and stays local; run.ReportLineCount is not used here.
  int16_t lineCount = 0;
  const RunParameters& r = run.data.run;
  files::PrintWriter& out = run.perPerson.out;
  PrintReportHeader(ContextOf(run), 1, lineCount, r.g_Iterations, r.g_Seed, r.g_AnalystComments, kind, out, false);
  PrintPopulationParameters(out, lineCount, run.settings.PopulationText, run.population.g_PopulationSelection,
                            run.population.CensusDivisionNames, run.settings.AgeUnitLow);
}

// Adds the two residential series of route k on day d: series 0 is the one the data dump labels
// PostOcc, series 1 the one it labels Applicator.
float Both(const RunState& run, int k, int d) { return run.it.Residential(0, k, d) + run.it.Residential(1, k, d); }

// A record is nine lines: one for the person with the four quarter flags, then for each quarter a
// line of the maximum (day, total, five parts) and a line of six averages. The arrays are indexed
// by quarter from 1, and slot 0 is not written.
void WriteQuarterRecord(RunState& run, const std::array<int16_t, 5>& flags, const std::array<int16_t, 5>& maxDay,
                        const std::array<float, 5>& maxTotal, const std::array<std::array<float, 5>, 5>& dayValues,
                        const std::array<std::array<float, 6>, 5>& sums) {
  files::PrintWriter& out = run.perPerson.out;
  WriteStyleLine person(out);
  person << run.person.PersonPID << run.person.Iteration << run.person.PersonAge << run.Engine().g_BodyWeight
         << run.person.PersonWeight;
  for (int q = 1; q <= 4; ++q) person << flags[static_cast<size_t>(q)];
  person.End();
  for (int q = 1; q <= 4; ++q) {
    const size_t Q = static_cast<size_t>(q);
    WriteStyleLine maximum(out);
    maximum << maxDay[Q] << maxTotal[Q];
    for (int k = 0; k < 5; ++k) maximum << dayValues[Q][static_cast<size_t>(k)];
    maximum.End();
    WriteStyleLine average(out);
    // A quarter's sum of 180 over 90 days is written as 2. QuarterDays must be set and not 0 for
    // all four quarters, even for a non-user, whose zero sums are divided as well.
    for (int k = 0; k < 6; ++k) average << sums[Q][static_cast<size_t>(k)] / static_cast<float>(run.period.QuarterDays[Q]);
    average.End();
  }
  out.Flush();
}

}  // namespace

void StartMaximumFile(RunState& run) {
  // The file is started before the period schedule sets the period's
  // start; types 8 and 9 have one period, from the first week, which the
  // header's window line names.
  run.data.run.g_PeriodStart = run.data.run.g_FirstDayWeek;
  run.perPerson.Create(kMaximumFileName);
  PerPersonHeader(run, run.Type());
  run.perPerson.out.Text(std::string(79, '_')).EndLine();
  // The window length in days ends the header: 1 for type 8, otherwise g_LastDayWeek, the same
  // number by which WriteMaximumRecord divides a window sum.
  run.perPerson.out.Number(run.Type() == 8 ? int16_t{1} : run.data.run.g_LastDayWeek).EndLine();
}

void StartDataDump(RunState& run) {
  run.perPerson.Create(InFolder(run.data.setup.g_WorkingFolder, run.settings.DataDumpPath), FailedOutput::kKept);
  PerPersonHeader(run, 11);
  files::PrintWriter& out = run.perPerson.out;
  out.Text(std::string(79, '-')).EndLine();
  if (run.period.PeriodFirstDay != 0) out.Text("First Day of Analysis =").Number(run.period.PeriodFirstDay).EndLine();
  out.Text("Number of Days in Analysis =").Number(run.period.PeriodDays).EndLine();
  out.EndLine().Text("Row Designations").EndLine();
  out.Text("Row #1: PID, HHID, SPNUM, Iteration Number, Age, BodyWt(Kg), StatWt").EndLine();
  // When the oldest selected age is below the applicator age, as with 12 against 18, no one can be
  // an applicator. The flag is cleared before the rows are named and stays cleared for the run, so
  // that WriteDataDumpRecord leaves out the same rows.
  if (run.settings.SelectAgeHigh < run.data.run.g_MinApplicatorAge) run.ApplicatorPossible = 0;
  int row = 1;
  // The number is raised before use, so the first series is row 2, after the person row. Only
  // series that are present are numbered: dietary, no water and the dermal route with applicators
  // give rows 2, 3 and 4.
  auto designation = [&](const char* text) { out.Text("Row #" + std::to_string(++row) + text).EndLine(); };
  if (run.IsDietary()) designation(": Dietary");
  if (run.HasWater()) designation(": PE Water");
  if (run.IsResidential()) {
    // Row 0 is empty so that the route number 1 to 3 is the index.
    static constexpr const char* kRoutes[4][2] = {{"", ""},
                                                  {": Non-Dietary Inhalation PostOcc", ": Non-Dietary Inhalation Applicator"},
                                                  {": Non-Dietary Dermal PostOcc", ": Non-Dietary Dermal Applicator"},
                                                  {": Non-Dietary Oral PostOcc", ": Non-Dietary Oral Applicator"}};
    for (int k = 1; k <= 3; ++k) {
      if (run.RunRoutePresent[static_cast<size_t>(k)] == 0) continue;
      designation(kRoutes[k][0]);
      if (run.ApplicatorPossible != 0) designation(kRoutes[k][1]);
    }
  }
  out.EndLine();
}

// No header is written here, so the file begins with its first record.
void StartQuarterlyMaxFile(RunState& run) { run.perPerson.Create(kQuarterlyMaxFileName); }

void StartCECRecords(RunState& run) {
  run.CECRecordsOpen = 1;
  // Column 0 holds a group's total, and loops such as the one in SeriesMeansOfPeriod start at this
  // first column. TestCECRecord needs the totals for its test in a residential run, so this must
  // be set before the iterations.
  run.columns.SeriesFirstColumn.fill(0);
  run.cec.Create(kCECRecordFileName);
  const RunParameters& r = run.data.run;
  const RunSettings& s = run.settings;
  CECHeader h;
  h.analysisName = r.g_AnalysisName;
  h.boundKind = s.CECBoundKind;
  h.tailLow = s.CECTailLow, h.tailHigh = s.CECTailHigh;
  h.expLow = s.CECExpLow, h.expHigh = s.CECExpHigh;
  h.writtenAt = AnalysisDateText(run.host.Now());
  h.iterations = r.g_Iterations, h.seed = r.g_Seed;
  h.residueFile = r.g_ResidueFile;
  h.useSecondAdjustment = r.g_UseSecondAdjustment, h.dietaryPotency = r.g_DietaryPotency;
  const AGMTables& agm = run.data.agm;
  h.agmEntries = agm.g_NAGMEntries;
  h.agmFile = r.g_AGMFileRun;
  for (int n = 1; n <= agm.g_NAGMEntries; ++n) {
    const size_t row = static_cast<size_t>(n);
    const std::string chemical = run.data.scenario.g_RUDChemicalName.Value(n);
    const std::string type = run.data.scenario.g_RUDTreatmentType.Value(n);
    h.agmLines.push_back(numtext::LeadingBlankText(n) + " " + agm.g_RunRUDNames[row] + ", " + chemical + ": " + type +
                         " \\ ");
  }
  h.includeInhalation = s.IncludeInhalation, h.includeDermal = s.IncludeDermal, h.includeOral = s.IncludeOral;
  // The header and the records both take their shape from CECShapeOf on the run parameters, so
  // these must not change while records are being written.
  WriteCECHeader(h, CECShapeOf(r), run.cec.out);
}

void TestCECRecord(RunState& run) {
  if (run.CECRecordsOpen == 0) return;
  const SeriesTable<float>& E = run.it.PersonPeriodExposure;
  const bool residential = run.IsResidential();
  // A residential run is tested on the total of the combined group. Otherwise the test takes
  // column 6 of group 0 if the run has water, and the dietary column 4 if not.
  const float test = residential ? E[2][0] : (run.HasWater() ? E[0][6] : E[0][4]);
  // Both bounds count as inside: with 0.5 and 2, a value of 2 is kept and 2.1 is not. Written as a
  // negated range, the test also turns away a value that is not a number.
  if (!(run.settings.CECExpLow <= test && test <= run.settings.CECExpHigh)) return;
  CECRecord record;
  record.pid = run.person.PersonPID;
  record.household = run.person.HouseholdId;
  record.iteration = run.person.Iteration;
  record.sex = run.person.PersonKeys[5];
  record.age = run.person.PersonAge;
  record.bodyWeight = run.Engine().g_BodyWeight;
  record.weight = run.person.PersonWeight;
  // The water year index counts from 1: index 3 with a first year of 1990 gives 1992.
  record.waterYear = static_cast<int16_t>(run.person.WaterYearIndex + run.data.run.g_PEFirstYear - 1);
  // Zero values are not stored, so an entry that is absent from the record stands for 0.
  auto route = [&](int g, int c) {
    if (E[g][c] != 0) record.routes.push_back({static_cast<int16_t>(g), static_cast<int16_t>(c), E[g][c]});
  };
  if (residential) {
    // Columns 5 and 6 of group 0 involve water and are looked at only when the run has it.
    for (int c = 0; c <= (run.HasWater() ? 6 : 4); ++c) route(0, c);
    for (int c = 0; c <= 3; ++c) route(1, c);
    for (int n = 1; n <= run.data.agm.g_NAGMEntries; ++n) {
      for (int c = 1; c <= 6; ++c) {
        const float v = run.it.Source(n, c);
        if (v != 0) record.sources.push_back({static_cast<int16_t>(n), static_cast<int16_t>(c), v});
      }
    }
  } else {
    for (int c = 4; c <= 6; ++c) route(0, c);
  }
  WriteCECRecord(record, CECShapeOf(run.data.run), run.cec.out);
}

void WriteMaximumRecord(RunState& run, bool user) {
  if (!run.perPerson.open) return;
  files::PrintWriter& out = run.perPerson.out;
  WriteStyleLine line(out);
  line << run.person.PersonPID << run.person.Iteration << run.person.PersonAge;
  if (!user) {
    // Items 4 to 25 are zeros, so a non-user's line has the same 25 items as a user's: 3 for the
    // person, 3 for weight, maximum and day, 7, 4 and 5 for the groups, and 3 risk indices.
    for (int k = 4; k <= 25; ++k) line << 0;
    line.End();
    out.Flush();
    return;
  }
  PersonIteration& it = run.it;
  SeriesTable<float>& E = it.PersonPeriodExposure;
  // Without residential exposure both totals are set to dietary plus water. This changes run.it
  // itself, so later readers of this iteration see the new totals.
  if (!run.IsResidential()) E[0][0] = E[2][0] = E[0][4] + E[0][5];
  const float BW = run.Engine().g_BodyWeight;
  float maximum = 0;
  int16_t day = 0;
  if (run.Type() == 8) {
    maximum = it.DailyTotal[static_cast<size_t>(it.MaxDayIndex)] / BW;
    day = it.MaxDayIndex;
  } else {
    // The window sum becomes a daily mean per unit of body weight: 980 over 7 days at 70 kg gives
    // 2. Type 8 has no window and divides the day's total by body weight only.
    maximum = it.WindowSum[static_cast<size_t>(it.MaxWindowEnd)] / static_cast<float>(run.data.run.g_LastDayWeek) / BW;
    day = it.MaxWindowEnd;
  }
  // The day counts from 1 within the period and is moved to the calendar: day 3 of a period that
  // starts on day 32 is written as 34.
  line << run.person.PersonWeight << maximum << static_cast<int16_t>(day + run.period.PeriodFirstDay - 1);
  for (int c = 0; c <= 6; ++c) line << E[0][c];
  for (int c = 0; c <= 3; ++c) line << E[1][c];
  for (int c = 0; c <= 4; ++c) line << E[2][c];
  // Three zeros stand in when the risk index was not formed, which keeps the item count at 25.
  for (int g = 0; g <= 2; ++g) line << (it.riskIndexFormed ? it.AggregateRiskIndex[static_cast<size_t>(g)] : 0.0f);
  line.End();
  out.Flush();
}

void WriteDataDumpRecord(RunState& run) {
  if (!run.perPerson.open) return;
  files::PrintWriter& out = run.perPerson.out;
  const PersonIteration& it = run.it;
  // The third item is a constant 0, in the place that the header's description of row 1 calls
  // SPNUM.
  out.Number(run.person.PersonPID).Number(run.person.HouseholdId).Number(int16_t{0}).Number(run.person.Iteration);
  out.Number(run.person.PersonAge).Number(run.Engine().g_BodyWeight).Number(run.person.PersonWeight).EndLine();
  const int N = run.period.PeriodDays;
  auto series = [&](auto value) {
    for (int d = 1; d <= N; ++d) out.Number(value(d));
    out.EndLine();
  };
  // From here on the rows follow the same tests, in the same order, as the row designations in
  // StartDataDump; a change to one needs the same change in the other.
  if (run.IsDietary()) series([&](int d) { return it.DailyDietary[static_cast<size_t>(d)]; });
  if (run.HasWater()) series([&](int d) { return it.DailyWater[static_cast<size_t>(d)]; });
  if (run.IsResidential()) {
    for (int k = 1; k <= 3; ++k) {
      if (run.RunRoutePresent[static_cast<size_t>(k)] == 0) continue;
      series([&](int d) { return it.Residential(0, k, d); });
      if (run.ApplicatorPossible != 0) series([&](int d) { return it.Residential(1, k, d); });
    }
  }
  out.Flush();
}

bool AnalyseQuarters(RunState& run, bool user) {
  std::array<int16_t, 5> flags{}, maxDay{};
  std::array<float, 5> maxTotal{};
  // Columns are inhalation, dermal, oral, dietary and water, from 0. In sums the total takes
  // column 0, so a source is one column further on.
  std::array<std::array<float, 5>, 5> dayValues{};
  std::array<std::array<float, 6>, 5> sums{};  // total, inhalation, dermal, oral, dietary, water
  if (!user) {
    if (!run.calibrating) WriteQuarterRecord(run, flags, maxDay, maxTotal, dayValues, sums);
    return true;
  }
  const RunSettings& s = run.settings;
  const PersonIteration& it = run.it;
  const float P = run.data.run.g_DietaryPotency;
  const bool perKg = run.data.run.g_PerBodyWeight != 0;
  const float BW = run.Engine().g_BodyWeight;
  CalibrationMaxima& calibration = run.period.CalibrationDailyMax;
  // Adds one source's value to the day's total and the quarter's sums. The calibration maxima are
  // only raised and not reset here, so they carry over from person to person; with per-weight
  // limits, 140 at 70 kg is compared as 2.
  auto count = [&](int source, float v, size_t q, float& total) {
    total += v;
    sums[q][static_cast<size_t>(source) + 1] += v;
    if (run.calibrating) {
      const float w = perKg ? v / BW : v;
      if (w > calibration[static_cast<size_t>(source)]) calibration[static_cast<size_t>(source)] = w;
    }
  };
  const std::array<int16_t, 4> included = {0, s.IncludeInhalation, s.IncludeDermal, s.IncludeOral};
  // QuarterOfDay must give 1 to 4 for each of the 365 days, as it indexes the quarter arrays
  // directly.
  for (int d = 1; d <= 365; ++d) {
    const size_t q = static_cast<size_t>(run.period.QuarterOfDay[static_cast<size_t>(d)]);
    float total = 0;
    if (run.IsResidential()) {
      for (int k = 1; k <= 3; ++k) {
        if (included[static_cast<size_t>(k)] != 0) count(k - 1, Both(run, k, d), q, total);
      }
    }
    // Dietary and water intake enter by mouth and so count only when the oral route is included.
    // The potency factor scales them before they are added to residential exposure: an intake of 4
    // at 0.5 counts as 2.
    if (run.IsDietary() && s.IncludeOral != 0) count(3, P * it.DailyDietary[static_cast<size_t>(d)], q, total);
    if (run.data.run.g_NWaterYears != 0 && s.IncludeOral != 0) count(4, P * it.DailyWater[static_cast<size_t>(d)], q, total);
    // The strict test keeps the earliest of equal days: totals of 3, 5 and 5 on days 1 to 3 give
    // day 2. A quarter with no total above 0 keeps day 0.
    if (total > maxTotal[q]) {
      maxDay[q] = static_cast<int16_t>(d);
      maxTotal[q] = total;
    }
    sums[q][0] += total;
  }
  for (size_t q = 1; q <= 4; ++q) {
    // The parts of the maximum can be looked up only now that the whole year has been searched.
    // With day 0 there is no maximum, and the parts stay 0.
    const int m = maxDay[q];
    if (m == 0) continue;
    if (run.IsResidential()) {
      for (int k = 1; k <= 3; ++k) dayValues[q][static_cast<size_t>(k) - 1] = Both(run, k, m);
    }
    if (run.IsDietary()) dayValues[q][3] = P * it.DailyDietary[static_cast<size_t>(m)];
    if (run.data.run.g_NWaterYears != 0) dayValues[q][4] = P * it.DailyWater[static_cast<size_t>(m)];
  }
  // A calibration pass needs only the maxima, so it leaves before the flag check and writes no
  // record.
  if (run.calibrating) return true;
  bool any = false;
  for (size_t q = 1; q <= 4; ++q) {
    flags[q] = it.QuarterDietaryFlag[q] == 1 || it.QuarterResidentialFlag[q] == 1 ? 1 : 0;
    any = any || flags[q] != 0;
  }
  // A user must have dietary or residential exposure flagged in at least one quarter; otherwise
  // the run stops before a record is written.
  if (!any) return run.Fail("Error @ 27");
  WriteQuarterRecord(run, flags, maxDay, maxTotal, dayValues, sums);
  return true;
}

}  // namespace calendar
