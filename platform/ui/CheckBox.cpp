/*
 * Keeps a check box's caption, value and alignment. ClickAction, which the space bar also reaches,
 * ends in SetValue just as a change by the program does, so the range check and the Click event
 * sit in one place.
 */
#include "platform/ui/CheckBox.h"

namespace ui {

const std::string& CheckBox::Caption() const {
  EnsureLoaded();
  return p_.caption;
}

void CheckBox::SetCaption(std::string_view caption) {
  Assign(p_.caption, std::string(caption), Property::Caption);
}

int16_t CheckBox::Value() const {
  EnsureLoaded();
  return p_.value;
}

void CheckBox::SetValue(int16_t value) {
  if (value < vbUnchecked || value > vbGrayed) {
    Refuse(".Value: invalid property value");
    return;
  }
  if (Assign(p_.value, value, Property::Value)) Raise(Click);
}

int16_t CheckBox::Alignment() const {
  EnsureLoaded();
  return p_.alignment;
}

void CheckBox::SetAlignment(int16_t alignment) { Assign(p_.alignment, alignment, Property::Appearance); }

// A grayed box becomes checked, since whatever is not vbChecked turns into vbChecked.
void CheckBox::ClickAction() { SetValue(p_.value == vbChecked ? vbUnchecked : vbChecked); }

void CheckBox::NativeKeyUp(int16_t KeyCode, int16_t /*Shift*/) {
  if (KeyCode == vbKeySpace && HasFocus()) ClickAction();
}

void CheckBox::ResetProperties() {
  p_ = Props{};
  common_.width = 1215;
  common_.height = 255;
}

// The cast is unchecked: `other` must be a CheckBox.
void CheckBox::CopyProperties(const Control& other) { p_ = static_cast<const CheckBox&>(other).p_; }

}  // namespace ui
