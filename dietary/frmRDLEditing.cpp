// Cell editing of the distribution list grid through the floating edit box,
// and the distribution-file picker of a type-6 row.
#include <string>

#include "common/GridEdit.h"
#include "dietary/PelqContext.h"
#include "dietary/RdlRows.h"
#include "dietary/frmRDL.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace dietary {
namespace {

constexpr int16_t kKeyTab = 9;
constexpr int16_t kKeyEnter = 13;
constexpr int16_t kKeyDelete = 46;
constexpr size_t kCommentLimit = 80;
constexpr size_t kCellLimit = 20;

// Folders compared as names of this system compare: without regard to
// case, either separator.
bool SameFolder(const std::string& a, const std::string& b) {
  const std::string x = files::ToHostPath(a);
  const std::string y = files::ToHostPath(b);
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(x[i]) != lower(y[i])) return false;
  }
  return true;
}

}  // namespace

// A click on the cell that was already the remembered one opens it (the
// second click of a double click counts); on Parameter #1 of a type-6 row
// it opens the distribution-file picker instead.
void frmRDL::grdExposLib_Click() {
  ui::FlexGrid& grid = grdExposLib;
  if (grid.Row() != rememberedRow_ || grid.Col() != rememberedCol_) {
    Remember();
    return;
  }
  if (grid.Col() == kRdlColParam1 && strings::Trim(grid.TextMatrix(grid.Row(), kRdlColType)) == "6") {
    PickRdfFile();
  } else {
    OpenEditor(0);
  }
}

void frmRDL::Remember() {
  rememberedRow_ = grdExposLib.Row();
  rememberedCol_ = grdExposLib.Col();
}

void frmRDL::grdExposLib_KeyDown(int16_t& KeyCode, int16_t Shift) {
  shiftTab_ = KeyCode == kKeyTab && (Shift & ui::vbShiftMask) != 0;
  if (KeyCode != kKeyDelete) return;
  const int32_t row = grdExposLib.Row();
  if (!numtext::IsNumeric(grdExposLib.TextMatrix(row, kRdlColType))) return;
  if (MsgBox("Delete distribution function at index " + std::to_string(row) + "?", ui::vbYesNo | ui::vbQuestion,
             "Confirmation") != ui::vbYes)
    return;
  for (int col = kRdlColType; col < kRdlCols; ++col) grdExposLib.SetTextMatrix(row, col, "");
}

void frmRDL::grdExposLib_KeyPress(int16_t& KeyAscii) {
  ui::FlexGrid& grid = grdExposLib;
  if (grid.ColSel() != grid.Col()) {
    grid.SetColSel(grid.Col());
    return;
  }
  if (KeyAscii == kKeyTab) {
    MoveByTab(shiftTab_);
  } else if (KeyAscii == kKeyEnter && grid.RowSel() != grid.Row()) {
    if (grid.Row() == rememberedRow_ && grid.Col() == rememberedCol_) {
      OpenEditor(KeyAscii);
    } else {
      Remember();
    }
  } else {
    OpenEditor(KeyAscii);
  }
}

void frmRDL::MoveByTab(bool backwards) {
  ui::FlexGrid& grid = grdExposLib;
  int32_t row = grid.Row();
  int32_t col = grid.Col();
  if (backwards) {
    if (row == 1 && col == kRdlColType) return;
    if (--col < kRdlColType) {
      col = kRdlCols - 1;
      --row;
    }
  } else {
    if (row == kRdlSlots && col == kRdlCols - 1) return;
    if (++col >= kRdlCols) {
      col = kRdlColType;
      ++row;
    }
  }
  if (row != grid.Row()) grid.SetRow(row);
  grid.SetCol(col);
  Remember();
}

// A printable key becomes the box's text and counts as a change; a control
// key opens the box on the cell's text, which is no change of the cell and
// is not evaluated (that would clear the parameters of the row it shows).
void frmRDL::OpenEditor(int16_t KeyAscii) {
  editRow_ = grdExposLib.Row();
  editCol_ = grdExposLib.Col();
  editStartText_ = grdExposLib.TextMatrix(editRow_, editCol_);
  seeding_ = true;
  editing_ = true;
  common::MsFlexGridEdit(grdExposLib, txtEdit1, KeyAscii);
  seeding_ = false;
  if (KeyAscii < 0 || KeyAscii > 32) txtEdit1_Change();
}

void frmRDL::txtEdit1_Change() {
  if (seeding_ || reverting_ || !editing_) return;
  const std::string text = txtEdit1.Text();
  const size_t limit = editCol_ == kRdlColComment ? kCommentLimit : kCellLimit;
  if (text.size() > limit) {
    host().Beep();
    reverting_ = true;
    txtEdit1.SetText(text.substr(0, limit));
    reverting_ = false;
    cmdHelp.SetFocus();
    return;
  }
  if (editCol_ == kRdlColType) CheckTypeText(text);
}

// The type cell is evaluated as it is typed: the number at its start,
// rounded; the cells the type does not use are cleared at once.
void frmRDL::CheckTypeText(const std::string& text) {
  if (strings::Trim(text).empty()) return;
  const double type = numtext::RoundHalfEven(numtext::LeadingNumber(text));
  const auto clear = [this](int col) { grdExposLib.SetTextMatrix(editRow_, col, ""); };
  reverting_ = true;
  if (type > 6) {
    MsgBox("Distribution type must be between 0 and 6", ui::vbInformation, "Warning");
    if (type == 7) clear(kRdlColParam2);
    txtEdit1.SetText(editStartText_);
  } else if (type < 0) {
    txtEdit1.SetText("");
    for (int col : {kRdlColParam1, kRdlColParam2, kRdlColParam3}) clear(col);
  } else {
    if (type <= 2) clear(kRdlColParam3);
    if (type == 0 || type == 6) clear(kRdlColParam2);
  }
  reverting_ = false;
}

// The edit ends when the box loses the focus, also after Escape has hidden
// it: its text goes into the cell that was being edited, and the box goes,
// so that its text can never land in whatever other cell is current later.
void frmRDL::txtEdit1_LostFocus() {
  if (!editing_) return;
  editing_ = false;
  grdExposLib.SetTextMatrix(editRow_, editCol_, txtEdit1.Text());
  txtEdit1.SetVisible(false);
}

void frmRDL::PickRdfFile() {
  ui::CommonDialog& dialog = CommonDialog1;
  dialog.SetDialogTitle("Available RDF files");
  dialog.SetFilter("RDF files (*.RDF)|*.RDF;*.rdf");
  dialog.SetFilterIndex(1);
  dialog.SetInitDir(context_.data.g_ResidueFileFolder);
  dialog.SetFileName("");
  const bool chosen = dialog.ShowOpen();
  context_.RestoreProgramFolder();
  if (!chosen) return;
  std::string name = dialog.FileName();
  if (SameFolder(files::FolderPart(name), files::WithFinalSeparator(context_.data.g_ResidueFileFolder)))
    name = files::FilePart(name);
  const int32_t current = grdExposLib.Row();
  for (int row = 1; row <= kRdlSlots; ++row) {
    if (strings::Trim(grdExposLib.TextMatrix(row, kRdlColType)) == "6" &&
        grdExposLib.TextMatrix(row, kRdlColParam1) == name) {
      MsgBox("File " + name + " is already used in row " + std::to_string(row) + ".", ui::vbInformation,
             "Pelq Residue Distribution List");
      return;
    }
  }
  grdExposLib.SetTextMatrix(current, kRdlColParam1, name);
  grdExposLib.SetFocus();
  BringForward();
  MsgBox("File " + name + " added to RDL.", ui::vbInformation, "Pelq Residue Distribution List");
}

}  // namespace dietary
