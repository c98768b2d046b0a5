/*
 * Holds an option button's state and keeps at most one button chosen among those sharing a
 * container when one is set to true.
 */
#include "platform/ui/OptionButton.h"

#include "platform/ui/Form.h"

namespace ui {

const std::string& OptionButton::Caption() const {
  EnsureLoaded();
  return p_.caption;
}

void OptionButton::SetCaption(std::string_view caption) {
  Assign(p_.caption, std::string(caption), Property::Caption);
}

bool OptionButton::Value() const {
  EnsureLoaded();
  return p_.value;
}

void OptionButton::SetValue(bool value) {
  // Choosing the button that is already chosen ends here, so it raises no second Click.
  if (!Assign(p_.value, value, Property::Value) || !value) return;
  for (Control* c : form().controls()) {
    if (c == this || c->kind() != ControlKind::OptionButton || c->Container() != Container()) continue;
    auto* other = static_cast<OptionButton*>(c);
    if (other->p_.value) other->Assign(other->p_.value, false, Property::Value);
  }
  // Click comes last, so its handler finds the group settled: with A chosen, choosing B sets B,
  // clears A, then raises B's Click.
  Raise(Click);
}

int16_t OptionButton::Alignment() const {
  EnsureLoaded();
  return p_.alignment;
}

void OptionButton::SetAlignment(int16_t alignment) {
  Assign(p_.alignment, alignment, Property::Appearance);
}

void OptionButton::NativeKeyUp(int16_t KeyCode, int16_t /*Shift*/) {
  if (KeyCode == vbKeySpace && HasFocus()) ClickAction();
}

void OptionButton::ResetProperties() {
  p_ = Props{};
  common_.width = 1215;
  common_.height = 255;
}

void OptionButton::CopyProperties(const Control& other) {
  p_ = static_cast<const OptionButton&>(other).p_;
  p_.value = false;  // a group keeps one chosen button
}

}  // namespace ui
