/*
 * Moves the header values between the caller, the boxes and the residue data set. The caller must
 * load the form before it calls ShowNumber, because Form_Load resets every slot. From then on the
 * Change handlers mark a slot as edited, and cmdOK_Click turns each slot into a stored value.
 * NumberBoxes, shown_ and the slot numbers in cmdOK_Click must keep one order, or a dose would
 * land in another field.
 */
#include "dietary/frmHeader.h"

#include "dietary/ResidueDataSet.h"
#include "dietary/SelectAllOnFocus.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Placement.h"

namespace dietary {
namespace {

constexpr ui::Color kLightGrey = ui::RGB(224, 224, 224);
constexpr ui::Color kLightCyan = ui::RGB(192, 255, 255);

// Empty text and text of spaces alone count as blank; a tab does not.
bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

frmHeader::frmHeader(ui::Host& host, ResidueDataSet& data) : ui::Form(host, "frmHeader"), data_(data) {
  for (ui::TextBox* box : {&txtChemName, &txtRDC, &txtRDA, &txtNoelC, &txtNoelA, &txtQStar, &txtComment})
    BindSelectAllOnFocus(*box);
  const std::array<ui::TextBox*, 5> numbers = NumberBoxes();
  // Each handler copies its own slot number, so it still marks the right entry after this loop and
  // its local array are gone.
  for (size_t slot = 0; slot < numbers.size(); ++slot)
    numbers[slot]->Change = [this, slot] { shown_[slot].changed = true; };
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdheadercancel.Click = [this] { Leave(); };
}

void frmHeader::Design() {
  SetCaption("Residue File Header Data");
  SetControlBox(false);
  SetMinButton(false);
  SetBackColor(kLightGrey);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  SetFontBold(true);
  SetWidth(9555);
  SetHeight(5025);

  const char* const unit = "mg/kg body-wt/day";
  const struct {
    ui::Label* label;
    const char* caption;
    int32_t labelLeft;
    ui::TextBox* box;
    int32_t left, top, width;
    ui::Label* unitLabel;
    int32_t unitLeft;
  } rows[] = {
      {&lblChemName, "Chemical Name:", 600, &txtChemName, 2160, 480, 3375, nullptr, 0},
      {&lblRDC, "Reference Dose (Chronic):", 600, &txtRDC, 3000, 1080, 1095, &lblRDCUnit, 4200},
      {&lblRDA, "Reference Dose (Acute):", 600, &txtRDA, 3000, 1440, 1095, &lblRDAUnit, 4200},
      {&lblNoelC, "Noel (Chronic):", 600, &txtNoelC, 2040, 2040, 1095, &lblNoelCUnit, 3240},
      {&lblNoelA, "Noel (Acute):", 600, &txtNoelA, 2040, 2400, 1095, &lblNoelAUnit, 3240},
      {&lblQStar, "Q*:", 600, &txtQStar, 1080, 2880, 1095, nullptr, 0},
      {&lblComment, "Comment:", 720, &txtComment, 1920, 3360, 7335, nullptr, 0},
  };
  for (const auto& row : rows) {
    row.label->SetCaption(row.caption);
    // The label ends 60 units short of its box: for the chronic dose, 3000 - 600 - 60 gives a
    // width of 2340.
    row.label->Move(row.labelLeft, row.top + 30, row.left - row.labelLeft - 60, 255);
    row.label->SetBackColor(kLightGrey);
    row.box->Move(row.left, row.top, row.width, 285);
    row.box->SetBackColor(ui::vbWhite);
    if (row.unitLabel) {
      row.unitLabel->SetCaption(unit);
      row.unitLabel->Move(row.unitLeft, row.top + 30, 1800, 255);
      row.unitLabel->SetBackColor(kLightGrey);
    }
  }
  lblNote.SetCaption("You must enter the chemical name to be evaluated. ");
  lblNote.SetBorderStyle(1);
  lblNote.SetWordWrap(true);
  lblNote.Move(5760, 360, 2505, 465);
  cmdOK.SetCaption("&Finished (Exit)");
  cmdOK.SetBackColor(kLightCyan);
  cmdOK.Move(6840, 1200, 1575, 495);
  ui::Place(cmdheadercancel, "&Cancel (Exit)", 6840, 1920, 1575, 495);
}

std::array<ui::TextBox*, 5> frmHeader::NumberBoxes() { return {&txtRDC, &txtRDA, &txtNoelC, &txtNoelA, &txtQStar}; }

void frmHeader::ShowNumber(ui::TextBox& box, float value, std::string_view mask) {
  // The text is set before the slot is recorded, so a Change raised by SetText is overwritten with
  // false and does not count as an edit.
  box.SetText(numtext::FormatMask(value, mask));
  const std::array<ui::TextBox*, 5> numbers = NumberBoxes();
  for (size_t slot = 0; slot < numbers.size(); ++slot)
    if (numbers[slot] == &box) shown_[slot] = ShownNumber{value, false};
}

float frmHeader::StoredNumber(size_t slot, const ui::TextBox& box) const {
  // Change alone decides this, not a comparison of texts: a digit typed and deleted again still
  // leads to parsing the shown text.
  if (!shown_[slot].changed) return shown_[slot].value;
  return static_cast<float>(numtext::LenientNumber(box.Text()));
}

void frmHeader::Form_Load() {
  closePermission_ = 0;
  // The slots start as changed, so a box that ShowNumber never filled is stored from its text and
  // not as 0.
  shown_.fill(ShownNumber{});
}

void frmHeader::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  if (closePermission_ == 0 && UnloadMode != ui::vbFormCode) Cancel = 1;
}

void frmHeader::cmdOK_Click() {
  // This test comes before the first assignment, so a refused exit leaves the data set untouched
  // and the form open.
  if (IsBlank(txtChemName.Text())) {
    MsgBox("You must enter the chemical name before you can exit this screen.", ui::vbInformation, "Warning");
    txtChemName.SetFocus();
    return;
  }
  ResidueDataSet& data = data_;
  data.g_ChemicalName = txtChemName.Text();
  data.g_RfDChronic = StoredNumber(0, txtRDC);
  data.g_RfDAcute = StoredNumber(1, txtRDA);
  data.g_NOELChronic = StoredNumber(2, txtNoelC);
  data.g_NOELAcute = StoredNumber(3, txtNoelA);
  data.g_QStar = StoredNumber(4, txtQStar);
  data.g_ResidueComment = txtComment.Text();
  Leave();
}

void frmHeader::Leave() {
  // Permission is given before Unload, because Form_QueryUnload tests it while the form closes.
  closePermission_ = 1;
  Unload();
}

}  // namespace dietary
