// The list window's commands on whole lists and on the pointers of the
// residue file: export and import, Renum Pointers and Del Unused Rows.
#include <algorithm>
#include <string>

#include "dietary/PelqContext.h"
#include "dietary/RdlFile.h"
#include "dietary/RdlPointers.h"
#include "dietary/RdlRows.h"
#include "dietary/frmRDL.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace dietary {

// ------------------------------------------------------------ export and import

void frmRDL::cmdSaveLib_Click() {
  int16_t status = 0;
  // The export is written from the stored list and not from the grid, so the grid must pass the
  // check and be stored first.
  ReadRDL(status);
  BringForward();
  if (status != 0) {
    grdExposLib.SetFocus();
    return;
  }
  // The last export name is offered only if it has the RDL extension; otherwise the dialog starts
  // without a name.
  std::string name = files::HasExtension(rdlFileName_, "RDL") ? rdlFileName_ : "";
  int16_t cancelled = 0;
  AskSaveFileName(context_, name, 2, cancelled);
  BringForward();
  if (cancelled != 0) return;
  // Kept before the write, so the same name is offered again even after a failed save.
  rdlFileName_ = name;
  writeRDLfile(name, status);
  if (status == 0) {
    MsgBox("RDL file was saved to file " + name, ui::vbInformation, "RDL file saved");
  } else {
    MsgBox("RDL file could not be saved to file " + name, ui::vbInformation, "File save error");
  }
}

void frmRDL::writeRDLfile(const std::string& name, int16_t& Status) {
  // The answer is not tested: an empty text still goes on to write the file.
  const std::string documentation = InputBox("Enter optional documentation text here first:", "RDL Documentation", "");
  Status = WriteRdlFile(name, documentation, context_.data).ok() ? 0 : 1;
}

void frmRDL::cmdLoadLib_Click() {
  if (MsgBox("Are you sure that you want to import a residue list file? This will overwrite the current list file "
             "displayed here. (You might want to save (export) the current list first.)",
             ui::vbYesNo | ui::vbQuestion, "Import RDL file") != ui::vbYes)
    return;
  ui::CommonDialog& dialog = CommonDialog1;
  std::string name;
  // Repeats only when the chosen file does not exist and the person presses OK; cancelling either
  // dialog ends the import with the grid unchanged.
  for (;;) {
    dialog.SetDialogTitle("Available RDL files");
    dialog.SetFilter("Residue Distribution List Files (*.RDL)|*.RDL;*.rdl");
    dialog.SetFilterIndex(1);
    dialog.SetInitDir(context_.setup.g_ResidueFolder);
    dialog.SetFileName("");
    const bool chosen = dialog.ShowOpen();
    // A file dialog can change the current folder, so it is set back before the result is tested,
    // on both paths.
    context_.RestoreProgramFolder();
    if (!chosen) return;
    name = dialog.FileName();
    if (files::FileExists(name)) break;
    if (MsgBox("Can't find file " + name +
                   ". Press 'OK' to return to dialog box and make sure that the path name and file name are "
                   "correctly matched, or press 'Cancel' to return to residue distribution list grid.",
               ui::vbOKCancel | ui::vbInformation, "Path Error") != ui::vbOK)
      return;
  }
  ui::Screen& screen = host().screen();
  const int16_t pointer = screen.MousePointer();
  screen.SetMousePointer(ui::vbHourglass);
  int16_t status = 0;
  readRDLfile(name, status);
  screen.SetMousePointer(pointer);
}

// The file replaces the list shown once its first entry line reads; rows
// that a failing file wrote before it failed stay in the grid.
void frmRDL::readRDLfile(const std::string& name, int16_t& Status) {
  ui::FlexGrid& grid = grdExposLib;
  grid.SetVisible(false);
  const RdlImport import = ReadRdlFile(name);
  if (import.replacesList()) {
    // Clearing first leaves slots that the file does not mention empty, instead of mixing old
    // entries with the imported ones.
    for (int row = 1; row <= kRdlSlots; ++row)
      for (int col = kRdlColType; col < kRdlCols; ++col) grid.SetTextMatrix(row, col, "");
  }
  for (const RdlImportRow& row : import.rows) {
    grid.SetRow(row.index);
    grid.SetCol(kRdlColType);
    grid.SetTextMatrix(row.index, kRdlColType, std::to_string(row.type));
    // Parameters fill the columns from Parameter #1 on: two values go into #1 and #2, and #3 keeps
    // the blank from the clearing above.
    for (size_t k = 0; k < row.params.size(); ++k)
      grid.SetTextMatrix(row.index, kRdlColParam1 + static_cast<int>(k), row.params[k]);
    grid.SetTextMatrix(row.index, kRdlColComment, row.comment);
  }
  grid.SetVisible(true);
  const RdlImportMessage message = ImportMessage(import, name);
  if (!message.text.empty()) MsgBox(message.text, ui::vbInformation, message.title);
  Status = import.end == RdlImportEnd::kLoaded ? 0 : 2;
}

// ------------------------------------------------------------ pointers

void frmRDL::cmdRenumber_Click() {
  const std::string fromText = txtFrom.Text();
  const std::string toText = txtTo.Text();
  const double from = numtext::LeadingNumber(fromText);
  const double to = numtext::LeadingNumber(toText);
  // Two zeros mean that no request was typed, so the click just shows or hides the boxes. A single
  // zero is a valid request: 5 to 0 and 0 to 5 both go on.
  if (from == 0 && to == 0) {
    ShowRenumberBoxes(!txtFrom.Visible());
    if (txtFrom.Visible()) txtFrom.SetFocus();
    return;
  }
  // From may be -1, the mark Del Unused Rows gives to pointers whose entry is gone, so these can
  // be pointed at a real entry in one step. To may not be negative.
  if (from < -1 || from > kRdlSlots || to < 0 || to > kRdlSlots) {
    MsgBox("From and To values must be between 0 and 500.", ui::vbInformation, "Warning!");
    txtFrom.SetFocus();
    return;
  }
  if (MsgBox("Are you sure you want to change all distribution pointers in the Residue Assignment Grid from " +
                 fromText + " to " + toText + "?",
             ui::vbYesNo | ui::vbQuestion, "Confirmation") == ui::vbYes) {
    frmResGrid& grid = context_.gridForm;
    const bool gridShown = grid.Loaded();
    int16_t status = 1;
    // An open residue grid is taken into the data before the renumbering and shown afresh after
    // it, so that grid and data agree. It is disabled meanwhile to keep edits out.
    if (gridShown) {
      grid.SetEnabled(false);
      grid.GridToArray(status);
    }
    // To is rounded half to even, so 2.5 becomes 2 and 3.5 becomes 4, while From is passed on as
    // typed.
    RenumberPointers(context_.data, context_.catalogue, context_.support.g_NCommodities, from,
                     static_cast<int16_t>(numtext::RoundHalfEven(to)));
    if (gridShown) {
      grid.ShowFoods(status);
      grid.SetEnabled(true);
    }
    BringForward();
    MsgBox("All RDF pointers changed from from " + fromText + " to " + toText + ".", ui::vbInformation,
           "Change completed!");
  }
  // Also reached when the person answers No. Only the range warning returns earlier and keeps the
  // typed numbers for correction.
  ShowRenumberBoxes(false);
}

void frmRDL::cmdCloseUp_Click() {
  int16_t status = 0;
  // The plan is made from the stored list, so the grid has to be stored before planning.
  ReadRDL(status);
  if (status != 0) {
    grdExposLib.SetFocus();
    return;
  }
  const RdlCloseUp plan = PlanCloseUp(context_.data);
  if (!plan.gap) {
    MsgBox("There are no empty rows to close up in the residue distribution list.", ui::vbInformation,
           "Residue Distribution List");
    return;
  }
  if (MsgBox("Deleting unused rows from this list will reindex all distributions after the first empty row in the "
             "current list. At the same time all references to these indexed distributions will be automatically "
             "updated in the current residue file. You will not be able to restore the residue distribution list "
             "to its previous format once this has been completed. Pointers in the residue file that no longer "
             "exist in the RDL will be set to -1 (which you must later change to the appropriate value). Are you "
             "sure that you want to remove unused rows?",
             ui::vbYesNo | ui::vbInformation, "Confirmation") != ui::vbYes)
    return;
  // From here the pointers of the residue file follow the new numbering, so
  // the window can only be left by storing the closed-up grid.
  cmdCancel.SetCaption("Can't cancel");
  cmdCancel.SetEnabled(false);
  ui::FlexGrid& grid = grdExposLib;
  grid.SetVisible(false);
  // With slots 1, 2, 4 and 5 in use, the map takes 4 to 3 and 5 to 4, and slot 3 maps to 0 and is
  // skipped. The cells are read from the stored list, so rows already overwritten in the grid do
  // no harm.
  for (int i = 1; i <= kRdlSlots; ++i) {
    const int16_t k = plan.map[static_cast<size_t>(i)];
    if (k == 0) continue;
    const RdlRowCells cells = RdlSlotCells(context_.data, i);
    for (int col = kRdlColType; col < kRdlCols; ++col) grid.SetTextMatrix(k, col, cells[col]);
  }
  // The entries have moved up, so the rows behind them still show old text: with 4 defined and the
  // last at 5, row 5 is cleared.
  for (int row = plan.defined + 1; row <= plan.last; ++row)
    for (int col = kRdlColType; col < kRdlCols; ++col) grid.SetTextMatrix(row, col, "");
  grid.SetRow(1);
  grid.SetCol(1);
  grid.SetVisible(true);
  // Grid cells and stored pointers are separate copies, and each must be mapped exactly once: a
  // second pass would take 5 to 4 and then on to 3.
  RemapResidueGridPointers(plan);
  RemapStoredPointers(context_.data, plan);
}

// The residue grid's pointer cells follow at once, so that its next store
// does not bring the old numbers back.
void frmRDL::RemapResidueGridPointers(const RdlCloseUp& plan) {
  frmResGrid& form = context_.gridForm;
  if (!form.Loaded()) return;
  ui::FlexGrid& grid = form.grdRes;
  // The earlier visibility is put back at the end, so a grid that was hidden stays hidden.
  const bool visible = grid.Visible();
  grid.SetVisible(false);
  const int shown = std::min<int>(context_.data.g_NPointerColumnsShown, kPointerPairs);
  for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
    for (int k = 1; k <= shown; ++k) {
      // Pointers stand in every second column: pair 1 in column 8, pair 2 in column 10. The
      // columns between them are left alone.
      const int col = 2 * k + 6;
      if (col >= grid.Cols()) break;
      const std::string cell = grid.TextMatrix(row, col);
      const std::string mapped = RemapPointerText(cell, plan);
      if (mapped != cell) grid.SetTextMatrix(row, col, mapped);
    }
  }
  grid.SetVisible(visible);
}

}  // namespace dietary
