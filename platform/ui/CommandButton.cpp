/*
 * Holds a button's caption and its Default and Cancel marks, and turns presses into the Click
 * event. Setting a mark walks the form's controls and clears it on the other buttons. SetValue and
 * Press raise Click directly, while the space bar goes through the inherited ClickAction.
 */
#include "platform/ui/CommandButton.h"

#include "platform/ui/Form.h"

namespace ui {

const std::string& CommandButton::Caption() const {
  EnsureLoaded();
  return p_.caption;
}

void CommandButton::SetCaption(std::string_view caption) {
  Assign(p_.caption, std::string(caption), Property::Caption);
}

bool CommandButton::Default() const {
  EnsureLoaded();
  return p_.isDefault;
}

void CommandButton::SetDefault(bool isDefault) {
  // Taking the mark away ends here too: no other button receives it.
  if (!Assign(p_.isDefault, isDefault, Property::Appearance) || !isDefault) return;
  for (Control* c : form().controls()) {
    if (c != this && c->kind() == ControlKind::CommandButton) {
      // The kind test above is what makes this unchecked cast valid.
      auto* other = static_cast<CommandButton*>(c);
      if (other->p_.isDefault) other->Assign(other->p_.isDefault, false, Property::Appearance);
    }
  }
}

bool CommandButton::Cancel() const {
  EnsureLoaded();
  return p_.isCancel;
}

void CommandButton::SetCancel(bool isCancel) {
  // This mark is independent of Default, so one button may hold both.
  if (!Assign(p_.isCancel, isCancel, Property::Appearance) || !isCancel) return;
  for (Control* c : form().controls()) {
    if (c != this && c->kind() == ControlKind::CommandButton) {
      auto* other = static_cast<CommandButton*>(c);
      if (other->p_.isCancel) other->Assign(other->p_.isCancel, false, Property::Appearance);
    }
  }
}

// The value is not stored, so setting true again clicks again, and false raises nothing.
void CommandButton::SetValue(bool pressed) {
  EnsureLoaded();
  if (pressed) Raise(Click);
}

void CommandButton::Press() { Raise(Click); }

void CommandButton::NativeKeyUp(int16_t KeyCode, int16_t /*Shift*/) {
  if (KeyCode == vbKeySpace && HasFocus()) ClickAction();
}

void CommandButton::ResetProperties() {
  p_ = Props{};
  common_.width = 1215;
  common_.height = 495;
}

void CommandButton::CopyProperties(const Control& other) {
  p_ = static_cast<const CommandButton&>(other).p_;
  // One Default and one Cancel button per form: a new element is neither.
  p_.isDefault = false;
  p_.isCancel = false;
}

}  // namespace ui
