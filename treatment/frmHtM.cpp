/*
 * Takes, for each of six populations, either a percent or a contact library index, and writes the
 * choice to the shared model. Open disables the route scenario window, shows this one and fills
 * the fields from the model. Leaving a field or pressing Return runs that row's check, which
 * empties the opposite field, asking first if it holds a usable value. The OK button tests the
 * rows again before storing them, while Cancel stores nothing. Either way the window is unloaded,
 * and the unload handler gives the route scenario window back.
 */
#include "treatment/frmHtM.h"

#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"
#include "treatment/VarnelContext.h"

namespace treatment {
namespace {

// Must agree with the size of the control arrays and with the list of names in Design.
constexpr int16_t kRows = 6;
constexpr double kMaxIndex = 1000;

// Trims a field; false when it is then empty, or not a number (emptied).
bool TrimmedNumber(ui::TextBox& box) {
  // The trimmed text is written back, so the user sees exactly what is then judged.
  box.SetText(strings::Trim(box.Text()));
  if (box.Text().empty()) return false;
  if (numtext::IsNumeric(box.Text())) return true;
  box.SetText("");
  return false;
}

double Value(const ui::TextBox& box) { return numtext::LeadingNumber(box.Text()); }

}  // namespace

frmHtM::frmHtM(VarnelContext& context) : ui::Form(context.host, "frmHtM"), cx_(context) {
  txtHTMIndex.SetHandlers([this](ui::TextBox& box) {
    // The row number is copied into both handlers because they run long after this setup call has
    // ended.
    const int16_t i = box.Index();
    box.LostFocus = [this, i] { IndexCheck(i); };
    box.KeyPress = [this, i](int16_t& KeyAscii) {
      if (KeyAscii == ui::vbKeyReturn) IndexCheck(i);
    };
  });
  txtHTMPerc.SetHandlers([this](ui::TextBox& box) {
    const int16_t i = box.Index();
    box.LostFocus = [this, i] { PercentCheck(i); };
    box.KeyPress = [this, i](int16_t& KeyAscii) {
      if (KeyAscii == ui::vbKeyReturn) PercentCheck(i);
    };
  });
  cmdClose.Click = [this] { cmdClose_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmHtM::Design() {
  SetCaption("Hand-to-Mouth Residue Transfer as Percent ");
  SetWidth(7800);
  SetHeight(4560);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  Label2.SetCaption("Oral residue transfer resulting from Hand-to-Mouth Contact as a percent of Dermal Contact");
  Label2.SetFontBold(true);
  Label2.Move(120, 120, 7440, 255);
  ui::Place(lblPopTitle, "Population:", 120, 480, 1440, 255);
  ui::Place(Label1, "Percent* (0-100)", 1680, 480, 1440, 255);
  ui::Place(Label3, "Contact Library Index**", 3600, 480, 1800, 255);
  for (int16_t k = 0; k < 2; ++k) {
    ui::Place(lblOr(k), "OR", 3120, 840 + k * 1440, 360, 255);
  }
  const char* const kNames[] = {"Infants < 1 yr", "Children 1-3", "Children 4-6", "Children 7-12", "Teens <18",
                                "Adults"};
  for (int16_t i = 0; i < kRows; ++i) {
    const int32_t top = 780 + i * 360;
    // The label is 60 units lower in height than the text box beside it (255 against 315), so an
    // offset of 30 centres it on the row.
    ui::Place(lblHTMPop(i), kNames[i], 120, top + 30, 1440, 255);
    txtHTMPerc(i).Move(1680, top, 1200, 315);
    txtHTMIndex(i).Move(3600, top, 1200, 315);
  }
  lblInstructions.SetCaption(
      "* Enter the residue transfer from Hand to Mouth contact as a percent of dermal pickup (0-100)");
  lblInstructions.SetWordWrap(true);
  lblInstructions.Move(120, 3000, 7440, 255);
  lblIndex.SetCaption(
      "**Enter a distribution index from the Contact Library to the right for a special contact distribution which "
      "yields hand-to-mouth residue transfer as a percent (0-100) of dermal pickup.");
  lblIndex.SetWordWrap(true);
  lblIndex.Move(120, 3300, 7440, 495);
  ui::Place(cmdClose, "Ok/E&xit", 5400, 780, 1800, 495);
  ui::Place(cmdCancel, "&Cancel/Exit", 5400, 1380, 1800, 495);
}

void frmHtM::Form_Load() {
  // Cleared on each load, because a flag left true would make both field checks return at once.
  asking_ = false;
  for (int16_t i = 0; i < kRows; ++i) {
    const bool included = cx_.main.chkPop(i).Value() == ui::vbChecked;
    lblHTMPop(i).SetEnabled(included);
    txtHTMPerc(i).SetEnabled(included);
    txtHTMIndex(i).SetEnabled(included);
  }
}

// However the window goes (its buttons or its close box), the route
// scenario window can be used again.
void frmHtM::Form_Unload(int16_t& /*Cancel*/) {
  // With the route scenario window already unloaded there is nothing to enable. The later test for
  // visibility keeps a hidden one from being brought up.
  if (!cx_.contact.Loaded()) return;
  cx_.contact.SetEnabled(true);
  if (cx_.contact.Visible()) cx_.contact.Show();
}

void frmHtM::Open() {
  cx_.contact.SetEnabled(false);
  Show(ui::vbModeless, &cx_.contact);
  const TreatmentModel& m = cx_.model;
  for (int16_t i = 0; i < kRows; ++i) {
    // Same test as in Form_Load, so only the enabled rows are filled.
    if (cx_.main.chkPop(i).Value() != ui::vbChecked) continue;
    // Model arrays count populations from 1 and rows count from 0. A nonzero index takes
    // precedence: with g_HtMIndex[1] at 12, row 0 shows 12 in the index column and its percent
    // stays blank. An index of 0 means that the percent applies.
    if (m.g_HtMIndex[i + 1] != 0) txtHTMIndex(i).SetText(std::to_string(m.g_HtMIndex[i + 1]));
    else txtHTMPerc(i).SetText(numtext::ShortText(m.g_HtMPercent[i + 1]));
  }
}

// Makes the index the row's choice. An empty or non-numeric index ends the check before the
// percent is touched.
void frmHtM::IndexCheck(int16_t i) {
  if (asking_) return;
  ui::TextBox& index = txtHTMIndex(i);
  ui::TextBox& percent = txtHTMPerc(i);
  if (!TrimmedNumber(index)) return;
  // The question box can take the focus from the field and so set off a LostFocus check; the flag
  // makes that nested call return instead of asking again.
  asking_ = true;
  percent.SetText(strings::Trim(percent.Text()));
  if (!percent.Text().empty()) {
    // Only a percent from 0 to 100 is worth a question; anything else in that field is dropped
    // silently. Zero counts as a real percent here.
    const bool kept = numtext::IsNumeric(percent.Text()) && Value(percent) >= 0 && Value(percent) <= 100;
    if (kept && MsgBox("Entering an Index for " + cx_.state.PopulationName(i + 1) +
                           " will delete the Percentage Value in the left column. Continue?",
                       ui::vbYesNo | ui::vbQuestion, "Confirmation") != ui::vbYes) {
      // When the user declines, the new index goes and the percent stays, so the row still holds
      // one value.
      index.SetText("");
      asking_ = false;
      return;
    }
    percent.SetText("");
  }
  asking_ = false;
  if (!TrimmedNumber(index)) return;
  // The rounded value is compared: 1000.5 becomes 1000 and passes, 1000.6 becomes 1001 and is
  // reported. Negative numbers and missing records are left for cmdClose_Click to refuse.
  if (numtext::RoundHalfEven(Value(index)) > kMaxIndex) {
    MsgBox("Contact Index value cannot be set larger than 1000.", ui::vbInformation, "Hand-to-mouth Contact Index");
    if (index.CanTakeFocus()) index.SetFocus();
  }
}

// Mirror image of IndexCheck, with the percent as the row's choice.
void frmHtM::PercentCheck(int16_t i) {
  if (asking_) return;
  ui::TextBox& index = txtHTMIndex(i);
  ui::TextBox& percent = txtHTMPerc(i);
  if (!TrimmedNumber(percent)) return;
  asking_ = true;
  index.SetText(strings::Trim(index.Text()));
  if (!index.Text().empty()) {
    // Unlike a percent, an index of 0 means none, so it is removed without a question.
    const bool kept = numtext::IsNumeric(index.Text()) && Value(index) > 0 && Value(index) <= kMaxIndex;
    if (kept && MsgBox("Entering a Percent for " + cx_.state.PopulationName(i + 1) +
                           " will delete the Contact Library index value in the right column. Continue?",
                       ui::vbYesNo | ui::vbQuestion, "Confirmation") != ui::vbYes) {
      percent.SetText("");
      asking_ = false;
      return;
    }
    index.SetText("");
  }
  asking_ = false;
  percent.SetText(strings::Trim(percent.Text()));
  // Only warns and returns the focus; the number remains in the field for the user to correct.
  if (Value(percent) < 0 || Value(percent) > 100) {
    MsgBox("Percentage value must be between 0 and 100.", ui::vbInformation, "Hand-to-mouth Percentage");
    if (percent.CanTakeFocus()) percent.SetFocus();
  }
}

void frmHtM::cmdClose_Click() {
  TreatmentModel& m = cx_.model;
  const LibraryTable& t = m.g_ConLib;
  for (int16_t i = 0; i < kRows; ++i) {
    ui::TextBox& index = txtHTMIndex(i);
    const double a = numtext::RoundHalfEven(Value(index));
    // The range tests come first so that RowOfRec is read only at positions 1 to 1000; an entry of
    // 0 there means the library has no such record. A value that rounds to 0, such as 0.4, skips
    // this and the percent is used.
    if (a != 0 && (a < 1 || a > kMaxIndex || t.RowOfRec[static_cast<int>(a)] == 0)) {
      MsgBox("There is no distribution record in the current contact library with index number " + index.Text() +
                 ".",
             ui::vbInformation, "Hand-to-mouth Contact Index");
      if (index.CanTakeFocus()) index.SetFocus();
      return;
    }
    const int p = i + 1;
    if (a != 0) {
      m.g_HtMIndex[p] = static_cast<int16_t>(a);
      // Zeroing the value not chosen lets Open tell from the index alone which column to fill.
      m.g_HtMPercent[p] = 0;
      continue;
    }
    // A percent the field's own check only warned of is not stored.
    const double percent = Value(txtHTMPerc(i));
    if (percent < 0 || percent > 100) {
      MsgBox("Percentage value must be between 0 and 100.", ui::vbInformation, "Hand-to-mouth Percentage");
      if (txtHTMPerc(i).CanTakeFocus()) txtHTMPerc(i).SetFocus();
      return;
    }
    m.g_HtMIndex[p] = 0;
    m.g_HtMPercent[p] = static_cast<float>(percent);
  }
  // Reached only after all rows have passed; a refused row returns earlier and leaves the window
  // open for correction.
  Hide();
  Unload();
}

void frmHtM::cmdCancel_Click() {
  // Both No and Cancel keep the window open with its entries.
  if (MsgBox("Are you sure you want to leave this form without saving changes?", ui::vbYesNoCancel | ui::vbQuestion,
             "Cancel pressed") != ui::vbYes)
    return;
  Unload();
}

}  // namespace treatment
