/*
 * Sets up the editor's main window, starts the program and ends it. The constructor connects the
 * handlers, and Design lays out the controls with one helper per area. Form_Load settles where the
 * program runs: it finds the calendar program's folder, makes it current and takes the working
 * folder from the set-up file there; either step can end the run. The folders and version text go
 * into the library tables that the context shares with the library manager. The Exit command and
 * closing the window both pass through ExitEditor.
 */
#include "treatment/frmAGXmain.h"

#include "common/ProgramFolder.h"
#include "common/SorvSetupFile.h"
#include "library/LibraryTables.h"
#include "platform/files/Paths.h"
#include "platform/process/Process.h"
#include "platform/ui/Placement.h"
#include "treatment/VarnelContext.h"

namespace treatment {

namespace {
// The calendar program, whose folder the editor runs in.
const char* const kCalendarProgram = "sorv914";
// A bare name, so it is looked for in the current folder; FindCalendarFolder must have made that
// the calendar program's folder first.
const char* const kCalendarSetupFile = "setupsorv.txt";
}  // namespace

// The context builds this window before its schedule, calendar and contact windows. The
// constructor and the Wire methods it calls must therefore not use cx_.apps1 or the members
// declared after it, except inside handlers that run later.
frmAGXmain::frmAGXmain(VarnelContext& context) : ui::Form(context.host, "frmAGXmain"), cx_(context) {
  mnufile.Click = [this] {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblStartMsg, &Line3, &Line4, &Line5, &Line6})
      c->SetVisible(false);
  };
  // The result is dropped: the call is made for its message, which tells the user at once that the
  // scenarios need a named file.
  mnuScheds.Click = [this] { FileNamed(); };
  mnuNew.Click = [this] { mnuNew_Click(); };
  mnuOpen.Click = [this] { mnuOpen_Click(); };
  mnuAppend.Click = [this] { mnuAppend_Click(); };
  mnuSave.Click = [this] { mnuSave_Click(); };
  mnuSaveAs.Click = [this] { mnuSaveAs_Click(); };
  mnuClose.Click = [this] { mnuClose_Click(); };
  mnuExit.Click = [this] { ExitEditor(); };
  WireFields();
  WireSchedules();
  WireRoutes();
  WireListingAndHelp();
}

// ------------------------------------------------------------ start-up

void frmAGXmain::Form_Load() {
  EditorState& st = cx_.state;
  const ui::ProgramVersion v = host().Version();
  cx_.lib().g_VersionText = library::VersionText(v.Major, v.Minor, v.Revision);
  SetCaption("RUD File Editor (version " + cx_.lib().g_VersionText + ")");
  FillNameTables(st);
  // This may change the current folder, so it has to come before g_ProgramFolder is taken from it
  // and before the set-up file is looked up.
  FindCalendarFolder();
  cx_.lib().g_ProgramFolder = common::CurrentProgramFolder(host());
  ReadCalendarSetupFile();
  st.g_NewFileMode = 0;
  st.g_TreatmentFileNamed = 0;
  st.g_TreatmentSaved = 1;
}

// The editor runs in the calendar program's folder: it asks for it until
// the program is there, or the user gives up.
void frmAGXmain::FindCalendarFolder() {
  // Tested again after each answer: a folder that exists but lacks the program brings the question
  // back without a further message, while an invalid path gets one first.
  while (!process::ProgramFileExists(common::CurrentProgramFolder(host()), kCalendarProgram)) {
    const std::string answer =
        InputName("Can't find SORV9.EXE.  Enter directory location of this progam or press cancel to end.",
                  "Searching for Sorvane Program", "c:\\SorV\\");
    if (answer.empty()) End();
    if (!files::IsFullPath(answer)) {
      MsgBox("Please include drive with SORV9 directory path (e.g., c:\\SORV)", ui::vbOKOnly, "Directory path error");
      continue;
    }
    if (!files::SetCurrentFolder(answer).ok()) MsgBox("Invalid directory", ui::vbOKOnly, "Error");
  }
}

// The working folder is the set-up file's first item; without it the
// editor has no folder to work in.
void frmAGXmain::ReadCalendarSetupFile() {
  common::SorvSetupValues setup;
  // A missing file is not reported here: it leaves the working folder empty, which the test below
  // catches together with a file whose first item is empty.
  if (files::FileExists(kCalendarSetupFile)) {
    if (files::Status read = common::ReadSorvSetupFile(setup, kCalendarSetupFile, 1); !read.ok()) {
      MsgBox(std::string("The set-up file ") + kCalendarSetupFile + " in the SORV9 folder cannot be read: " +
                 read.message() + ".  Can't continue without this file.",
             ui::vbOKOnly, "VARNEL9");
      End();
    }
  }
  const std::string& folder = setup.g_WorkingFolder;
  if (folder.empty()) {
    MsgBox("The SetUpSorv.txt setup file is not located in the the SORV9 folder.  This file is created and used by "
           "the SORV9 program.  Can't continue without this file.",
           ui::vbOKOnly, "VARNEL9");
    End();
  }
  cx_.lib().g_ProjectFolder = folder;
}

// ------------------------------------------------------------ exit

void frmAGXmain::ExitEditor() {
  EditorState& st = cx_.state;
  // What a route or schedule window (or the library manager opened from a
  // route) holds is not in the file yet: the save asked for below would
  // write the file without it, and the windows close without storing.
  if (FileWindowOpenStops()) return;
  // Asked before any window is closed, so that Cancel, or a Yes whose save does not go through,
  // leaves the windows open and exiting_ still false.
  if (FileChanged()) {
    const ui::MsgBoxResult answer = MsgBox("Save file first?", ui::vbYesNoCancel, "Warning!");
    if (answer == ui::vbCancel) return;
    // Saved through Save As's own checks, so that Exit writes no file that
    // Save would refuse.
    if (answer == ui::vbYes && !SaveAsChain()) return;
    if (answer == ui::vbNo) st.g_TreatmentSaved = 1;
  }
  // Set before the first Unload: unloading this window raises Form_QueryUnload, which would
  // otherwise start ExitEditor again from within itself.
  exiting_ = true;
  for (ui::Form* f : std::initializer_list<ui::Form*>{&cx_.apps1, &cx_.apps2, &cx_.calendar, &cx_.contact,
                                                      &cx_.distType, &cx_.shelvo.docForm, &cx_.htm})
    f->Unload();
  // The callback that VarnelContext gives the library manager reads this flag. It must be set
  // before the manager window is unloaded, or that window would ask its own questions while the
  // editor ends.
  st.g_ExitingEditor = 1;
  for (ui::Form* f : std::initializer_list<ui::Form*>{&cx_.shelvo.shelvo, &cx_.shelvo.report3, &cx_.showDist,
                                                      &cx_.shelvo.standBy})
    f->Unload();
  Unload();
  End();
}

// Closing the window takes the same path as the Exit command. During that exit, exiting_ makes
// this return with Cancel untouched, so the unload goes through.
void frmAGXmain::Form_QueryUnload(int16_t& Cancel, int16_t /*UnloadMode*/) {
  if (exiting_) return;
  ExitEditor();
  Cancel = 1;  // reached only when the exit was stopped
}

// ------------------------------------------------------------ design

void frmAGXmain::Design() {
  SetWidth(12120);
  SetHeight(10020);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  SetStartUpPosition(ui::vbStartUpScreen);

  ui::Place(fraDocumentation, "Documentation", 120, 600, 5400, 3000);
  txtDoc.SetMultiLine(true);
  txtDoc.SetScrollBars(2);
  txtDoc.Move(120, 240, 5160, 2640);

  DesignFileFrame();
  DesignRegions();
  DesignSchedulesAndPopulations();

  lblStartMsg.SetCaption("Start here by opening a new file or an existing file.");
  lblStartMsg.SetFontBold(true);
  lblStartMsg.SetForeColor(ui::RGB(192, 0, 0));
  lblStartMsg.Move(1320, 180, 4800, 255);
  // Four strokes from the hint up to the File menu.
  const int32_t kStrokes[4][4] = {{1260, 300, 300, 30}, {300, 30, 180, 240}, {300, 30, 540, 150}, {1260, 300, 1320, 300}};
  // A row holds x1, y1, x2, y2. The first stroke runs from (1260, 300) to the arrow's tip at (300,
  // 30), the next two are the short sides of its head, and the last leads from (1260, 300) to x
  // 1320, where lblStartMsg begins.
  ui::Line* lines[] = {&Line3, &Line4, &Line5, &Line6};
  for (int i = 0; i < 4; ++i) {
    lines[i]->SetX1(kStrokes[i][0]);
    lines[i]->SetY1(kStrokes[i][1]);
    lines[i]->SetX2(kStrokes[i][2]);
    lines[i]->SetY2(kStrokes[i][3]);
    lines[i]->SetBorderColor(ui::RGB(192, 0, 0));
    lines[i]->SetBorderWidth(2);
  }
  DesignMenus();
}

void frmAGXmain::DesignFileFrame() {
  ui::Place(fraFile, "RUD File", 5640, 600, 6240, 3960);
  const struct {
    ui::Label* label;
    const char* caption;
    int32_t top;
  } kLabels[] = {{&lblFileName, "File Name:", 300},         {&lblPath, "Path:", 600},
                 {&lblDate1, "Date file last modified:", 900}, {&lblTreatName, "Treatment Type:", 1260},
                 {&lblChemName, "Chemical Name: ", 1680},     {&lblComment, "Comment:", 2100}};
  // lblDate1 has the longest caption and gets a width of 1980 instead of 1320, ending at 2100;
  // that is why lblDate2 starts at 2160 while the other values start at 1500.
  for (const auto& l : kLabels) {
    l.label->SetCaption(l.caption);
    l.label->Move(120, l.top, l.label == &lblDate1 ? 1980 : 1320, 255);
  }
  ui::Place(lblFileName2, "(not yet assigned)", 1500, 300, 4620, 255);
  lblPath2.Move(1500, 600, 4620, 255);
  ui::Place(lblDate2, "(not yet saved)", 2160, 900, 3960, 255);
  cmbTreatment.Move(1500, 1200, 4620, 315);
  txtChemName.Move(1500, 1620, 4620, 315);
  txtComment.Move(1500, 2040, 4620, 315);
  ui::Place(lblRoutes, "Completed Exposure Routes in this File:", 120, 2520, 3600, 255);
  const struct {
    ui::Label* mark;
    ui::Label* name;
    const char* caption;
    int32_t left;
  } kRoutesShown[] = {{&lblInhalation, &lblInhalation2, "Inhalation", 240},
                      {&lblDermal, &lblDermal2, "Dermal", 2160},
                      {&lblOral, &lblOral2, "Oral", 4080}};
  for (const auto& r : kRoutesShown) {
    r.mark->SetBorderStyle(1);
    r.mark->Move(r.left, 2820, 300, 255);
    r.name->SetCaption(r.caption);
    r.name->Move(r.left + 360, 2820, 1320, 255);
  }
  lblInfo.SetCaption("These routes will be checked automatically when valid exposure schedules are included in this file.");
  lblInfo.SetWordWrap(true);
  lblInfo.Move(120, 3180, 6000, 495);
}

void frmAGXmain::DesignRegions() {
  ui::Place(fraRegion, "Percent of Households Treated", 120, 3720, 5400, 3600);
  ui::Place(fraDefinedBy, "Defined by:", 120, 240, 2520, 615);
  ui::Place(optByRegion, "Region", 120, 240, 1000, 255);
  optByRegion.SetValue(true);
  ui::Place(optUSOverall, "US Overall", 1200, 240, 1200, 255);
  ui::Place(cmdPercentHHHelp, "Help", 2880, 300, 795, 315);
  ui::Place(lblRegion(0), "U.S. Overall", 120, 1140, 1200, 255);
  // The overall percentage starts hidden to agree with optByRegion, which is preselected above;
  // the Click handlers of the two options swap the groups later.
  lblRegion(0).SetVisible(false);
  txtRegionProb(0).Move(1380, 1080, 800, 315);
  txtRegionProb(0).SetVisible(false);  // behind the regions while "Region" is chosen
  ui::Place(lblPercentUS, "%", 2220, 1140, 200, 255);
  lblPercentUS.SetVisible(false);
  fraRegions.Move(60, 960, 5280, 2520);
  // Index 0 stays empty because the overall label has its own caption. Names 1 to 9 share their
  // index with txtRegionProb and with g_TreatProb in the model, so their order is fixed by the
  // data.
  static const char* const kRegionNames[] = {"",          "New England",    "Mid Atlantic",   "East N Central",
                                             "West N Cental", "Southeast",  "East S Central", "West S Central",
                                             "Mountain",  "Pacific"};
  for (int16_t i = 1; i <= 9; ++i) {
    // Five regions fill the first column and four the second: region 7 gives 6 / 5 = 1 and 6 % 5 =
    // 1, so left is 2760 and top is 660.
    const int32_t left = 120 + ((i - 1) / 5) * 2640;
    const int32_t top = 240 + ((i - 1) % 5) * 420;
    ui::Place(lblRegion(i), kRegionNames[i], left, top + 60, 1260, 255);
    txtRegionProb(i).Move(left + 1320, top, 800, 315);
    lblRegionPercent(static_cast<int16_t>(i - 1)).SetCaption("%");
    lblRegionPercent(static_cast<int16_t>(i - 1)).Move(left + 2160, top + 60, 200, 255);
  }
}

void frmAGXmain::DesignSchedulesAndPopulations() {
  const struct {
    ui::Frame* frame;
    const char* caption;
    ui::OptionButton* model1;
    ui::OptionButton* model2;
    const char* secondCaption;
    int32_t top;
  } kKinds[] = {{&fraSelfApp, "Self-Application Schedule Type", &optSAModel1, &optSAModel2,
                 "Seasonal  Applications or Irregular Intervals", 4680},
                {&fraProfApp, "Professional Application Schedule Type", &optPAModel1, &optPAModel2,
                 "Seasonal Applications or Irregular Intervals", 5640}};
  for (const auto& k : kKinds) {
    k.frame->SetCaption(k.caption);
    k.frame->Move(5640, k.top, 6240, 900);
    k.model1->SetCaption("Regular Application Intervals thru Year");
    k.model1->Move(120, 240, 6000, 255);
    k.model1->SetValue(true);
    k.model2->SetCaption(k.secondCaption);
    k.model2->Move(120, 540, 6000, 255);
  }
  ui::Place(fraPops, "Populations Included in this file", 5640, 6660, 6240, 1440);
  ui::Place(cmdHelpPops, "Help", 5280, 240, 795, 315);
  // The order is tied to the data: readmain stores box j as population j + 1, and element 5, the
  // adults, drives g_AdultsIncluded.
  static const char* const kPopulations[] = {"Infants < 1 yr", "Children 1-3",  "Children 4-6",
                                             "Children 7-12",  "Teens (13-17)", "Adults (18+)"};
  for (int16_t j = 0; j < 6; ++j) {
    // Two columns of three: Teens, with j = 4, lands at left 2640 and top 630.
    ui::Place(chkPop(j), kPopulations[j], 120 + (j / 3) * 2520, 300 + (j % 3) * 330, 2400, 255);
  }
  ui::Place(fraSites, "For sites at which this treatment is applied:", 120, 8220, 11760, 900);
  ui::Place(lblSelf, "Self-Application Percentage (0-100)", 120, 360, 3000, 255);
  txtPrSA.Move(3180, 300, 800, 315);
  ui::Place(lblSelfPercent, "%", 4020, 360, 200, 255);
  ui::Place(lblProf, "Prof-Application Percentage (0-100)", 4560, 360, 3000, 255);
  txtPrPA.Move(7620, 300, 800, 315);
  ui::Place(lblProfPercent, "%", 8460, 360, 200, 255);
  ui::Place(lblTotal, "Total must be 100%", 9120, 360, 2400, 255);
}

// Sets captions and no structure; which item hangs under which menu is settled by the parents
// given in the class. An ampersand marks the access key.
void frmAGXmain::DesignMenus() {
  const struct {
    ui::Menu* menu;
    const char* caption;
  } kMenus[] = {{&mnufile, "&File"},
                {&mnuNew, "&New"},
                {&mnuOpen, "&Open"},
                {&mnuAppend, "&Append old RUD"},
                {&mnuSave, "&Save"},
                {&mnuSaveAs, "Save &As"},
                {&mnuPrint, "&Print Annotated RUD file listing"},
                {&mnuScreen, "&Screen"},
                {&mnuPrinter, "&Printer"},
                {&mnuSendToFile, "&File"},
                {&mnuClose, "&Close"},
                {&mnuExit, "E&xit to Main Module"},
                {&mnuAppScen, "&Application Schedules"},
                {&mnuAppScenSA, "&Self-Application"},
                {&mnuAppScenPA, "&Professional Application"},
                {&mnuScheds, "&Exposure Scenarios"},
                {&mnuInhalation, "&Inhalation"},
                {&mnuOral, "&Oral"},
                {&mnuDermal, "&Dermal"},
                {&mnuHelp, "&Help"},
                {&mnuHelpMenu, "&Menu Bar"},
                {&mnuHelpForms, "&Data Entry Forms"},
                {&mnuAbout, "&About the RUD File Editor"}};
  for (const auto& m : kMenus) m.menu->SetCaption(m.caption);
  // Append adds a route to the scenario that is open, and at start-up there is none.
  mnuAppend.SetEnabled(false);
}

}  // namespace treatment
