// The residue assignment grid: residues, adjustment factors, distribution
// pointers, ratios and comments of every commodity and food form of the
// view the editor chose, edited through one floating entry box.
//
// The window's code lives in four files by subject: layout, filling and
// the window's load (frmResGrid.cpp); cell editing (ResGridEditing.cpp);
// storing the grid into the data set (GridToArray, in ResGridStore.cpp);
// the commands and view controls (ResGridCommands.cpp). The quick finds are
// the module procedures of MAINRES.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dietary/ResidueDataSet.h"
#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;
class frmResidue;

class frmResGrid : public ui::Form {
 public:
  explicit frmResGrid(PelqContext& context);

  /// Lays out the columns for g_NPointerColumnsShown pairs (0 becomes 1) and
  /// sets CommentColumn; leaves the grid hidden.
  void SetUpGrid();
  /// Writes the rows of the current view into the grid and shows the
  /// window; `Status` is the status of the store or check that came before
  /// (only read): below 2 the current cell becomes row 1, column 5; from 2
  /// on row Status - 1 is brought into view and the current cell is kept.
  /// When no row qualifies it says so, brings the editor forward, sets
  /// g_GridNothingToShow and leaves the grid as it was.
  void ShowFoods(int16_t Status);
  /// Stores the grid into the residue data set. Status 0 on entry asks for
  /// the full store (pair tidying, pointer and ratio checks), anything else
  /// for a plain store. On return 0 when all was stored and nothing failed;
  /// else the first failing grid row plus 1, after its message was shown
  /// and that cell made current. Every row is stored either way. The grid
  /// is left hidden on success.
  void GridToArray(int16_t& Status);
  /// The open edit box's entry check, then the box is hidden; the typed text
  /// is not committed. What every command does first.
  void EndCellEdit();

  // ---------------------------------------------------------- controls
  ui::CommandButton cmdOkay{*this, "cmdOkay"};
  ui::CommandButton cmdQuickSave{*this, "cmdQuickSave"};
  ui::CommandButton cmdHelp{*this, "cmdHelp"};
  ui::CommandButton cmdShowDist{*this, "cmdShowDist"};
  ui::CommandButton cmdsort1{*this, "cmdsort1"};
  ui::CommandButton cmdSort2{*this, "cmdSort2"};
  ui::Label Label10{*this, "Label10"};
  ui::ComboBox cmbNIndices{*this, "cmbNIndices"};
  ui::Label Label6{*this, "Label6"};
  ui::TextBox txtQuickFind{*this, "txtQuickFind"};
  ui::Label Label8{*this, "Label8"};
  ui::Label Label9{*this, "Label9"};
  ui::TextBox txtQuickWord{*this, "txtQuickWord"};
  ui::Label Label11{*this, "Label11"};
  ui::TextBox txtQuickIndex{*this, "txtQuickIndex"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox txtTotal{*this, "txtTotal"};
  ui::Label Label4{*this, "Label4"};
  ui::TextBox txtTotF{*this, "txtTotF"};
  ui::Label Label5{*this, "Label5"};
  ui::TextBox txtTotFF{*this, "txtTotFF"};
  /// The stand-by notice; it lies beneath the grid and shows while the grid
  /// is hidden.
  ui::Label Label3{*this, "Label3"};
  ui::FlexGrid grdRes{*this, "grdRes"};
  ui::TextBox txtEdit{*this, "txtEdit"};
  ui::Label Label1{*this, "Label1"};

  // ---------------------------------------------------------- window state
  int16_t CommentColumn = 9;
  int16_t CurCol = 0;
  int16_t CurRow = 0;
  int16_t PrevCol = 0;
  int16_t PrevRow = 0;
  /// 1 when the last key pressed in the grid was Tab with Shift alone.
  int16_t ShiftTab = 0;
  /// The program itself closes the window: the close guard asks nothing.
  int16_t ClosingByOkay = 0;

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

 private:
  struct ShownRow {
    int16_t commodity = 0;
    int16_t foodform = 0;  ///< 0 on a commodity row
  };

  // Filling (frmResGrid.cpp).
  void SetUpColumn(int col, const char* header, int width, int16_t alignment, ui::Color color);
  std::vector<bool> CheckedCropGroups();
  std::vector<ShownRow> SelectRows();
  void WriteRow(int32_t row, const ShownRow& shown);
  void WritePairs(int32_t row, PointerArray& pointers, RatioArray& ratios);
  void ScrollAfterDrawing(int32_t rowToShow);
  void CountIncluded();
  void ShowTotals();
  std::string CaptionPrefix() const;
  void NothingToShow(size_t rowCount);

  // Editing (ResGridEditing.cpp).
  void grdRes_KeyDown(int16_t KeyCode, int16_t Shift);
  void grdRes_KeyPress(int16_t KeyAscii);
  void CommitEdit();
  void grdRes_DblClick();
  void grdRes_MouseDown(int16_t Button);
  void txtEdit_KeyPress(int16_t& KeyAscii);
  /// The entry check of the open box (its LostFocus).
  void CheckEntry();
  /// The grid's selection handler: the block fill, a second selection that
  /// opens the box, or the code-find update for a new cell.
  void FillSelectedBlock();
  void FillBlock(int32_t endRow);
  bool BlockIsMixed(int32_t endRow);
  void AfterSelection();
  void IncludeOrRemoveFoodforms();
  void RefreshAfterFoodforms(int16_t Bu);
  /// Notes that a cell of the row was changed by editing (see GridToArray).
  void MarkEdited(int32_t row);
  void SetGridText(int32_t row, int32_t col, const std::string& text);

  // Storing (ResGridStore.cpp).
  std::vector<int32_t> StoredCopies();

  // Commands and view controls (ResGridCommands.cpp).
  /// The editor's crop-group chooser: frame, buttons and label.
  static std::array<ui::Control*, 5> ChooserOf(frmResidue& editor);
  bool RefuseWhileRdlOpen(const char* message);
  /// Before a long store or redraw: the grid hidden (the stand-by notice
  /// shows), the window disabled, pending events let run once.
  void BeginBusy();
  /// Shows the grid and gives it the focus.
  void FocusGrid();
  void cmdOkay_Click();
  void cmdQuickSave_Click();
  int16_t SaveResidueFile(int answer);
  void FinishQuickSave(int16_t status, bool saved);
  void cmdShowDist_Click();
  void cmdHelp_Click();
  void grdRes_Click();
  void cmbNIndices_Click();
  void cmdsort1_Click();
  void cmdSort2_Click();
  void HandOverToCropGroupChooser();

  PelqContext& context_;
  /// The first data row to scroll to; 1 at load and after a change of the
  /// pair count.
  int16_t topRow_ = 1;
  /// Per grid row: a cell was changed by editing since the grid was drawn.
  std::vector<uint8_t> rowEdited_;
  bool loading_ = false;
};

}  // namespace dietary
