// The engine buttons of the main window and the cohort engine's two runs:
// the cohort sizes and the generation of the matching file.
#include <cmath>
#include <string_view>

#include "common/DietaryMatchFile.h"
#include "matching/MatchContext.h"
#include "matching/MatchGeneration.h"
#include "matching/PidDemogFile.h"
#include "matching/SizeReport.h"
#include "matching/SurveyWalk.h"
#include "matching/frmDMF.h"
#include "platform/files/ItemWriter.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace matching {
namespace {

const char* const kCrLf = "\r\n";
constexpr const char* kGenerateTitle = "Generating 365-day Database";
constexpr float kSecondsPerDay = 86400.0f;

std::string Count(size_t n) { return std::to_string(n); }

// The matching file is named after the documentation file, whose name
// must end in ".DMXN" (in capitals); else the generation is refused.
bool NamesMatchFile(ui::Form& form, const std::string& docFileName) {
  // The comparison is exact: "study.DMXN" passes and "study.dmxn" is refused.
  if (files::HasExtension(docFileName) && files::Extension(docFileName) == "DMXN") return true;
  form.MsgBox("Can't generate this file until documentation file has a filename (*.DMXN). Use 'File|Save' from main "
              "menu.",
              ui::vbInformation, kGenerateTitle);
  return false;
}

}  // namespace

// ------------------------------------------------------------ the buttons

void frmDMF::ClearProgress() {
  lblProgress2.SetCaption("");
  lblAtCohort2.SetCaption("");
}

// The whole window is disabled while the engine runs; only the cancel
// window takes clicks.
void frmDMF::RunEngine(int16_t mode, int16_t& status) {
  SetEnabled(false);
  // Shown modeless so that control comes straight back and the run can start while the window
  // waits for a click.
  context_.cancelForm.Show(ui::vbModeless);
  RunCohortMatching(mode, status);
  // Unloaded on every outcome. A finished generation has already unloaded it before its closing
  // message, so this call must also serve when the window is gone.
  context_.cancelForm.Unload();
  SetEnabled(true);
}

void frmDMF::cmdCalcCohorts_Click() {
  int16_t status = 0;
  RunEngine(1, status);
  Show();
  if (status != 0) {
    ClearProgress();
    // Only a cancelled run is announced here; with status 2 the user has already seen a message.
    if (status == 1) MsgBox("Calculation of cohort sizes terminated.", ui::vbOKOnly, kProgramTitle);
    return;
  }
  context_.reportForm.SetCaption("Cohort Size Report generated " + files::FileGeneralDateTime(kSizeReportFile));
  context_.reportForm.ShowFileWithoutWaiting(kSizeReportFile, this);
}

void frmDMF::cmdGenerate_Click() {
  MatchContext& c = context_;
  // Tested before RunEngine so that a missing name is reported without disabling the window or
  // showing the cancel window.
  if (!NamesMatchFile(*this, c.doc.g_DocFileName)) return;
  // "piddemog.tmp" holds the codes of the criteria of the last size
  // calculation; participants whose code the present criteria do not list
  // would get no record.
  if (!(CriteriaFromBoxes(CriteriaValues()) == c.engine.g_SizeCriteria)) {
    MsgBox("The demographic matching criteria have changed since the cohort sizes were calculated. Calculate the "
           "cohort sizes again before generating the matching file.",
           ui::vbInformation, kGenerateTitle);
    return;
  }
  c.doc.g_MatchFileName = MatchFileNameFor(c.doc.g_DocFileName);
  int16_t status = 0;
  RunEngine(3, status);
  if (status != 0) {
    ClearProgress();
    if (status == 1) MsgBox("Generation of DMFN terminated.", ui::vbOKOnly, kProgramTitle);
    c.doc.g_MatchFileGenerated = 0;
    return;
  }
  c.doc.g_MatchFileGenerated = 1;
  txtPIDNo.SetFocus();
}

// ------------------------------------------------------------ the engine

bool frmDMF::Cancelled() {
  // Lets the waiting click on the cancel window be handled. The engine runs on the window's own
  // thread, so without this call g_CancelRequested could not change during a run.
  DoEvents();
  return context_.engine.g_CancelRequested != 0;
}

void frmDMF::StopAtError(const std::string& text, int16_t& status) {
  // The survey walk's messages say themselves that the run cannot go on.
  const std::string_view ending = "Can't continue.";
  // The length is compared first, because the subtraction would wrap around for a text shorter
  // than the ending. "Bad record. Can't continue." is shown as it is, while "Bad record." gets the
  // sentence about the run stopping added.
  const bool said =
      text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
  MsgBox(said ? text : text + " The run stops here.", ui::vbExclamation, kProgramTitle);
  status = 2;
}

void frmDMF::RunCohortMatching(int16_t mode, int16_t& status) {
  MatchContext& c = context_;
  status = 0;
  // Cleared at the start so that a cancel of an earlier run does not stop this one.
  c.engine.g_CancelRequested = 0;
  const bool useWeights = chkUseStatWt.Value() == ui::vbChecked;
  // All three go off for the whole run and stay off if it does not finish. CalculateCohortSizes
  // turns Generate on again, and GenerateMatchingFile the two report buttons, each near its end.
  cmdGenerate.SetEnabled(false);
  cmdShow365.SetEnabled(false);
  cmdCountRecs.SetEnabled(false);
  lblCMFName2.SetCaption("");
  // The boxes are read once, so the cohort list and the codes given to participants come from the
  // same criteria.
  const CriteriaTable criteria = CriteriaFromBoxes(CriteriaValues());
  const std::vector<std::string> list = BuildCohortList(criteria);
  if (Cancelled()) {
    status = 1;
    return;
  }
  // The two methods also return a bool, but the outcome is passed on through status, so it is not
  // looked at here.
  if (mode == 3) {
    GenerateMatchingFile(useWeights, list, status);
  } else {
    CalculateCohortSizes(criteria, list, status);
  }
}

bool frmDMF::CalculateCohortSizes(const CriteriaTable& criteria, const std::vector<std::string>& list,
                                  int16_t& status) {
  MatchContext& c = context_;
  lblProgress2.SetCaption(std::string("Calculating demographic cohort sizes for entire NHANES 2003-2008.") + kCrLf +
                          "Number of cohorts =" + Count(list.size()));
  std::vector<PidDemogLine> lines;
  // Nothing is written unless the walk holds the whole survey: files out of
  // order, named twice, cut short or empty stop the run before the sizes
  // are counted.
  const common::StatedSurveySize stated = common::SurveySizeOfSupportFile(c.support.g_LastPIDNHANES);
  const common::IntakeNeeds needs{c.support.g_NRACFF, false};
  std::vector<std::string> paths;
  // Folder and file name are joined directly, so g_ConsumptionFolder has to end with its
  // separator. The three names stand at positions 1 to 3 of g_Exp4Fl.
  for (size_t f = 1; f <= 3; ++f) paths.push_back(c.folders.g_ConsumptionFolder + c.support.g_Exp4Fl[f]);
  if (const std::string failure =
          common::CheckSurveyIntakeFiles(paths, common::kSorvSupportFileName, false, stated, needs);
      !failure.empty()) {
    StopAtError(failure, status);
    return false;
  }
  // One walk object goes through all three files, so it can notice participants out of order from
  // one file to the next, and Finish can judge the survey as a whole. A new walk for each file
  // would lose that.
  common::SurveyIntakeWalk walk(false, stated, needs);
  for (size_t f = 1; f <= 3; ++f) {
    if (Cancelled()) {
      status = 1;
      return false;
    }
    std::string problem;
    if (!WalkIntakeFile(c.folders.g_ConsumptionFolder + c.support.g_Exp4Fl[f], walk, criteria, lines, problem)) {
      StopAtError(problem, status);
      return false;
    }
  }
  if (!walk.Finish()) {
    StopAtError(walk.failure(), status);
    return false;
  }
  files::ItemWriter demographics;
  // GenerateMatchingFile reads this file back later, so the generation works from the codes found
  // here and does not walk the intake files again.
  demographics.Open(files::ResolveForWrite(kPidDemogFile));
  for (const PidDemogLine& l : lines) WritePidDemogLine(demographics, l);
  if (!demographics.Commit().ok()) {
    StopAtError(std::string("The work file ") + kPidDemogFile + " cannot be written in the program folder.", status);
    return false;
  }
  const std::vector<int16_t> sizes = CountCohortMembers(list, lines);
  int64_t total = 0;
  // The counting is already done. This loop adds up the sizes, shows the progress and gives the
  // user a chance to cancel; sizes[k] belongs to cohort number k + 1.
  for (size_t k = 0; k < list.size(); ++k) {
    lblAtCohort2.SetCaption(Count(k + 1));
    if (Cancelled()) {
      status = 1;
      return false;
    }
    // Summed in 64 bits, since the single sizes are 16-bit and their sum need not fit in that.
    total += sizes[k];
  }
  c.engine.g_CohortSizes = sizes;
  const std::string report =
      ComposeSizeReport({host().Now(), c.doc.g_DocFileName, criteria, list, sizes, chkUseStatWt.Value() == ui::vbChecked});
  // Each participant should fall into exactly one cohort, so the sizes must add up to the
  // participant count. A difference is reported, but the report is still written and the run goes
  // on.
  if (total != c.support.g_NParticipants)
    MsgBox("Total number of participants in DMF file <> total number of participants in NHANES. This is an "
           "unexpected error, please report this problem to developer.",
           ui::vbOKOnly, kProgramTitle);
  files::PrintWriter out;
  out.Open(files::ResolveForWrite(kSizeReportFile));
  out.Text(report);
  if (!out.Commit().ok()) {
    StopAtError(std::string("The report ") + kSizeReportFile + " cannot be written in the program folder.", status);
    return false;
  }
  lblProgress2.SetCaption("Setup complete");
  lblAtCohort2.SetCaption("");
  DoEvents();
  c.output.g_ReportKind = 1;
  // Recorded only after the work file and the report are both written. cmdGenerate_Click compares
  // the boxes with it, so changing a criterion afterwards makes a new calculation necessary.
  c.engine.g_SizeCriteria = criteria;
  cmdGenerate.SetEnabled(true);
  return true;
}

bool frmDMF::GenerateMatchingFile(bool useWeights, const std::vector<std::string>& list, int16_t& status) {
  MatchContext& c = context_;
  const float started = host().Timer();
  lblProgress2.SetCaption("Assigning 365 dietary records to all " +
                          numtext::FormatMask(static_cast<int64_t>(c.support.g_NParticipants), "#,###") +
                          " PIDs in NHANES 2003-2008." + kCrLf + "Number of cohorts =" + Count(list.size()) + kCrLf +
                          (useWeights ? "Using NHANES statistical weights" : "Not using NHANES statistical weights"));
  // cmdGenerate_Click has made this test already, but RunCohortMatching is public and can be
  // called with mode 3 directly. The refusal shows its own message, so only the status is set.
  if (!NamesMatchFile(*this, c.doc.g_DocFileName)) {
    status = 2;
    return false;
  }
  c.doc.g_MatchFileName = MatchFileNameFor(c.doc.g_DocFileName);
  std::vector<PidDemogLine> lines;
  if (!ReadPidDemogFile(kPidDemogFile, lines).ok()) {
    StopAtError(std::string("The work file ") + kPidDemogFile +
                    " of the cohort size calculation cannot be read. Calculate the cohort sizes again.",
                status);
    return false;
  }
  MatchGenerator generator(list, lines, useWeights);
  // One record per participant, with PID p at index p - 1. The records start out
  // value-initialized, and the check after the cohorts looks for those whose RecordFlag did not
  // become 1.
  std::vector<common::DietaryMatchRecord> records(static_cast<size_t>(c.support.g_NParticipants));
  for (size_t k = 1; k <= list.size(); ++k) {
    if (Cancelled()) {
      status = 1;
      return false;
    }
    lblAtCohort2.SetCaption(Count(k));
    std::string problem;
    // Cohorts are numbered from 1, in the order of the list. All of them write into the same
    // records, so the result is complete only after the last one.
    if (!generator.GenerateCohort(static_cast<int>(k), records, problem)) {
      StopAtError(problem, status);
      return false;
    }
  }
  // A participant without its record would be written with no cohort and
  // no days, one beyond the survey's size would make a file that holds
  // another number of participants than the survey: either way the work
  // file is not that of the whole survey.
  if (records.size() > static_cast<size_t>(c.support.g_NParticipants)) {
    StopAtError(std::string("The work file ") + kPidDemogFile + " of the cohort size calculation has a line for PID " +
                    Count(records.size()) + ", but the survey has " + std::to_string(c.support.g_NParticipants) + " (" +
                    common::SurveySizeOfSupportFile(c.support.g_LastPIDNHANES).statedBy +
                    "). Calculate the cohort sizes again.",
                status);
    return false;
  }
  // Stops at the first gap: if records[41] is not flagged, the message names PID 42.
  for (size_t k = 0; k < records.size(); ++k) {
    if (records[k].RecordFlag == 1) continue;
    StopAtError(std::string("The work file ") + kPidDemogFile + " of the cohort size calculation has no line for PID " +
                    Count(k + 1) + ". Calculate the cohort sizes again.",
                status);
    return false;
  }
  const std::string& name = c.doc.g_MatchFileName;
  // Reached only with a full set of records, so a cancelled or stopped run does not touch an
  // existing matching file.
  if (!common::WriteDietaryMatchFile(files::ResolveForWrite(name), records).ok()) {
    StopAtError("The matching file " + name + " cannot be written.", status);
    return false;
  }
  float elapsed = host().Timer() - started;
  // The timer counts seconds since midnight. A run from 86390 to 20 gives -86370, and adding 86400
  // makes it 30 seconds.
  if (elapsed < 0) elapsed += kSecondsPerDay;  // past midnight
  lblCMFName2.SetCaption(name);
  cmdShow365.SetEnabled(true);
  cmdCountRecs.SetEnabled(true);
  // Nothing is left to cancel, so the window goes before the closing message instead of standing
  // beside it.
  context_.cancelForm.Unload();
  MsgBox("Dietary record matching completed for all " + std::to_string(c.support.g_NParticipants) +
             " two-day participants in NHANES and saved as " + name + ". Elapsed time =" +
             std::to_string(static_cast<int64_t>(std::floor(elapsed))) + " seconds.",
         ui::vbOKOnly, kProgramTitle);
  // Must be set before SaveDocFile, which takes the flag from the shared state, writes it with the
  // matching file's name and words its message by it.
  c.doc.g_DocHasMatchFile = 1;
  int16_t saved = 0;
  // The result is kept apart from status: the matching file is already written, so a failed save
  // shows its own message and the run still counts as finished.
  SaveDocFile(saved);
  ClearProgress();
  return true;
}

}  // namespace matching
