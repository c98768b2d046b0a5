// An option button.  Option buttons in one container (the form, or one
// frame) form a group: choosing one clears the others.  A change to true, by
// the person or the program, fires Click on the one chosen; the ones cleared
// get no event.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Control.h"

namespace ui {

class OptionButton : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::OptionButton; }
  bool TakesFocus() const override { return true; }

  const std::string& Caption() const;
  void SetCaption(std::string_view caption);
  bool Value() const;
  /// True chooses this one (Click when it was not chosen) and clears the
  /// others of its group; false clears it (no event).
  void SetValue(bool value);
  int16_t Alignment() const;
  void SetAlignment(int16_t alignment);

 protected:
  void ResetProperties() override;
  void CopyProperties(const Control& other) override;
  void ClickAction() override { SetValue(true); }
  void NativeKeyUp(int16_t KeyCode, int16_t Shift) override;

 private:
  struct Props {
    std::string caption;
    bool value = false;
    int16_t alignment = vbLeftJustify;
  };
  Props p_;
};

}  // namespace ui
