// Cell editing of the residue grid: the floating edit box, its entry check,
// the keys of the grid, the selection handler with its block fill, the
// double-click copy and the right-click food-form gesture.
#include <algorithm>

#include "common/GridEdit.h"
#include "dietary/MAINRES.h"
#include "dietary/PelqContext.h"
#include "dietary/ResGridEntry.h"
#include "dietary/ResGridLayout.h"
#include "dietary/frmResGrid.h"
#include "platform/text/NumberText.h"

namespace dietary {
namespace {

// Length to which a refused comment is cut; a shorter text passes through substr unchanged.
constexpr size_t kCommentLength = 50;

// True for an empty text as well as for one made of spaces and tabs.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

// Flags a grid row as changed and lengthens the flag array when needed: row 12 with 10 entries
// makes 13, the new ones between set to 0. Negative rows are ignored.
void frmResGrid::MarkEdited(int32_t row) {
  if (row < 0) return;
  if (static_cast<size_t>(row) >= rowEdited_.size()) rowEdited_.resize(static_cast<size_t>(row) + 1, 0);
  rowEdited_[static_cast<size_t>(row)] = 1;
}

// Writes a cell and flags its row, but only when the text differs, so rewriting the same value
// does not count as an edit. Code that changes a cell should go through here, or the row goes
// unflagged.
void frmResGrid::SetGridText(int32_t row, int32_t col, const std::string& text) {
  if (grdRes.TextMatrix(row, col) == text) return;
  grdRes.SetTextMatrix(row, col, text);
  MarkEdited(row);
}

// ------------------------------------------------------------ the box

void frmResGrid::CommitEdit() {
  // A hidden box has nothing to store. Hiding the box after storing makes a second call do
  // nothing. The text goes to the grid's current cell, so the commit must come before the cursor
  // moves.
  if (!txtEdit.Visible()) return;
  SetGridText(grdRes.Row(), grdRes.Col(), txtEdit.Text());
  txtEdit.SetVisible(false);
}

void frmResGrid::txtEdit_KeyPress(int16_t& KeyAscii) {
  // A key code of 0 drops the keystroke, so Return adds nothing to the text.
  if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
}

void frmResGrid::CheckEntry() {
  // Escape hides the box before the focus leaves it: that entry is dropped
  // and needs no check.
  if (!txtEdit.Visible()) return;
  const std::optional<EntryRefusal> refusal = CheckCellEntry(CurCol, CommentColumn, txtEdit.Text());
  if (!refusal) return;
  MsgBox(refusal->message, ui::vbInformation, refusal->title);
  if (CurCol == CommentColumn) txtEdit.SetText(txtEdit.Text().substr(0, kCommentLength));
  // Without a valid cell to go back to, the box is left as it is. Row 0 is excluded because data
  // rows start at 1.
  if (CurRow < 1 || CurRow >= grdRes.Rows() || CurCol >= grdRes.Cols()) return;
  // Hidden first, so that moving back to the cell cannot commit the refused
  // text; the box is then opened again on the cell's stored text.
  txtEdit.SetVisible(false);
  grdRes.SetRow(CurRow);
  grdRes.SetCol(CurCol);
  // Making the previous cell equal to the current one leads FillSelectedBlock, for a single
  // selected cell, to the branch for a second click, which opens the box.
  PrevRow = CurRow;
  PrevCol = CurCol;
  FillSelectedBlock();
}

// Checks an open box and closes it; commands call this before they touch the grid. After a refusal
// CheckEntry has reopened the box on the stored text, and hiding it here lets the command go on
// with that stored text.
void frmResGrid::EndCellEdit() {
  if (!txtEdit.Visible()) return;
  CheckEntry();
  txtEdit.SetVisible(false);
}

// ------------------------------------------------------------ keys

void frmResGrid::grdRes_KeyDown(int16_t KeyCode, int16_t Shift) {
  // The key press event carries no shift state, so Shift+Tab is noted here and acted on in
  // grdRes_KeyPress. Shift must be the sole modifier.
  ShiftTab = KeyCode == ui::vbKeyTab && Shift == ui::vbShiftMask ? 1 : 0;
}

// Turns a key into a cursor move, a block fill or the start of an edit. The order of the tests
// matters: a selection across several columns is first narrowed to one, and Shift+Tab must be
// tested before plain Tab, as both can arrive with the same character.
void frmResGrid::grdRes_KeyPress(int16_t KeyAscii) {
  const int32_t row = grdRes.Row();
  const int32_t col = grdRes.Col();
  if (grdRes.ColSel() != col) {
    grdRes.SetColSel(col);
  } else if (ShiftTab == 1) {
    // The walk covers the columns from the residue to the comment. Shift+Tab on the residue of row
    // 5 goes to the comment of row 4; on row 1 it stays put. Tab wraps the other way and stops at
    // the last row.
    if (col > kResidueColumn) {
      grdRes.SetCol(col - 1);
    } else if (row >= 2) {
      grdRes.SetCol(CommentColumn);
      grdRes.SetRow(row - 1);
    }
  } else if (KeyAscii == ui::vbKeyTab) {
    if (col < CommentColumn) {
      grdRes.SetCol(col + 1);
    } else if (row < grdRes.Rows() - 1) {
      grdRes.SetCol(kResidueColumn);
      grdRes.SetRow(row + 1);
    }
  } else if (KeyAscii == ui::vbKeyReturn && grdRes.RowSel() != row) {
    PrevCol = CurCol;
    PrevRow = CurRow;
    CurCol = static_cast<int16_t>(col);
    CurRow = static_cast<int16_t>(row);
    FillSelectedBlock();
  } else {
    // The cell is remembered before the box opens, because CheckEntry picks its rule by CurCol.
    CurCol = static_cast<int16_t>(col);
    CurRow = static_cast<int16_t>(row);
    common::MsFlexGridEdit(grdRes, txtEdit, KeyAscii);
  }
}

// ------------------------------------------------------------ selection

void frmResGrid::FillSelectedBlock() {
  const int32_t row = grdRes.Row();
  const int32_t col = grdRes.Col();
  const int32_t endRow = grdRes.RowSel();
  const int32_t endCol = grdRes.ColSel();
  if (endCol < kResidueColumn || endCol != col) {
    grdRes.SetColSel(kResidueColumn);
    grdRes.SetCol(kResidueColumn);
    return;
  }
  // The top cell is the source of a fill, so only downward selections qualify.
  if (endRow < row) {
    grdRes.SetRowSel(row);
    return;
  }
  if (endRow > row) {
    // A blank top cell has no value to spread, so no question is asked and the selection is simply
    // collapsed below.
    bool fill = !IsBlank(grdRes.TextMatrix(row, col)) &&
                MsgBox("Do you want to set the values for the entire highlighted area with the same value?",
                       ui::vbYesNo | ui::vbQuestion, "Confirmation!") == ui::vbYes;
    if (fill && BlockIsMixed(endRow)) {
      MsgBox("You can't mix commodities and foodforms when selecting a block of values.", ui::vbInformation,
             "Sorry!");
      fill = false;
    }
    if (fill) {
      FillBlock(endRow);
      AfterSelection();
      return;
    }
    grdRes.SetRow(row);
    grdRes.SetCol(std::min<int32_t>(CurCol, grdRes.Cols() - 1));
    CollapseSelection(grdRes);
    grdRes.SetVisible(true);
    return;
  }
  if (CurCol != PrevCol || CurRow != PrevRow) {
    AfterSelection();
    return;
  }
  // The space key opens the box on the cell's stored text instead of starting from a typed
  // character.
  common::MsFlexGridEdit(grdRes, txtEdit, ui::vbKeySpace);
  grdRes.SetVisible(true);
}

// Tells whether the block holds both commodity and foodform rows. A foodform row has 0 in the
// index column, a commodity row its number. With 12 in the top row, a 0 further down makes the
// block mixed, and the scan stops there.
bool frmResGrid::BlockIsMixed(int32_t endRow) {
  const int32_t top = grdRes.Row();
  grdRes.SetVisible(false);
  const bool foodformBlock = CellWholeNumber(grdRes.TextMatrix(top, kIndexColumn)) == 0;
  bool mixed = false;
  for (int32_t r = top + 1; r <= endRow && !mixed; ++r) {
    const int16_t index = CellWholeNumber(grdRes.TextMatrix(r, kIndexColumn));
    mixed = foodformBlock ? index > 0 : index == 0;
  }
  grdRes.SetVisible(true);
  return mixed;
}

// Copies the top cell to the rows below it. Comments are copied as text; other columns get the
// number rewritten in plain form. In the residue column of commodity rows the included counts are
// kept up to date as well.
void frmResGrid::FillBlock(int32_t endRow) {
  ResidueDataSet& d = context_.data;
  const int32_t top = grdRes.Row();
  const int32_t col = grdRes.Col();
  const std::string topText = grdRes.TextMatrix(top, col);
  const float value = static_cast<float>(CellValue(topText));
  const std::string plain = numtext::PlainText(value);
  const bool foodformBlock = CellWholeNumber(grdRes.TextMatrix(top, kIndexColumn)) == 0;
  grdRes.SetVisible(false);
  for (int32_t r = top + 1; r <= endRow; ++r) {
    if (col == CommentColumn) {
      SetGridText(r, col, topText);
      continue;
    }
    if (col > CommentColumn || col < kResidueColumn) continue;
    if (!foodformBlock && col == kResidueColumn) {
      const int c = CellWholeNumber(grdRes.TextMatrix(r, kIndexColumn));
      const bool withFF = c >= 1 && static_cast<size_t>(c) < d.g_CommodityNFF.size() && d.g_CommodityNFF[c] != 0;
      // A reference, so the steps below change the data set's own count. The total moves together
      // with one of the two groups.
      int16_t& group = withFF ? d.g_NIncludedWithFF : d.g_NIncludedWithoutFF;
      // The old value must be read before SetGridText overwrites it. Going from 0 to 0.5 adds one
      // commodity, from 0.5 to 0 removes one, and from 0.2 to 0.5 changes no count.
      const double old = CellValue(grdRes.TextMatrix(r, col));
      if (old == 0 && value > 0) {
        ++d.g_NIncludedCommodities;
        ++group;
      } else if (old > 0 && value == 0) {
        --d.g_NIncludedCommodities;
        --group;
      }
    }
    SetGridText(r, col, plain);
  }
  if (!foodformBlock) ShowTotals();
  grdRes.SetVisible(true);
  grdRes.SetRow(endRow);
  grdRes.SetCol(std::min<int32_t>(CurCol, grdRes.Cols() - 1));
}

void frmResGrid::AfterSelection() {
  txtQuickFind.SetText(grdRes.TextMatrix(grdRes.Row(), kCodeColumn));
  // CurCol may lie beyond the last column when the grid has fewer columns, so it is limited to the
  // last one.
  grdRes.SetCol(std::min<int32_t>(CurCol, grdRes.Cols() - 1));
  grdRes.SetVisible(true);
}

// Copies the previously clicked cell into the double-clicked one. The first click of the pair has
// already gone through grdRes_Click, so PrevRow is the source and CurRow the target. The columns
// must match, and both rows must still exist.
void frmResGrid::grdRes_DblClick() {
  if (grdRes.Col() != PrevCol || PrevRow < 1 || PrevCol < kNffColumn) return;
  if (PrevRow >= grdRes.Rows() || CurRow < 1 || CurRow >= grdRes.Rows() || CurCol >= grdRes.Cols()) return;
  SetGridText(CurRow, CurCol, grdRes.TextMatrix(PrevRow, PrevCol));
  grdRes.SetRow(CurRow);
  grdRes.SetCol(CurCol);
}

// ------------------------------------------------------------ food forms

void frmResGrid::grdRes_MouseDown(int16_t Button) {
  // Works on the row of the grid's cursor, not on the mouse position; with the cursor left of the
  // residue column nothing happens.
  if (Button != ui::vbRightButton || grdRes.Col() < kResidueColumn) return;
  IncludeOrRemoveFoodforms();
}

// Adds foodforms to the current commodity, or removes them, after a question. A foodform row has
// index 0 and is turned away early. A commodity with residue 0, foodforms available and none
// included gets no message.
void frmResGrid::IncludeOrRemoveFoodforms() {
  ResidueDataSet& d = context_.data;
  const common::Catalogue& cat = context_.catalogue;
  CurRow = static_cast<int16_t>(grdRes.Row());
  const int c = CellWholeNumber(grdRes.TextMatrix(CurRow, kIndexColumn));
  grdRes.SetCol(kResidueColumn);
  if (c < 1 || static_cast<size_t>(c) >= d.g_CommodityResidue.size()) {
    grdRes.SetVisible(true);
    return;
  }
  // The row as it stands in the grid; pairs not shown count as empty.
  const int shown = std::clamp<int>(d.g_NPointerColumnsShown, 1, kPointerPairs);
  auto cell = [this](int col) { return grdRes.TextMatrix(CurRow, col); };
  const float residue = static_cast<float>(CellValue(cell(kResidueColumn)));
  const float adj1 = static_cast<float>(CellValue(cell(kAdj1Column)));
  const float adj2 = static_cast<float>(CellValue(cell(kAdj2Column)));
  PointerArray pointers{};
  RatioArray ratios{};
  for (int k = 1; k <= shown; ++k) {
    pointers[k] = CellWholeNumber(cell(PointerColumn(k)));
    // With one pair shown the ratio is not read and stays 0.
    if (shown >= 2) ratios[k] = static_cast<float>(CellValue(cell(RatioColumn(k))));
  }
  const std::string comment = cell(CommentColumn);

  if (d.g_RdlFormOpen != 0) {
    context_.rdlForm.Show(ui::vbModeless, this);
    MsgBox("You must close the RDL list form first before adding or removing foodforms.", ui::vbExclamation,
           "RDL list is still open");
    return;
  }
  const int first = cat.g_CommodityFirstFF[c];
  const int count = cat.g_CommodityNFFMaster[c];
  if (residue > 0 && count > 0 && d.g_CommodityNFF[c] == 0) {
    if (MsgBox("Include foodforms for " + cat.g_CommodityName[c] + "?", ui::vbYesNoCancel | ui::vbQuestion,
               "Confirmation") == ui::vbYes) {
      // First 40 and count 3 fill foodforms 40, 41 and 42 with the commodity's values. The range
      // starts at 1 at the lowest and stops at the end of the array.
      for (int f = std::max(first, 1); f < first + count && static_cast<size_t>(f) < d.g_FoodformResidue.size(); ++f) {
        d.g_FoodformResidue[f] = residue;
        d.g_FoodformAdj1[f] = adj1;
        d.g_FoodformAdj2[f] = adj2;
        d.g_FoodformRdlPointer[f] = pointers;
        d.g_FoodformRdlRatio[f] = ratios;
        d.g_FoodformComment[f] = comment;
      }
      d.g_CommodityNFF[c] = static_cast<int16_t>(count);
      RefreshAfterFoodforms(0);
    }
  } else if (d.g_CommodityNFF[c] > 0) {
    if (MsgBox("Delete foodforms for this commodity and set residue level of commodity to" +
                   numtext::LeadingBlankText(residue) + "?",
               ui::vbYesNoCancel | ui::vbQuestion, "Confirmation") == ui::vbYes) {
      // Removal just sets the count to 0; the values stored for the foodforms are not cleared
      // here.
      d.g_CommodityNFF[c] = 0;
      RefreshAfterFoodforms(1);
    }
  } else if (count == 0) {
    MsgBox("There are no foodforms available for this commodity in NFCS 94-98.", ui::vbInformation, "Sorry!");
  }
  // The redraw may leave fewer rows than before; the cursor then falls back to row 1.
  grdRes.SetRow(CurRow < grdRes.Rows() ? CurRow : 1);
  grdRes.SetCol(kResidueColumn);
  CollapseSelection(grdRes);
  grdRes.SetVisible(true);
}

void frmResGrid::RefreshAfterFoodforms(int16_t Bu) {
  SetEnabled(false);
  // The grid is read into the arrays first, because ShowFoods then rebuilds the rows, with or
  // without the foodforms.
  GridToArray(Bu);
  ShowFoods(Bu);
  QuickFindCommodityCode(context_);  // brings the commodity back into view and enables the window
  SetEnabled(true);
}

}  // namespace dietary
