// Editable text: the text, caret and selection that typing works on (shared
// by the text box, the text part of a combo box and the rich-text box), and
// the base of the text and rich-text boxes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Control.h"

namespace ui {

/// The text, the caret and the selection, and what keys do to them.
struct EditText {
  std::string text;
  int32_t selStart = 0;
  int32_t selLength = 0;

  /// Text set by the program: the caret goes to the start, as the platform
  /// put it.
  void Set(std::string_view value);
  void SelectAll();
  /// Clamped to the text; the selection collapses there.
  void SetSelStart(int32_t start);
  /// Clamped to what follows the selection start.
  void SetSelLength(int32_t length);
  std::string SelText() const;
  /// Replaces the selection by `value`; the caret goes after it.
  void ReplaceSelection(std::string_view value);
  /// Typing `value` over the selection, refused when the result would pass
  /// `maxLength` (0: no limit).  True when the text changed.
  bool Type(std::string_view value, int32_t maxLength);
  /// Backspace: the selection, else the character before the caret.
  bool Backspace();
  /// Delete: the selection, else the character after the caret.
  bool DeleteForward();
  /// Left, Right, Home and End move the caret and drop the selection.  In
  /// a multi-line text Home and End go to the start and end of the caret's
  /// line, and with Ctrl (`shift` holding vbCtrlMask) to the ends of the
  /// text; in a single line always to the ends of the text.
  void MoveCaret(int16_t keyCode, int16_t shift = 0, bool multiLine = false);

  /// A key's own effect on the text after the KeyDown handlers: Delete
  /// deletes (unless locked), the arrows and Home/End move the caret (as
  /// MoveCaret).  True when the text changed.
  bool KeyDown(int16_t keyCode, bool locked, int16_t shift = 0, bool multiLine = false);
  /// A typed character after the KeyPress handlers: Backspace deletes, Enter
  /// starts a new line in a multi-line text (CR LF) and is ignored in a
  /// single line, other control characters are ignored, anything else
  /// replaces the selection within maxLength.  Locked: nothing changes.  True
  /// when the text changed.
  bool KeyPress(int16_t keyAscii, bool multiLine, bool locked, int32_t maxLength);
};

/// What the text box and the rich-text box share.  A change of the text,
/// typed or set by the program, fires Change (only when the text differs).
class TextControl : public Control {
 public:
  using Control::Control;
  bool TakesFocus() const override { return true; }

  const std::string& Text() const;
  /// Change runs when the text differs; the caret goes to the start.
  void SetText(std::string_view text);
  int32_t SelStart() const;
  /// Moves the caret (clamped to the text) and empties the selection.
  void SetSelStart(int32_t start);
  int32_t SelLength() const;
  void SetSelLength(int32_t length);
  std::string SelText() const;
  /// Replaces the selection (Change when the text differs).
  void SetSelText(std::string_view text);
  /// The person cannot change the text (keys still raise their events).
  bool Locked() const;
  void SetLocked(bool locked);

  std::function<void()> Change;

  /// A change the host saw whole (a paste, a drop): the text as the person
  /// left it, the caret at its end.  Refused when locked.
  UserResult UserEdit(std::string_view text);

 protected:
  /// Several lines: Enter types a line break.
  virtual bool MultiLineText() const = 0;
  /// The most characters the person may type (0: no limit).
  virtual int32_t MaxTypedLength() const { return 0; }
  void NativeKeyDown(int16_t KeyCode, int16_t Shift) override;
  void NativeKeyPress(int16_t KeyAscii) override;
  void BeginTyping() override;
  void ResetText() { edit_ = EditText{}; locked_ = false; }
  void CopyText(const TextControl& other) {
    edit_ = other.edit_;
    locked_ = other.locked_;
  }

 private:
  void Edited(bool textChanged);

  EditText edit_;
  bool locked_ = false;
};

}  // namespace ui
