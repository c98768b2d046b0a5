// A command button.  Enter clicks the form's Default button and Escape its
// Cancel button (Control::UserKeyDown); Enter or the space bar on a focused
// button clicks it.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Control.h"

namespace ui {

class CommandButton : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::CommandButton; }
  bool TakesFocus() const override { return true; }

  const std::string& Caption() const;
  void SetCaption(std::string_view caption);
  /// The form's Default button; setting it clears the others of the form.
  bool Default() const;
  void SetDefault(bool isDefault);
  /// The form's Cancel button; setting it clears the others of the form.
  bool Cancel() const;
  void SetCancel(bool isCancel);
  /// Setting true clicks the button from the program (Click runs).
  void SetValue(bool pressed);

 protected:
  void ResetProperties() override;
  void CopyProperties(const Control& other) override;
  void DoublePress() override {}
  bool CountsEveryClick() const override { return true; }
  void NativeKeyUp(int16_t KeyCode, int16_t Shift) override;

 private:
  friend class Control;
  friend class Form;

  /// Clicked by a dialog key: Click, without a focus move.
  void Press();

  struct Props {
    std::string caption;
    bool isDefault = false;
    bool isCancel = false;
  };
  Props p_;
};

}  // namespace ui
