// The schedule boxes of the route scenario window.
#include "treatment/VarnelContext.h"
#include "treatment/frmContact.h"

namespace treatment {

void frmContact::ClearScenarioAssignments() {
  for (int16_t i = 0; i <= kMaxSchedules; ++i) {
    chkScenSA(i).SetValue(ui::vbUnchecked);
    chkScenPA(i).SetValue(ui::vbUnchecked);
  }
}

}  // namespace treatment
