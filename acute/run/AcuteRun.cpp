/*
 * Carries an acute run from the pass file to the completion message. RunAcuteAnalysis picks the
 * run context and hands it to a RunDriver, which checks the support files, sets up the windows,
 * and then reads and runs the single analysis or each batch entry in turn. The steps pass their
 * results on through run_ and its analysis, so their order matters: settings, distribution values,
 * residues, endpoint code, calibration pass, main pass, reports. A step reports failure as an
 * EngineOutcome, which Run and Repeat turn into a message and status 1 through Stop.
 */
#include "acute/run/AcuteRun.h"

#include <algorithm>

#include "acute/AcuteContext.h"
#include "acute/reports/AcuteReport.h"
#include "acute/run/AcuteRunContext.h"
#include "acute/run/CecRun.h"
#include "acute/reports/PlotFile.h"
#include "acute/engine/RdlMeans.h"
#include "acute/inputs/TemporaryFile.h"
#include "common/DataSet.h"
#include "common/ShowOutcome.h"
#include "common/SorvSupportFile.h"
#include "platform/files/Paths.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"

namespace acute {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kProgramTitle = "PELQ-VIVU Acute";

/// The run's distribution list as the passes draw from it.
void TakeDistributionList(const PassDistributionList& from, RunDistributionList& to) {
  // Without a list the tables are sized for index 0. Lines are stored under their own index and
  // not by position, so g_HighestRDL must be no less than the largest index in the list.
  to.Resize(from.g_McListCount != 0 ? from.g_HighestRDL : 0);
  for (const PassRdlLine& line : from.lines) {
    const size_t r = static_cast<size_t>(line.index);
    to.g_RdlType[r] = line.type;
    to.g_RdlParam[r] = line.g_RdlParam;
    to.g_RdfNLods[r] = line.g_RdfNLods;
    to.g_RdfLodValue[r] = line.g_RdfLodValue;
    to.g_RdfNValueRecords[r] = line.g_RdfNValueRecords;
    to.g_RdfNResidues[r] = line.g_RdfNResidues;
    to.g_RdfCount7[r] = line.g_RdfCount7;
    to.g_RdfFirstRecord[r] = line.g_RdfFirstRecord;
    to.g_RdfValueA[r] = line.g_RdfValueA;
    // The names differ on purpose of use: the pass line's g_RdfCountB is what the run holds as
    // RdfCheckRecord.
    to.RdfCheckRecord[r] = line.g_RdfCountB;
  }
}

/// The records of the run's value file: up to the last value of the last
/// distribution-file entry of the list.  A sum beyond the record numbers
/// of a file is no count of records.
int64_t TotalRdfValues(const PassDistributionList& list) {
  // Searches from the end, as only the last kRdlValues line counts: first record 101 with 50
  // values gives 150. The sum is made in 64 bits so that it cannot overflow before
  // LoadDistributionValues checks its range.
  for (auto line = list.lines.rbegin(); line != list.lines.rend(); ++line) {
    if (line->type == kRdlValues) return int64_t{line->g_RdfFirstRecord} + line->g_RdfNValueRecords - 1;
  }
  return 0;
}

/// The two-day survey's participants as the support file of the calendar
/// program and the matching-file generator, in the same program folder,
/// states them: the acute files hold the same survey in the same order.
/// Nothing is stated for the other surveys, or without that file.
common::StatedSurveySize TwoDaySurveySize(int16_t dataSetFlag) {
  // A support file that cannot be read is treated like an absent one: the result is the empty
  // size, and the run is not stopped.
  common::SorvSupportValues values;
  if (common::DataSetOf(dataSetFlag) != common::DataSet::kNhanesTwoDay ||
      !files::FileExists(common::kSorvSupportFileName) ||
      !common::ReadSorvSupportFile(common::kSorvSupportFileName, false, values).ok()) {
    return {};
  }
  return common::SurveySizeOfSupportFile(values.g_LastPIDNHANES);
}

/// A base name of a batch entry without "\" and ":" is taken in the
/// residue folder.
std::string InResidueFolder(const std::string& folder, const std::string& name) {
  // The folder is put in front as it stands, so it must already end with its separator.
  return files::IsFullPath(name) ? name : folder + name;
}

// Takes one run through its steps. It holds only references, so the context and the run context
// must outlive it; whatever has to last from one batch entry to the next is kept in the run
// context.
class RunDriver {
 public:
  RunDriver(AcuteContext& context, AcuteRunContext& run) : c_(context), run_(run) {}

  int16_t Run(int16_t repeatCec);

 private:
  int16_t Repeat();
  EngineOutcome Start(PassFileHead& head);
  EngineOutcome SetUp();
  void CheckConsumptionFiles();
  EngineOutcome ReadEntry(int16_t entry);
  EngineOutcome RunEntry();
  EngineOutcome LoadDistributionValues();
  EngineOutcome PrepareResidues();
  void TakePopulations();
  void TakeSettings();
  struct Doses {
    float aRfD = 0, noel = 0;
  };
  /// The acute doses of the run: the pass file's for a single run; a batch
  /// entry's are those of its own residue file.
  Doses DosesOf() const;
  AcuteReportSettings ReportSettings() const;
  EngineOutcome WriteReports();
  /// Copies a finished temporary report when `to` is not empty; a copy that
  /// fails is said in the completion message.  Whether a copy was made.
  bool CopyReport(const char* from, const std::string& to);
  void Complete();
  /// Shows the stop's message (none for a cancel), ends the program when
  /// it says so, else takes the cancel path: status 1.
  int16_t Stop(const EngineOutcome& outcome);
  void ShowProgress(const std::string& text) { c_.progressForm.Report(text); }
  PassProgress Progress();

  AcuteContext& c_;
  AcuteRunContext& run_;
};

// Start comes first for both kinds of run, as it fills run_.files and reads the batch count. A
// recomputation then leaves by Repeat, without SetUp or the entry loop.
int16_t RunDriver::Run(int16_t repeatCec) {
  PassFileHead head;
  if (EngineOutcome started = Start(head); !started.ok()) return Stop(started);
  if (repeatCec == 1) return Repeat();
  if (EngineOutcome set = SetUp(); !set.ok()) return Stop(set);
  const int16_t entries = std::max<int16_t>(head.BatchCount, 0);
  // A single run makes one turn with entry 0; a batch of 3 makes turns 1, 2 and 3. ReadEntry and
  // RunEntry tell the two cases apart by this number.
  for (int16_t i = head.BatchCount != 0 ? 1 : 0; i <= entries; ++i) {
    run_.CurrentEntry = i;
    if (i > 0) {
      const std::vector<std::string>& names = c_.batch.g_BatchResidueFile;
      run_.ProgressHeadText = "Batch run: Residue File" + numtext::LeadingBlankText(i) + " of" +
                              numtext::LeadingBlankText(head.BatchCount) + "  " +
                              (static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : "");
      ShowProgress(run_.ProgressHeadText);
    }
    EngineOutcome outcome = ReadEntry(i);
    if (outcome.ok()) outcome = RunEntry();
    // The first entry that fails ends the whole batch. Report copies made for earlier entries stay
    // where they were saved.
    if (!outcome.ok()) return Stop(outcome);
  }
  Complete();
  return 0;
}

int16_t RunDriver::Repeat() {
  // The main window shows the progress window without its Cancel Run; a
  // cancel an earlier run left does not hold for it.
  c_.options.g_CancelRun = 0;
  // Only the short pass file is read, for the new CEC settings; the analysis itself is the one
  // kept in run_. A population count of zero marks a run context that holds no analysis.
  EngineOutcome outcome = ReadShortPassFile(kPassFileName, run_.pass.cec);
  if (outcome.ok() && run_.analysis.populationCount() == 0) {
    outcome = EngineOutcome::Failed("The CEC report cannot be recomputed. There is no data file on which to base "
                                    "this analysis.",
                                    ui::vbCritical, "CEC Error");
  }
  if (outcome.ok()) {
    run_.cec = CecSettingsOf(run_.pass.cec, c_.handOff.g_CumulativeCec);
    outcome = RepeatLastCec(c_, run_, Progress());
  }
  return outcome.ok() ? 0 : Stop(outcome);
}

EngineOutcome RunDriver::Start(PassFileHead& head) {
  // The flag is tested before FactsOf and TwoDaySurveySize use it. CheckSupportFiles also supplies
  // the intake file names that CheckConsumptionFiles and TakeSettings take from run_.files.
  const int16_t dataSet = c_.support.g_DataSetFlag;
  if (dataSet < 0 || dataSet > 2) {
    return EngineOutcome::Failed("Internal error: the data set flag " + std::to_string(dataSet) +
                                 " is none of 0, 1 and 2. Can't continue." + common::kReportProblemSentence);
  }
  run_.HouseholdsTotal = common::FactsOf(dataSet).householdsTotal;
  run_.SurveySize = TwoDaySurveySize(dataSet);
  if (EngineOutcome found = CheckSupportFiles(c_.support, c_.options.g_EatingOccasion, run_.files); !found.ok()) {
    return found;
  }
  return ReadPassFileHead(kPassFileName, head);
}

EngineOutcome RunDriver::SetUp() {
  // The main form stays disabled while the run works, so each way out has to enable it again;
  // Complete and Stop both do.
  c_.acuteForm.SetEnabled(false);
  c_.progressForm.Show(ui::vbModeless, &c_.acuteForm);
  c_.progressForm.SetCaption("Acute Analysis Progress Report");
  ShowProgress("Setting up analysis");
  if (EngineOutcome read = ReadRunSetupFile(run_.setup); !read.ok()) return read;
  std::string order = run_.setup.g_PercentileOrder;
  // The characters pass through unsigned char because toupper is undefined for negative values,
  // which a plain char may hold.
  std::transform(order.begin(), order.end(), order.begin(), [](unsigned char ch) { return std::toupper(ch); });
  // Only "D" in either case gives 0; an empty or different setting gives 1.
  run_.PercentileBelow = order == "D" ? 0 : 1;
  CheckConsumptionFiles();
  run_.ProgressHeadText = "Residue file: " + c_.names.g_ResFl;
  ShowProgress(run_.ProgressHeadText);
  // A cancel left from an earlier run would otherwise stop this one at its first poll. The flag is
  // cleared once for the whole batch, so a cancel during one entry is not lost at the next.
  c_.options.g_CancelRun = 0;
  return EngineOutcome::Done();
}

// Looks at slots 1 to 4 of the intake files; an empty name means that the slot needs no file. A
// missing file is told to the user and the host is asked to end the program, so no outcome is
// returned. It needs the folder from the setup file, which SetUp reads just before.
void RunDriver::CheckConsumptionFiles() {
  const std::string& folder = run_.setup.g_ConsumptionFolder;
  for (size_t k = 1; k <= 4; ++k) {
    const std::string& name = run_.files.intakeFiles[k];
    if (name.empty() || files::FileExists(folder + name)) continue;
    c_.host.MsgBox("Can't find food consumption file " + folder + name + "\n\r" +
                       "Please check for food consumption files in the assigned path (" + folder + ").",
                   ui::vbInformation, "Can't continue without files");
    c_.host.End();
  }
}

EngineOutcome RunDriver::ReadEntry(int16_t entry) {
  // An empty g_FfCode marks the master lists as not yet loaded. They are kept in run_.master, so
  // later batch entries reuse them.
  if (run_.master.g_FfCode.empty()) {
    if (EngineOutcome loaded = LoadRunMasterLists(c_.support, run_.master); !loaded.ok()) return loaded;
  }
  AcutePassFile& pass = run_.pass;
  EngineOutcome read = ReadAcutePassFile(kPassFileName, entry, c_.support.g_NStdPopulations,
                                         c_.handOff.g_PadFirstPopulation, pass);
  if (!read.ok()) return read;
  c_.options.g_BatchRun = pass.batchRun() ? 1 : 0;
  if (entry == 0) {
    run_.g_ResFl = pass.g_ResFl;
    run_.RdfTempName = kRdfTempFileName;
    // An empty name tells CopyReport that no copy is wanted, and this is how both save flags take
    // effect.
    run_.ReportCopyName = pass.SaveReport == 1 ? pass.ReportFileName : "";
    run_.PlotCopyName = pass.SavePlot == 1 ? pass.PlotFileName : "";
    return EngineOutcome::Done();
  }
  // The entry just read is the last one in pass.entries; ListOf relies on the same.
  const PassBatchEntry& e = pass.entries.back();
  run_.g_ResFl = e.residueFile;
  run_.RdfTempName = e.list.RdfTempName;
  // For a folder "C:\RES\" and base name "RUN1" the copies are C:\RES\RUN1.AC8 and
  // C:\RES\RUN1.PLT. In a batch the report copy does not depend on SaveReport, while the plot copy
  // still needs SavePlot.
  const std::string base = InResidueFolder(pass.ResidueFolder, e.reportBaseName);
  run_.ReportCopyName = base + ".AC8";
  run_.PlotCopyName = pass.SavePlot != 0 ? base + ".PLT" : "";
  return EngineOutcome::Done();
}

// A batch entry brings its own distribution list; a single run uses the list of the pass file
// itself.
const PassDistributionList& ListOf(const AcutePassFile& pass) {
  return pass.batchRun() ? pass.entries.back().list : pass.list;
}

void RunDriver::TakePopulations() {
  const AcutePassFile& pass = run_.pass;
  const int16_t nStd = c_.support.g_NStdPopulations;
  // Population numbers start at 1, with the custom ones after the standard ones, hence the extra
  // element. Tables that are already larger are not cut.
  const size_t size = static_cast<size_t>(nStd) + kMaxCustomPopulations + 1;
  run_.g_StdPopulationName = c_.support.g_StdPopulationName;
  run_.g_StdPopulationName.resize(std::max(size, run_.g_StdPopulationName.size()));
  run_.g_PadValue = pass.g_PadValue;
  run_.g_PadValue.resize(std::max(size, run_.g_PadValue.size()), 0.0f);
  if (pass.g_PadFlag == 0) std::fill(run_.g_PadValue.begin(), run_.g_PadValue.end(), 0.0f);

  AcuteAnalysis& a = run_.analysis;
  // Must come before the loop below, which places custom populations after the selected standard
  // ones. With 30 standard populations of which 5 are selected, custom population 2 gets number 32
  // and report position 7.
  BuildPopulationCodeTable(c_.support.g_DataSetFlag, nStd, pass.StdPopulationSelected, a.populations);
  a.customs.clear();
  for (size_t c = 1; c <= pass.customs.size(); ++c) {
    const PassCustomPopulation& custom = pass.customs[c - 1];
    // The choices are copied first and DeriveCustomPopulation works on the copy, so the pass
    // file's data stay as read.
    a.customs.push_back(custom.choices);
    DeriveCustomPopulation(a.customs.back());
    const size_t number = static_cast<size_t>(nStd) + c;
    a.populations.g_ReportPopulationIndex[static_cast<size_t>(a.populations.g_NSelectedStdPopulations) + c] =
        static_cast<int16_t>(number);
    run_.g_StdPopulationName[number] = CustomPopulationReportName(static_cast<int>(c), custom.CustomName);
    run_.g_PadValue[number] = custom.pad;
  }
}

void RunDriver::TakeSettings() {
  const AcutePassFile& pass = run_.pass;
  const AcuteRunMemoryHandOff& memory = c_.handOff;
  AcuteAnalysis& a = run_.analysis;
  // Starts from an empty analysis so that nothing of the previous batch entry remains. Anything
  // the passes need therefore has to be set again below, and TakePopulations can only run after
  // this line.
  a = AcuteAnalysis();
  a.walk.g_DataSetFlag = c_.support.g_DataSetFlag;
  a.walk.g_EatingOccasion = pass.g_EatingOccasion;
  a.walk.g_ConsumptionFirst = c_.support.g_ConsumptionFirst;
  a.walk.g_ConsumptionLast = c_.support.g_ConsumptionLast;
  a.walk.IntakeFileName = run_.files.intakeFiles;
  a.walk.ConsumptionFolder = run_.setup.g_ConsumptionFolder;
  a.walk.HouseholdsTotal = run_.HouseholdsTotal;
  a.walk.SurveySize = run_.SurveySize;
  // Every person-day is divided by the body weight or tested for it.
  a.walk.Needs = {c_.support.g_NFoodforms, true};
  a.personDay.g_TwoDayAverage = memory.g_TwoDayAverage;
  a.personDay.g_DivideByBodyWeight = pass.g_DivideByBodyWeight;
  a.personDay.g_EatingOccasion = pass.g_EatingOccasion;
  a.personDay.g_Reversal = memory.g_Reversal;
  a.personDay.g_HalfLifeHours = memory.g_HalfLifeHours;
  a.master = run_.master;
  a.g_SecondAdjFactor = pass.g_SecondAdjFactor;
  a.g_McListCount = ListOf(pass).g_McListCount;
  // Without Monte Carlo one iteration is made. RunEntry sets it back to 1 as well when the residue
  // file turns out to have no distributions.
  a.McIterations = pass.g_MonteCarlo != 0 ? pass.Iterations : 1;
  a.g_UseMT = pass.g_MonteCarlo == 1 ? memory.optMT : 0;
  a.g_Seed = pass.g_Seed;
  a.timerSeconds = c_.host.Timer();
  TakeDistributionList(ListOf(pass), a.distributions);
  TakePopulations();
  run_.cec = CecSettingsOf(pass.cec, memory.g_CumulativeCec);
  run_.g_RunComment = SplitRunComment(pass.RunCommentLine);
}

EngineOutcome RunDriver::LoadDistributionValues() {
  AcuteAnalysis& a = run_.analysis;
  const int64_t total = TotalRdfValues(ListOf(run_.pass));
  // Checked before the cast to int32_t below, which would otherwise turn a sum beyond the range
  // into a wrong record count.
  if (total < 0 || total > INT32_MAX) {
    return EngineOutcome::Failed("Internal error: the distribution list of the pass file " +
                                 std::string(kPassFileName) + " names records beyond its value file." +
                                 common::kReportProblemSentence);
  }
  EngineOutcome outcome = LoadRdfValues(run_.RdfTempName, static_cast<int32_t>(total), a.values);
  // The spot check applies only when the values are held in memory. The means come last because
  // they are computed from the loaded values.
  if (outcome.ok() && a.values.g_RdfValuesInMemory == 1) outcome = SpotCheckRdfValues(a.distributions, a.values);
  if (outcome.ok()) outcome = ComputeRdlMeans(a.distributions, a.values, run_.RdlMean);
  return outcome;
}

EngineOutcome RunDriver::PrepareResidues() {
  AcuteAnalysis& a = run_.analysis;
  // Monte Carlo needs both a distribution list and the pass file's request; either one alone gives
  // a deterministic run.
  const int16_t monteCarlo = a.g_McListCount != 0 && run_.pass.g_MonteCarlo != 0 ? 1 : 0;
  SizeRunResidueTables(c_.support.g_NCommodities, c_.support.g_NFoodforms, a.residueTables);
  // Fills the tables sized above, and PrepareResidueTables then turns them into a.residues. For a
  // batch entry this also supplies the doses that DosesOf returns.
  EngineOutcome outcome =
      ReadMonteCarloList(run_.g_ResFl, monteCarlo, c_.options.g_BatchRun, a.master, a.residueTables);
  if (!outcome.ok()) return outcome;
  return PrepareResidueTables(a.residueTables, a.master, a.distributions, run_.RdlMean, monteCarlo,
                              c_.handOff.g_HoldResidue, c_.handOff.g_CumulativeCec, a.residues);
}

// The callbacks capture this driver, so the result must not be used after it is gone. The cancel
// poll calls DoEvents first, so that a pending click on the cancel button is handled before the
// flag is read. Call it after ProgressHeadText has been set for the entry.
PassProgress RunDriver::Progress() {
  PassProgress progress;
  progress.ProgressHeadText = run_.ProgressHeadText;
  progress.cancelRequested = [this] {
    c_.host.DoEvents();
    return c_.options.g_CancelRun == 1;
  };
  progress.showProgress = [this](const std::string& text) { ShowProgress(text); };
  return progress;
}

EngineOutcome RunDriver::RunEntry() {
  // Comes first because it replaces the analysis; everything after it adds to the new one.
  TakeSettings();
  AcuteAnalysis& a = run_.analysis;
  // The survey is walked whole once, before the first pass of the run.
  if (run_.CurrentEntry <= 1) {
    if (EngineOutcome sound = CheckRunIntakeFiles(a.walk); !sound.ok()) return sound;
  }
  // Leaves a single zero, so that an entry without distributions does not pass the previous
  // entry's means to PrepareResidues.
  run_.RdlMean.assign(1, 0.0f);
  if (a.g_McListCount != 0) {
    if (EngineOutcome loaded = LoadDistributionValues(); !loaded.ok()) return loaded;
  } else {
    // A residue file without distributions is deterministic whatever the
    // pass file asked.
    a.McIterations = 1;
    run_.pass.g_MonteCarlo = 0;
  }
  if (EngineOutcome prepared = PrepareResidues(); !prepared.ok()) return prepared;
  // The endpoints that decide the report's dose lines and columns are those
  // of the run's or the entry's own residue file.
  const Doses doses = DosesOf();
  // Has to follow PrepareResidues, since the doses of a batch entry come from its residue tables.
  run_.g_EndpointCode =
      DeriveEndpointCode(run_.pass.g_DivideByBodyWeight, doses.noel, doses.aRfD, run_.pass.g_PadFlag);
  const PassProgress progress = Progress();
  if (EngineOutcome calibrated = RunCalibrationPass(a, progress); !calibrated.ok()) return calibrated;
  // Gathered once here for the whole entry; a setting changed later does not reach the reports
  // unless run_.report is changed too.
  run_.report = ReportSettings();
  // A batch run never asks for critical exposure contributions.
  const bool cec = run_.cec.CecRequested != 0 && !run_.pass.batchRun();
  if (cec) {
    // The capture is prepared before the main pass and finished after it, because the records are
    // taken while that pass runs.
    if (EngineOutcome prepared = PrepareCecCapture(c_, run_, progress); !prepared.ok()) return prepared;
  }
  if (EngineOutcome main = RunMainPass(a, progress); !main.ok()) return main;
  if (cec) {
    if (EngineOutcome finished = FinishCecCapture(run_); !finished.ok()) return finished;
  }
  if (EngineOutcome written = WriteReports(); !written.ok()) return written;
  if (!cec) return EngineOutcome::Done();
  EngineOutcome steps = RunCecReportSteps(c_, run_, progress);
  // Done before the outcome is tested, so a run whose CEC data were kept can be recomputed even
  // when the report steps failed or were cancelled.
  if (run_.CecDataKept) c_.lastCecRun = c_.lastRun;
  // An outcome that ends the program is still handed up, so that Stop can act on it; other
  // failures only become text in the completion message.
  if (steps.ok() || steps.endProgram) return steps;
  // The acute report is complete and saved: the run completes, and its
  // message says why no CEC file was made.
  run_.CecFailure = steps.cancelled ? "the run was cancelled." : steps.message.text;
  return EngineOutcome::Done();
}

// For a batch entry the doses are only there once PrepareResidues has filled the residue tables,
// so do not call this earlier.
RunDriver::Doses RunDriver::DosesOf() const {
  const AcutePassFile& pass = run_.pass;
  const RunResidueTables& t = run_.analysis.residueTables;
  return pass.batchRun() ? Doses{t.g_ARfD, t.g_AcuteNoel} : Doses{pass.g_ARfD, pass.g_AcuteNoel};
}

// Collects what the report writers need from the pass file, the analysis, the setup and the
// context. It reads the endpoint code, the populations and the prepared residues, so RunEntry
// calls it after those are in place.
AcuteReportSettings RunDriver::ReportSettings() const {
  const AcutePassFile& pass = run_.pass;
  const AcuteAnalysis& a = run_.analysis;
  AcuteReportSettings s;
  s.g_CompanyName = run_.setup.g_CompanyName;
  s.g_LinesPerPage = run_.setup.g_LinesPerPage;
  s.g_PageNumbersYN = run_.setup.g_PageNumbersYN;
  s.g_SurveyLabel = c_.support.g_SurveyLabel;
  s.g_DataBaseVersionId = c_.support.g_DataBaseVersionId;
  s.g_VersionText = c_.names.g_VersionText;
  s.g_DataSetFlag = c_.support.g_DataSetFlag;
  s.g_NStdPopulations = c_.support.g_NStdPopulations;
  s.g_ResFl = run_.g_ResFl;
  s.g_ChemicalName = a.residueTables.g_ChemicalName;
  s.g_ResidueFileDate = a.residueTables.g_ResidueFileDate;
  s.g_ResidueComment = a.residueTables.g_ResidueComment;
  const Doses doses = DosesOf();
  s.g_ARfD = doses.aRfD;
  s.g_AcuteNoel = doses.noel;
  s.g_McListCount = a.g_McListCount;
  s.g_WaterInRun = a.residues.g_WaterResidues;
  s.g_EndpointCode = run_.g_EndpointCode;
  s.g_PadValue = run_.g_PadValue;
  s.g_ReportPopulationIndex = a.populations.g_ReportPopulationIndex;
  s.g_StdPopulationName = run_.g_StdPopulationName;
  s.g_DivideByBodyWeight = pass.g_DivideByBodyWeight;
  s.g_SecondAdjFactor = pass.g_SecondAdjFactor;
  s.g_TwoDayAverage = a.personDay.g_TwoDayAverage;
  s.g_EatingOccasion = pass.g_EatingOccasion;
  s.g_Reversal = a.personDay.g_Reversal;
  s.g_HalfLifeHours = a.personDay.g_HalfLifeHours;
  s.g_HoldResidue = a.residues.g_HoldResidue;
  s.g_Iterations = a.McIterations;
  s.g_Seed = a.g_Seed;
  s.g_UseMT = a.g_UseMT;
  s.g_BatchRun = c_.options.g_BatchRun;
  s.g_RunComment = run_.g_RunComment;
  s.g_HeaderAndPageNumbers = c_.reportSpecs.g_HeaderAndPageNumbers;
  s.g_ReportUsers = c_.reportSpecs.g_ReportUsers;
  s.g_ReportPerCapita = c_.reportSpecs.g_ReportPerCapita;
  s.g_SummaryPctl = {c_.reportSpecs.g_SummaryPctl1, c_.reportSpecs.g_SummaryPctl2, c_.reportSpecs.g_SummaryPctl3};
  s.analysisTime = c_.host.Now();
  return s;
}

EngineOutcome RunDriver::WriteReports() {
  AcuteAnalysis& a = run_.analysis;
  const AcuteReportSettings& settings = run_.report;
  const ReportPopulations populations{a.populations.g_NSelectedStdPopulations, &a.customs};
  // Page numbers start anew for each batch entry, as each has a report of its own.
  run_.ReportPageNumber = 0;
  // run_.estimates goes through WriteAcuteReport before the plot file is made from it, so keep the
  // report first.
  const std::string report =
      WriteAcuteReport(settings, populations, run_.PercentileBelow, a.stats, run_.ReportPageNumber, run_.estimates);
  const std::string plot = WriteAcutePlotFile(settings, a.stats, run_.estimates, a.g_IterationsThisPass,
                                              run_.pass.g_PadFlag);
  // Both temporary files must be written before any copy is made. A failure at the second file
  // therefore leaves no saved copy of the first.
  for (const auto& [name, text] : {std::pair{kAcuteReportFileName, &report}, std::pair{kPlotFileName, &plot}}) {
    if (EngineOutcome written = WriteTemporaryFile(name, *text); !written.ok()) {
      // Neither an earlier run's report nor half of this run's pair is left
      // to be shown as the last report.
      files::RemoveFileIfPresent(kAcuteReportFileName);
      files::RemoveFileIfPresent(kPlotFileName);
      return written;
    }
  }
  files::RemoveFileIfPresent(kAcuteReportWorkFileName);
  run_.plotCopied = CopyReport(kPlotFileName, run_.PlotCopyName);
  run_.reportCopied = CopyReport(kAcuteReportFileName, run_.ReportCopyName);
  return EngineOutcome::Done();
}

bool RunDriver::CopyReport(const char* from, const std::string& to) {
  if (to.empty()) return false;
  if (files::CopyWholeFile(from, to).ok()) return true;
  // A failed copy does not fail the run. The texts gather in run_ over all batch entries, and
  // Complete appends them to the message.
  run_.copyFailures.push_back("The file " + std::string(from) + " could not be saved as " + to + ".");
  return false;
}

void RunDriver::Complete() {
  ShowProgress("Run completed");
  c_.options.g_CecAvailable = 1;
  if (c_.options.g_BatchRun == 1) {
    run_.CompletionMessage =
        "Batch analysis completed. All reports have been saved to the output file names designated in the current "
        "batch file, in the same directory or folder as the batch file.\r\n";
  } else {
    std::string& m = run_.CompletionMessage;
    m = std::string("Analysis Completed. Click on 'Last Acute Rpt' to display analysis.") + kCrLf;
    if (run_.reportCopied) m += "Report saved as file " + run_.ReportCopyName + kCrLf;
    if (run_.cec.CecRequested != 0) {
      // An empty CecFailure means that the CEC steps succeeded; otherwise it holds the reason
      // RunEntry stored.
      m += run_.CecFailure.empty() ? "CEC file saved as file " + run_.cec.CecFileName
                                   : "No CEC file was made: " + run_.CecFailure;
      m += kCrLf;
    }
    if (run_.plotCopied) m += "Acute Plot file saved as " + run_.PlotCopyName + kCrLf;
  }
  for (const std::string& failure : run_.copyFailures) run_.CompletionMessage += failure + kCrLf;
  // The windows are put back before the message box, so the main form is enabled again by the time
  // the user answers it.
  c_.progressForm.Unload();
  c_.acuteForm.SetEnabled(true);
  c_.acuteForm.Show();
  c_.host.MsgBox(run_.CompletionMessage, ui::vbInformation, "PELQ-VIVU Acute Module");
  c_.host.DoEvents();
}

int16_t RunDriver::Stop(const EngineOutcome& outcome) {
  // The windows are reset whatever the outcome was. This also serves failures in Start, which come
  // before SetUp has shown the progress window or disabled the main form.
  common::ShowOutcome(c_.host, outcome, kProgramTitle);
  c_.progressForm.Unload();
  c_.acuteForm.Show();
  c_.acuteForm.SetEnabled(true);
  return 1;
}

}  // namespace

int16_t RunAcuteAnalysis(AcuteContext& context, int16_t repeatCec) {
  if (repeatCec == 1) {
    // A recomputation works on the run whose records the CEC files hold;
    // without one there is nothing to recompute.
    AcuteRunContext none;
    // With no earlier CEC run the driver gets the empty context, which Repeat answers with its
    // error message. That context is declared outside the driver because the driver keeps a
    // reference to it.
    RunDriver driver(context, context.lastCecRun ? *context.lastCecRun : none);
    return driver.Run(repeatCec);
  }
  // Each new analysis gets a fresh context. The shared pointer in lastCecRun keeps an earlier CEC
  // run alive until RunEntry replaces it, so that run can still be recomputed after later runs
  // without CEC.
  context.lastRun = std::make_shared<AcuteRunContext>();
  RunDriver driver(context, *context.lastRun);
  return driver.Run(repeatCec);
}

}  // namespace acute
