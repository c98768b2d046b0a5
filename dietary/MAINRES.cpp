#include "dietary/MAINRES.h"

#include <algorithm>
#include <optional>

#include "dietary/PelqContext.h"
#include "dietary/ResGridLayout.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace dietary {
namespace {

/// Code cells of commodity rows read as numbers above this; blank
/// food-form rows read 0.
constexpr double kSmallestCode = 1000;
/// Pointer columns from this one on lie beyond a screen's width.
constexpr int kFirstFarColumn = 15;

/// Brings a found row into view: the top row becomes the row above it,
/// within 1 .. Rows - 23.
void ScrollToRow(ui::FlexGrid& grid, int32_t row) {
  grid.SetTopRow(std::max(1, std::min(row - 1, grid.Rows() - kRowsInView)));
  grid.SetRow(row);
}

/// After a miss: the message over the shown grid, then row 1 on top.
void Missed(frmResGrid& form, const std::string& message, int icon, const char* title) {
  form.grdRes.SetVisible(true);
  form.MsgBox(message, icon, title);
  if (form.grdRes.Rows() < 2) return;  // no data row to go to
  form.grdRes.SetTopRow(1);
  form.grdRes.SetRow(1);
}

/// The code of the commodity a row belongs to: the code cell of the
/// nearest commodity row at or above it.
std::string OwningCode(ui::FlexGrid& grid, int32_t row) {
  while (row > 1 && CellValue(grid.TextMatrix(row, kCodeColumn)) <= kSmallestCode) --row;
  return grid.TextMatrix(row, kCodeColumn);
}

/// The start of the name and pointer finds: the grid hidden and the box's
/// text; nullopt, with the grid shown again, when the box is empty.
std::optional<std::string> StartFind(frmResGrid& form, const ui::TextBox& box) {
  form.grdRes.SetVisible(false);
  if (!box.Text().empty()) return box.Text();
  form.grdRes.SetVisible(true);
  return std::nullopt;
}

/// The end of every find: the selection reduced to the current cell, the
/// grid shown and focused.
void EndFind(frmResGrid& form) {
  CollapseSelection(form.grdRes);
  form.grdRes.SetVisible(true);
  if (form.grdRes.CanTakeFocus()) form.grdRes.SetFocus();
}

}  // namespace

void QuickFindCommodityCode(PelqContext& context) {
  frmResGrid& form = context.gridForm;
  ui::FlexGrid& grid = form.grdRes;
  grid.SetVisible(false);
  const std::string code = form.txtQuickFind.Text();
  grid.SetCol(kCodeColumn);
  int32_t found = 0;
  for (int32_t r = 1; r < grid.Rows() && found == 0; ++r)
    if (grid.TextMatrix(r, kCodeColumn) == code) found = r;
  if (found != 0) {
    ScrollToRow(grid, found);
  } else {
    Missed(form, "Sorry! Food code " + code + " is not available.", ui::vbInformation, "Quick Commodity Code Search");
  }
  grid.SetCol(kResidueColumn);
  form.SetEnabled(true);
  EndFind(form);
}

void QuickFindCommodityName(PelqContext& context) {
  frmResGrid& form = context.gridForm;
  ui::FlexGrid& grid = form.grdRes;
  const std::optional<std::string> typed = StartFind(form, form.txtQuickWord);
  if (!typed) return;
  const std::string word = strings::UpperCase(*typed);
  const int32_t current = grid.Row();
  grid.SetCol(kNameColumn);
  auto search = [&](int32_t from, int32_t to) {
    for (int32_t r = from; r <= to; ++r)
      if (strings::UpperCase(grid.TextMatrix(r, kNameColumn)).find(word) != std::string::npos) return r;
    return 0;
  };
  int32_t found = search(current + 1, grid.Rows() - 1);
  if (found == 0 && current >= 1) found = search(1, current);
  if (found != 0) {
    ScrollToRow(grid, found);
  } else {
    Missed(form, "Sorry! Commodity name '" + *typed + "' not found.", ui::vbExclamation, "Commodity name search");
  }
  form.txtQuickFind.SetText(OwningCode(grid, grid.Row()));
  grid.SetCol(kResidueColumn);
  EndFind(form);
}

void QuickFindRdlPointer(PelqContext& context) {
  frmResGrid& form = context.gridForm;
  ui::FlexGrid& grid = form.grdRes;
  const std::optional<std::string> typed = StartFind(form, form.txtQuickIndex);
  if (!typed) return;
  // A value beyond the 16-bit range can be in no pointer cell: not found.
  const std::optional<int16_t> sought = numtext::ToInt16(numtext::RoundHalfEven(numtext::LeadingNumber(*typed)));
  const int pairs = std::clamp<int>(context.data.g_NPointerColumnsShown, 1, kPointerPairs);
  const int32_t rows = grid.Rows();
  const int32_t current = grid.Row();
  const int col = grid.Col();
  // The search starts after the current pointer pair.
  int32_t startRow = current;
  int startPair = 1;
  if (col >= kFirstPointerColumn) {
    startPair = (col - 6) / 2 + 1;
    if (startPair > pairs) {
      startRow = current + 1;
      startPair = 1;
    }
  }
  auto matches = [&](int32_t r, int k) {
    return sought && CellValue(grid.TextMatrix(r, PointerColumn(k))) == *sought;
  };
  int32_t foundRow = 0;
  int foundCol = 0;
  auto search = [&](int32_t from, int32_t to, int firstPair) {
    for (int32_t r = from; r <= to && foundRow == 0; ++r) {
      for (int k = r == from ? firstPair : 1; k <= pairs && foundRow == 0; ++k) {
        if (!matches(r, k)) continue;
        foundRow = r;
        foundCol = PointerColumn(k);
      }
    }
  };
  search(std::max(startRow, 1), rows - 1, startRow == current ? startPair : 1);
  if (foundRow == 0) search(1, current, 1);
  if (foundRow != 0) {
    ScrollToRow(grid, foundRow);
    grid.SetCol(foundCol);
  } else {
    Missed(form, "Sorry! RDL Pointer " + *typed + " not found.", ui::vbExclamation, "Searching for RDL Pointer");
    grid.SetCol(kResidueColumn);
  }
  if (grid.Col() < kFirstFarColumn) {
    grid.SetLeftCol(kResidueColumn);
  } else {
    grid.CellLeft();  // reading the cell's place scrolls it into view
  }
  form.txtQuickFind.SetText(OwningCode(grid, grid.Row()));
  EndFind(form);
}

}  // namespace dietary
