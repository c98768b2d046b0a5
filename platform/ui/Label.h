// A label: a caption the program sets; it takes no focus.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Control.h"

namespace ui {

class Label : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::Label; }

  const std::string& Caption() const;
  void SetCaption(std::string_view caption);
  /// vbLeftJustify, vbRightJustify, vbCenter.
  int16_t Alignment() const;
  void SetAlignment(int16_t alignment);
  /// The label sizes itself to its caption.
  bool AutoSize() const;
  void SetAutoSize(bool autoSize);
  bool WordWrap() const;
  void SetWordWrap(bool wordWrap);
  /// 0 none, 1 a single-line border.
  int16_t BorderStyle() const;
  void SetBorderStyle(int16_t style);

 protected:
  void ResetProperties() override;
  void CopyProperties(const Control& other) override;

 private:
  struct Props {
    std::string caption;
    int16_t alignment = vbLeftJustify;
    bool autoSize = false;
    bool wordWrap = false;
    int16_t borderStyle = 0;
  };
  Props p_;
};

}  // namespace ui
