/*
 * Edits the text of text controls and reports what changed. EditText holds the string and its
 * selection, with caretAtStart telling at which end the caret is; positions count bytes from 0 and
 * pass through Place, which keeps them off the middle of a CR LF. TextControl hands keys to it:
 * NativeKeyDown for caret moves and Delete, NativeKeyPress for characters, Enter and Backspace.
 * The edits return whether the text changed, and Edited turns that into notifications and the
 * Change event.
 */
#include "platform/ui/TextEditing.h"

#include <algorithm>

#include "platform/ui/Constants.h"

namespace ui {

namespace {

int32_t Length(const std::string& s) { return static_cast<int32_t>(s.size()); }

// Whether `at` lies between the CR and the LF of a line break.
bool InsideBreak(const std::string& s, int32_t at) {
  return at > 0 && at < Length(s) && s[static_cast<size_t>(at - 1)] == '\r' && s[static_cast<size_t>(at)] == '\n';
}

// A position clamped to the text and moved off the middle of a line break.
int32_t Place(const std::string& s, int32_t at) {
  at = std::clamp(at, 0, Length(s));
  // In "a", CR, LF, "b", position 2 becomes 3, 9 becomes 4 and -1 becomes 0.
  return InsideBreak(s, at) ? at + 1 : at;
}

// One step back or forward from `at`: a CR LF pair is one step.
int32_t StepBack(const std::string& s, int32_t at) {
  if (at <= 0) return 0;
  // From 3 in "a", CR, LF, "b", position 2 is inside the break, so the step ends at 1.
  return InsideBreak(s, at - 1) ? at - 2 : at - 1;
}

int32_t StepForward(const std::string& s, int32_t at) {
  if (at >= Length(s)) return Length(s);
  return InsideBreak(s, at + 1) ? at + 2 : at + 1;
}

bool IsBreak(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Ctrl with Left: to the start of the word before the caret (blanks before
// the caret skipped); a line break before the caret is one word of its own.
int32_t WordBack(const std::string& s, int32_t at) {
  // In "ab  cd" from 4, the blanks take the caret to 2 and the word to 0.
  if (at > 0 && IsBreak(s[static_cast<size_t>(at - 1)])) return StepBack(s, at);
  while (at > 0 && IsBlank(s[static_cast<size_t>(at - 1)])) --at;
  while (at > 0 && !IsBlank(s[static_cast<size_t>(at - 1)]) && !IsBreak(s[static_cast<size_t>(at - 1)])) --at;
  return at;
}

// Ctrl with Right: to the start of the next word (the rest of the caret's
// word and the blanks after it skipped); a line break is one word.
int32_t WordForward(const std::string& s, int32_t at) {
  // In "ab  cd" from 0, the word takes the caret to 2 and the blanks to 4.
  const int32_t end = Length(s);
  if (at < end && IsBreak(s[static_cast<size_t>(at)])) return StepForward(s, at);
  while (at < end && !IsBlank(s[static_cast<size_t>(at)]) && !IsBreak(s[static_cast<size_t>(at)])) ++at;
  while (at < end && IsBlank(s[static_cast<size_t>(at)])) ++at;
  return at;
}

}  // namespace

// The selection is reset because old positions may lie beyond the new text.
void EditText::Set(std::string_view value) {
  text = std::string(value);
  selStart = 0;
  selLength = 0;
  caretAtStart = false;
}

void EditText::SelectAll() { Select(0, Length(text)); }

void EditText::SetSelStart(int32_t start) { Select(start, start); }

void EditText::SetSelLength(int32_t length) {
  // The end is placed, not the length: with "a", CR, LF, "b" and selStart 0, a length of 2 becomes
  // 3, so the break is selected whole.
  selLength = Place(text, selStart + std::max(length, 0)) - selStart;
  caretAtStart = false;
}

// The anchor is the fixed end, the caret the moving one: Select(5, 2) gives selStart 2, selLength
// 3 and the caret at the start.
void EditText::Select(int32_t anchor, int32_t caret) {
  anchor = Place(text, anchor);
  caret = Place(text, caret);
  selStart = std::min(anchor, caret);
  selLength = std::max(anchor, caret) - selStart;
  caretAtStart = caret < anchor;
}

std::string EditText::SelText() const {
  return text.substr(static_cast<size_t>(selStart), static_cast<size_t>(selLength));
}

void EditText::ReplaceSelection(std::string_view value) {
  text.replace(static_cast<size_t>(selStart), static_cast<size_t>(selLength), value);
  // Leaves an empty selection with the caret behind the inserted text.
  SetSelStart(selStart + static_cast<int32_t>(value.size()));
}

bool EditText::Type(std::string_view value, int32_t maxLength) {
  // Selected characters are about to go, so they do not count: 10 characters with 3 selected and 1
  // typed make 8. A text that would exceed the limit is refused whole, not cut.
  int32_t after = Length(text) - selLength + static_cast<int32_t>(value.size());
  if (maxLength > 0 && after > maxLength) return false;
  std::string before = text;
  ReplaceSelection(value);
  // Typing over a selection with the same text counts as no change, though the caret has moved.
  return text != before;
}

bool EditText::Backspace() {
  if (selLength == 0) {
    if (selStart == 0) return false;
    // Selecting one step and then removing it deletes a CR LF as a unit.
    Select(StepBack(text, selStart), selStart);
  }
  ReplaceSelection({});
  return true;
}

bool EditText::DeleteForward() {
  if (selLength == 0) {
    if (selStart >= Length(text)) return false;
    Select(selStart, StepForward(text, selStart));
  }
  ReplaceSelection({});
  return true;
}

void EditText::MoveCaret(int16_t keyCode, int16_t shift, bool multiLine) {
  // Home and End keep to the caret's line of a multi-line text; Ctrl takes
  // them to the ends of the whole text.  A line ends at its CR (or a lone LF).
  const bool extend = (shift & vbShiftMask) != 0;
  const bool ctrl = (shift & vbCtrlMask) != 0;
  const bool wholeText = !multiLine || ctrl;
  const int32_t from = Caret();
  const size_t at = static_cast<size_t>(from);
  int32_t caret = from;
  switch (keyCode) {
    case vbKeyLeft:
      if (ctrl) {
        caret = WordBack(text, from);
      } else {
        // Without Shift, an existing selection collapses to its near edge instead of moving the
        // caret a step.
        caret = selLength > 0 && !extend ? selStart : StepBack(text, from);
      }
      break;
    case vbKeyRight:
      if (ctrl) {
        caret = WordForward(text, from);
      } else {
        caret = selLength > 0 && !extend ? selStart + selLength : StepForward(text, from);
      }
      break;
    case vbKeyHome: {
      // At 0 there is nothing to search, and at - 1 would wrap round and search the whole text. In
      // "ab", CR, LF, "cd" with the caret at 5, the last break is at 3, so the line starts at 4.
      const size_t lineStart = at == 0 ? std::string::npos : text.find_last_of("\r\n", at - 1);
      caret = wholeText || lineStart == std::string::npos ? 0 : static_cast<int32_t>(lineStart + 1);
      break;
    }
    case vbKeyEnd: {
      const size_t lineEnd = text.find_first_of("\r\n", at);
      caret = wholeText || lineEnd == std::string::npos ? Length(text) : static_cast<int32_t>(lineEnd);
      break;
    }
    default: return;
  }
  // With Shift the anchor stays and the selection grows or shrinks; without it both ends meet at
  // the caret.
  Select(extend ? Anchor() : caret, caret);
}

// True only when Delete changed the text. A locked text still lets the caret move.
bool EditText::KeyDown(int16_t keyCode, bool locked, int16_t shift, bool multiLine) {
  if (keyCode == vbKeyDelete) return !locked && DeleteForward();
  MoveCaret(keyCode, shift, multiLine);
  return false;
}

bool EditText::KeyPress(int16_t keyAscii, bool multiLine, bool locked, int32_t maxLength) {
  if (locked) return false;
  // Backspace (8) and Enter (13) must come before the range test, which drops codes below 32.
  if (keyAscii == vbKeyBack) return Backspace();
  if (keyAscii == vbKeyReturn) return multiLine && Type("\r\n", maxLength);
  if (keyAscii < 32 || keyAscii > 255) return false;
  char c = static_cast<char>(static_cast<unsigned char>(keyAscii));
  return Type(std::string_view(&c, 1), maxLength);
}

// ------------------------------------------------------------ TextControl

const std::string& TextControl::Text() const {
  EnsureLoaded();
  return edit_.text;
}

void TextControl::SetText(std::string_view text) {
  EnsureLoaded();
  // Compared before Set overwrites the old text. Setting an equal text still resets the selection
  // but raises no Change.
  bool changed = edit_.text != text;
  edit_.Set(text);
  Edited(changed);
}

int32_t TextControl::SelStart() const {
  EnsureLoaded();
  return edit_.selStart;
}

void TextControl::SetSelStart(int32_t start) {
  EnsureLoaded();
  edit_.SetSelStart(start);
  Changed(Property::Selection);
}

int32_t TextControl::SelLength() const {
  EnsureLoaded();
  return edit_.selLength;
}

void TextControl::SetSelLength(int32_t length) {
  EnsureLoaded();
  edit_.SetSelLength(length);
  Changed(Property::Selection);
}

int32_t TextControl::Caret() const {
  EnsureLoaded();
  return edit_.Caret();
}

std::string TextControl::SelText() const {
  EnsureLoaded();
  return edit_.SelText();
}

void TextControl::SetSelText(std::string_view text) {
  EnsureLoaded();
  std::string before = edit_.text;
  edit_.ReplaceSelection(text);
  Edited(before != edit_.text);
}

bool TextControl::Locked() const {
  EnsureLoaded();
  return locked_;
}

void TextControl::SetLocked(bool locked) { Assign(locked_, locked, Property::Locked); }

// Replaces the whole text as the person's edit and leaves the caret at its end, where SetText
// leaves it at the start.
UserResult TextControl::UserEdit(std::string_view text) {
  if (!CanReceiveInput() || locked_) return UserResult::Refused;
  bool changed = edit_.text != text;
  edit_.Set(text);
  edit_.SetSelStart(static_cast<int32_t>(text.size()));
  Edited(changed);
  return UserResult::Done;
}

void TextControl::UserSelectText(int32_t anchor, int32_t caret) {
  // Locked is not tested: a locked text can still be selected.
  if (!CanReceiveInput()) return;
  edit_.Select(anchor, caret);
  Changed(Property::Selection);
}

// Change is raised last, so its handler finds text and selection already updated; that handler may
// set the text again and re-enter here.
void TextControl::Edited(bool textChanged) {
  Changed(Property::Selection);
  if (!textChanged) return;
  Changed(Property::Text);
  Raise(Change);
}

void TextControl::NativeKeyDown(int16_t KeyCode, int16_t Shift) {
  Edited(edit_.KeyDown(KeyCode, locked_, Shift, MultiLineText()));
}

void TextControl::NativeKeyPress(int16_t KeyAscii) {
  Edited(edit_.KeyPress(KeyAscii, MultiLineText(), locked_, MaxTypedLength()));
}

// With everything selected, the next typed character replaces the old text.
void TextControl::BeginTyping() {
  edit_.SelectAll();
  Changed(Property::Selection);
}

}  // namespace ui
