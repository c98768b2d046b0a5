// The residue assignment grid: residues, adjustment factors, distribution
// pointers, ratios and comments of every commodity and food form of the
// view the editor chose, edited through one floating entry box.
#pragma once

#include <cstdint>

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;

class frmResGrid : public ui::Form {
 public:
  explicit frmResGrid(PelqContext& context);

  /// Writes the rows of the current view into the grid; `Status` is the
  /// status of the store that came before (only read).
  void ShowFoods(int16_t Status);
  /// Stores the grid into the residue data set with its pointer and ratio
  /// checks; Status 0 stored, non-zero refused (the message was shown).
  void GridToArray(int16_t& Status);

 protected:
  void Design() override;

 private:
  PelqContext& context_;
};

}  // namespace dietary
