// A check box: Value vbUnchecked, vbChecked or vbGrayed.  A click toggles it;
// a change of Value, by the person or the program, fires Click.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Control.h"

namespace ui {

class CheckBox : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::CheckBox; }
  bool TakesFocus() const override { return true; }

  const std::string& Caption() const;
  void SetCaption(std::string_view caption);
  int16_t Value() const;
  /// Click runs when the value changes.
  void SetValue(int16_t value);
  int16_t Alignment() const;
  void SetAlignment(int16_t alignment);

 protected:
  void ResetProperties() override;
  void CopyProperties(const Control& other) override;
  void ClickAction() override;
  void DoublePress() override {}
  bool CountsEveryClick() const override { return true; }
  void NativeKeyUp(int16_t KeyCode, int16_t Shift) override;

 private:
  struct Props {
    std::string caption;
    int16_t value = vbUnchecked;
    int16_t alignment = vbLeftJustify;
  };
  Props p_;
};

}  // namespace ui
