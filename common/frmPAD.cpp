/*
 * Lets the user edit a slice of a per-population table through a column of text boxes. SetPadRows
 * picks the slice, and it has to run before the form loads, because a row count left at 0 shows no
 * rows. Loading copies the table into the boxes; from then on edits live only in the boxes until
 * StoreRows writes them back, on Exit/Save or the close box. Loading, key handling and storing
 * share rows_, so they agree on which boxes exist.
 */
#include "common/frmPAD.h"

#include <algorithm>

#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace common {

void SetPadRows(int16_t dataSetFlag, PadTable& pad) {
  // Flag 0 covers populations 14 to 33, any other flag 6 to 24.
  pad.g_PadRowCount = dataSetFlag == 0 ? 20 : 19;
  pad.g_PadFirstPopulation = dataSetFlag == 0 ? 14 : 6;
}

frmPAD::frmPAD(ui::Host& host, PadTable& pad, const std::vector<std::string>& populationNames,
               const PadFormStyle& style)
    : ui::Form(host, "frmPAD"),
      cmdClear(*this, style.clearButtonName),
      pad_(pad),
      names_(populationNames),
      programWord_(style.programWord) {
  txtPAD.SetHandlers([this](ui::TextBox& box) {
    box.KeyDown = [this, &box](int16_t& KeyCode, int16_t) { txtPAD_KeyDown(box.Index(), KeyCode); };
  });
  cmdClear.Click = [this] { cmdClear_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
}

void frmPAD::Design() {
  SetWidth(5490);
  SetHeight(7455);
  SetMinButton(false);
  SetMaxButton(false);
  SetStartUpPosition(ui::vbStartUpWindowsDefault);
  lblPop(0).Move(120, 100, 2895, 255);
  txtPAD(0).Move(3000, 100, 975, 255);
  ui::Place(lblUnits, "mg/kg-bw-day", 4000, 600, 1300, 255);
  lblHelp.SetWordWrap(true);
  lblHelp.Move(120, 6120, 3255, 735);
  ui::Place(cmdClear, "Clear ", 3600, 6120, 1575, 375);
  ui::Place(cmdExit, "E&xit/Save", 3600, 6600, 1575, 375);
}

void frmPAD::Form_Load() {
  SetCaption(programWord_ + " PAD Values");
  lblUnits.SetTop(100);
  lblUnits.SetLeft(4000);
  // Only populations the program has get a row: its names and its table
  // end there.
  const int first = pad_.g_PadFirstPopulation;
  // Entry 0 counts in both sizes, so size minus first is the number of populations from first on:
  // 34 names with first 14 leave 20. A first beyond the end gives a negative number, which becomes
  // 0 rows below.
  const int available = std::min<int>(static_cast<int>(names_.size()), static_cast<int>(pad_.g_PadValue.size())) - first;
  rows_ = static_cast<int16_t>(std::max(0, std::min<int>(pad_.g_PadRowCount, available)));
  for (int16_t r = 0; r < rows_; ++r) {
    if (r > 0) {
      lblPop.Load(r);
      txtPAD.Load(r);
    }
    // A gap of 100 twips sets the fourteenth row apart.
    const int32_t top = 280 * r + (r <= 12 ? 100 : 200);
    lblPop(r).SetTop(top);
    txtPAD(r).SetTop(top);
    txtPAD(r).SetLeft(3000);
    lblPop(r).SetVisible(true);
    txtPAD(r).SetVisible(true);
    const float value = pad_.g_PadValue[Population(r)];
    lblPop(r).SetCaption(names_[Population(r)]);
    // Zero shows as blank, and a blank box stores 0 again.
    txtPAD(r).SetText(value != 0 ? numtext::PlainText(value) : "");
  }
  if (rows_ == 0) {
    lblPop(0).SetVisible(false);
    txtPAD(0).SetVisible(false);
  }
  lblHelp.SetCaption("Populations with blank PAD or PAD = 0 will use the current RfD endpoint.");
}

void frmPAD::txtPAD_KeyDown(int16_t index, int16_t& KeyCode) {
  const bool forward = KeyCode == ui::vbKeyDown || KeyCode == ui::vbKeyReturn;
  if (!forward && KeyCode != ui::vbKeyUp) return;
  ui::TextBox& box = txtPAD(index);
  const std::string text = strings::Trim(box.Text());
  if (!text.empty()) {
    const std::optional<double> value = numtext::ParseNumber(text);
    // A refused entry is emptied and the focus stays, so the user can retype it.
    if (!value || *value < 0) {
      box.SetText("");
      return;
    }
  }
  // Adding rows_ - 1 steps back without a negative remainder: with 20 rows, Up from row 0 gives 19
  // % 20 = 19, and Down from row 19 gives 0.
  const int16_t next = static_cast<int16_t>((index + (forward ? 1 : rows_ - 1)) % rows_);
  txtPAD(next).SetFocus();
}

void frmPAD::StoreRows() {
  for (int16_t r = 0; r < rows_; ++r)
    pad_.g_PadValue[Population(r)] = static_cast<float>(numtext::LeadingNumber(txtPAD(r).Text()));
}

void frmPAD::cmdClear_Click() {
  if (MsgBox("Are you sure that you want to clear all entries in this form?", ui::vbYesNo | ui::vbQuestion,
             "Confirmation") != ui::vbYes)
    return;
  // The table keeps its values until the rows are stored.
  for (int16_t r = 0; r < rows_; ++r) txtPAD(r).SetText("");
}

void frmPAD::cmdExit_Click() {
  StoreRows();
  Unload();
}

void frmPAD::Form_QueryUnload(int16_t& /*Cancel*/, int16_t UnloadMode) {
  // Exit/Save has already stored the rows before it unloads, so only the close box needs it here.
  if (UnloadMode == ui::vbFormControlMenu) StoreRows();
}

}  // namespace common
