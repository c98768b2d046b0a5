/*
 * Selects a text box's whole content on focus, measured afresh each time.
 */
#include "dietary/SelectAllOnFocus.h"

namespace dietary {

void SelectAllOnFocus(ui::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int32_t>(box.Text().size()));
}

// The handler captures the box's address, so a bound box must not move.
void BindSelectAllOnFocus(ui::TextBox& box) {
  box.GotFocus = [&box] { SelectAllOnFocus(box); };
}

}  // namespace dietary
