// The cumulative pair grid of the entry frame and its floating edit box.
// The box is opened and closed by the shared grid-edit routines; its text
// goes into the cell when the box loses the focus, so Escape, which hides
// the box, keeps what was typed.
#include "common/GridEdit.h"
#include "library/ShelvoContext.h"
#include "library/frmShelvo.h"

namespace library {
namespace {

constexpr int16_t kPairColumns = 2;  // the last column of the pair grid

}  // namespace

void frmShelvo::grdCumDist_Click() {
  m_CumPrevCol = m_CumEditCol;
  m_CumPrevRow = m_CumEditRow;
  m_CumEditCol = static_cast<int16_t>(grdCumDist.Col());
  m_CumEditRow = static_cast<int16_t>(grdCumDist.Row());
  if (m_CumEditCol == m_CumPrevCol && m_CumEditRow == m_CumPrevRow)
    common::MsFlexGridEdit(grdCumDist, txtEditCum, ui::vbKeySpace);
}

void frmShelvo::CommitPairBox() {
  if (!txtEditCum.Visible()) return;
  grdCumDist.SetText(txtEditCum.Text());
  txtEditCum.SetVisible(false);
}

// A menu command takes no focus, so the box would keep its text from the
// record: the focus goes back to the grid, whose GotFocus takes it.
void frmShelvo::TakeTypedPairValue() {
  if (txtEditCum.Visible() && ActiveControl() == &txtEditCum && grdCumDist.CanTakeFocus()) grdCumDist.SetFocus();
}

void frmShelvo::grdCumDist_KeyDown(int16_t KeyCode, int16_t Shift) {
  m_CumShiftTab = KeyCode == ui::vbKeyTab && Shift == ui::vbShiftMask ? 1 : 4;
}

void frmShelvo::grdCumDist_KeyPress(int16_t KeyAscii) {
  const int32_t row = grdCumDist.Row();
  const int32_t col = grdCumDist.Col();
  if (grdCumDist.ColSel() != col) {
    grdCumDist.SetColSel(col);
    return;
  }
  if (m_CumShiftTab == 1) {
    if (col == kPairColumns) {
      grdCumDist.SetCol(1);
    } else if (row > 1) {
      grdCumDist.SetRow(row - 1);
      grdCumDist.SetCol(kPairColumns);
    }
    return;
  }
  if (KeyAscii == ui::vbKeyTab) {
    if (col < kPairColumns) {
      grdCumDist.SetCol(col + 1);
    } else if (row < grdCumDist.Rows() - 1) {
      grdCumDist.SetRow(row + 1);
      grdCumDist.SetCol(1);
    }
    return;
  }
  const bool editCell = row == m_CumEditRow && col == m_CumEditCol;
  if (grdCumDist.RowSel() == row || KeyAscii != ui::vbKeyReturn) {
    m_CumEditRow = static_cast<int16_t>(row);
    m_CumEditCol = static_cast<int16_t>(col);
    common::MsFlexGridEdit(grdCumDist, txtEditCum, KeyAscii);
    return;
  }
  m_CumEditRow = static_cast<int16_t>(row);
  m_CumEditCol = static_cast<int16_t>(col);
  if (editCell) common::MsFlexGridEdit(grdCumDist, txtEditCum, ui::vbKeySpace);
}

void frmShelvo::txtEditCum_LostFocus() {
  MarkChanged();
  if (m_CumEditRow >= 1 && m_CumEditRow < grdCumDist.Rows() && m_CumEditCol >= 1 && m_CumEditCol <= kPairColumns)
    grdCumDist.SetTextMatrix(m_CumEditRow, m_CumEditCol, txtEditCum.Text());
}

}  // namespace library
