// A text box, single- or multi-line (see TextControl for the text itself).
#pragma once

#include <cstdint>

#include "platform/ui/TextEditing.h"

namespace ui {

class TextBox : public TextControl {
 public:
  using TextControl::TextControl;
  ControlKind kind() const override { return ControlKind::TextBox; }

  /// Most characters the person can type; 0: no limit.  The program's own
  /// SetText is not limited.
  int32_t MaxLength() const;
  void SetMaxLength(int32_t length);
  /// Design only: several lines, Enter starts a new line (CR LF).
  bool MultiLine() const;
  void SetMultiLine(bool multiLine);
  /// 0 none, 1 horizontal, 2 vertical, 3 both.
  int16_t ScrollBars() const;
  void SetScrollBars(int16_t bars);
  int16_t Alignment() const;
  void SetAlignment(int16_t alignment);

 protected:
  void ResetProperties() override;
  void CopyProperties(const Control& other) override;
  bool KeepsEnter() const override { return p_.multiLine; }
  bool MultiLineText() const override { return p_.multiLine; }
  int32_t MaxTypedLength() const override { return p_.maxLength; }

 private:
  struct Props {
    int32_t maxLength = 0;
    bool multiLine = false;
    int16_t scrollBars = 0;
    int16_t alignment = vbLeftJustify;
  };
  Props p_;
};

}  // namespace ui
