// Placing controls in a form's design: a control's caption and its place
// (and whether it shows) in one call, in the order a design sets them.
//     ui::Place(lblName, "Name:", 120, 240, 1215, 255);
//     ui::Place(txtName, 1440, 210, 4095, 285, false);
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/Control.h"

namespace ui {

/// Moves a control to its place, then shows or hides it.
inline void Place(Control& control, int32_t left, int32_t top, int32_t width, int32_t height, bool visible) {
  control.Move(left, top, width, height);
  control.SetVisible(visible);
}

/// Sets a captioned control's caption (a label, button, check box, option
/// button or frame), then moves it to its place.
template <typename Captioned>
void Place(Captioned& control, std::string_view caption, int32_t left, int32_t top, int32_t width, int32_t height) {
  control.SetCaption(caption);
  control.Move(left, top, width, height);
}

/// The same, then shows or hides it.
template <typename Captioned>
void Place(Captioned& control, std::string_view caption, int32_t left, int32_t top, int32_t width, int32_t height,
           bool visible) {
  Place(control, caption, left, top, width, height);
  control.SetVisible(visible);
}

}  // namespace ui
