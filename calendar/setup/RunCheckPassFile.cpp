// The checker's last stages: the short pass file of a population count,
// the distribution set-up, and the full pass file of a run.  The pass
// file's layout is the run driver's (calendar/run/AnalysisPassFile.h); the
// checker fills its items from the run parameters and the tables.
#include "calendar/inputs/ConstantLibrary.h"
#include "calendar/loading/DistributionSetUp.h"
#include "calendar/run/AnalysisPassFile.h"
#include "calendar/run/HostReading.h"
#include "calendar/run/ShowMessage.h"
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/RunCheck.h"
#include "calendar/setup/RunChecker.h"

namespace calendar {
namespace {

// Used for both the short and the full pass file, so the population that is counted and the one
// that is run are described in the same way. Slot 0 of the sex and nursing arrays is a filler:
// males are at 1 and females at 2, nursing at 1 and non-nursing at 2.
PassPopulation PopulationOf(const RunParameters& run) {
  PassPopulation p;
  p.SelectSex = {0, run.g_IncludeMales, run.g_IncludeFemales};
  p.SelectAgeLow = run.g_PopAgeLow;
  p.SelectAgeHigh = run.g_PopAgeHigh;
  p.SelectFemaleStatus = run.g_FemaleStatus;
  // Slot 0 is not copied. The population stage records All Year in season slot 0 alone, so that
  // choice gives four zeros here, while all races gives four ones.
  for (size_t i = 1; i <= 4; ++i) {
    p.SelectRace[i] = run.g_RaceFlags[i];
    p.SelectSeason[i] = run.g_SeasonFlags[i];
  }
  // The pass has nine divisions, but g_RegionFlags is sized by the number of regions. Divisions
  // beyond its end are handed over as 0.
  for (size_t j = 1; j <= 9; ++j) p.SelectDivision[j] = j < run.g_RegionFlags.size() ? run.g_RegionFlags[j] : 0;
  p.SelectNursing = {0, run.g_IncludeNursing, run.g_IncludeNonNursing};
  p.g_PopulationCode = run.g_PopulationCode;
  return p;
}

/// The statistics of files 1..count of row `row` of a family, at 0..
std::vector<DistributionFileStats> RowStats(const DimArray<DistributionFileStats, 2>& family, int16_t row,
                                            int16_t count) {
  std::vector<DistributionFileStats> stats;
  // A cell the table does not hold is filled with default statistics, so the result has `count`
  // items and file j stays at index j - 1.
  for (int16_t j = 1; j <= count; ++j) stats.push_back(family.Contains(row, j) ? family(row, j) : DistributionFileStats());
  return stats;
}

// A row outside the table counts as having no files.
int16_t CountOf(const DimArray<int16_t, 1>& counts, int16_t row) { return counts.Contains(row) ? counts(row) : 0; }

}  // namespace

// Fills in the population only, which is why the short form is asked for; the rest of the pass
// keeps its defaults.
bool RunCheck::PopulationPassFile() {
  AnalysisPass pass;
  pass.population = PopulationOf(run_);
  const files::Status written = WriteAnalysisPassFile(pass, PassFileForm::kShort);
  if (written.ok()) return true;
  return Refuse("The population could not be handed to the analysis (" + written.message() + "). Can't continue.",
                ui::vbExclamation, kCheckerTitle);
}

// Disables the main form and shows the progress form, then loads the constant libraries and the
// distribution files. On success the main form stays disabled for the run that follows; on failure
// it is restored here.
bool RunCheck::DistributionSetUp() {
  common::frmProgress& progress = s_.progressForm;
  w_.SetEnabled(false);
  progress.Show(ui::vbModeless, &w_);
  progress.Report("Setting up RDF/EDF/CDF files");
  d_.program.g_CancelRequested = 0;
  // The files are set up already, so loading is skipped. The form is disabled and the progress
  // shown by now, which gives the caller the same state as after a full set-up.
  if (d_.program.g_DistFilesReady != 0) return true;
  LibraryTables& library = d_.library;
  DimensionConstRefResults(library);
  int16_t status = 0;
  // Stops at the first library that fails. Status 2 marks that failure and also keeps the
  // distribution files from being set up.
  for (int16_t i = 1; i <= library.g_NConstRefs && status == 0; ++i) {
    if (!ShowOutcome(s_.host, LoadConstantLibrary(library, i))) status = 2;
  }
  if (status == 0) {
    const ReadingWindow window =
        HostReadingWindow(s_.host, [&progress](const std::string& text) { progress.Report(text); });
    ShowOutcomes(s_.host, SetUpDistributionFiles(d_, window, status));
    // Any failure while setting up the distribution files is reported as 1, which keeps it apart
    // from the 2 of a constant library.
    if (status != 0) status = 1;
  }
  if (status != 0) {
    w_.RestoreAfterRun();
    status_ = status;
    return false;
  }
  // Set only after everything has loaded, so that a failed set-up is done again in full at the
  // next check.
  d_.program.g_DistFilesReady = 1;
  return true;
}

// Gathers the results of the earlier stages into one pass and writes it. It needs the period
// members, the run parameters and the distribution statistics in place, so it has to follow the
// stages that set them.
bool RunCheck::FullPassFile() {
  const RunParameters& run = run_;
  AnalysisPass pass;
  pass.g_AnalysisName = run.g_AnalysisName;
  pass.g_DietaryYN = run.g_DietaryYN;
  pass.g_NonDietaryYN = run.g_NonDietaryYN;
  pass.g_ResidueFile = run.g_ResidueFile;
  pass.g_DMFDirectWater = 0;
  pass.g_DMFFile = run.g_DMFFile;
  pass.g_AGMFileRun = run.g_AGMFile;
  pass.ReportFileName = run.g_ReportFile;
  pass.PlotFileName = run.g_PlotFile;
  pass.CSVFileName = run.g_CSVFile;
  pass.OutputDevice = run.g_OutputDevice;
  pass.g_WorkingFolder = d_.setup.g_WorkingFolder;
  pass.g_NWaterYears = run.g_NWaterYears;
  pass.g_PE1File = run.g_PE1File;
  pass.g_PE2File = run.g_PE2File;
  pass.g_PEWaterOption = run.g_PEWaterOption;
  pass.DataDumpOn = run.g_DataDumpOn;
  pass.DataDumpPath = run.g_DataDumpPath;
  pass.g_NCommentLines = run.g_NCommentLines;
  // Comment lines are numbered from 1 in the run parameters and from 0 in the pass: line i lands
  // at index i - 1.
  for (int16_t i = 1; i <= run.g_NCommentLines; ++i) pass.comments.push_back(run.g_AnalystComments[i]);
  pass.g_ProgramTitle = run.g_ProgramTitle;
  pass.g_ToxBasis = run.g_ToxBasis;
  pass.g_UseSecondAdjustment = run.g_UseSecondAdjustment;
  pass.g_DietaryPotency = run.g_DietaryPotency;
  pass.g_VersionText = d_.program.g_VersionText;
  pass.g_AnalysisType = run.g_AnalysisType;
  // What these three mean depends on the analysis type. Type 2 puts a day of the year in first_,
  // and type 9 puts a number of days, not a week, in last_. Numbers a type does not use are 0.
  pass.g_FirstDayWeek = first_;
  pass.g_LastDayWeek = last_;
  pass.g_WeeksCombined = combined_;
  pass.g_Iterations = run.g_Iterations;
  pass.g_Seed = run.g_Seed;
  pass.g_NAGMEntries = d_.agm.g_NAGMEntries;
  pass.g_PerBodyWeight = run.g_PerBodyWeight;
  pass.g_UseStatWeights = run.g_UseStatWeights;
  pass.g_MinApplicatorAge = run.g_MinApplicatorAge;
  pass.g_RfDOral = run.g_RfDOral;
  pass.g_NOELOral = run.g_NOELOral;
  pass.g_RfDDermal = run.g_RfDDermal;
  pass.g_NOELDermal = run.g_NOELDermal;
  pass.g_RfDInhalation = run.g_RfDInhalation;
  pass.g_NOELInhalation = run.g_NOELInhalation;
  pass.g_MaxExpOral = run.g_MaxExpOral;
  pass.g_MaxExpDermal = run.g_MaxExpDermal;
  pass.g_MaxExpInhalation = run.g_MaxExpInhalation;
  pass.SelfCalibrate = selfCalibration_;
  pass.IncludeOral = run.g_IncludeOral;
  pass.IncludeInhalation = run.g_IncludeInhalation;
  pass.IncludeDermal = run.g_IncludeDermal;
  pass.MaxFileOn = run.g_MaxFileOn;
  pass.MaxFilePath = run.g_MaxFilePath;
  pass.population = PopulationOf(run);
  pass.sizes = d_.sizes;

  // This changes the shared residue table and not just the pass, so a count left by an earlier
  // dietary check gives no distribution files here.
  if (run.g_DietaryYN == "N") d_.residue.g_MaxRDL = 0;
  pass.g_NRDLs = d_.residue.g_MaxRDL;
  for (int16_t r = 1; r <= pass.g_NRDLs; ++r) {
    const size_t at = static_cast<size_t>(r);
    // A missing slot gets default statistics, so that the list has exactly g_NRDLs items and slot
    // r is at index r - 1.
    pass.rdf.push_back(at < d_.dist.g_RDF.size() ? d_.dist.g_RDF[at] : DistributionFileStats());
  }
  // One list per master list entry, even an empty one, keeps entry k at index k - 1. Without a
  // non-dietary part both families stay empty.
  if (run.g_NonDietaryYN == "Y") {
    for (int16_t k = 1; k <= pass.g_NAGMEntries; ++k) {
      pass.edf.push_back(RowStats(d_.dist.g_EDF, k, CountOf(d_.library.g_NEDFiles, k)));
      pass.cdf.push_back(RowStats(d_.dist.g_CDF, k, CountOf(d_.library.g_NCDFiles, k)));
    }
  }
  pass.CECPass = w_.chkCEC.Value() == ui::vbChecked ? 1 : 0;
  pass.CECFileName = run.g_CECFile;
  // Any kind other than 2 is handed over as 1. Kind 2 takes the percent limits and kind 1 the
  // exposure limits, so kind and limits always match.
  pass.CECBoundKind = run.g_CECBoundKind == 2 ? 2 : 1;
  pass.CECLow = pass.CECBoundKind == 2 ? run.g_CECPctLow : run.g_CECExpLow;
  pass.CECHigh = pass.CECBoundKind == 2 ? run.g_CECPctHigh : run.g_CECExpHigh;
  const AGMTables& agm = d_.agm;
  // Rows are written for the whole master list, whatever the non-dietary setting. The name, route,
  // version and link arrays are indexed from 1 and must reach g_NAGMEntries; a potency cell that
  // is absent becomes 0.
  for (int16_t k = 1; k <= pass.g_NAGMEntries; ++k) {
    PassRunListRow row;
    row.g_RunRUDNames = agm.g_RunRUDNames[k];
    row.g_RunRUDRoute = agm.g_RunRUDRoute[k];
    row.g_RunRUDVersion7 = agm.g_RunRUDVersion7[k];
    for (int16_t r = 1; r <= 3; ++r)
      row.g_RunRUDPotency[r] = agm.g_RunRUDPotency.Contains(k, r) ? agm.g_RunRUDPotency(k, r) : 0.0f;
    row.g_AGMLinkCode = agm.g_AGMLinkCode[k];
    row.g_AGMLinkPercent = agm.g_AGMLinkPercent[k];
    pass.rows.push_back(row);
  }
  const files::Status written = WriteAnalysisPassFile(pass, PassFileForm::kFull);
  if (written.ok()) return true;
  // DistributionSetUp left the main form disabled, so it has to be restored before the refusal for
  // the user to go on working in it.
  w_.RestoreAfterRun();
  return Refuse("The analysis could not be handed to the run (" + written.message() + "). Can't continue.",
                ui::vbExclamation, kCheckerTitle);
}

}  // namespace calendar
