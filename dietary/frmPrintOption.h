// The print-option window of the distribution computation: the table goes
// to the printer, to a text file or to the report viewer. Print hides the
// window and keeps the choice; Cancel (or the close box) unloads it, so
// that no choice remains.
#pragma once

#include <cstdint>

#include "platform/ui/Ui.h"

namespace dietary {


/// The choices of the window.
inline constexpr int16_t kPrintNothing = 0;
inline constexpr int16_t kPrintToPrinter = 1;
inline constexpr int16_t kPrintToTextFile = 2;
inline constexpr int16_t kPrintToScreen = 3;

class frmPrintOption : public ui::Form {
 public:
  explicit frmPrintOption(ui::Host& host);

  ui::Frame Frame1{*this, "Frame1"};
  ui::OptionButton optPrinter{Frame1, "optPrinter"};
  ui::OptionButton optTextFile{Frame1, "optTextFile"};
  ui::OptionButton optScreen{Frame1, "optScreen"};
  ui::CommandButton cmdPrint{*this, "cmdPrint"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

  /// Preselects the screen, shows the window modally and returns the choice
  /// (kPrintNothing when it was cancelled or closed).
  int16_t Choose();

 protected:
  void Design() override;

};

}  // namespace dietary
