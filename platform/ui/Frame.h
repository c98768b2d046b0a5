// A frame: a captioned container.  Controls constructed in it are hidden and
// disabled with it, and its option buttons form their own group.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Control.h"

namespace ui {

class Frame : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::Frame; }

  const std::string& Caption() const;
  void SetCaption(std::string_view caption);
  /// 0 none, 1 a single-line border (the default).
  int16_t BorderStyle() const;
  void SetBorderStyle(int16_t style);

 protected:
  void ResetProperties() override;
  void CopyProperties(const Control& other) override;

 private:
  struct Props {
    std::string caption;
    int16_t borderStyle = 1;
  };
  Props p_;
};

}  // namespace ui
