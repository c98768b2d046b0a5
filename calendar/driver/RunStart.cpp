/*
 * Moves a parsed pass file into the shared RunState, then loads the inputs that build on it.
 * ApplyAnalysisPass has to come before LoadRunInputs, which branches on the dietary flag and the
 * number of water years set there. Inside ApplyAnalysisPass the plain copies come first and the
 * derived settings after them, because the helpers that derive are handed the same structures. The
 * run's row and statistics tables count from 1 with slot 0 as filler, while the pass vectors count
 * from 0, so these copies shift by one.
 */
#include "calendar/driver/RunStart.h"

#include "calendar/inputs/InputPaths.h"
#include "calendar/reports/ExposureDistribution.h"
#include "calendar/run/DietaryDays.h"
#include "calendar/run/ShowMessage.h"
#include "platform/ui/Constants.h"

namespace calendar {
namespace {

// The refusal text in LoadRunInputs spells this number out, so the two must change together.
constexpr int16_t kMostWaterYears = 89;

// The RDF table gets g_NRDLs + 1 slots but is filled for the length of pass.rdf, so pass.rdf may
// hold at most g_NRDLs entries.
void ApplyStatistics(const AnalysisPass& pass, RunState& run) {
  DistributionFiles& dist = run.data.dist;
  dist.g_RDF.assign(static_cast<size_t>(pass.g_NRDLs) + 1, {});
  for (size_t i = 0; i < pass.rdf.size(); ++i) dist.g_RDF[i + 1] = pass.rdf[i];
  run.data.residue.g_NRDLs = pass.g_NRDLs;
  // Without non-dietary exposure the EDF and CDF tables are left as they were, not cleared.
  if (pass.g_NonDietaryYN != "Y") return;
  const int16_t rows = pass.g_NAGMEntries;
  LibraryTables& lib = run.data.library;
  lib.g_NEDFiles.Dim({{0, rows}});
  lib.g_NCDFiles.Dim({{0, rows}});
  // Files one family of statistics by run row and file number. If row 1 has two files, counts(1)
  // becomes 2 and the figures go to stats(1, 1) and stats(1, 2). A row may therefore hold no more
  // than `most` files, and `from` no more than `rows` rows.
  auto family = [rows](const std::vector<std::vector<DistributionFileStats>>& from, int16_t most,
                       DimArray<int16_t, 1>& counts, DimArray<DistributionFileStats, 2>& stats) {
    if (most == 0) return;
    stats.Dim({{1, rows}, {1, most}});
    for (size_t t = 0; t < from.size(); ++t) {
      counts(static_cast<int>(t) + 1) = static_cast<int16_t>(from[t].size());
      for (size_t f = 0; f < from[t].size(); ++f) stats(static_cast<int>(t) + 1, static_cast<int>(f) + 1) = from[t][f];
    }
  };
  family(pass.edf, pass.sizes.g_MaxEDFFiles, lib.g_NEDFiles, dist.g_EDF);
  family(pass.cdf, pass.sizes.g_MaxCDFFiles, lib.g_NCDFiles, dist.g_CDF);
}

void ApplyRunList(const AnalysisPass& pass, RunState& run) {
  AGMTables& agm = run.data.agm;
  // One more than the entry count, for the unused slot 0: three entries give four slots, filled
  // from pass.rows[0] to pass.rows[2].
  const size_t rows = static_cast<size_t>(pass.g_NAGMEntries) + 1;
  agm.g_NAGMEntries = pass.g_NAGMEntries;
  agm.g_RunRUDNames.assign(rows, "");
  agm.g_RunRUDRoute.assign(rows, 0);
  agm.g_RunRUDVersion7.assign(rows, 0);
  agm.g_AGMLinkCode.assign(rows, "");
  agm.g_AGMLinkPercent.assign(rows, 0);
  agm.g_RunRUDPotency.Dim({{0, pass.g_NAGMEntries}, {0, 3}});
  // Bounded by both lengths, so when the pass carries fewer rows than it announces, the remaining
  // slots keep their blank names and zeros.
  for (size_t n = 1; n < rows && n <= pass.rows.size(); ++n) {
    const PassRunListRow& row = pass.rows[n - 1];
    agm.g_RunRUDNames[n] = row.g_RunRUDNames;
    agm.g_RunRUDRoute[n] = row.g_RunRUDRoute;
    agm.g_RunRUDVersion7[n] = row.g_RunRUDVersion7;
    agm.g_AGMLinkCode[n] = row.g_AGMLinkCode;
    agm.g_AGMLinkPercent[n] = row.g_AGMLinkPercent;
    // The route index is the same on both sides here; only the row number is shifted.
    for (int k = 1; k <= 3; ++k) agm.g_RunRUDPotency(static_cast<int>(n), k) = row.g_RunRUDPotency[static_cast<size_t>(k)];
  }
}

}  // namespace

void ApplyPassPopulation(const PassPopulation& p, RunSettings& s) {
  s.SelectSex = p.SelectSex;
  s.SelectAgeLow = p.SelectAgeLow;
  s.SelectAgeHigh = p.SelectAgeHigh;
  s.SelectFemaleStatus = p.SelectFemaleStatus;
  s.SelectRace = p.SelectRace;
  s.SelectSeason = p.SelectSeason;
  s.SelectDivision = p.SelectDivision;
  s.SelectNursing = p.SelectNursing;
  // Slot 0 is derived, whatever the pass carried: 1 when none of the four seasons is picked,
  // otherwise 0. Picking only season 2 gives 0, 0, 1, 0, 0.
  s.SelectSeason[0] = 0;
  if (s.SelectSeason[1] == 0 && s.SelectSeason[2] == 0 && s.SelectSeason[3] == 0 && s.SelectSeason[4] == 0) {
    s.SelectSeason[0] = 1;
  }
}

void ApplyAnalysisPass(const AnalysisPass& p, RunState& run) {
  RunParameters& r = run.data.run;
  RunSettings& s = run.settings;
  r.g_AnalysisName = p.g_AnalysisName;
  r.g_DietaryYN = p.g_DietaryYN;
  r.g_NonDietaryYN = p.g_NonDietaryYN;
  r.g_ResidueFile = p.g_ResidueFile;
  r.g_DMFDirectWater = p.g_DMFDirectWater;
  r.g_DMFFile = p.g_DMFFile;
  s.DMFInUse = p.g_DMFFile.empty() ? 0 : 1;
  r.g_AGMFileRun = p.g_AGMFileRun;
  s.ReportFileName = p.ReportFileName;
  s.PlotFileName = p.PlotFileName;
  s.CSVFileName = p.CSVFileName;
  s.OutputDevice = p.OutputDevice;
  run.data.setup.g_WorkingFolder = p.g_WorkingFolder;
  r.g_NWaterYears = p.g_NWaterYears;
  r.g_PE1File = p.g_PE1File;
  r.g_PE2File = p.g_PE2File;
  r.g_PEWaterOption = p.g_PEWaterOption;
  s.DataDumpOn = p.DataDumpOn;
  s.DataDumpPath = p.DataDumpPath;
  r.g_NCommentLines = p.g_NCommentLines;
  // Cleared first, so a pass with fewer comments doesn't keep those of the pass before. At most
  // two are taken, into slots 1 and 2.
  r.g_AnalystComments = {};
  for (size_t k = 0; k < 2 && k < p.comments.size(); ++k) r.g_AnalystComments[k + 1] = p.comments[k];
  r.g_ProgramTitle = p.g_ProgramTitle;
  r.g_ToxBasis = p.g_ToxBasis;
  r.g_UseSecondAdjustment = p.g_UseSecondAdjustment;
  r.g_DietaryPotency = p.g_DietaryPotency;
  run.data.program.g_VersionText = p.g_VersionText;
  r.g_AnalysisType = p.g_AnalysisType;
  r.g_FirstDayWeek = p.g_FirstDayWeek;
  r.g_LastDayWeek = p.g_LastDayWeek;
  r.g_WeeksCombined = p.g_WeeksCombined;
  r.g_Iterations = p.g_Iterations;
  r.g_Seed = p.g_Seed;
  r.g_PerBodyWeight = p.g_PerBodyWeight;
  r.g_UseStatWeights = p.g_UseStatWeights;
  r.g_MinApplicatorAge = p.g_MinApplicatorAge;
  r.g_RfDOral = p.g_RfDOral, r.g_NOELOral = p.g_NOELOral, r.g_RfDDermal = p.g_RfDDermal;
  r.g_NOELDermal = p.g_NOELDermal, r.g_RfDInhalation = p.g_RfDInhalation, r.g_NOELInhalation = p.g_NOELInhalation;
  r.g_MaxExpOral = p.g_MaxExpOral, r.g_MaxExpDermal = p.g_MaxExpDermal, r.g_MaxExpInhalation = p.g_MaxExpInhalation;
  s.SelfCalibrate = p.SelfCalibrate;
  // The report writers read the include flags that the settings window left
  // in memory; they are the ones it wrote into the pass file.
  r.g_IncludeOral = p.IncludeOral, r.g_IncludeInhalation = p.IncludeInhalation, r.g_IncludeDermal = p.IncludeDermal;
  s.IncludeOral = p.IncludeOral, s.IncludeInhalation = p.IncludeInhalation, s.IncludeDermal = p.IncludeDermal;
  // Changes the settings only: r.g_IncludeOral keeps the pass file's flag, so the two can differ
  // in a dietary run with drinking water.
  if (r.g_NonDietaryYN == "N" && r.g_DietaryYN == "Y" && r.g_NWaterYears >= 1) s.IncludeOral = 1;
  // Off unless the analysis type is 8 or 9, even if the pass file asks for it. The path is then
  // left untouched.
  s.MaxFileOn = 0;
  if (r.g_AnalysisType == 8 || r.g_AnalysisType == 9) {
    s.MaxFileOn = p.MaxFileOn;
    s.MaxFilePath = InFolder(p.g_WorkingFolder, p.MaxFilePath);
  }
  BuildColumnEndpoints(r, s);
  SetGroup0Columns(r, s);
  ApplyPassPopulation(p.population, s);
  r.g_PopulationCode = p.population.g_PopulationCode;
  BuildDivisionShares(s, run.population);
  // The full set of sizes is replaced only for a non-dietary run, but MaxCDFFiles is taken from
  // the pass in either case.
  if (r.g_NonDietaryYN == "Y") run.data.sizes = p.sizes;
  s.MaxCDFFiles = p.sizes.g_MaxCDFFiles;
  ApplyStatistics(p, run);
  s.CECPass = p.CECPass == 1 ? 1 : 0;
  s.CECBoundKind = p.CECPass == 1 ? p.CECBoundKind : 0;
  if (p.CECPass == 1) {
    s.CECFileName = p.CECFileName;
    if (p.CECBoundKind == 1) {
      s.CECExpLow = p.CECLow, s.CECExpHigh = p.CECHigh;
    } else {
      // For other bound kinds the limits are counted down from 100: 95 and 99 become 5 and 1, so
      // CECTailLow ends up as the larger number.
      s.CECTailLow = 100 - p.CECLow, s.CECTailHigh = 100 - p.CECHigh;
    }
    s.CECRecordsDone = 0;
  }
  ApplyRunList(p, run);
}

bool LoadRunInputs(RunState& run) {
  SorvData& data = run.data;
  if (!ShowOutcome(run.host,
                   ReadCalendarSupportFile(common::kSorvSupportFileName, data.support, data.setup.g_ConsumptionFolder))) {
    run.RunStatus = 1;
    return false;
  }
  // From here on the steps draw on data.support or on the run parameters, so the support file has
  // to be read first.
  BuildPopulationSelection(data.run, run.settings, run.population);
  MarkWaterFoodforms(data.support, data.run.g_NWaterYears, run.residues);
  run.columns = StartSeriesColumns(data.run, run.settings);
  FillPercentLevels(NPercentLevels, run.PercentLevels);
  run.SummaryLevelIndex = MakeSummaryLevelIndex();
  LoadLookupFiles(data.support, data.lookup);
  run.settings.DMFWaterKind = 0;
  // 89 years pass and 90 are refused, before any residue table is built.
  if (data.run.g_NWaterYears > kMostWaterYears) {
    return run.Fail("A drinking-water series of more than 89 years can't be used. Can't continue.",
                    ui::vbOKOnly | ui::vbCritical);
  }
  // With neither food nor water there is nothing to read, but the tables still get their full
  // size, filled with zeros. Both conditions are needed: a run without food but with one water
  // year goes on to BuildRunResidueTables. The last two tables are flat, with one block of
  // Stride() cells for each index 0..g_NRACFF, so 10 indexes and a stride of 4 give 44 cells.
  if (data.run.g_DietaryYN != "Y" && data.run.g_NWaterYears < 1) {
    DimensionDietaryResidueTables(data.support, run.residues.file);
    run.residues.FFFactor.assign(static_cast<size_t>(data.support.g_NRACFF) + 1, 0);
    run.residues.WaterDistGroup.assign(static_cast<size_t>(data.support.g_NRACFF) + 1, 0);
    run.residues.FFRDLPointer.assign((static_cast<size_t>(data.support.g_NRACFF) + 1) * run.residues.Stride(), 0);
    run.residues.FFRDLCumRatio.assign((static_cast<size_t>(data.support.g_NRACFF) + 1) * run.residues.Stride(), 0);
    return true;
  }
  int16_t status = 0;
  BuildRunResidueTables(run.host, data, run.settings, run.residues, status);
  if (status != 0) {
    run.RunStatus = 1;
    return false;
  }
  // A list entry that can draw beyond the single range would carry an
  // infinite figure into the reports: no person is computed.
  return !run.IsDietary() || CheckDietaryDraws(run);
}

}  // namespace calendar
