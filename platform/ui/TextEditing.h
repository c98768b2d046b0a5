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

/// The text, the caret and the selection, and what keys do to them.  A
/// line break typed is CR LF; a CR LF pair is one step for every key that
/// moves across it or deletes it, and a caret or selection end never rests
/// between its CR and its LF (a position set there moves behind the LF).
/// A lone CR or LF is one character like any other.
struct EditText {
  std::string text;
  int32_t selStart = 0;
  int32_t selLength = 0;
  /// The caret is at the selection's start (it was extended backwards);
  /// otherwise at its end.  The other end is the anchor that Shift with a
  /// caret key extends the selection from.
  bool caretAtStart = false;

  /// Text set by the program: the caret goes to the start, as the platform
  /// put it.
  void Set(std::string_view value);
  void SelectAll();
  /// Clamped to the text; the selection collapses there.
  void SetSelStart(int32_t start);
  /// Clamped to what follows the selection start; the caret goes to its end.
  void SetSelLength(int32_t length);
  /// The selection from `anchor` to `caret` (either order), each clamped.
  void Select(int32_t anchor, int32_t caret);
  int32_t Caret() const { return caretAtStart ? selStart : selStart + selLength; }
  int32_t Anchor() const { return caretAtStart ? selStart + selLength : selStart; }
  std::string SelText() const;
  /// Replaces the selection by `value`; the caret goes after it.
  void ReplaceSelection(std::string_view value);
  /// Typing `value` over the selection, refused when the result would pass
  /// `maxLength` (0: no limit).  True when the text changed.
  bool Type(std::string_view value, int32_t maxLength);
  /// Backspace: the selection, else the character (or line break) before
  /// the caret.
  bool Backspace();
  /// Delete: the selection, else the character (or line break) after the
  /// caret.
  bool DeleteForward();
  /// Left, Right, Home and End move the caret.  Without Shift they drop the
  /// selection (Left and Right with a selection go to its start and end);
  /// with Shift (`shift` holding vbShiftMask) the caret moves from where it
  /// is and the selection reaches from the anchor to it.  In a multi-line
  /// text Home and End go to the start and end of the caret's line, and with
  /// Ctrl (vbCtrlMask) to the ends of the text; in a single line always to
  /// the ends of the text.  Ctrl with Left and Right moves by words: to the
  /// start of the word before the caret, or of the next word; blanks (space,
  /// tab) part words and a line break is a word of its own, so the caret
  /// stops at each line's start and end.  Up and Down, which need the lines
  /// as shown (wrapped), are the showing host's.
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
  /// Where the caret is: the end of the selection that Shift with a caret
  /// key moves (SelStart or SelStart + SelLength).
  int32_t Caret() const;
  /// The person cannot change the text (keys still raise their events).
  bool Locked() const;
  void SetLocked(bool locked);

  std::function<void()> Change;

  /// A change the host saw whole (a paste, a drop): the text as the person
  /// left it, the caret at its end.  Refused when locked.
  UserResult UserEdit(std::string_view text);
  /// A selection the person made in the host (a drag, Shift with Up or
  /// Down): from `anchor` to the caret at `caret`.
  void UserSelectText(int32_t anchor, int32_t caret);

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
