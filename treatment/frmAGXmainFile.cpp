// The File menu of the main window: New, Open, Append old RUD, Save, Save
// As and Close, and the methods they share.
#include <memory>

#include "library/LibraryReport.h"
#include "common/MissingFilePrompt.h"
#include "platform/files/Paths.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "treatment/SubsetLibraryImport.h"
#include "treatment/TreatmentFile.h"
#include "treatment/TreatmentReader.h"
#include "treatment/VarnelContext.h"
#include "treatment/frmAGXmain.h"

namespace treatment {
namespace {

// Carries one scenario between disk, the model in cx_.model and the fields of the main window.
// Open reads a file into the model and then fills the window from it; Save and Save As run
// readmain and checkapps, look for temporary library names and only then write.
// g_TreatmentFileNamed tells whether a file is open, and New, Open, Save and Close all test it.
// g_TreatmentSaved and the text in savedContent together tell Close whether there is something to
// save, so both must be brought up to date once a load or a write has succeeded.
const char* const kRudFilter = "RUD files (*.RUD)|*.RUD";
const char* const kOpenFilter = "Residue files (*.RUD)|*.RUD";

const char* const kAppendExplanation =
    "This append feature is intended to allow you to combine old RUD files (prior to version 7) which were intended "
    "for the same Sorvane analysis but had different exposure routes. (Prior to version 7 multiple exposure routes "
    "could not be included in the same RUD file.) You can only append an RUD file with a different exposure route "
    "than the RUD file already loaded in the RUD file editor. The populations for which contact data are available "
    "must be the same in both files. Information related to applications is retained from the first file to be "
    "loaded; the application information in the appended file is ignored. Contact and residue information from the "
    "appended file will be pulled into the current RUD file and shown under its own exposure route. Once you have "
    "brought two or three RUD files with different routes into the same new RUD file, you should save this file "
    "with a new file name.";

// Ignores the case of text but not of part: only text is put in upper case, so part must already
// be. With "TEMPCON", the name tempcon2.scn becomes TEMPCON2.SCN and matches.
bool Contains(const std::string& text, const std::string& part) {
  return strings::UpperCase(text).find(part) != std::string::npos;
}

// The name up to and including its last separator or ":"; "" for none.
size_t FolderEnd(const std::string& name) {
  // For C:\RUD\a.RUD the last separator is at index 6, so the result is 7: the first 7 characters
  // are the folder with its separator, and the file name starts at index 7.
  const size_t last = name.find_last_of(":\\/");
  return last == std::string::npos ? 0 : last + 1;
}

}  // namespace

// ------------------------------------------------------------ dialogs

// The window's file dialog, from the working folder; the current folder is
// the program folder again as soon as it closes.
bool frmAGXmain::ShowDialog(bool save) {
  // Set again before each showing, so a caller's retry loop starts from the project folder as it
  // stands at that moment.
  CommonDialog1.SetInitDir(cx_.lib().g_ProjectFolder);
  CommonDialog1.SetFilterIndex(1);
  const bool chosen = save ? CommonDialog1.ShowSave() : CommonDialog1.ShowOpen();
  cx_.RestoreProgramFolder();
  return chosen;
}

// Asks for a name to write to: kind 1 is an RUD file, any other kind an annotated text file.
// Status 0 means the name is new or the user agreed to overwrite it; status 1 means cancelled.
// After a cancel, name can still hold a choice the user declined to overwrite, so callers must
// test status before using it.
void frmAGXmain::GetFileName(std::string& name, int16_t kind, int16_t& status) {
  status = 0;
  const std::string extension = kind == 1 ? ".RUD" : ".TXT";
  CommonDialog1.SetDialogTitle(kind == 1 ? "New RUD file name" : "Annotated RUD file name");
  CommonDialog1.SetFilter(kind == 1 ? kRudFilter : "Annotated RUD files (*.TXT)|*.TXT");
  CommonDialog1.SetFileName(files::HasExtension(name, extension) ? name : "");
  while (true) {
    if (!ShowDialog(true)) {
      status = 1;
      return;
    }
    name = CommonDialog1.FileName();
    if (!files::FileExists(name)) return;
    const ui::MsgBoxResult answer = MsgBox("File " + name + " already exists. Write over?",
                                           ui::vbYesNoCancel | ui::vbQuestion | ui::vbDefaultButton2, "Warning!");
    if (answer == ui::vbYes) return;
    // The answer No passes both tests and brings the dialog back for another name.
    if (answer == ui::vbCancel) {
      status = 1;
      return;
    }
  }
}

// Asks for a name much as GetFileName does, then also writes the file. Status 1 covers a cancelled
// dialog or question; after that, status is whatever the write reported, so the caller can take 0
// as a completed save.
void frmAGXmain::SaveAs2(std::string& name, int16_t& status) {
  status = 0;
  CommonDialog1.SetFilter(kRudFilter);
  CommonDialog1.SetFileName(files::HasExtension(name, "RUD") ? name : "");
  while (true) {
    if (!ShowDialog(true)) {
      status = 1;
      return;
    }
    name = CommonDialog1.FileName();
    if (!files::FileExists(name)) break;
    cx_.shelvo.standBy.Hide();
    const ui::MsgBoxResult answer = MsgBox("File " + name + " already exists. Write over?",
                                           ui::vbYesNoCancel | ui::vbQuestion | ui::vbDefaultButton2, "Warning!");
    if (answer == ui::vbCancel) {
      status = 1;
      return;
    }
    if (answer == ui::vbYes) break;
  }
  // The name goes into the state before the write, because the content remembered after a
  // successful write is built from that state.
  cx_.state.g_TreatmentFileName = name;
  WriteAndConfirm(name, status);
}

// Writes to name without asking about an existing file; SaveAs2 has asked by then, and Save means
// to replace its own file. The saved flag and the remembered content change only after status 0,
// so a failed write leaves unsaved changes still counted as unsaved.
void frmAGXmain::WriteAndConfirm(const std::string& name, int16_t& status) {
  std::string problem;
  WriteTreatmentFile(cx_, name, status, problem);
  if (status != 0) {
    MsgBox("File " + name + " could not be saved (" + problem + ").", ui::vbOKOnly | ui::vbExclamation, "Warning");
    return;
  }
  MsgBox("File " + name + " has been saved.", ui::vbOKOnly, "Confirmation");
  cx_.state.g_TreatmentSaved = 1;
  RememberSavedContent();
}

// Takes the baseline that FileChanged compares with. It must run after the last change a load or
// write makes to the model or state, or that change would itself look like an edit.
void frmAGXmain::RememberSavedContent() { cx_.state.savedContent = ContentText(cx_.model, cx_.state, cx_.lib()); }

// Either sign is enough: a cleared saved flag, or content that differs from the remembered text.
// The comparison catches model changes that did not touch the flag. With no file open the answer
// is false, whatever the model holds.
bool frmAGXmain::FileChanged() {
  const EditorState& st = cx_.state;
  if (st.g_TreatmentFileNamed == 0) return false;
  return st.g_TreatmentSaved == 0 || ContentText(cx_.model, st, cx_.lib()) != st.savedContent;
}

// Returns the name of an existing RUD file, or "" when the user gives up or picks another type of
// file, so callers need only test for an empty name.
std::string frmAGXmain::ChooseExistingFile(const std::string& title) {
  CommonDialog1.SetDialogTitle(title);
  CommonDialog1.SetFilter(kOpenFilter);
  CommonDialog1.SetFileName("");
  while (true) {
    if (!ShowDialog(false)) return "";
    const std::string name = CommonDialog1.FileName();
    if (!files::HasExtension(name, "RUD")) {
      MsgBox("File " + name + " is not an RUD file. Can't use this file.", ui::vbExclamation, "Reading RUD file");
      return "";
    }
    if (files::FileExists(name)) return name;
    // OK goes round the loop with the missing name filled in again; a wrong extension, tested
    // earlier, ends the attempt instead.
    const ui::MsgBoxResult answer =
        MsgBox(common::MissingFilePrompt(name), ui::vbOKCancel, "Path Error");
    if (answer != ui::vbOK) return "";
    CommonDialog1.SetFileName(files::HasExtension(name, "RUD") ? name : "");
  }
}

// ------------------------------------------------------------ commands

void frmAGXmain::mnuNew_Click() {
  EditorState& st = cx_.state;
  if (FileWindowOpenStops()) return;
  if (st.g_TreatmentFileNamed == 1) {
    MsgBox("Can't open new file until current file is closed. (Use 'File/Close'", ui::vbCritical, "Warning!");
    return;
  }
  const int16_t route = st.g_CurrentRoute;
  std::string name;
  int16_t status = 0;
  GetFileName(name, 1, status);
  // The name is settled before anything is reset, so cancelling the dialog leaves the model and
  // the window as they were.
  if (status != 0) return;
  // The conversion of an older file writes the route's temporary libraries
  // into the project folder; they go from there.
  const std::string folder = files::WithFinalSeparator(cx_.lib().g_ProjectFolder);
  // With route 2 these are tempcon2.scn and tempres2.srs. Only the files of the current route are
  // removed.
  files::RemoveFileIfPresent(folder + "tempcon" + std::to_string(route) + ".scn");
  files::RemoveFileIfPresent(folder + "tempres" + std::to_string(route) + ".srs");
  cx_.contact.lblContactFileName2.SetCaption("");
  cx_.contact.lblResidueFileName2.SetCaption("");
  st.g_TreatmentFileName = name;
  InitTreatmentModel(cx_.model, st.g_NumPopulations);
  // A new file has never been saved: the listing names no save.
  cx_.model.g_TreatmentSavedDateTime.clear();
  st.g_LibraryFileToEdit.clear();
  st.g_TreatmentFileNamed = 1;
  st.g_NewFileMode = 1;
  // Has to come before ShowFileName, since it sets the name label back to "(not yet named)". It
  // also sets g_TreatmentSaved to 1, and with the content remembered last the new file starts out
  // as unchanged.
  clearmain();
  ShowFileName();
  RememberSavedContent();
}

void frmAGXmain::mnuOpen_Click() {
  EditorState& st = cx_.state;
  if (FileWindowOpenStops()) return;
  if (st.g_TreatmentFileNamed == 1) {
    MsgBox("Can't open file until current file is closed. (Use 'File/Close')", ui::vbCritical, "Warning!");
    return;
  }
  const std::string name = ChooseExistingFile("Open Existing RUD File");
  if (name.empty()) return;
  // From here on the file's own folder is the project folder, where later dialogs start. A bare
  // name gives 0 and leaves the folder alone.
  if (const size_t end = FolderEnd(name)) cx_.lib().g_ProjectFolder = name.substr(0, end);
  InitTreatmentModel(cx_.model, st.g_NumPopulations);
  st.g_LibraryFileToEdit.clear();
  st.g_TreatmentFileName = name;
  ui::Screen& screen = host().screen();
  screen.SetMousePointer(ui::vbHourglass);
  int16_t status = 0;
  ReadTreatmentFile(cx_, name, 0, status);
  // Leaving here skips the line that sets g_TreatmentFileNamed, so no file counts as open and
  // another can be chosen at once.
  if (status == 1) {
    MsgBox("File " + name + " is not a valid residue file. Try another file name.", ui::vbExclamation, "Warning");
    screen.SetMousePointer(ui::vbDefault);
    clearmain();
    return;
  }
  // Append is offered only for a loaded file older than version 7: version 6 enables it, version 7
  // does not. clearmain turns it off again.
  mnuAppend.SetEnabled(cx_.model.g_TreatmentFileVersion < 7);
  screen.SetMousePointer(ui::vbDefault);
  // Needs the file read first, because g_RouteDone and the library names in the model decide what
  // is loaded.
  LoadRouteLibraries();
  MarkCompletedRoutes();
  st.g_TreatmentFileNamed = 1;
  ShowFileName();
  FillFromModel();
  // Set after the fields are filled, so the file ends up marked as saved whatever filling them did
  // to the flag. The baseline follows, with the libraries already loaded.
  st.g_TreatmentSaved = 1;
  RememberSavedContent();
  screen.SetMousePointer(ui::vbDefault);
}

// Reads a second file into the scenario already loaded, passing 1 to ReadTreatmentFile where Open
// passes 0. An accepted append does not touch g_TreatmentSaved here; Close notices it through the
// content comparison in FileChanged.
void frmAGXmain::mnuAppend_Click() {
  if (FileWindowOpenStops()) return;
  MsgBox(kAppendExplanation, ui::vbInformation, "Append RUD file");
  const std::string name = ChooseExistingFile("Append Existing RUD File");
  if (name.empty()) return;
  ui::Screen& screen = host().screen();
  screen.SetMousePointer(ui::vbHourglass);
  TreatmentModel& m = cx_.model;
  // The scenario as it was: a refused append goes back to it whole, and
  // hand-to-mouth values stay unless the appended route is dermal.
  const auto before = std::make_unique<TreatmentModel>(m);
  // Both library tables, the old cumulative distributions and the hand-to-mouth values are emptied
  // first, so nothing of the current scenario is left in them to be mistaken for data from the
  // appended file.
  for (LibraryTable* t : {&m.g_ConLib, &m.g_ResLib}) {
    t->Size(kMaxLibRecords, 0);
    t->Count = 0;
    t->MaxRec = 0;
  }
  m.g_OldCumDistCount = 0;
  m.g_OldCumDistPairs.fill(0);
  m.g_OldCumDistPct = {};
  m.g_OldCumDistAmt = {};
  m.g_OldCumDistDesc.fill("");
  m.g_HtMPercent.fill(0);
  m.g_HtMIndex.fill(0);
  int16_t status = 0;
  ReadTreatmentFile(cx_, name, 1, status);
  screen.SetMousePointer(ui::vbDefault);
  // Any status but 0 restores the whole snapshot, including the tables emptied above. After an
  // accepted oral file, for example, only the two hand-to-mouth arrays are put back; after a
  // dermal one the values just read stay.
  if (status != 0) {
    m = *before;
  } else if (m.g_OldFileRoute != kDermal) {
    m.g_HtMPercent = before->g_HtMPercent;
    m.g_HtMIndex = before->g_HtMIndex;
  }
  if (status == 1)
    MsgBox("File " + name + " is not a valid residue file. Try another file name.", ui::vbExclamation, "Warning");
  MarkCompletedRoutes();
}

// Returns true, after telling the user, when a route still names a temporary library; the callers
// then stop before writing. Routes go in order, contact before residue, and the first hit ends the
// search, so one message appears per attempt. saveAs only selects the wording.
bool frmAGXmain::TemporaryLibraryNamed(bool saveAs) {
  const TreatmentModel& m = cx_.model;
  for (int r = 1; r <= kRoutes; ++r) {
    const std::string route = cx_.state.RouteName(r);
    if (Contains(m.g_ContactLibFile[r], "TEMPCON")) {
      if (saveAs)
        MsgBox("You must change the temporary contact library file name (TempCont.SCN) to a permanent file name "
               "before you save this file. Use the menu to go to 'Exposure Scenario/" +
                   route +
                   " ' screen  and click on 'Edit Lib' in the Contact Function Library box; then resave this file "
                   "with a new file name.",
               ui::vbInformation, "Can't save Contact Function Library");
      else
        MsgBox("You must change the temporary contact library file name (TempCont.SCN) to a permanent file name "
               "before you save this file. Use the menu to go the 'Exposure Schedule' screen and click on 'Edit "
               "File' in the Contact Function Library box; then resave this file with a new file name.",
               ui::vbInformation, "Can't save with temporary filename for Contact Function Library");
      return true;
    }
    if (Contains(m.g_ResidueLibFile[r], "TEMPRES")) {
      if (saveAs)
        MsgBox("You must change the temporary residue library file name (TempResi.SRS) to a permanent file name "
               "before you save this file. Use the menu to go to 'Exposure Scenario/" +
                   route +
                   " ' screen and click on 'Edit Lib' in the Residue Function Library box; then resave this file "
                   "with a new file name.",
               ui::vbInformation, "Can't save Residue Function Library");
      else
        MsgBox("You must change the temporary residue library file name (TempResi.SRS) to a permanent file name "
               "before you save this file. Use the menu to go the 'Exposure Schedule' screen and click on 'Edit "
               "File' in the Residue Function Library box; then resave this file with a new file name.",
               ui::vbInformation, "Can't save with temporary filename for Residue Function Library");
      return true;
    }
  }
  return false;
}

// Saves under the current name. readmain comes first so that the checks and the write work on what
// the window shows, and an error from either check ends the command with nothing written.
void frmAGXmain::mnuSave_Click() {
  EditorState& st = cx_.state;
  if (st.g_TreatmentFileNamed == 0) {
    MsgBox("No file is currently open", ui::vbInformation, "Error");
    return;
  }
  int16_t error = 0;
  readmain(1, error);
  if (error != 0) return;
  checkapps(error);
  if (error != 0 || TemporaryLibraryNamed(false)) return;
  int16_t status = 0;
  WriteAndConfirm(st.g_TreatmentFileName, status);
}

// Shared by Save As and by Close. True means the file was written; a failed check, a cancel or a
// failed write all give false.
bool frmAGXmain::SaveAsChain() {
  EditorState& st = cx_.state;
  int16_t error = 0;
  readmain(1, error);
  if (error != 0) return false;
  checkapps(error);
  if (error != 0 || TemporaryLibraryNamed(true)) return false;
  int16_t status = 0;
  std::string name = st.g_TreatmentFileName;
  SaveAs2(name, status);
  if (status != 0) return false;
  lblFileName2.SetCaption(st.g_TreatmentFileName);
  const ui::DateTime now = host().Now();
  std::string stamp = library::DateTimeText(now);  // the date, "/" and the time
  // The first blank, the one between date and time, becomes "/". This relies on DateTimeText
  // putting a blank there.
  stamp[stamp.find(' ')] = '/';
  lblDate2.SetCaption(stamp);
  st.g_TreatmentSaved = 1;
  return true;
}

void frmAGXmain::mnuSaveAs_Click() {
  if (cx_.state.g_TreatmentFileNamed == 0) {
    MsgBox("No file is currently open", ui::vbInformation, "Error");
    return;
  }
  SaveAsChain();
}

// Closing clears the window and the named flag but not the model, which New and Open initialize
// themselves before using it.
void frmAGXmain::mnuClose_Click() {
  EditorState& st = cx_.state;
  if (FileWindowOpenStops()) return;
  if (st.g_TreatmentFileNamed == 0) {
    MsgBox("No RUD file is currently open.", ui::vbExclamation, "Attention!");
    return;
  }
  if (FileChanged()) {
    const ui::MsgBoxResult answer = MsgBox("Do you want to save this file before closing it.",
                                           ui::vbYesNoCancel | ui::vbQuestion, "Hold on a minute!");
    if (answer == ui::vbCancel) return;
    if (answer == ui::vbYes) {
      // Saved through Save As's checks, the header read first; the file
      // stays open either way.
      SaveAsChain();
      return;
    }
    // The answer No gives up the changes, so the file counts as saved from here on.
    st.g_TreatmentSaved = 1;
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblStartMsg, &Line3, &Line4, &Line5, &Line6})
    c->SetVisible(true);
  clearmain();
  st.g_TreatmentFileNamed = 0;
}

// ------------------------------------------------------------ the window

void frmAGXmain::clearmain() {
  mnuAppend.SetEnabled(false);
  lblFileName2.SetCaption("(not yet named)");
  lblPath2.SetCaption("");
  cmbTreatment.SetText("");
  txtComment.SetText("");
  txtChemName.SetText("");
  lblDate2.SetCaption("(not yet saved)");
  // Box 0 holds the overall US percentage and boxes 1 to 9 the regions, as FillFromModel uses
  // them.
  for (int16_t i = 0; i <= 9; ++i) txtRegionProb(i).SetText("");
  for (int16_t j = 0; j < cx_.state.g_NumPopulations; ++j) chkPop(j).SetValue(ui::vbUnchecked);
  cx_.state.g_AdultsIncluded = 0;
  txtPrSA.SetText("");
  txtPrPA.SetText("");
  optSAModel1.SetValue(true);
  optPAModel1.SetValue(true);
  for (ui::Label* mark : {&lblInhalation, &lblOral, &lblDermal}) mark->SetCaption("");
  txtDoc.SetText("");
  cx_.state.g_TreatmentSaved = 1;
}

// Splits the name at FolderEnd: C:\RUD\a.RUD shows as a.RUD with the path C:\RUD, the separator
// dropped by the end - 1. A name without a folder shows "None" as its path.
void frmAGXmain::ShowFileName() {
  const std::string& name = cx_.state.g_TreatmentFileName;
  const size_t end = FolderEnd(name);
  if (end == 0) {
    lblFileName2.SetCaption(name);
    lblPath2.SetCaption("None");
    return;
  }
  lblFileName2.SetCaption(name.substr(end));
  lblPath2.SetCaption(name.substr(0, end - 1));
}

void frmAGXmain::MarkCompletedRoutes() {
  for (int16_t r = 1; r <= kRoutes; ++r) RouteMark(r).SetCaption(cx_.model.g_RouteDone[r] != 0 ? " X" : "");
}

// Each completed route's libraries, in route order: the tables end with
// those of the last route.  A library that cannot be read has said so.
void frmAGXmain::LoadRouteLibraries() {
  TreatmentModel& m = cx_.model;
  ui::Screen& screen = host().screen();
  for (int r = 1; r <= kRoutes; ++r) {
    if (m.g_RouteDone[r] == 0) continue;
    // Kind 1 is the contact library and kind 2 the residue library; a route with no name for one
    // of them simply skips it.
    for (int16_t kind : {int16_t{1}, int16_t{2}}) {
      std::string& name = kind == 1 ? m.g_ContactLibFile[r] : m.g_ResidueLibFile[r];
      if (name.empty()) continue;
      screen.SetMousePointer(ui::vbHourglass);
      ImportLibrary(cx_, kind, name, true);
      screen.SetMousePointer(ui::vbDefault);
    }
  }
}

// Switches each group as a unit: its frame, its schedule menu entry and its two model buttons, so
// a kind of application that is not used cannot be edited from any of them.
void frmAGXmain::EnableScheduleGroups(bool selfApplication, bool professional) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&fraSelfApp, &mnuAppScenSA, &optSAModel1, &optSAModel2})
    c->SetEnabled(selfApplication);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&fraProfApp, &mnuAppScenPA, &optPAModel1, &optPAModel2})
    c->SetEnabled(professional);
}

// The reverse of readmain's direction: model to window. g_TreatmentFileName must already be set,
// because the date shown is taken from that file.
void frmAGXmain::FillFromModel() {
  const TreatmentModel& m = cx_.model;
  cmbTreatment.SetText(m.g_TreatmentType);
  txtChemName.SetText(m.g_TreatmentChemical);
  txtComment.SetText(m.g_Comment);
  lblDate2.SetCaption(FileDateTime(cx_.state.g_TreatmentFileName));
  // A nonzero entry 0 means one percentage for the whole country, and the regional entries are
  // then not shown. Zero there selects the nine regions.
  if (m.g_TreatProb[0] != 0) {
    txtRegionProb(0).SetText(numtext::PlainText(m.g_TreatProb[0]));
    optUSOverall.SetValue(true);
  } else {
    for (int16_t i = 1; i <= 9; ++i) txtRegionProb(i).SetText(numtext::PlainText(m.g_TreatProb[i]));
    optByRegion.SetValue(true);
  }
  // The check boxes count from 0 and the model's populations from 1, hence j + 1.
  for (int16_t j = 0; j < cx_.state.g_NumPopulations; ++j)
    chkPop(j).SetValue(m.g_PopIncluded[j + 1] != 0 ? ui::vbChecked : ui::vbUnchecked);
  const float p = m.g_ProbSelfApp;
  // The model holds one fraction for both kinds: 0.25 shows as 25 for self-application and 75 for
  // professional. Both groups are then enabled; 0 disables the self-application group and 1 the
  // professional one.
  txtPrSA.SetText(numtext::PlainText(p * 100.0f));
  txtPrPA.SetText(numtext::PlainText((1.0f - p) * 100.0f));
  EnableScheduleGroups(p != 0, p != 1);
  (m.g_Schedules[kSA].Model == 1 ? optSAModel1 : optSAModel2).SetValue(true);
  (m.g_Schedules[kPA].Model == 1 ? optPAModel1 : optPAModel2).SetValue(true);
  std::string doc;
  // Empty lines are left out, and each line kept ends with its own line break.
  for (int i = 1; i <= kDocLines; ++i)
    if (!m.g_DocLines[i].empty()) doc += m.g_DocLines[i] + kCrLf;
  txtDoc.SetText(doc);
}

}  // namespace treatment
