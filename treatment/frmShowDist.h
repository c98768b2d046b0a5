// The two reference windows of the route scenario window: the display of
// the library record behind an index, shown while the right button is held
// on an index cell, and the legend of the distribution types.
#pragma once

#include <cstdint>

#include "platform/ui/Ui.h"

namespace treatment {

class frmShowDist : public ui::Form {
 public:
  explicit frmShowDist(ui::Host& host);

  ui::Label lblShowDist{*this, "lblShowDist"};

 protected:
  void Design() override;
};

/// The legend; `shown` is the route window's flag, cleared however the
/// window closes.
class frmDistType : public ui::Form {
 public:
  frmDistType(ui::Host& host, int16_t& shown);

  /// Element t explains type t (0 to 14).
  ui::ControlArray<ui::Label> lblDistType{*this, "lblDistType", 15};

 protected:
  void Design() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
  void Form_Unload(int16_t& Cancel) override;
  void Form_Terminate() override;

 private:
  int16_t& shown_;
};

}  // namespace treatment
