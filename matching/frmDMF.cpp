/*
 * Builds the main window, brings the program to a usable state, checks the participant entry and
 * ends the program. The constructor ties the controls to their handlers, Design lays them out, and
 * Form_Load then reads the support and set-up files into the shared MatchContext, from which the
 * handlers take the participant count, file names and document state. Form_Load creates the
 * criteria boxes before it records the unchanged state, because that state includes their values.
 * The Exit menu and the close box both go through ReadyToLeave and share exiting_, so that the
 * question about unsaved work is not put twice.
 */
#include "matching/frmDMF.h"

#include <cmath>
#include <limits>

#include "common/ProgramFolder.h"
#include "common/SurveyIntakeFile.h"
#include "matching/GeneratorStartUp.h"
#include "matching/MatchContext.h"
#include "platform/files/Paths.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace matching {
namespace {

const char* const kGuidance =
    "Dietary records matching for NHANES individuals is always performed by age group. Select other demographic "
    "matching criteria here, by age group. It is suggested that no more than 3 criteria (of the 5 shown here) be "
    "selected for any one age group; otherwise the resulting number of matched records for many 'cohorts' is small "
    "or zero. The number of individuals in each resulting 'cohort' will be reported.";

// The order is that of the box columns: entry 0 heads boxes 0 to 4, entry 1 boxes 5 to 9, and so
// on to entry 7 over boxes 35 to 39.
const char* const kColumnCaptions[kAgeGroups] = {"<6 mnths", "6-12 mnths", "1-2 yrs",  "3-5 yrs",
                                                 "6-12 yrs", "13-19 yrs",  "20-30 yrs", "30+ yrs"};
// Entries 0 to 4 are the rows every age group has (box number mod 5). Entry 5 has boxes under the
// first two columns alone, numbers 40 and 41.
const char* const kRowCaptions[6] = {"Sex (M,F)",
                                     "Ethnicity (Hisp, White, Black, Other)",
                                     "Region (NE, NC, S, W)",
                                     "HH Income (<20K,<55K,50K+)",
                                     "Body Mass (by terciles)",
                                     "Breastfed (Yes, No)"};

// This row is hidden but keeps its place in the numbering. Boxes 2, 7, 12 and so on to 37 still
// exist, so taking them out would shift the index arithmetic and the 42 values of the
// documentation file.
constexpr int kRegionRow = 2;
constexpr const char* kHelpFile = "Menumatchinfo2.txt";

// Positions of the criteria boxes in the frame, in twips.
constexpr int32_t kBoxLeft = 2880;
constexpr int32_t kBoxTop = 600;
// The eighth column starts at 2880 + 7 * 900 = 9180, which still fits the frame's width of 10200.
// A wider step or another age group needs a wider frame.
constexpr int32_t kColumnStep = 900;
constexpr int32_t kRowStep = 320;

// The number typed into a box as the platform read it (blanks ignored,
// the leading number), rounded to a whole number; 0 for none.  Values
// beyond a Long count as the largest Long, which no check accepts.
int64_t BoxNumber(const std::string& text) {
  const double v = numtext::RoundHalfEven(numtext::LenientNumber(text));
  constexpr double kMost = std::numeric_limits<int32_t>::max();
  // The limit is applied while the number is still a double, since converting a double beyond the
  // range of int64_t is undefined. Typing 3000000000 gives 2147483647, and the negative of it
  // gives -2147483647.
  return static_cast<int64_t>(std::fabs(v) > kMost ? std::copysign(kMost, v) : v);
}

std::string Digits(int64_t v) { return std::to_string(v); }

// The Long that record `record` of an index file begins with (the PID of a
// SEQN, the SEQN of a PID); 0 when the index does not hold the record.
// The file is opened, read at the one record and closed again.
int32_t IndexEntry(const std::string& file, size_t length, int64_t record) {
  files::RecordFile index;
  // Zero-filled so that a file that cannot be opened gives 0, the same answer as an absent record.
  // ValidatePIDEntry relies on this when it refuses a PID below 1.
  std::vector<uint8_t> bytes(length, 0);
  if (index.Open(file, length, files::RecordMode::kRead).ok()) (void)index.Read(record, bytes);
  (void)index.Close();
  return files::RecordView(bytes).Long(0);
}

}  // namespace

// The handlers capture this, and the context is held by reference, so the form must stay where it
// was built and the context must outlive it. Exit is bound straight to ExitProgram, which is
// public, instead of to a click handler of its own.
frmDMF::frmDMF(MatchContext& context) : ui::Form(context.host, "frmDMF"), context_(context) {
  cmdCalcCohorts.Click = [this] { cmdCalcCohorts_Click(); };
  cmdGenerate.Click = [this] { cmdGenerate_Click(); };
  cmdClear.Click = [this] { cmdClear_Click(); };
  cmdShowLast.Click = [this] { cmdShowLast_Click(); };
  cmdShow365.Click = [this] { cmdShow365_Click(); };
  cmdShowDiet.Click = [this] { cmdShowDiet_Click(); };
  cmdCountRecs.Click = [this] { cmdCountRecs_Click(); };
  txtPIDNo.KeyPress = [this](int16_t& KeyAscii) { txtPIDNo_KeyPress(KeyAscii); };
  txtPIDNo.LostFocus = [this] { txtPIDNo_LostFocus(); };
  mnuNew.Click = [this] { mnuNew_Click(); };
  mnuExisting.Click = [this] { mnuExisting_Click(); };
  mnuSave.Click = [this] { mnuSave_Click(); };
  mnuSaveAs.Click = [this] { mnuSaveAs_Click(); };
  mnuClose.Click = [this] { mnuClose_Click(); };
  mnuExit.Click = [this] { ExitProgram(); };
  mnuUserInfo.Click = [this] { mnuUserInfo_Click(); };
  mnuAbout.Click = [this] { mnuAbout_Click(); };
}

// ------------------------------------------------------------ design

void frmDMF::Design() {
  SetWidth(12090);
  SetHeight(9240);
  SetStartUpPosition(ui::vbStartUpScreen);
  lbl5.Move(120, 120, 11760, 735);
  lbl5.SetBorderStyle(1);
  lbl5.SetWordWrap(true);
  DesignCriteria();
  DesignFilesAndNotes();
  DesignButtons();
  DesignMenus();
}

void frmDMF::DesignCriteria() {
  ui::Place(frmDemog, "Select Demographic Matching Criteria for Appropriate Age Groups", 120, 960, 10200, 2640);
  for (int16_t g = 0; g < kAgeGroups; ++g) {
    lblColumn(g).SetCaption(kColumnCaptions[g]);
    lblColumn(g).SetAlignment(ui::vbCenter);
    // The caption is centred over its box: for column 0 it runs from 2550 to 3450, centre 3000,
    // while the box runs from 2880 to 3135, centre about 3007.
    lblColumn(g).Move(kBoxLeft - 330 + kColumnStep * g, 300, kColumnStep, 255);
  }
  for (int16_t r = 0; r < 6; ++r) {
    ui::Place(lblRow(r), kRowCaptions[r], 120, kBoxTop + kRowStep * r, kBoxLeft - 240, 255);
  }
  lblRow(kRegionRow).SetVisible(false);
  // Only element 0 is placed at design time. CreateCriteriaBoxes loads the others and gives them
  // this one's width and height.
  chkGroup(0).Move(kBoxLeft, kBoxTop, 255, 255);
}

void frmDMF::DesignFilesAndNotes() {
  ui::Place(lblDMXNTitle, "DMXN Filename =", 120, 3720, 1455, 255);
  lblCMXFileName.Move(1680, 3720, 8640, 255);
  lblCMXFileName.SetBorderStyle(1);
  ui::Place(lblDMFNTitle, "Corresponding DMFN FileName =", 120, 4080, 2655, 255);
  lblCMFName2.Move(2880, 4080, 7440, 255);
  lblCMFName2.SetBorderStyle(1);
  ui::Place(lblNotesTitle, "Documentation Notes", 120, 4440, 2415, 255);
  txtDocNotes.SetMultiLine(true);
  txtDocNotes.SetScrollBars(2);
  txtDocNotes.Move(120, 4680, 5160, 1935);
}

void frmDMF::DesignButtons() {
  ui::Place(cmdCalcCohorts, "Calculate Cohort Sizes for current demographic criteria", 5520, 4440, 2295, 735);
  ui::Place(cmdGenerate, "Generate and Save 365-Day Chronic Matching File", 7920, 4440, 2295, 735);
  chkUseStatWt.SetCaption("Use Stat Weights ");
  chkUseStatWt.SetValue(ui::vbChecked);
  chkUseStatWt.Move(10320, 4560, 1665, 255);
  ui::Place(lblProgressTitle, "Calculation Progress:", 5520, 5280, 1695, 255);
  lblProgress2.Move(5520, 5520, 4695, 735);
  lblProgress2.SetBorderStyle(1);
  lblProgress2.SetWordWrap(true);
  ui::Place(lblCohortTitle, "At Cohort #:", 10320, 5280, 1455, 255);
  lblAtCohort2.Move(10320, 5520, 1455, 255);
  lblAtCohort2.SetBorderStyle(1);
  ui::Place(cmdShowLast, "Show Last Cohort Size Report", 5520, 6360, 2295, 495);
  ui::Place(cmdClear, "Clear All", 7920, 6360, 2295, 495);

  ui::Place(lblOpenFileTitle, "For any open DMF file:", 120, 6960, 3135, 255);
  ui::Place(cmdShow365, "Show 365-day Matching  Record for any PID", 120, 7200, 2415, 615);
  ui::Place(cmdCountRecs, "Count VIVU Intake Records for all PIDs (QA step)", 2640, 7200, 2415, 615);
  ui::Place(lblAnyTimeTitle, "Available any time:", 5160, 6960, 2415, 255);
  ui::Place(cmdShowDiet, "Show VIVU Dietary Intake  Record for any PID", 5160, 7200, 2415, 615);
  lblPID.Move(7740, 7230, 1725, 255);
  // With a PID present from the start, ValidatePIDEntry goes by the PID. To look a participant up
  // by SEQN the user has to empty this box first.
  txtPIDNo.SetText("1");
  txtPIDNo.Move(9480, 7200, 855, 285);
  ui::Place(lblOr, "or", 10440, 7380, 255, 255);
  lblHHID.Move(7740, 7590, 1725, 255);
  txtHHID.Move(9480, 7560, 855, 285);
  ui::Place(lblMaker, "Sorvane Dietary Matching File Generator: distributed with the Sorvane program.",
            120, 8040, 11760, 255);
}

void frmDMF::DesignMenus() {
  mnuFile.SetCaption("File");
  mnuNew.SetCaption("Start New");
  mnuExisting.SetCaption("Open Existing");
  mnuSave.SetCaption("Save");
  mnuSaveAs.SetCaption("SaveAs");
  mnuClose.SetCaption("Close");
  mnuExit.SetCaption("Exit");
  mnuHelp.SetCaption("Help");
  mnuUserInfo.SetCaption("User Info");
  mnuAbout.SetCaption("About Menumatch");
}

// ------------------------------------------------------------ start-up

void frmDMF::Form_Load() {
  // The order of the steps matters: the support file supplies the survey name and participant
  // count used in the captions below, and the folders must be known before the required files are
  // checked. A failure of either check ends the program instead of leaving a half-prepared window.
  MatchContext& c = context_;
  lbl5.SetCaption(kGuidance);
  int16_t status = 0;
  ReadGeneratorSupportFile(host(), common::kSorvSupportFileName, c.support, status);
  if (status != 0) End();
  const ui::ProgramVersion v = host().Version();
  // Minor and revision are joined without a dot: major 1, minor 2, revision 5 gives "1.25".
  c.folders.g_VersionText = std::to_string(v.Major) + "." + std::to_string(v.Minor) + std::to_string(v.Revision);
  SetCaption("Menumatch: Sorvane Dietary Matching File Generator (version " + c.folders.g_VersionText + ", " +
             c.support.g_MakeCode + ") for " + c.support.g_SurveyName);
  c.folders.g_ProgramFolder = common::CurrentProgramFolder(host());
  // Set before the set-up file is read, so that ReadGeneratorSetupFile starts from a defined
  // working folder. GetDocFileName later opens its dialog there.
  c.folders.g_WorkingFolder = c.folders.g_ProgramFolder;
  ReadGeneratorSetupFile(host(), c.folders);
  CheckGeneratorRequiredFiles(host(), c, status);
  if (status != 0) End();
  // These two captions cannot be set in Design, because the participant count is known only after
  // the support file has been read.
  lblPID.SetCaption("PID (1-" + Digits(c.support.g_NParticipants) + ")");
  lblHHID.SetCaption("SEQN (" + Digits(kFirstSeqn) + "-" + Digits(kLastSeqn) + ")");
  c.doc.g_MatchFileGenerated = 0;
  c.RestoreProgramFolder();
  // Generate waits for a finished cohort size calculation. The two report buttons wait for a
  // matching file, either generated here or named in a documentation file that is opened.
  cmdGenerate.SetEnabled(false);
  cmdShow365.SetEnabled(false);
  cmdCountRecs.SetEnabled(false);
  CreateCriteriaBoxes();
  // Must follow CreateCriteriaBoxes: the recorded text includes all 42 box values, and until then
  // only box 0 exists.
  MarkUnchanged();
}

// Box i: age group 1 + i div 5 (column), row i mod 5; the breast-fed boxes
// of the first two groups stand below their columns' body-mass boxes.
void frmDMF::CreateCriteriaBoxes() {
  const int16_t tabIndex = chkGroup(0).TabIndex();
  for (int16_t i = 0; i < kCriteriaBoxes; ++i) {
    // Element 0 already exists from the design, so only the others are loaded.
    if (i > 0) chkGroup.Load(i);
    ui::CheckBox& box = chkGroup(i);
    // Box 13 falls in column 2, row 3, at left 2880 + 1800 = 4680 and top 600 + 960 = 1560. Box 41
    // falls in column 1, row 5, at left 3780 and top 2200.
    const int32_t column = i < 40 ? i / 5 : i - 40;
    const int32_t row = i < 40 ? i % 5 : 5;
    box.Move(kBoxLeft + kColumnStep * column, kBoxTop + kRowStep * row, box.Width(), box.Height());
    // Numbering upwards from box 0 makes the Tab key run down one age group before it goes to the
    // next; boxes 40 and 41 come last.
    box.SetTabIndex(static_cast<int16_t>(tabIndex + i));
    box.SetCaption("");
    box.SetValue(ui::vbUnchecked);
    const bool region = i < 40 && row == kRegionRow;
    box.SetVisible(!region);
    box.SetEnabled(!region);
  }
}

std::array<int16_t, kCriteriaBoxes> frmDMF::CriteriaValues() const {
  std::array<int16_t, kCriteriaBoxes> values{};
  // The cast serves only to reach the elements from a const method; the boxes are read and not
  // changed.
  auto& boxes = const_cast<ui::ControlArray<ui::CheckBox>&>(chkGroup);
  for (int16_t i = 0; i < kCriteriaBoxes; ++i) values[static_cast<size_t>(i)] = boxes(i).Value();
  return values;
}

void frmDMF::cmdClear_Click() {
  // The hidden region boxes are cleared too, since a documentation file can have given them a
  // value. The notes stay; ClearMainForm calls this and empties them itself.
  for (int16_t i = 0; i < kCriteriaBoxes; ++i) chkGroup(i).SetValue(ui::vbUnchecked);
}

// ------------------------------------------------------------ participant number

void frmDMF::txtPIDNo_KeyPress(int16_t& KeyAscii) {
  // 13 is the Enter key, which runs the same check as leaving the box.
  if (KeyAscii == 13) txtPIDNo_LostFocus();
}

void frmDMF::txtPIDNo_LostFocus() {
  // An empty box is allowed, because the participant may be named by SEQN instead.
  if (strings::Trim(txtPIDNo.Text()).empty()) return;
  const int64_t pid = BoxNumber(txtPIDNo.Text());
  const int16_t count = context_.support.g_NParticipants;
  // Text without a leading number counts as 0 and is refused here along with negative numbers.
  if (pid <= 0 || pid > count) {
    MsgBox("Not a valid PID (must be 1 - " + Digits(count) + ")", ui::vbOKOnly, kProgramTitle);
    txtPIDNo.SetFocus();
  }
}

void frmDMF::ValidatePIDEntry(int16_t& status) {
  const GeneratorSupport& s = context_.support;
  const int64_t pid = BoxNumber(txtPIDNo.Text());
  const int64_t seqn = BoxNumber(txtHHID.Text());
  status = 0;
  // An empty box, a typed 0 and text without a number all read as 0, so each counts as no entry.
  if (pid == 0 && seqn == 0) {
    MsgBox("Enter a PID or a SEQN to choose the participant.", ui::vbInformation, kProgramTitle);
    status = 1;
    return;
  }
  if (pid == 0) {
    if (seqn < kFirstSeqn || seqn > kLastSeqn) {
      MsgBox("The SEQN entered here is out of bounds.  It must be between " + Digits(kFirstSeqn) + " and " +
                 Digits(kLastSeqn),
             ui::vbInformation, kProgramTitle);
      status = 1;
      return;
    }
    // The SEQN itself is the record number in this index, so its bounds are checked before the
    // file is read. A number within the bounds can still belong to no participant, which the next
    // test catches.
    const int32_t found = IndexEntry(s.g_SeqnIndexFile, common::kSeqnIndexRecordLength, seqn);
    if (found < 1 || found > s.g_NParticipants) {
      MsgBox("This SEQN is not valid in the current NHANES survey.", ui::vbOKOnly, kProgramTitle);
      status = 1;
      return;
    }
    txtPIDNo.SetText(Digits(found));
    return;
  }
  // Zero was dealt with above, so the lower bound catches negative numbers here.
  if (pid < 1 || pid > s.g_NParticipants) {
    MsgBox("PID is not valid (must be between 1 and " + Digits(s.g_NParticipants) + ").", ui::vbInformation,
           kProgramTitle);
    txtPIDNo.SetFocus();
    status = 1;
    return;
  }
  const int32_t indexSeqn = IndexEntry(s.g_PidIndexFile, common::kPidIndexRecordLength, pid);
  if (indexSeqn == seqn) return;
  // The PID decides. An empty SEQN box is filled in without a question; the user is asked only
  // when a SEQN was typed that differs from the one in the index.
  if (seqn != 0 &&
      MsgBox("The SEQN associated with this PID is not consistent with the value that you entered for SEQN. These "
             "entries will be changed to their actual values unless you cancel.",
             ui::vbOKCancel | ui::vbInformation, "Inconsistent PID identification") == ui::vbCancel) {
    status = 1;
    return;
  }
  txtHHID.SetText(Digits(indexSeqn));
}

// ------------------------------------------------------------ help and exit

void frmDMF::mnuUserInfo_Click() {
  // The name has no folder, so it is looked up in the current folder. That is one reason
  // GetDocFileName goes back to the program folder after its dialog.
  if (!files::FileExists(kHelpFile)) {
    MsgBox(std::string("Can't find supporting file ") + kHelpFile, ui::vbInformation, "Menumatch Help");
    return;
  }
  context_.reportForm.SetCaption("Menumatch Information");
  context_.reportForm.ShowFileWithoutWaiting(kHelpFile, this);
}

void frmDMF::mnuAbout_Click() {
  MsgBox("Menumatch: Sorvane Dietary Matching File Generator, version " + context_.folders.g_VersionText +
             ".\r\nIt is distributed with the Sorvane program, under the same terms of use.",
         ui::vbOKOnly, kProgramTitle);
}

void frmDMF::ExitProgram() {
  if (!ReadyToLeave()) return;
  // Set before Unload, which raises Form_QueryUnload; without it the user would be asked about
  // saving a second time.
  exiting_ = true;
  context_.reportForm.Unload();
  context_.cancelForm.Unload();
  Unload();
  End();
}

void frmDMF::Form_QueryUnload(int16_t& Cancel, int16_t /*UnloadMode*/) {
  if (exiting_) return;
  // The close box ends the program as Exit does, with the same question.
  if (!ReadyToLeave()) {
    // A nonzero Cancel keeps the window open, so the other forms are unloaded only after this
    // test.
    Cancel = 1;
    return;
  }
  exiting_ = true;
  context_.reportForm.Unload();
  context_.cancelForm.Unload();
}

}  // namespace matching
