/*
 * Builds the list window, fills its grid from the stored list and stores the grid again once it
 * passes the checks. Edits live in the grid alone until ReadRDL accepts all rows. Printing and
 * closing both run ReadRDL first and stop on a status other than 0, while Cancel skips it. The
 * context supplies the data set and the other windows, among them the residue grid that is shown
 * again on leaving.
 */
#include "dietary/frmRDL.h"

#include <vector>

#include "common/GridEdit.h"
#include "dietary/DistComputation.h"
#include "dietary/PelqContext.h"
#include "dietary/RdlFile.h"
#include "dietary/RdlRows.h"
#include "common/ReportCopies.h"
#include "dietary/ResidueListing.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/WholeFile.h"
#include "platform/ui/Placement.h"

namespace dietary {
namespace {

struct ColumnLayout {
  const char* heading;
  int32_t width;
  int16_t alignment;
};
// The grid column is the index here, so the order must match the kRdlCol numbers. A missing entry
// would still compile and leave a null heading.
constexpr ColumnLayout kColumns[kRdlCols] = {
    {"Index", 600, ui::flexAlignCenterCenter},       {"Dist.Type", 800, ui::flexAlignCenterCenter},
    {"Parameter #1", 3500, ui::flexAlignLeftCenter}, {"Param #2", 900, ui::flexAlignCenterCenter},
    {"Param #3", 900, ui::flexAlignCenterCenter},    {"Comment (Documentation)", 4500, ui::flexAlignLeftCenter},
};

}  // namespace

frmRDL::frmRDL(PelqContext& context) : ui::Form(context.host, "frmRDL"), context_(context) {
  cmdHelp.Click = [this] { cmdHelp_Click(); };
  cmdShowDisttypes.Click = [this] { cmdShowDisttypes_Click(); };
  cmdComputeDist.Click = [this] { ComputeDistribution(context_); };
  cmdSaveLib.Click = [this] { cmdSaveLib_Click(); };
  cmdLoadLib.Click = [this] { cmdLoadLib_Click(); };
  cmdRenumber.Click = [this] { cmdRenumber_Click(); };
  cmdCloseUp.Click = [this] { cmdCloseUp_Click(); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
  grdExposLib.Click = [this] { grdExposLib_Click(); };
  grdExposLib.KeyDown = [this](int16_t& KeyCode, int16_t Shift) { grdExposLib_KeyDown(KeyCode, Shift); };
  grdExposLib.KeyPress = [this](int16_t& KeyAscii) { grdExposLib_KeyPress(KeyAscii); };
  txtEdit1.KeyDown = [this](int16_t& KeyCode, int16_t Shift) {
    common::EditKeyCode(grdExposLib, txtEdit1, KeyCode, Shift);
  };
  txtEdit1.Change = [this] { txtEdit1_Change(); };
  txtEdit1.LostFocus = [this] { txtEdit1_LostFocus(); };
  txtEdit1.DblClick = [this] { grdExposLib.SetFocus(); };
}

void frmRDL::Design() {
  SetCaption("Residue Distribution List (for use with the current residue file)");
  SetControlBox(false);
  SetBackColor(ui::vbWhite);
  SetWidth(12000);
  SetHeight(8520);
  // Each button as wide as its caption needs at the window's font; the
  // row still ends at the grid's right edge.
  struct Button {
    ui::CommandButton* button;
    const char* caption;
    int32_t width;
  };
  const Button buttons[] = {
      {&cmdHelp, "&Help", 795},
      {&cmdShowDisttypes, "Code &Defs", 1110},
      {&cmdComputeDist, "Compute Dis&t", 1110},
      {&cmdSaveLib, "&Export RDL", 1110},
      {&cmdLoadLib, "&Import  RDL ", 1110},
      {&cmdRenumber, "&Renum Pointers", 1260},
      {&cmdCloseUp, "Del &Unused Rows", 1380},
      {&cmdPrint, "&Print RDL", 990},
      {&cmdCancel, "C&ancel/Close", 1110},
      {&cmdExit, "&Close RDL ", 1110},
  };
  int32_t left = 120;
  // The first button starts at 120 and is 795 wide, so the second starts at 120 + 795 + 60 = 975.
  // The renumbering boxes read cmdCloseUp's position, so this loop must run before they are
  // placed.
  for (const Button& b : buttons) {
    b.button->SetCaption(b.caption);
    b.button->Move(left, 120, b.width, 375);
    left += b.width + 60;
  }
  cmdExit.SetFontBold(true);
  // The renumbering boxes stand where Del Unused Rows stands, one line lower.
  const int32_t boxes = cmdCloseUp.Left();
  ui::Place(lblFrom, "From:", boxes, 585, 480, 255);
  txtFrom.Move(boxes + 480, 540, 555, 315);
  ui::Place(lblTo, "To:", boxes + 1110, 585, 360, 255);
  txtTo.Move(boxes + 1470, 540, 555, 315);
  for (ui::Label* label : {&lblFrom, &lblTo}) label->SetBackColor(ui::vbWhite);
  grdExposLib.Move(120, 960, 11655, 7020);
  // The extra row holds the headings, which makes grid row n the same as list slot n throughout.
  grdExposLib.SetRows(kRdlSlots + 1);
  grdExposLib.SetCols(kRdlCols);
  grdExposLib.SetFixedRows(1);
  grdExposLib.SetFixedCols(1);
  txtEdit1.SetVisible(false);
}

void frmRDL::Form_Load() {
  // The object outlives an Unload, so the marks of the last opening must be cleared here. The last
  // export name is left alone, to be offered again.
  rememberedRow_ = rememberedCol_ = 0;
  shiftTab_ = seeding_ = reverting_ = editing_ = false;
  FillGridFromList();
  ShowRenumberBoxes(false);
  // Del Unused Rows disables this button and changes its caption; a new opening takes both back.
  cmdCancel.SetCaption("Cancel/Close");
  cmdCancel.SetEnabled(true);
}

// Overwrites whatever the grid holds, edits included, with the stored slots. The index column gets
// the row number itself, so empty slots are numbered too.
void frmRDL::FillGridFromList() {
  ui::FlexGrid& grid = grdExposLib;
  grid.SetVisible(false);
  for (int col = 0; col < kRdlCols; ++col) {
    grid.SetColAlignment(col, kColumns[col].alignment);
    grid.SetColWidth(col, kColumns[col].width);
    grid.SetTextMatrix(0, col, kColumns[col].heading);
  }
  for (int row = 1; row <= kRdlSlots; ++row) {
    const RdlRowCells cells = RdlSlotCells(context_.data, row);
    grid.SetTextMatrix(row, kRdlColIndex, std::to_string(row));
    for (int col = kRdlColType; col < kRdlCols; ++col) grid.SetTextMatrix(row, col, cells[col]);
  }
  grid.SetRow(1);
  grid.SetCol(1);
  grid.SetVisible(true);
}

// Hiding also empties the boxes, so the next Renum Pointers click finds no numbers and opens them
// again. Del Unused Rows shares their place and is therefore visible only while they are not.
void frmRDL::ShowRenumberBoxes(bool shown) {
  if (!shown) {
    txtFrom.SetText("");
    txtTo.SetText("");
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblFrom, &txtFrom, &lblTo, &txtTo}) c->SetVisible(shown);
  cmdCloseUp.SetVisible(!shown);
}

// ------------------------------------------------------------ check and store

void frmRDL::ReadRDL(int16_t& Status) {
  ui::FlexGrid& grid = grdExposLib;
  grid.SetVisible(false);
  // The rows are collected aside, with entry 0 unused. If row 300 fails after 299 good ones, the
  // stored list has not been touched.
  std::vector<RdlSlot> slots(kRdlSlots + 1);
  for (int n = 1; n <= kRdlSlots; ++n) {
    RdlRowCells cells;
    for (int col = 0; col < kRdlCols; ++col) cells[col] = grid.TextMatrix(n, col);
    const RdlRowCells before = cells;
    const RdlRowFailure failure = CheckRdlRow(n, cells, context_.data.g_ResidueFileFolder, slots[n]);
    // The check may alter cells. Those that differ go back to the grid before the failure test, so
    // a failing row shows them as well.
    for (int col = kRdlColType; col < kRdlCols; ++col)
      if (cells[col] != before[col]) grid.SetTextMatrix(n, col, cells[col]);
    if (failure.failed()) {
      // The grid must be visible again before the message, so that the person can see the failing
      // cell behind it.
      grid.SetVisible(true);
      grid.SetLeftCol(1);
      grid.SetRow(n);
      grid.SetCol(failure.col);
      MsgBox(failure.text, ui::vbInformation, failure.title);
      Status = failure.status;
      return;
    }
  }
  StoreRdl(slots, context_.data);
  grid.SetRow(1);
  grid.SetCol(1);
  grid.SetTopRow(1);
  grid.SetLeftCol(1);
  grid.SetVisible(true);
  Status = 0;
}

// ------------------------------------------------------------ buttons

void frmRDL::cmdHelp_Click() { context_.distHelpForm.Show(ui::vbModal, this); }

void frmRDL::cmdShowDisttypes_Click() { context_.distTypeForm.Show(ui::vbModal, this); }

void frmRDL::cmdPrint_Click() {
  int16_t status = 0;
  // The listing is composed from the stored list, so the grid is stored first. Edits stored this
  // way are not undone by a later Cancel.
  ReadRDL(status);
  if (status != 0) return;
  if (context_.data.g_NRdlEntries == 0) {
    MsgBox("There are no distributions to print in the current RDL.", ui::vbInformation, "Print RDL");
    return;
  }
  files::PrintWriter file;
  file.Open(kRdlPrintFileName);
  file.Text(ComposeRdlListing(context_.data));
  // The printer reads the file by name, so it must be written completely before printing starts.
  if (!file.Commit().ok()) {
    MsgBox(std::string("The list could not be printed: ") + kRdlPrintFileName + " cannot be written.",
           ui::vbInformation, "Print RDL");
    return;
  }
  host().printer().SetDocName("RDL distributions");
  const bool printed = common::PrintReportFile(host().printer(), kRdlPrintFileName, 8);
  // The file is removed whether or not printing worked; the result was kept beforehand to choose
  // the message.
  files::RemoveFileIfPresent(kRdlPrintFileName);
  if (printed) {
    host().printer().Tell("Distribution sent to printer.", ui::vbInformation, "Progress report:");
  } else {
    host().printer().Tell("The list could not be printed: the printer reported a failure.", ui::vbExclamation,
                          "Printing failed");
  }
}

void frmRDL::cmdExit_Click() {
  ShowRenumberBoxes(false);
  const std::string caption = Caption();
  SetCaption("Stand by while data are checked.");
  int16_t status = 0;
  ReadRDL(status);
  // The caption is restored before the status is tested, so that a failed check does not leave the
  // stand-by text on an open window.
  SetCaption(caption);
  if (status != 0) {
    grdExposLib.SetFocus();
    return;
  }
  Unload();
  context_.data.g_RdlFormOpen = 0;
  ShowResidueGrid();
}

// Drops only the edits made since the last successful ReadRDL, which printing, exporting and Del
// Unused Rows also run.
void frmRDL::cmdCancel_Click() {
  if (MsgBox("Are you sure you want to exit without saving changes since this form was last displayed?",
             ui::vbYesNo | ui::vbQuestion, "Confirmation") != ui::vbYes)
    return;
  context_.data.g_RdlFormOpen = 0;
  Unload();
  ShowResidueGrid();
}

void frmRDL::ShowResidueGrid() {
  // Only a loaded grid is shown, so leaving this window does not open one that was closed.
  if (context_.gridForm.Loaded()) context_.gridForm.Show();
}

// The residue grid and this window come to the front again after a dialog.
void frmRDL::BringForward() {
  // The grid comes first so that this window ends up in front. A loaded but hidden grid stays
  // hidden, yet still becomes the owner.
  if (context_.gridForm.Loaded() && context_.gridForm.Visible()) context_.gridForm.Show();
  if (Loaded()) Show(ui::vbModeless, context_.gridForm.Loaded() ? &context_.gridForm : nullptr);
}

}  // namespace dietary
