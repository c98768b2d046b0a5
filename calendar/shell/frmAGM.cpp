/*
 * Builds and runs the window that edits an AGM list: a grid of RUD files with link codes, link
 * percentages and potency factors, plus a documentation box. The constructor binds the events,
 * Design lays out the controls, and Form_Load resets the state in st_ and prepares the grid. Two
 * flags steer the handlers: g_AGMEditorOpen lets the grid be edited and blocks a plain close, and
 * g_AGMEditorSaved decides whether leaving asks to save. CommitEdit runs when the grid gets the
 * focus or leaves a cell.
 */
#include "calendar/shell/frmAGM.h"

#include "calendar/SorvContext.h"
#include "common/GridEdit.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Placement.h"

namespace calendar {
namespace {

constexpr const char* kTitle = "AGM File Editor";
constexpr const char* kCrLf = "\r\n";
constexpr const char* kNoList =
    "You must open an existing file or start a new file before you can edit an AGM file.";

// The grey of the window and of its labels.
constexpr ui::Color kWindowColor = 0xE0E0E0;

// One grid column; its place in kColumns is its column number.
struct Column {
  const char* heading;
  int32_t width;
  int16_t alignment;
};
// DesignGrid walks these seven entries by number and ClearAGM clears up to column 6, so adding or
// moving a column means changing those bounds and the column constants too.
constexpr Column kColumns[] = {
    {"File #", 600, ui::flexAlignCenterCenter},
    {"RUD File Names", 3875, ui::flexAlignLeftCenter},
    {"Link Code", 500, ui::flexAlignCenterCenter},
    {"Link Perc.", 500, ui::flexAlignCenterCenter},
    {"Potency Factor (Inhal.)", 700, ui::flexAlignCenterCenter},
    {"Potency Factor (Dermal)", 700, ui::flexAlignCenterCenter},
    {"Potency Factor (Oral)", 700, ui::flexAlignCenterCenter},
};

// Shared by the link-code and link-percentage help, so the two texts cannot drift apart.
constexpr const char* kMutuallyExclusiveNote =
    "Code A,B,C, etc. = Mutually Exclusive (ME) treatments. ME link codes can be used any number of times throughout "
    "the AGM file.";

// Returns n line breaks, or an empty string for zero or less. Pairs(2) ends the current line and
// leaves one blank line.
std::string Pairs(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kCrLf;
  return s;
}

}  // namespace

// Binds the events only; the state and the grid are set up in Form_Load. The handlers hold this,
// so the form must stay at the same address for as long as its controls can raise events.
frmAGM::frmAGM(SorvContext& context) : ui::Form(context.host, "frmAGM"), cx_(context) {
  grdAGM.Click = [this] { grdAGM_Click(); };
  grdAGM.KeyDown = [this](int16_t& KeyCode, int16_t Shift) { grdAGM_KeyDown(KeyCode, Shift); };
  grdAGM.KeyPress = [this](int16_t& KeyAscii) { grdAGM_KeyPress(KeyAscii); };
  grdAGM.MouseDown = [this](int16_t Button, int16_t, float, float) { grdAGM_MouseDown(Button); };
  // Together with LeaveCell this covers both ways out of a cell edit: the focus returning to the
  // grid, and the current cell changing.
  grdAGM.GotFocus = [this] { CommitEdit(); };
  grdAGM.LeaveCell = [this] { CommitEdit(); };
  txtEdit.KeyDown = [this](int16_t& KeyCode, int16_t Shift) { common::EditKeyCode(grdAGM, txtEdit, KeyCode, Shift); };
  txtEdit.KeyPress = [this](int16_t& KeyAscii) { txtEdit_KeyPress(KeyAscii); };
  // A double click ends the edit by giving the grid the focus, which leads to CommitEdit through
  // GotFocus.
  txtEdit.DblClick = [this] { grdAGM.SetFocus(); };
  txtEdit.LostFocus = [this] { txtEdit_LostFocus(); };
  txtDoc.Click = [this] {
    if (st_.g_AGMEditorOpen == 0) RefuseWithoutList();
  };
  txtDoc.Change = [this] { txtDoc_Change(); };
  cmdShowLinkCodes.Click = [this] { cmdShowLinkCodes_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  mnuHelpAGM.Click = [this] { mnuHelpAGM_Click(); };
  mnuFile.Click = [this] { mnuFile_Click(); };
  mnuNew.Click = [this] { mnuNew_Click(); };
  mnuOpen.Click = [this] { mnuOpen_Click(); };
  mnusave.Click = [this] { mnusave_Click(); };
  mnuSaveAs.Click = [this] { mnuSaveAs_Click(); };
  mnuPrint.Click = [this] { mnuPrint_Click(); };
  mnuScreen.Click = [this] { mnuScreen_Click(); };
  mnuPrinter.Click = [this] { mnuPrinter_Click(); };
  mnuDiskFile.Click = [this] { mnuDiskFile_Click(); };
  mnuClose.Click = [this] { mnuClose_Click(); };
  mnuExit.Click = [this] { mnuExit_Click(); };
}

// ------------------------------------------------------------ design and load

void frmAGM::Design() {
  SetCaption("AGM File Editor: Master list of RUD files and their linkage to be included in a Sorvane run");
  SetWidth(12180);
  SetHeight(8310);
  SetBackColor(kWindowColor);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  SetStartUpPosition(ui::vbStartUpScreen);

  // lblInstructions covers the same area as the file name and date labels. That works because
  // ShowFileLabels shows either the instructions or the file labels, never both.
  const struct {
    ui::Label* label;
    const char* caption;
    int32_t left, top, width, height;
  } labels[] = {
      {&lblInstructions, "", 120, 120, 4815, 495},
      {&lblFileName, "AGM file name:", 360, 120, 1155, 255},
      {&lblFileName2, "", 1560, 120, 6375, 255},
      {&lblFileDate, "File Date:", 360, 360, 735, 255},
      {&lblFileDate2, "", 1080, 360, 3000, 255},
      {&lblYellowCells,
       "Note: Potency Factor cells shown in yellow denote active exposure routes in the corresponding RUD file."
       "These must be set to values >0.",
       8040, 120, 3735, 615},
      {&lblNotes, "", 8040, 1080, 3615, 2535},
      {&lblNotes2, "", 8040, 4800, 3615, 3495},
      {&Label2, "Optional Documentation (10 lines max):", 120, 6720, 3495, 255},
  };
  for (const auto& l : labels) {
    l.label->SetCaption(l.caption);
    l.label->Move(l.left, l.top, l.width, l.height);
    l.label->SetBackColor(kWindowColor);
    l.label->SetWordWrap(true);
  }
  // Has to follow the loop, which gives every label the window's colour.
  lblInstructions.SetBackColor(kRouteColor);
  lblYellowCells.SetBackColor(kRouteColor);
  grdAGM.Move(120, 720, 7920, 5895);
  txtEdit.SetVisible(false);
  txtEdit.Move(0, 0, 600, 285);
  ui::Place(cmdShowLinkCodes, "Show Link Codes", 8880, 3840, 2175, 375);
  ui::Place(Command1, "Link Percentages", 8880, 4320, 2175, 375);
  txtDoc.SetMultiLine(true);
  txtDoc.SetScrollBars(2);
  txtDoc.Move(120, 6960, 7920, 1335);

  mnuFile.SetCaption("&File");
  mnuNew.SetCaption("&New");
  mnuOpen.SetCaption("&Open");
  mnusave.SetCaption("&Save");
  mnuSaveAs.SetCaption("Save &As");
  mnuPrint.SetCaption("&PrintFile");
  mnuScreen.SetCaption("&Screen");
  mnuPrinter.SetCaption("&Printer");
  mnuDiskFile.SetCaption("&Disk");
  mnuClose.SetCaption("&Close");
  mnuExit.SetCaption("E&xit to Main Menu");
  mnuHelp.SetCaption("&Help");
  mnuHelpAGM.SetCaption("&Help for AGM Editor");
}

// Starts from a fresh state on each load, so no open flag, cell position or name survives from an
// earlier session.
void frmAGM::Form_Load() {
  st_ = AGMEditorState{};
  st_.g_AGMEditorRouteActive.Dim({{0, kRows}, {0, 3}});
  // One element more than the number of rows, so that a grid row number can serve directly as the
  // index; row 0 is the heading.
  st_.g_AGMEditorNames.assign(kRows + 1, "");
  st_.g_AGMEditorDocLines.assign(kMaxAGMDocLines + 1, "");
  DesignGrid();
  // Read from the grid, so DesignGrid must have run; with seven columns it is 6.
  st_.g_AGMEditorLastCol = static_cast<int16_t>(grdAGM.Cols() - 1);
  lblInstructions.SetVisible(true);
  lblInstructions.SetCaption(
      "Begin by clicking on 'File|New' to start a new AGM file or 'File|Open' to open an existing AGM file.");
  for (ui::Label* label : {&lblFileName, &lblFileName2, &lblFileDate, &lblFileDate2, &lblYellowCells})
    label->SetVisible(false);
  SetNotes();
}

// Sets up kRows entry rows below a fixed heading row, with the file numbers in fixed column 0.
// Redrawing is off meanwhile, so the grid is painted once at the end.
void frmAGM::DesignGrid() {
  grdAGM.SetRedraw(false);
  grdAGM.SetRows(kRows + 1);
  grdAGM.SetCols(7);
  grdAGM.SetFixedRows(1);
  grdAGM.SetFixedCols(1);
  // The heading row is made taller to give the longer headings room in their narrow columns.
  grdAGM.SetRowHeight(0, 800);
  for (int32_t c = 0; c < 7; ++c) {
    grdAGM.SetColWidth(c, kColumns[c].width);
    grdAGM.SetColAlignment(c, kColumns[c].alignment);
    grdAGM.SetFixedAlignment(c, ui::flexAlignCenterCenter);
    grdAGM.SetTextMatrix(0, c, kColumns[c].heading);
  }
  for (int32_t r = 1; r <= kRows; ++r) grdAGM.SetTextMatrix(r, 0, std::to_string(r));
  grdAGM.SetRedraw(true);
}

// The entry limit is taken from kMaxAGMEntries and not written into the text. The words before it
// end without a space because the number text brings its own leading blank.
void frmAGM::SetNotes() {
  lblNotes.SetCaption(
      "Up to" + numtext::LeadingBlankText(kMaxAGMEntries) + " RUD files can be included in the AGM file." + kCrLf +
      "Double click on first open cell in column 2 to bring up list of available RUD files in working directory. "
      "Click on name and 'open' to include this RUD filename in the AGM file." +
      Pairs(2) + "When appropriate, enter Link Code (2-4, A-Z) in column 3. " +
      "Numeric codes link this RUD file to RUD file in previous row only." + kCrLf +
      "For numeric link codes only, enter madatory 'Link Percentage' (>0 to 100%) in column 4. See users guide for "
      "explanation of Link Percentage." +
      kCrLf);
  lblNotes2.SetCaption(
      "The route-specific potency factors (scaled from 1.0) for each route in each RUD file are used in the "
      "exposure analysis to weight the exposure contribution(s) from all routes in all RUD files in the same "
      "analysis." +
      Pairs(2) +
      "Any RUD file name can be deleted from list by selecting that file name (click on it) and then press the "
      "<Del> key." +
      Pairs(2) +
      "To insert an RUD file name at any row, click on that row to select that row, then right click to show a "
      "list of available RUD file names. Click 'open' on desired file to insert that file at the desired "
      "location.");
}

// ------------------------------------------------------------ shared helpers

const std::string& frmAGM::AGMFolder() {
  // The reference is to the program's own setting, so an empty AGM folder is filled from the
  // working folder once and stays filled. Later calls return that stored folder even if the
  // working folder has changed.
  std::string& folder = cx_.program.g_AGMFolder;
  if (folder.empty()) folder = cx_.setup.g_WorkingFolder;
  return folder;
}

// Text set by the program must not count as a user's edit. The flag is up while the text changes,
// so txtDoc_Change leaves g_AGMEditorSaved alone.
void frmAGM::SetDocText(const std::string& text) {
  fillingDoc_ = true;
  txtDoc.SetText(text);
  fillingDoc_ = false;
}

// The cell's colour is set on the current cell, as the grid takes it; the
// current cell is put back after.
void frmAGM::SetPotencyColor(int32_t row, int32_t col, bool active) {
  // Both coordinates are saved before either is moved; without putting them back, colouring a cell
  // would shift the user's selection.
  const int32_t oldRow = grdAGM.Row(), oldCol = grdAGM.Col();
  grdAGM.SetRow(row);
  grdAGM.SetCol(col);
  grdAGM.SetCellBackColor(active ? kRouteColor : 0);
  grdAGM.SetRow(oldRow);
  grdAGM.SetCol(oldCol);
}

// Empties the grid and the documentation box on screen only; the names and flags in st_ are left
// to the caller. Clearing starts at the name column, so the file numbers in column 0 remain.
void frmAGM::ClearAGM() {
  grdAGM.SetRedraw(false);
  SetDocText("");
  for (int32_t r = 1; r <= kRows; ++r) {
    for (int32_t c = kNameCol; c <= 6; ++c) grdAGM.SetTextMatrix(r, c, "");
    // Potency cells lose their colour as well as their text, or the yellow would still mark routes
    // of the previous list.
    for (int32_t c = kFirstPotencyCol; c <= 6; ++c) SetPotencyColor(r, c, false);
  }
  grdAGM.SetRedraw(true);
}

// Switches between the opening instructions and the labels for the file in use, which occupy the
// same place.
void frmAGM::ShowFileLabels(bool shown) {
  lblInstructions.SetVisible(!shown);
  for (ui::Label* label : {&lblFileName, &lblFileName2, &lblFileDate, &lblFileDate2, &lblYellowCells})
    label->SetVisible(shown);
}

void frmAGM::RefuseWithoutList() { MsgBox(kNoList, ui::vbInformation, kTitle); }

// ------------------------------------------------------------ events

void frmAGM::grdAGM_Click() {
  if (st_.g_AGMEditorOpen == 0) {
    RefuseWithoutList();
    return;
  }
  // With a list open, a click counts as the start of an edit, so the list is marked unsaved even
  // before anything is typed.
  st_.g_AGMEditorSaved = 0;
  // The old position has to be copied before it is overwritten. After a click in row 2 and then
  // one in row 5, BeginGridCellEdit gets 5 as the current row and 2 as the previous one.
  st_.g_AGMEditorPrevCol = st_.g_AGMEditorCol;
  st_.g_AGMEditorPrevRow = st_.g_AGMEditorRow;
  st_.g_AGMEditorCol = static_cast<int16_t>(grdAGM.Col());
  st_.g_AGMEditorRow = static_cast<int16_t>(grdAGM.Row());
  BeginGridCellEdit(st_.g_AGMEditorCol, st_.g_AGMEditorRow, st_.g_AGMEditorPrevCol, st_.g_AGMEditorPrevRow);
}

void frmAGM::txtDoc_Change() {
  // Only typing into an open list marks it unsaved; text placed by SetDocText is recognised by
  // fillingDoc_.
  if (!fillingDoc_ && st_.g_AGMEditorOpen == 1) st_.g_AGMEditorSaved = 0;
}

// Opening the File menu completes a cell edit in progress: the grid takes
// the focus, which checks the entry and commits it.
void frmAGM::mnuFile_Click() {
  if (txtEdit.Visible()) grdAGM.SetFocus();
}

void frmAGM::mnuScreen_Click() {
  // With no list open the menu item does nothing, without the message a grid click gives.
  if (st_.g_AGMEditorOpen == 0) return;
  int16_t status = 0;
  PrintAGMfile(2, status);
}

void frmAGM::mnuDiskFile_Click() {
  MsgBox("To write AGM file listing to disk, use the 'Save' or 'SaveAs' options under 'File'. The disk file "
         "listing is the actual AGM file.",
         ui::vbInformation, "Save AGM file to Disk File");
}

void frmAGM::mnuExit_Click() {
  // Asked only when there are unsaved changes. Cancel keeps the window open, No leaves without
  // saving, and Yes leaves only if the save succeeds.
  if (st_.g_AGMEditorSaved == 0) {
    const ui::MsgBoxResult answer = MsgBox("Save file first?", ui::vbYesNoCancel | ui::vbQuestion, kTitle);
    if (answer == ui::vbCancel) return;
    if (answer == ui::vbYes) {
      int16_t bu = 0;
      SaveAs(st_.g_AGMEditorFileName, 1, bu);
      // A non-zero bu from SaveAs keeps the window and the list open, so the edits are still there
      // to save again.
      if (bu != 0) return;
    }
  }
  // Has to be cleared before Unload, because Form_QueryUnload refuses to close the window while
  // this flag is 1.
  st_.g_AGMEditorOpen = 0;
  Unload();
}

void frmAGM::Form_QueryUnload(int16_t& Cancel, int16_t /*UnloadMode*/) {
  // With no list open the window closes freely. Otherwise Cancel is set to stop the close, which
  // sends the user to mnuExit_Click and its question about saving.
  if (st_.g_AGMEditorOpen != 1) return;
  MsgBox("When a AGM file is open you can only exit this form by clicking on 'File|Exit to Main Menu'",
         ui::vbInformation, kTitle);
  Cancel = 1;
}

// ------------------------------------------------------------ help

void frmAGM::cmdShowLinkCodes_Click() {
  // The first piece is made a std::string so that + joins text; two plain literals cannot be
  // added.
  MsgBox(std::string("Numeric codes link the application(s) from one RUD file to the applications in the RUD file "
                     "immdediately above:") +
             Pairs(2) +
             "  Code 2 = Forces an identical application schedule for this RUD file as calculated for the previous "
             "RUD file for any given individual." +
             Pairs(2) + "  Code 3 = Similar to Code 2, but forces the same date for the first application of the year only." +
             Pairs(2) +
             "  Code 4 = Forces the application of this RUD file when previous RUD file is used, but application "
             "schedules (number and dates) are independent." +
             Pairs(2) +
             kMutuallyExclusiveNote,
         ui::vbInformation, "Link Codes used in AGM files to link RUD files temporally");
}

void frmAGM::Command1_Click() {
  MsgBox(std::string("Link percentages determine the probability that the treatment defined in an RUD file will be "
                     "used when the treatment in the previous RUD file treatment was used when computing exposure "
                     "for a single individual. If the link percentage is 100 %, then the current RUD file treatment "
                     "will always be applied if the treatment in the previous RUD file was applied.  ") +
             Pairs(2) +
             "If the link percentage is less than 100% (say x%), then then the current RUD file treatment will be "
             "applied x% of the time if the treatment in the previous RUD file was applied. " +
             "Thus with link code 2 and a link percent of 50%, if an application in the " +
             "  Code 3 = Forces the same date of first application only." + Pairs(2) +
             "  Code 4 = Forces the application of this RUD file if previous RUD is used, but application schedules "
             "(number and dates) are independent" +
             Pairs(2) +
             kMutuallyExclusiveNote,
         ui::vbInformation, "Link Percentages used with numeric link codes");
}

void frmAGM::mnuHelpAGM_Click() {
  MsgBox(std::string("An AGM file is a master list of RUD files (one for each non-dietary treatment), with link "
                     "options and route-specific potency factors, to be evaluated in a single Sorvane run. ") +
             "An AGM file can contain from one to" + numtext::LeadingBlankText(kMaxAGMEntries) + " RUD file names. " +
             "AGM files allow you to keep track of all of the RUD files used together in a Sorvane analysis to "
             "facilitate filename entry, QA, and reporting functions. " +
             "\n\r\n\r" +
             "You can perform sensitivity analysis to a specific treatment by including or excluding its RUD file in "
             "the Sorvane analysis. However, to do this you must first modify the AGM file using the AGM file editor "
             "to include or exclude that file. (You can save the modified AGM file under a new filename.)",
         ui::vbInformation, "Help for AGM file editor");
}

}  // namespace calendar
