// The distribution display of the route scenario window: the right button
// held on an index cell of the contact or residue grid shows the library
// record behind it; the legend button shows and hides the types' legend.
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "treatment/DistributionDisplay.h"
#include "treatment/VarnelContext.h"
#include "treatment/frmContact.h"

namespace treatment {

void frmContact::WireDisplay() {
  grdConPtr.MouseDown = [this](int16_t Button, int16_t, float, float) {
    if (Button == ui::vbRightButton) ShowDistribution(true);
  };
  grdResPtr.MouseDown = [this](int16_t Button, int16_t, float, float) {
    if (Button == ui::vbRightButton) ShowDistribution(false);
  };
  grdConPtr.MouseUp = [this](int16_t Button, int16_t, float, float) {
    if (Button != ui::vbRightButton) return;
    cx_.showDist.Unload();
    if (grdConPtr.Row() < 2) grdConPtr.SetRow(2);
  };
  grdResPtr.MouseUp = [this](int16_t Button, int16_t, float, float) {
    if (Button != ui::vbRightButton) return;
    cx_.showDist.Unload();
    if (grdResPtr.CanTakeFocus()) grdResPtr.SetFocus();
  };
  cmdShowDistContact.Click = [this] {
    frmDistType& legend = cx_.distType;
    legend.SetCaption("Distribution Types for Contact and Residue Function Libraries");
    int16_t& shown = cx_.state.g_DistTypeLegendShown;
    if (shown == 1) {
      legend.Hide();
      shown = 0;
    } else {
      legend.Show();
      shown = 1;
    }
  };
}

// Index cells only: the contact grid's population and applicator rows, the
// residue grid's index row (in the degradation layout its first column).
bool frmContact::IndexCellReacts(bool contact) const {
  if (contact) return grdConPtr.Row() >= 3 && grdConPtr.Col() >= 1 && grdConPtr.Col() <= 5;
  const int16_t c = cx_.state.g_CurrentScenario;
  const int16_t mode = c >= 0 && c <= kMaxResidueScenarios ? cx_.model.g_ScenarioModeOnForm[c] : 0;
  if (grdResPtr.Row() < 2) return false;
  if (mode == kModeThroughDays) return grdResPtr.Col() >= 1;
  if (mode == kModeDegradation) return grdResPtr.Col() == 0;
  return false;
}

void frmContact::ShowDistribution(bool contact) {
  if (!IndexCellReacts(contact)) return;
  frmShowDist& display = cx_.showDist;
  display.SetLeft(8000);
  display.SetTop(contact ? 6400 : 3850);
  const ui::FlexGrid& grid = contact ? grdConPtr : grdResPtr;
  const std::string text = grid.Text();
  if (strings::Trim(text).empty()) return;
  const double index = numtext::RoundHalfEven(numtext::LeadingNumber(text));
  const ui::FlexGrid& library = contact ? grdContactLib : grdExposLib;
  const LibraryTable& table = contact ? cx_.model.g_ConLib : cx_.model.g_ResLib;
  const int32_t row = LibraryRowOf(library, table, index);
  if (row == 0) {
    const std::string which = contact ? "contact" : "residue";
    MsgBox("No distribution in " + which + " library at index" + numtext::LeadingBlankText(index), ui::vbInformation,
           "Display " + which + " library distribution parameters");
    return;
  }
  display.lblShowDist.SetCaption(DistributionText(library, table, row, static_cast<int64_t>(index), contact));
  display.Show();
}

}  // namespace treatment
