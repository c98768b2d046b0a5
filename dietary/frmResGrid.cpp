/*
 * Lays out the residue grid, fills it from the data set and keeps the commodity totals beside it.
 * The constructor ties the control events to handlers, and loading runs SetUpGrid first and
 * ShowFoods second, because the number of pointer pairs decides where WriteRow puts pairs and
 * comments. ShowFoods turns the view settings into a list of rows, writes them, scrolls, then
 * counts. Selecting rows also records in g_CommodityNFF which commodities have food forms on
 * display, and the count depends on it. An empty or oversized view ends in NothingToShow, which
 * brings the editor window forward and raises a flag that the load reads.
 */
#include "dietary/frmResGrid.h"

#include <algorithm>

#include "common/GridEdit.h"
#include "dietary/MAINRES.h"
#include "dietary/PelqContext.h"
#include "dietary/ResGridLayout.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Placement.h"

namespace dietary {
namespace {

const char* const kCrLf = "\r\n";
const char* const kStandByAtLoad = "      Please stand by for grid update. Do not click any buttons...     ";
constexpr ui::Color kHeaderYellow = ui::RGB(255, 255, 100);
// Indexed by pair number from 1, so entry 0 is a filler. SetUpColumn reads colour 0 as "leave the
// heading unpainted", so a pair's colour must not be 0.
constexpr ui::Color kPairColors[kPointerPairs + 1] = {
    0, ui::RGB(200, 255, 255), ui::RGB(150, 255, 255), ui::RGB(125, 240, 255),
    ui::RGB(100, 225, 255), ui::RGB(50, 200, 255)};
/// Grid rows are 16-bit numbers, and the store reports a row plus 1.
constexpr size_t kMostDataRows = 32766;

std::string NumberText(float v) { return numtext::ShortText(v); }
std::string NumberText(int v) { return numtext::ShortText(v); }

}  // namespace

frmResGrid::frmResGrid(PelqContext& context) : ui::Form(context.host, "frmResGrid"), context_(context) {
  cmdOkay.Click = [this] { cmdOkay_Click(); };
  cmdQuickSave.Click = [this] { cmdQuickSave_Click(); };
  cmdHelp.Click = [this] { cmdHelp_Click(); };
  cmdShowDist.Click = [this] { cmdShowDist_Click(); };
  cmdsort1.Click = [this] { cmdsort1_Click(); };
  cmdSort2.Click = [this] { cmdSort2_Click(); };
  cmbNIndices.Click = [this] { cmbNIndices_Click(); };

  grdRes.KeyDown = [this](int16_t& KeyCode, int16_t Shift) { grdRes_KeyDown(KeyCode, Shift); };
  grdRes.KeyPress = [this](int16_t& KeyAscii) { grdRes_KeyPress(KeyAscii); };
  // Getting the focus back and leaving a cell both lead to CommitEdit, so it has to cope with
  // being called when no edit is open, as happens on plain moves through the grid.
  grdRes.GotFocus = [this] { CommitEdit(); };
  grdRes.LeaveCell = [this] { CommitEdit(); };
  grdRes.Click = [this] { grdRes_Click(); };
  grdRes.DblClick = [this] { grdRes_DblClick(); };
  grdRes.MouseDown = [this](int16_t Button, int16_t, float, float) { grdRes_MouseDown(Button); };
  txtEdit.KeyDown = [this](int16_t& KeyCode, int16_t Shift) { common::EditKeyCode(grdRes, txtEdit, KeyCode, Shift); };
  txtEdit.KeyPress = [this](int16_t& KeyAscii) { txtEdit_KeyPress(KeyAscii); };
  // Giving the grid the focus is enough to end the edit: the box's LostFocus runs CheckEntry and
  // the grid's GotFocus runs CommitEdit.
  txtEdit.DblClick = [this] { grdRes.SetFocus(); };
  txtEdit.LostFocus = [this] { CheckEntry(); };

  // The finds start on Enter (which they swallow) or a double click.
  auto bindFind = [this](ui::TextBox& box, void (*find)(PelqContext&)) {
    // The find procedure is captured by value because the handler outlives this constructor, and
    // bindFind's parameters with it.
    box.KeyPress = [this, find](int16_t& KeyAscii) {
      if (KeyAscii != ui::vbKeyReturn) return;
      KeyAscii = 0;
      find(context_);
    };
    box.DblClick = [this, find] { find(context_); };
  };
  bindFind(txtQuickFind, QuickFindCommodityCode);
  bindFind(txtQuickWord, QuickFindCommodityName);
  bindFind(txtQuickIndex, QuickFindRdlPointer);
}

void frmResGrid::Design() {
  SetCaption("Residue Assignment Grid");
  Move(0, 0, 15480, 9060);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  SetFontBold(true);

  const std::pair<ui::CommandButton*, const char*> buttons[] = {
      {&cmdOkay, "&Close (Exit)"}, {&cmdQuickSave, "&Quick Save"}, {&cmdShowDist, "Show &RDL"},
      {&cmdHelp, "&Help"}};
  // The four buttons start at 120, 1560, 3000 and 4440; the last ends at 5775, just short of
  // cmdsort1 at 5880. A wider button or a fifth one would run into it.
  int32_t left = 120;
  for (const auto& [button, caption] : buttons) {
    button->SetCaption(caption);
    button->Move(left, 120, 1335, 495);
    left += 1440;
  }
  cmdsort1.Move(5880, 120, 2175, 495);
  cmdSort2.Move(8160, 120, 1935, 495);
  ui::Place(Label10, "Max RDL Pointers", 10200, 120, 1095, 405);
  Label10.SetWordWrap(true);
  cmbNIndices.Move(11340, 150, 615, 315);

  txtQuickFind.Move(120, 720, 1335, 315);
  ui::Place(Label6, "<< Quick ", 1500, 760, 735, 255);
  ui::Place(Label8, "     commodity code find", 120, 1060, 1935, 255);
  txtQuickWord.Move(2400, 720, 2175, 315);
  ui::Place(Label9, "Quick commodity name find", 2400, 1060, 2280, 255);
  txtQuickIndex.SetText(" ");
  txtQuickIndex.Move(4800, 720, 1095, 315);
  ui::Place(Label11, "Quick RDL pointer find", 4800, 1060, 1935, 255);

  ui::Place(Label7, "The following commodity counts are only valid when the grid is updated.", 7080, 600, 6000, 255);
  const std::tuple<ui::Label*, const char*, ui::TextBox*> totals[] = {
      {&Label2, "Total commod- ities included", &txtTotal},
      {&Label4, "Total w/o ff", &txtTotF},
      {&Label5, "Total w/ ff", &txtTotFF}};
  // Each group takes 2100: the label at its left edge and the box 1260 further on. The first box
  // runs from 8340 to 9075 and the next label starts at 9180. The boxes are disabled because
  // ShowTotals fills them with computed counts.
  left = 7080;
  for (const auto& [label, caption, box] : totals) {
    label->SetCaption(caption);
    label->SetWordWrap(true);
    label->Move(left, 900, 1215, 435);
    box->Move(left + 1260, 930, 735, 315);
    box->SetEnabled(false);
    left += 2100;
  }

  Label3.Move(3000, 4200, 9000, 375);
  grdRes.Move(120, 1440, 15135, 6240);  // the heading row and 23 data rows
  grdRes.SetFontName("MS Sans Serif");
  grdRes.SetFontSize(8.25f);
  grdRes.SetFontBold(true);
  grdRes.SetBackColor(ui::vbWhite);
  // Ten columns match the one-pair layout, in which CommentColumn is 9; SetUpGrid sets the real
  // number later. The five fixed columns are 0 to 4, which makes column 5, the default residue,
  // the first one that can be edited.
  grdRes.SetCols(10);
  grdRes.SetFixedRows(1);
  grdRes.SetFixedCols(5);
  txtEdit.SetVisible(false);
  txtEdit.SetFontBold(true);
  Label1.Move(120, 7800, 7000, 255);
  Label1.SetBackColor(ui::RGB(255, 255, 192));
}

void frmResGrid::Form_Load() {
  ResidueDataSet& d = context_.data;
  // Stays set until the pair-count box has its final text, so handlers can tell the changes made
  // during loading from those of the user.
  loading_ = true;
  CurCol = CurRow = PrevCol = PrevRow = ShiftTab = 0;
  Label3.SetCaption(kStandByAtLoad);
  Show();
  cmbNIndices.Clear();
  // The choices start at the number of pointer columns the data has, so a smaller number is not
  // offered: with 3 in use the list begins at 3, with 0 it begins at 1. Above kPointerPairs the
  // list stays empty and List(0) is not read.
  if (d.g_NPointerColumns <= kPointerPairs) {
    for (int n = std::max<int>(1, d.g_NPointerColumns); n <= kPointerPairs; ++n) cmbNIndices.AddItem(NumberText(n));
    cmbNIndices.SetText(cmbNIndices.List(0));
  }
  ClosingByOkay = 0;
  Label1.SetCaption("Commodities with NFF=0 are not consumed in NHANES 2003-2008.");
  grdRes.SetEnabled(false);
  SetUpGrid();
  topRow_ = 1;
  ShowFoods(0);
  // A grid that found nothing to show holds nothing to lose: the editor
  // closes it again at once, and that needs no question.
  if (d.g_GridNothingToShow != 0) ClosingByOkay = 1;
  grdRes.SetEnabled(true);
  grdRes.SetVisible(true);
  grdRes.SetFocus();
  CurCol = 4;
  // Set last, since SetUpGrid may have turned a count of 0 into 1. It replaces the first list
  // entry chosen above.
  cmbNIndices.SetText(NumberText(d.g_NPointerColumnsShown));
  loading_ = false;
}

// ------------------------------------------------------------ layout

void frmResGrid::SetUpColumn(int col, const char* header, int width, int16_t alignment, ui::Color color) {
  grdRes.SetTextMatrix(0, col, header);
  grdRes.SetColWidth(col, width);
  grdRes.SetColAlignment(col, alignment);
  grdRes.SetFixedAlignment(col, alignment);
  // Painting works on the current cell, so a coloured heading moves the current cell to row 0.
  // ShowFoods puts it back on a data row afterwards.
  if (color == 0) return;
  grdRes.SetRow(0);
  grdRes.SetCol(col);
  grdRes.SetCellBackColor(color);
}

void frmResGrid::SetUpGrid() {
  ResidueDataSet& d = context_.data;
  grdRes.SetVisible(false);
  grdRes.SetRowHeight(0, 650);
  // The change from 0 to 1 is written to the data set, while the clamp below applies to the local
  // count alone. WritePairs clamps in the same way, so both agree on how many pairs have columns.
  if (d.g_NPointerColumnsShown == 0) d.g_NPointerColumnsShown = 1;
  const int n = std::clamp<int>(d.g_NPointerColumnsShown, 1, kPointerPairs);
  grdRes.SetCols(GridColumnCount(n));
  SetUpColumn(kIndexColumn, "", 10, ui::flexAlignLeftBottom, 0);
  SetUpColumn(kCodeColumn, "ORV Code", 1250, ui::flexAlignLeftCenter, 0);
  SetUpColumn(kCropGroupColumn, "Crop Grp", 500, ui::flexAlignLeftBottom, 0);
  SetUpColumn(kNameColumn, "Commodity Name", 4600, ui::flexAlignLeftCenter, 0);
  SetUpColumn(kNffColumn, "NFF", 450, ui::flexAlignLeftBottom, 0);
  SetUpColumn(kResidueColumn, "Default Residue (ppm)", 850, ui::flexAlignCenterCenter, kHeaderYellow);
  SetUpColumn(kAdj1Column, "Adjust Factor  #1", 650, ui::flexAlignCenterBottom, kHeaderYellow);
  SetUpColumn(kAdj2Column, "Adjust Factor  #2", 650, ui::flexAlignCenterBottom, kHeaderYellow);
  for (int k = 1; k <= n; ++k) {
    const std::string number = std::to_string(k);
    SetUpColumn(PointerColumn(k), ("RDL Pntr #" + number).c_str(), 500, ui::flexAlignCenterBottom, kPairColors[k]);
    // Ratios divide a commodity among several pointers, so a single pair gets no ratio column.
    // WritePairs tests the same condition and must change together with this one.
    if (n >= 2) {
      SetUpColumn(RatioColumn(k), ("RDL Ratio #" + number).c_str(), 500, ui::flexAlignCenterBottom, kPairColors[k]);
    }
  }
  // The comment column follows the last pair and so moves with n. WriteRow uses this field, so a
  // change of the pair count needs SetUpGrid before the rows are written again.
  CommentColumn = static_cast<int16_t>(CommentColumnFor(n));
  SetUpColumn(CommentColumn, "Comment (documentation)", 3400, ui::flexAlignLeftCenter, kHeaderYellow);
}

// ------------------------------------------------------------ filling

void frmResGrid::ShowFoods(int16_t Status) {
  ResidueDataSet& d = context_.data;
  int32_t rowToShow = 0;
  int32_t keptRow = 0;
  int32_t keptCol = 0;
  // The status holds a grid row plus 1, so 8 brings row 7 into view. The current cell is read now
  // because ScrollAfterDrawing moves the current row.
  if (Status >= 2) {
    rowToShow = Status - 1;
    keptRow = grdRes.Row();
    keptCol = grdRes.Col();
  }
  d.g_GridNothingToShow = 0;
  if (topRow_ == 0) topRow_ = 1;
  DoEvents();
  // This is the count left from before this drawing. With nothing included, a "selected only" view
  // would come out empty, so the mode falls back to showing all before the rows are selected.
  if (d.g_NIncludedCommodities == 0) {
    if (d.g_ViewIncludedOnly != 0) {
      MsgBox(std::string("This file has no commodity codes with residue values greater than 0.") + kCrLf +
                 "It can't be displayed in 'Selected only' mode." + kCrLf +
                 "The display mode is being changed to the 'Show all' mode.",
             ui::vbInformation, "Warning");
    }
    d.g_ViewIncludedOnly = 0;
  }
  // Must come before SelectRows, which fills in the number again just for commodities whose food
  // forms are listed. Without the reset, CountIncluded would still see food forms from an earlier
  // view.
  std::fill(d.g_CommodityNFF.begin(), d.g_CommodityNFF.end(), 0);
  cmdsort1.SetCaption(d.g_ViewAlphabetic != 0 ? "Resort to &Code Order" : "Resort to &Alpha Order");
  cmdSort2.SetCaption(d.g_ViewByCropGroup != 0 ? "Turn CropGrps &Off" : "Turn CropGrps &On");
  SetCaption(CaptionPrefix() + d.g_ResidueFileName);

  const std::vector<ShownRow> rows = SelectRows();
  // Returns before any row is touched, so the grid keeps its earlier rows. Past this point there
  // is at least one data row, which ScrollAfterDrawing relies on when it selects row 1.
  if (rows.empty() || rows.size() > kMostDataRows) {
    NothingToShow(rows.size());
    return;
  }
  grdRes.SetRows(static_cast<int32_t>(rows.size()) + 1);
  Show();
  grdRes.SetVisible(false);
  for (size_t i = 0; i < rows.size(); ++i) WriteRow(static_cast<int32_t>(i) + 1, rows[i]);
  grdRes.SetVisible(true);
  // Indexed by grid row, hence the extra entry for the heading. The rows have just been written
  // from the data set, so none counts as edited.
  rowEdited_.assign(rows.size() + 1, 0);

  ScrollAfterDrawing(rowToShow);
  CountIncluded();
  ShowTotals();
  // A kept column of 0 means there is no cell to restore. Otherwise the cell is limited to the new
  // size, since the redrawn view may have fewer rows or columns than the old one.
  if (keptCol != 0) {
    grdRes.SetRow(std::min(keptRow, grdRes.Rows() - 1));
    grdRes.SetCol(std::min(keptCol, grdRes.Cols() - 1));
  } else {
    grdRes.SetCol(kResidueColumn);
  }
  CollapseSelection(grdRes);
}

std::string frmResGrid::CaptionPrefix() const {
  const ResidueDataSet& d = context_.data;
  const std::string plain = "Residue Assignment Grid: Residue file = ";
  // A file name of 50 characters or more gets the short prefix whatever the view mode, which
  // leaves the caption room for the name.
  if (d.g_ResidueFileName.size() >= 50) return plain;
  if (d.g_ViewIncludedOnly != 0) {
    return d.g_ViewByCropGroup != 0
               ? "Residue Assignment Grid: Selected Commodity codes only by Crop Group. Residue file = "
               : "Residue Assignment Grid: Selected Commodity codes only. Residue file = ";
  }
  return d.g_ViewByCropGroup != 0 ? "Residue Assignment Grid: Commodity codes by Crop Group. Residue file = "
                                   : plain;
}

std::vector<bool> frmResGrid::CheckedCropGroups() {
  frmResidue& editor = context_.Editor();
  editor.Load();  // its crop-group boxes exist once it is loaded
  const int groups = context_.catalogue.g_NCropGroups;
  // Entry 0 is unused, so a group number is its own index. A negative group count still gives this
  // one entry.
  std::vector<bool> checked(static_cast<size_t>(std::max(groups, 0)) + 1, false);
  for (int g = 1; g <= groups; ++g) {
    const auto box = static_cast<int16_t>(g);
    // Existence is tested first because a group number need not have a check box; such a group
    // counts as unchecked.
    checked[static_cast<size_t>(g)] = editor.chkCG.Exists(box) && editor.chkCG(box).Value() == ui::vbChecked;
  }
  return checked;
}

std::vector<frmResGrid::ShownRow> frmResGrid::SelectRows() {
  ResidueDataSet& d = context_.data;
  const common::Catalogue& cat = context_.catalogue;
  // The tables count from 1, so the last valid number is the size less 1. The order list is
  // limited in the same way, whatever the master count says.
  const int n = static_cast<int>(d.g_CommodityResidue.size()) - 1;
  const int k = static_cast<int>(d.g_FoodformResidue.size()) - 1;
  const std::vector<int16_t>& order = d.g_ViewAlphabetic != 0 ? cat.g_AlphaOrder : cat.g_CodeOrder;
  const int positions = std::min<int>(context_.support.g_NMasterCommodities, static_cast<int>(order.size()) - 1);

  auto listed = [&](int c) { return d.g_ViewIncludedOnly == 0 || d.g_CommodityResidue[c] > 0; };
  auto foodformsShown = [&](int c) {
    const int first = cat.g_CommodityFirstFF[c];
    const int count = cat.g_CommodityNFFMaster[c];
    // Food forms are listed under a commodity with a positive residue whose whole range lies
    // inside the table: first 12 and count 3 need k to be at least 14. One nonzero residue among
    // them is enough to list them all, zeros included.
    if (d.g_CommodityResidue[c] <= 0 || count <= 0 || first < 1 || first + count - 1 > k) return false;
    for (int f = first; f < first + count; ++f)
      if (d.g_FoodformResidue[f] != 0) return true;
    return false;
  };
  std::vector<ShownRow> rows;
  auto add = [&](int c) {
    rows.push_back({static_cast<int16_t>(c), 0});
    if (!foodformsShown(c)) return;
    // Besides building rows, this records the food-form count that CountIncluded reads later. A
    // commodity without listed food forms keeps the 0 set by ShowFoods.
    d.g_CommodityNFF[c] = cat.g_CommodityNFFMaster[c];
    for (int f = cat.g_CommodityFirstFF[c]; f < cat.g_CommodityFirstFF[c] + cat.g_CommodityNFFMaster[c]; ++f)
      rows.push_back({static_cast<int16_t>(c), static_cast<int16_t>(f)});
  };
  std::vector<int> inOrder;
  for (int p = 1; p <= positions; ++p) {
    const int c = order[p];
    if (c >= 1 && c <= n && listed(c)) inOrder.push_back(c);
  }
  if (d.g_ViewByCropGroup == 0) {
    for (int c : inOrder) add(c);
    return rows;
  }
  // Group after group, each in display order; a commodity of several
  // checked groups comes once under each.
  const std::vector<bool> checked = CheckedCropGroups();
  std::vector<std::vector<int>> members(checked.size());
  for (int c : inOrder) {
    // Row 0 of the table holds how many groups the commodity has, and rows 1 to 3 hold their
    // numbers; a larger count is cut to 3.
    const int count = std::min<int>(cat.g_CatNo.at(0, c), 3);
    for (int j = 1; j <= count; ++j) {
      const int g = cat.g_CatNo.at(j, c);
      if (g < 1 || g >= static_cast<int>(checked.size()) || !checked[static_cast<size_t>(g)]) continue;
      std::vector<int>& list = members[static_cast<size_t>(g)];
      // Looking at the last entry is enough to avoid doubles, because all groups of one commodity
      // are handled before the next. With checked groups 2, 5 and 2 it is listed once under 2 and
      // once under 5.
      if (list.empty() || list.back() != c) list.push_back(c);
    }
  }
  for (const std::vector<int>& list : members)
    for (int c : list) add(c);
  return rows;
}

void frmResGrid::WriteRow(int32_t row, const ShownRow& shown) {
  ResidueDataSet& d = context_.data;
  const common::Catalogue& cat = context_.catalogue;
  const int c = shown.commodity;
  const int f = shown.foodform;
  if (f == 0) {
    grdRes.SetTextMatrix(row, kIndexColumn, NumberText(c));
    grdRes.SetTextMatrix(row, kCodeColumn, GridCodeText(cat.g_CommodityCode[c]));
    grdRes.SetTextMatrix(row, kCropGroupColumn, cat.g_CommodityCropGroup[c]);
    grdRes.SetTextMatrix(row, kNameColumn, cat.g_CommodityName[c]);
    grdRes.SetTextMatrix(row, kNffColumn, NumberText(cat.g_CommodityNFFMaster[c]));
    // A residue of 0 leaves the cell blank on a commodity row, while a food-form row shows its 0.
    grdRes.SetTextMatrix(row, kResidueColumn, d.g_CommodityResidue[c] == 0 ? "" : NumberText(d.g_CommodityResidue[c]));
    grdRes.SetTextMatrix(row, kAdj1Column, NumberText(d.g_CommodityAdj1[c]));
    grdRes.SetTextMatrix(row, kAdj2Column, NumberText(d.g_CommodityAdj2[c]));
    WritePairs(row, d.g_CommodityRdlPointer[c], d.g_CommodityRdlRatio[c]);
    grdRes.SetTextMatrix(row, CommentColumn, d.g_CommodityComment[c]);
    return;
  }
  const std::string code = NumberText(d.g_FoodformCode[f]);
  const std::string text = " " + code + "-" + common::DescribeFoodForm(cat, code);
  // Blanked explicitly, because a grid row may still hold the text of a commodity from the
  // previous drawing.
  for (int col : {kIndexColumn, kCodeColumn, kCropGroupColumn, kNffColumn}) grdRes.SetTextMatrix(row, col, "");
  grdRes.SetTextMatrix(row, kNameColumn, text);
  grdRes.SetTextMatrix(row, kResidueColumn, NumberText(d.g_FoodformResidue[f]));
  grdRes.SetTextMatrix(row, kAdj1Column, NumberText(d.g_FoodformAdj1[f]));
  grdRes.SetTextMatrix(row, kAdj2Column, NumberText(d.g_FoodformAdj2[f]));
  WritePairs(row, d.g_FoodformRdlPointer[f], d.g_FoodformRdlRatio[f]);
  grdRes.SetTextMatrix(row, CommentColumn, d.g_FoodformComment[f]);
}

void frmResGrid::WritePairs(int32_t row, PointerArray& pointers, RatioArray& ratios) {
  const int n = std::clamp<int>(context_.data.g_NPointerColumnsShown, 1, kPointerPairs);
  // Changes the data set as well as the display, as the arrays are passed by reference. If pair 1
  // has a pointer and all shown ratios are 0, the first pointer gets the whole share: pointers 12
  // and 15 with ratios 0 and 0 become ratios 1 and 0.
  if (n >= 2 && pointers[1] != 0) {
    bool allZero = true;
    for (int k = 1; k <= n; ++k) allZero = allZero && ratios[k] == 0;
    if (allZero) ratios[1] = 1;
  }
  for (int k = 1; k <= n; ++k) {
    // A pair without a pointer shows two blanks, even if a ratio is stored for it; the stored
    // ratio is not altered here.
    grdRes.SetTextMatrix(row, PointerColumn(k), pointers[k] == 0 ? "" : NumberText(pointers[k]));
    if (n >= 2) grdRes.SetTextMatrix(row, RatioColumn(k), pointers[k] == 0 ? "" : NumberText(ratios[k]));
  }
}

void frmResGrid::ScrollAfterDrawing(int32_t rowToShow) {
  const int32_t rows = grdRes.Rows();
  if (rowToShow > 0) {
    rowToShow = std::min(rowToShow, rows - 1);
    grdRes.SetRow(rowToShow);
    // Leaves five rows above the wanted one for context: row 40 gives 35. Row 3 gives -2, which
    // the limits below turn into 1.
    topRow_ = static_cast<int16_t>(rowToShow - 5);
  } else {
    grdRes.SetRow(1);
  }
  int32_t top = topRow_;
  // The order of the cases matters. Once short grids are dealt with, rows - kRowsInView is at
  // least 1, so a position near the end becomes a full last page. The limits apply to the local
  // value, and topRow_ keeps what was asked for.
  if (rows <= kRowsInView) {
    top = 1;
  } else if (rows - topRow_ <= kRowsInView) {
    top = rows - kRowsInView;
  } else if (topRow_ < 1) {
    top = 1;
  }
  grdRes.SetTopRow(top);
}

void frmResGrid::CountIncluded() {
  ResidueDataSet& d = context_.data;
  d.g_NIncludedCommodities = d.g_NIncludedWithFF = d.g_NIncludedWithoutFF = 0;
  // Goes through the data set and not the grid rows, so a commodity listed under several crop
  // groups counts once and one outside the view still counts.
  for (size_t c = 1; c < d.g_CommodityResidue.size(); ++c) {
    if (d.g_CommodityResidue[c] == 0) continue;
    ++d.g_NIncludedCommodities;
    // The conditional picks one of the two counters and the increment applies to it, so the two
    // always add up to the total.
    ++(d.g_CommodityNFF[c] != 0 ? d.g_NIncludedWithFF : d.g_NIncludedWithoutFF);
  }
}

void frmResGrid::ShowTotals() {
  const ResidueDataSet& d = context_.data;
  txtTotal.SetText(NumberText(d.g_NIncludedCommodities));
  txtTotFF.SetText(NumberText(d.g_NIncludedWithFF));
  txtTotF.SetText(NumberText(d.g_NIncludedWithoutFF));
}

void frmResGrid::NothingToShow(size_t rowCount) {
  ResidueDataSet& d = context_.data;
  if (rowCount > kMostDataRows) {
    MsgBox("The current view has " + NumberText(static_cast<int>(rowCount)) +
               " rows, more than the grid can hold, and thus cannot be displayed. Choose fewer crop groups.",
           ui::vbInformation, "Warning");
  } else if (d.g_ViewByCropGroup != 0) {
    MsgBox("The current file has no active commodities in the selected food groups and thus cannot be displayed.",
           ui::vbInformation, "Warning");
  } else {
    MsgBox("The current file has no active commodities and thus cannot be displayed. You must use the "
           "'View/select all' mode.",
           ui::vbInformation, "Warning");
  }
  frmResidue& editor = context_.Editor();
  editor.Show();
  // With its display button visible the editor just needs the focus, if the button can take it.
  // Otherwise the crop-group chooser's controls are hidden before the editor is shown again.
  if (editor.cmdDisplay.Visible()) {
    if (editor.cmdDisplay.CanTakeFocus()) editor.cmdDisplay.SetFocus();
  } else {
    for (ui::Control* control : ChooserOf(editor)) control->SetVisible(false);
    editor.Show();
  }
  // ShowFoods clears this flag at its start, so after a call it tells how that call ended.
  // Form_Load reads it to let the window close without a question.
  d.g_GridNothingToShow = 1;
}

}  // namespace dietary
