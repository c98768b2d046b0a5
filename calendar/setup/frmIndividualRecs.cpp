/*
 * Runs the exposure analysis for one survey participant and one iteration, then sends the report
 * to the screen, a file or the printer. The person is given by PID or by SEQN; two index files
 * translate between the numbers, and both lead to a PID, which is what the run receives. The
 * button's handler settles the target file, the person and the iteration before it checks the
 * settings, runs, writes the report and delivers it, and any failure stops the chain. The window
 * takes its settings from the shared set-up data and hides on Cancel.
 */
#include "calendar/setup/frmIndividualRecs.h"

#include <optional>

#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/FileNameRules.h"
#include "calendar/setup/RunChecker.h"
#include "common/ReportCopies.h"
#include "common/SorvSupportFile.h"
#include "common/SurveyIntakeFile.h"
#include "common/SurveyIntakeWalk.h"
#include "platform/files/Paths.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace calendar {
namespace {

constexpr const char* kTitle = "Individual Exposure Computation";

/// A participant index of the survey: records of `length` bytes numbered
/// 1..`last`, as the support file states the survey's range.
struct SurveyIndex {
  const char* kind;  ///< "participant index", "SEQN index"
  std::string file;
  size_t length;
  int32_t last;
  std::string ends;   ///< how far a short index reaches, ahead of its record count
  std::string range;  ///< the survey's range, after the record count
};

// Record n belongs to participant n and its first field is that person's SEQN. The size test keeps
// a short file list from being read past its end; the name is then empty and the failure comes out
// as a message when the index is opened.
SurveyIndex ParticipantIndex(const SupportSettings& support) {
  return {"participant index", support.g_Flx.size() > 3 ? support.g_Flx[3] : std::string(),
          common::kPidIndexRecordLength, support.g_LastPIDNHANES, "it ends after participant ",
          " of the survey, which has " + numtext::ShortText(support.g_LastPIDNHANES) + " (" +
              common::SurveySizeOfSupportFile(support.g_LastPIDNHANES).statedBy + ")"};
}

// The opposite direction: the record number is the SEQN and the first field is the participant.
// SEQNs may have gaps, so a record can hold 0 for a number that nobody has.
SurveyIndex SeqnIndex(const SupportSettings& support) {
  return {"SEQN index", support.g_Flx.size() > 4 ? support.g_Flx[4] : std::string(), common::kSeqnIndexRecordLength,
          support.g_LastHHIDNHANES, "it ends after SEQN ",
          ", but the survey's SEQNs run to " + numtext::ShortText(support.g_LastHHIDNHANES) + " (" +
              common::SorvKeyName(common::SorvKey::kLastHHIDNHANES) + " in " + common::kSorvSupportFileName + ")"};
}

/// What a read of an index gave.
struct IndexRead {
  // Meaningful only while problem is empty. A SEQN index can properly hold 0, so callers test
  // problem first.
  int32_t value = 0;
  std::string problem;  ///< empty when read
};

/// The refusal of an index, named as it lies on the disk.
std::string Unreadable(const SurveyIndex& index, const std::string& why) {
  // Falls back to the configured name when no file is found on the disk.
  return "The " + std::string(index.kind) + " " + files::FindExisting(index.file).value_or(index.file) +
         " cannot be read: " + why + ". Can't continue.";
}

/// The first 32-bit field of record `record` (within the survey's range) of
/// an index, or why the index cannot be read.
IndexRead ReadIndexField(const SurveyIndex& index, int32_t record) {
  // Every failure below leaves through this helper, so a value is never returned together with a
  // problem.
  const auto unreadable = [&](const std::string& why) { return IndexRead{0, Unreadable(index, why)}; };
  files::RecordFile file;
  const files::Status opened = file.Open(index.file, index.length, files::RecordMode::kRead);
  if (!opened.ok()) {
    return unreadable(opened.kind() == files::ErrorKind::kNotFound ? "there is no such file"
                                                                   : "the file cannot be opened");
  }
  // A survey's index holds a record for every number of its range, so one
  // that ends early is cut, even where the record sought is still there.
  const int64_t records = file.RecordCount();
  if (records == 0) return unreadable("it is empty");
  // In a survey of 100 participants, an index of 90 records is refused even when record 5 is
  // wanted. The message gives the 90 and the 100 so that the cut file can be recognised.
  if (records < index.last) return unreadable(index.ends + numtext::ShortText(records) + index.range);
  const files::Result<std::vector<uint8_t>> bytes = file.Read(record);
  if (bytes.ok()) {
    const files::RecordView view(bytes.value);
    const int32_t value = view.Long(0);
    // A record too short for a 32-bit field fails here and falls through to the last message.
    if (view.ok()) return {value, ""};
  }
  return unreadable("its record " + numtext::ShortText(record) + " cannot be read");
}

/// A box's leading number rounded to a 32-bit integer; one beyond every
/// range when it does not fit.
int64_t Whole(const ui::TextBox& box) {
  const std::optional<int32_t> v = numtext::ToInt32(numtext::LeadingNumber(box.Text()));
  return v ? *v : int64_t{1} << 40;
}

}  // namespace

// Connects the boxes and buttons. The three flags mirror the output boxes and are what Deliver
// reads, while cmdIndivCalcs_Click and TargetName ask the boxes themselves.
frmIndividualRecs::frmIndividualRecs(AnalysisSetUp& setUp) : ui::Form(setUp.host, "frmIndividualRecs"), s_(setUp) {
  chkScreen.Click = [this] { screenFlag_ = chkScreen.Value() == ui::vbChecked ? 1 : 0; };
  chkPrinter.Click = [this] { printerFlag_ = chkPrinter.Value() == ui::vbChecked ? 1 : 0; };
  chkSaveFile.Click = [this] {
    saveFlag_ = chkSaveFile.Value() == ui::vbChecked ? 1 : 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblFileName, &txtFileName, &lblFileName2})
      c->SetVisible(saveFlag_ == 1);
    // The box is made visible first, since a hidden control cannot take the focus.
    if (saveFlag_ == 1) txtFileName.SetFocus();
  };
  cmdIndivCalcs.Click = [this] { cmdIndivCalcs_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdHelp.Click = [this] { cmdHelp_Click(); };
}

void frmIndividualRecs::Design() {
  SetCaption("Sorvane Individual Exposure Records");
  SetControlBox(false);
  SetWidth(6735);
  SetHeight(4500);
  ui::Place(lblPID, "PID number", 240, 240, 1095, 255);
  txtPID.Move(1440, 210, 1095, 285);
  // A PID other than 0 takes precedence in Person, so with this preset the PID must be cleared or
  // set to 0 before a SEQN can choose the person.
  txtPID.SetText("1");
  Label1.Move(2640, 240, 1575, 255);
  ui::Place(Label2, "or", 240, 600, 375, 255);
  ui::Place(lblHHID, "SEQN", 240, 960, 1095, 255);
  txtHHID.Move(1440, 930, 1095, 285);
  lblHHIDBound.Move(2640, 960, 1575, 255);
  ui::Place(lblIteratation, "Iteration", 240, 1440, 1095, 255);
  txtIteration.Move(1440, 1410, 1095, 285);
  txtIteration.SetText("1");
  ui::Place(lblnote2, "1-5000", 2640, 1440, 1095, 255);
  lblNote1.SetCaption(
      "Participant ID (PID) overrides any population parameters listed on the Run  Parameter screen. If there are "
      "not adequate contact distributions assigned for this individual's age in any RUD file, the analysis cannot "
      "be performed.");
  lblNote1.SetWordWrap(true);
  lblNote1.Move(4320, 240, 2175, 1935);
  ui::Place(chkScreen, "Display to screen", 240, 1920, 1815, 255);
  ui::Place(chkSaveFile, "Save Report to Disk", 240, 2220, 1815, 255);
  ui::Place(lblFileName, "Filename", 2160, 2220, 735, 255);
  txtFileName.Move(2940, 2190, 1815, 285);
  ui::Place(lblFileName2, ".CLC", 4800, 2220, 495, 255);
  // Hidden until chkSaveFile is ticked; its Click handler shows them.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblFileName, &txtFileName, &lblFileName2})
    c->SetVisible(false);
  ui::Place(chkPrinter, "Send to Printer", 240, 2520, 1815, 255);
  ui::Place(cmdIndivCalcs, "Get Calculations", 240, 3120, 1815, 435);
  ui::Place(cmdCancel, "Cancel\\Exit", 2400, 3120, 1815, 435);
  ui::Place(cmdHelp, "Help", 4560, 3120, 1815, 435);
}

void frmIndividualRecs::Form_Load() {
  // Clearing the flags has to come before the tick below: a Click raised by that tick sets
  // screenFlag_ to 1, and clearing afterwards would lose it.
  screenFlag_ = printerFlag_ = saveFlag_ = 0;
  chkScreen.SetValue(ui::vbChecked);
  const SupportSettings& support = s_.data.support;
  // The bounds shown come from the same support settings that Person checks against.
  Label1.SetCaption(numtext::ShortText(support.g_FirstPIDNHANES) + " to " + numtext::ShortText(support.g_LastPIDNHANES));
  lblHHIDBound.SetCaption(numtext::ShortText(support.g_FirstHHIDNHANES) + " to " +
                          numtext::ShortText(support.g_LastHHIDNHANES));
}

// Returns true with an empty target when no file is wanted, and true with the full path when one
// is. False means the person must correct something, and the caller stops before any computation.
bool frmIndividualRecs::TargetName(std::string& target) {
  target.clear();
  if (chkSaveFile.Value() != ui::vbChecked) return true;
  if (txtFileName.Text().empty()) {
    MsgBox("You must provide a valid file name for the report file if you wish to save it.", ui::vbExclamation, kTitle);
    return false;
  }
  std::string name = ApplyExtension(txtFileName.Text(), "CLC");
  // The completed name is put back in the box, so the person sees what will be written.
  txtFileName.SetText(name);
  // A bare name is joined to the working folder without a separator, so the folder text has to end
  // in one. A name with its own path is used as typed.
  if (!HoldsPath(name)) name = s_.data.setup.g_WorkingFolder + name;
  if (files::FileExists(name)) {
    const ui::MsgBoxResult answer = MsgBox("Individual exposure file already exists under the file name " + name +
                                               ".  Do you want to write over this file?",
                                           ui::vbQuestion | ui::vbYesNoCancel, kTitle);
    // No and Cancel are treated alike: the focus goes to the name and nothing is run.
    if (answer != ui::vbYes) {
      txtFileName.SetFocus();
      return false;
    }
  }
  target = strings::Trim(name);
  return true;
}

// Finds the participant from whichever number was typed and fills in the other box. On the PID
// road the SEQN is looked up to be compared; on the SEQN road the PID is looked up and then
// confirmed in the participant index. On false, pid must not be used.
bool frmIndividualRecs::Person(int32_t& pid) {
  const SupportSettings& support = s_.data.support;
  const int64_t typedPid = Whole(txtPID);
  const int64_t seqn = Whole(txtHHID);
  if (typedPid != 0) {
    if (typedPid < support.g_FirstPIDNHANES || typedPid > support.g_LastPIDNHANES) {
      MsgBox("PID is not valid (must be between " + numtext::ShortText(support.g_FirstPIDNHANES) + " and " +
                 numtext::ShortText(support.g_LastPIDNHANES) + ").",
             ui::vbInformation, kTitle);
      txtPID.SetFocus();
      return false;
    }
    // The cast is sound because the range check above has already refused anything outside the
    // survey.
    pid = static_cast<int32_t>(typedPid);
    const IndexRead actual = ReadIndexField(ParticipantIndex(support), pid);
    if (!actual.problem.empty()) {
      MsgBox(actual.problem, ui::vbExclamation, kTitle);
      return false;
    }
    // A SEQN that disagrees does not stop the run. OK replaces it with the true one, Cancel leaves
    // the typed text, and in both cases the PID decides who is computed.
    if (seqn != actual.value) {
      if (seqn == 0) {
        txtHHID.SetText(numtext::ShortText(actual.value));
      } else if (MsgBox("The HHID associated with this PID is not consistent with the value that you entered for HHID. "
                        "This entry will be changed to its actual value on the screen unless you cancel.",
                        ui::vbInformation | ui::vbOKCancel, "Inconsistent PID identification") == ui::vbOK) {
        txtHHID.SetText(numtext::ShortText(actual.value));
      }
    }
    return true;
  }
  if (seqn == 0) return false;
  // Must come before the index is read, as the SEQN serves as the record number and is cast to 32
  // bits for it.
  if (seqn < support.g_FirstHHIDNHANES || seqn > support.g_LastHHIDNHANES) {
    MsgBox("HHID is not valid (must be between " + numtext::ShortText(support.g_FirstHHIDNHANES) + " and " +
               numtext::ShortText(support.g_LastHHIDNHANES) + ").",
           ui::vbInformation, kTitle);
    txtHHID.SetFocus();
    return false;
  }
  const SurveyIndex seqnIndex = SeqnIndex(support);
  const IndexRead found = ReadIndexField(seqnIndex, static_cast<int32_t>(seqn));
  if (!found.problem.empty()) {
    MsgBox(found.problem, ui::vbExclamation, kTitle);
    return false;
  }
  // 0 marks a SEQN within the range that belongs to no participant: a wrong entry, not a damaged
  // file, hence the milder message.
  if (found.value == 0) {
    MsgBox("This is not a valid HHID for the NHANES survey. ", ui::vbInformation, kTitle);
    return false;
  }
  // A participant outside the survey points to a damaged index. The test also keeps the number
  // from being used as a record number in the read that follows.
  if (found.value < support.g_FirstPIDNHANES || found.value > support.g_LastPIDNHANES) {
    MsgBox(Unreadable(seqnIndex, "its record " + numtext::ShortText(seqn) + " names participant " +
                                     numtext::ShortText(found.value) + ", but the survey's participants run from " +
                                     numtext::ShortText(support.g_FirstPIDNHANES) + " to " +
                                     numtext::ShortText(support.g_LastPIDNHANES)),
           ui::vbExclamation, kTitle);
    return false;
  }
  // The run finds the person through the participant index: a damaged one is
  // named here, as on the PID road.
  const IndexRead person = ReadIndexField(ParticipantIndex(support), found.value);
  if (!person.problem.empty()) {
    MsgBox(person.problem, ui::vbExclamation, kTitle);
    return false;
  }
  // Set only after both indexes have been read without a problem, so a failed lookup leaves the
  // caller's pid alone.
  pid = found.value;
  txtPID.SetText(numtext::ShortText(pid));
  return true;
}

// The steps run from cheap to costly: entries and index lookups first, then the settings check,
// the run, the report and its delivery. Each one returns early on failure, so the overwrite
// question in TargetName is answered before the computation starts, and the old file is not
// replaced until Deliver.
void frmIndividualRecs::cmdIndivCalcs_Click() {
  if (chkScreen.Value() != ui::vbChecked && chkPrinter.Value() != ui::vbChecked &&
      chkSaveFile.Value() != ui::vbChecked) {
    MsgBox("You must check at least one output device (screen, printer, file)", ui::vbInformation, kTitle);
    return;
  }
  std::string target;
  if (!TargetName(target)) return;
  int32_t pid = 0;
  if (!Person(pid)) return;
  // Rounds half to even: 0.5 gives 0 and is refused, 1.5 gives 2, and 5000.5 gives 5000 and
  // passes. The range is checked while the value is still a double, so a huge entry cannot
  // overflow the 16-bit cast.
  const double iterationValue = numtext::RoundHalfEven(numtext::LeadingNumber(txtIteration.Text()));
  if (iterationValue < 1 || iterationValue > 5000) {
    MsgBox("Iteration number is not valid (must be between 1 and 5000).", ui::vbInformation, kTitle);
    txtIteration.SetFocus();
    return;
  }
  int16_t iteration = static_cast<int16_t>(iterationValue);
  // One status serves the check, the run and the report in turn; each must leave it at 0 for the
  // next to start.
  int16_t status = CheckWindowSettings(s_, pid, kCheckForRun, 0);
  if (status != 0) return;
  // Mode 0 asks for an analysis, not a population count. It needs a variable because the runner
  // takes it by reference.
  int16_t runMode = 0;
  s_.runExposureAnalysis(s_, pid, iteration, runMode, status);
  if (status != 0) {
    // After a failed or cancelled run the settings window is restored if the progress window is
    // still up. Loaded is asked first, so Visible is not asked of an unloaded window.
    if (s_.progressForm.Loaded() && s_.progressForm.Visible()) s_.zaziForm.RestoreAfterRun();
    return;
  }
  // Must follow the run directly, since the report is made from the trace that the last individual
  // run left.
  s_.writeIndividualRecordReport(s_, status);
  if (status != 0) return;
  Deliver(target);
}

// The three outputs are independent: a copy that fails gives a message, and the screen and printer
// still get their report. All of them read the same temporary report file, so it has to be there
// first.
void frmIndividualRecs::Deliver(const std::string& target) {
  if (!files::FileExists(kIndividualReportFile)) {
    MsgBox("No individual exposure file available to show.", ui::vbInformation, kTitle);
    return;
  }
  if (!target.empty() && saveFlag_ == 1) {
    if (common::CopyReportFile(kIndividualReportFile, target).ok())
      MsgBox("Individual Exposure File saved as " + target, ui::vbInformation, kTitle);
    else
      MsgBox("The individual exposure file could not be saved as " + target + ".", ui::vbExclamation, kTitle);
  }
  if (screenFlag_ == 1) {
    s_.report3.SetCaption("Last Individual Exposure Computation Report generated");
    // Does not wait for the viewer to be closed, so printing can go ahead while the report is on
    // the screen.
    s_.report3.ShowFileWithoutWaiting(kIndividualReportFile, nullptr);
  }
  if (printerFlag_ == 1) {
    // The name is set before printing starts, so that the print job carries it.
    host().printer().SetDocName("Individual exposure report");
    if (common::PrintReportFile(host().printer(), kIndividualReportFile, 8)) {
      host().printer().Tell("Individual Exposure File sent to Printer", ui::vbInformation, kTitle);
    } else {
      host().printer().Tell("The individual exposure file could not be printed: the printer did not take it.",
                            ui::vbExclamation, kTitle);
    }
  }
}

// Hides the window without unloading it, so the entries and the output choices are still there the
// next time it is shown.
void frmIndividualRecs::cmdCancel_Click() {
  Hide();
  s_.zaziForm.SetEnabled(true);
  s_.zaziForm.Show();
}

void frmIndividualRecs::cmdHelp_Click() {
  // The numbers in this text are fixed. The 5000 matches the check in cmdIndivCalcs_Click and must
  // change with it; the 16783 does not follow the support settings, which supply the participant
  // range beside the PID box.
  MsgBox("Individual exposure calculations can be made for any individual (1-16783) in the NHANES data set and for any "
         "given iteration (1-5000).  The best way to select an individual is to perform a Sorvane analysis with CEC "
         "(criticial exposure computations) for a specific set of exposure files and demographic specifications, "
         "then display the CEC report and choose an individual (by PID) listed in this report. The total daily "
         "exposure for this individual and iteration number should be the same as in the CEC report for that "
         "individual provided that you have not changed any parameters on the Sorvane Analysis Screen.  You can "
         "generate an Individual Exposure Report without running the entire analysis first. The files and exposure "
         "set-up parameters on the left side of the exposure analysis screen will be used in the individual exposure "
         "analysis; however, the demographic variables on the right side of that screen are overridden by the PID. ",
         ui::vbInformation, "Sorvane Individual Exposure Report");
}

}  // namespace calendar
