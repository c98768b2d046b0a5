// The program's one focus handler for text boxes.
#pragma once

#include "platform/ui/TextBox.h"

namespace dietary {

/// Selects the whole text of the box (selection start 0, length its text's).
void SelectAllOnFocus(ui::TextBox& box);

/// Binds SelectAllOnFocus to the box's GotFocus.
void BindSelectAllOnFocus(ui::TextBox& box);

}  // namespace dietary
