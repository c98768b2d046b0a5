/*
 * Gives form controls their shared behaviour: property access that loads the form first, and the
 * turning of a person's mouse and key actions into events. Most property writes pass through
 * Assign to Changed, which tells the screen's observer. An action is first checked with
 * CanReceiveInput, then runs the handlers and the hooks a kind overrides. Small flags carry state
 * from one action to the next, so a press must come before its release, and a key down before
 * UserKey decides on its key up. Handlers may hide controls or move the focus, so several steps
 * ask for the current state again.
 */
#include "platform/ui/Control.h"

#include <cctype>

#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "platform/ui/Screen.h"

namespace ui {

// 'a' gives key 65, no Shift, character 97; ':' gives key 186 with Shift, character 58. A
// character found nowhere keeps key code 0, so UserKeyDown skips the control's KeyDown and sends
// only the KeyPress. A carriage return in typed text therefore never acts as the Enter dialog key.
KeyStroke KeyForCharacter(unsigned char c) {
  if (c >= 'a' && c <= 'z') return {static_cast<int16_t>(std::toupper(c)), 0, c};
  if (c >= 'A' && c <= 'Z') return {c, vbShiftMask, c};
  if (c >= '0' && c <= '9') return {c, 0, c};
  if (c == ' ') return {vbKeySpace, 0, c};
  // Punctuation of a US keyboard: the key, and whether Shift types it.
  struct Punct {
    char ch;
    int16_t key;
    bool shift;
  };
  static const Punct kPunct[] = {
      {';', 186, false}, {':', 186, true}, {'=', 187, false}, {'+', 187, true},
      {',', 188, false}, {'<', 188, true}, {'-', 189, false}, {'_', 189, true},
      {'.', 190, false}, {'>', 190, true}, {'/', 191, false}, {'?', 191, true},
      {'`', 192, false}, {'~', 192, true}, {'[', 219, false}, {'{', 219, true},
      {'\\', 220, false}, {'|', 220, true}, {']', 221, false}, {'}', 221, true},
      {'\'', 222, false}, {'"', 222, true}, {')', '0', true}, {'!', '1', true},
      {'@', '2', true},  {'#', '3', true}, {'$', '4', true}, {'%', '5', true},
      {'^', '6', true},  {'&', '7', true}, {'*', '8', true}, {'(', '9', true},
  };
  for (const Punct& p : kPunct) {
    // The typed int16_t{0} keeps the conditional an int16_t; a plain 0 would make it int, which
    // the braces refuse to narrow.
    if (p.ch == static_cast<char>(c)) return {p.key, p.shift ? vbShiftMask : int16_t{0}, c};
  }
  return {0, 0, c};
}

// ------------------------------------------------------------ identity

Control::Control(Form& form, std::string_view name, int16_t index)
    : form_(form), container_(nullptr), name_(name), index_(index) {
  // Only the base part exists at this point, so registration must not call virtual methods such as
  // kind(), which is still pure here.
  form_.Register(*this);
}

// The form is taken from the container, so both belong to the same one. The container is held by
// plain pointer and must outlive this control's use of it.
Control::Control(Control& container, std::string_view name, int16_t index)
    : form_(container.form_), container_(&container), name_(name), index_(index) {
  form_.Register(*this);
}

Control::~Control() {
  // An element may have been detached earlier. Otherwise the form and its host must still be alive
  // here, because Detach calls both.
  if (!detached_) Detach();
}

std::string Control::FullName() const {
  std::string s = form_.Name() + "." + name_;
  // Index 0 is a real array element and is printed, as in "frmX.cmd(0)"; only negative values mean
  // no array.
  if (index_ >= 0) s += "(" + std::to_string(index_) + ")";
  return s;
}

// Safe to repeat: the flag lets the work run once. Afterwards EventsOn, Changed and IsShown all
// treat the control as gone, so it raises no events and reports no changes.
void Control::Detach() {
  if (detached_) return;
  form_.Unregister(*this);
  form_.host().screen().ForgetControl(*this);
  detached_ = true;
}

void Control::ResetAll() {
  // Assigned directly rather than through the setters, so the observer hears nothing and no load
  // is asked for. This also clears fontSet.
  common_ = Common{};
  ResetProperties();
}

// Geometry, tag, colours and the fontSet mark come along; name, index, container and event
// handlers do not.
void Control::CopyAll(const Control& other) {
  common_ = other.common_;
  common_.visible = false;  // a new element shows when the program says so
  CopyProperties(other);
}

Screen& Control::screen() const { return form_.host().screen(); }

Host& Control::host() const { return form_.host(); }

void Control::EnsureLoaded() const { form_.EnsureLoaded(); }

bool Control::EventsOn() const { return !detached_ && form_.EventsOn(); }

void Control::Changed(Property property, int32_t row, int32_t col) {
  if (detached_ || !form_.Notifying()) return;
  if (Observer* o = screen().observer()) o->ControlChanged(*this, property, row, col);
}

// The text is appended directly to the full name, so callers start it with the separator, as in
// ".SetFocus: ...".
void Control::Refuse(std::string_view what) const {
  host().ProgramError(FullName() + std::string(what));
}

// ------------------------------------------------------------ properties

bool Control::Enabled() const {
  EnsureLoaded();
  return common_.enabled;
}
// Assign receives the field by reference and loads the form before comparing, so a load started
// here cannot overwrite the new value. Setting an equal value reports nothing.
void Control::SetEnabled(bool enabled) { Assign(common_.enabled, enabled, Property::Enabled); }

bool Control::Visible() const {
  EnsureLoaded();
  return common_.visible;
}
void Control::SetVisible(bool visible) { Assign(common_.visible, visible, Property::Visible); }

int32_t Control::Left() const {
  EnsureLoaded();
  return common_.left;
}
int32_t Control::Top() const {
  EnsureLoaded();
  return common_.top;
}
int32_t Control::Width() const {
  EnsureLoaded();
  return common_.width;
}
int32_t Control::Height() const {
  EnsureLoaded();
  return common_.height;
}
void Control::SetLeft(int32_t left) { Assign(common_.left, left, Property::Geometry); }
void Control::SetTop(int32_t top) { Assign(common_.top, top, Property::Geometry); }
void Control::SetWidth(int32_t width) { Assign(common_.width, width, Property::Geometry); }
void Control::SetHeight(int32_t height) { Assign(common_.height, height, Property::Geometry); }

void Control::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
  EnsureLoaded();
  // Compares all four values together so that a move gives one Geometry notice instead of up to
  // four.
  if (common_.left == left && common_.top == top && common_.width == width && common_.height == height) return;
  common_.left = left;
  common_.top = top;
  common_.width = width;
  common_.height = height;
  Changed(Property::Geometry);
}

int16_t Control::TabIndex() const {
  EnsureLoaded();
  return form_.TabIndexOf(*this);
}

void Control::SetTabIndex(int16_t index) {
  EnsureLoaded();
  // The form keeps the order, not common_, so there is no field to compare and the notice goes out
  // even when the position stays the same.
  form_.MoveInTabOrder(*this, index);
  Changed(Property::TabOrder);
}

bool Control::TabStop() const {
  EnsureLoaded();
  return common_.tabStop;
}
void Control::SetTabStop(bool stop) { Assign(common_.tabStop, stop, Property::TabOrder); }

const std::string& Control::Tag() const {
  EnsureLoaded();
  return common_.tag;
}
void Control::SetTag(std::string_view tag) {
  EnsureLoaded();
  common_.tag = std::string(tag);
}

const std::string& Control::FontName() const {
  EnsureLoaded();
  return common_.fontName;
}
void Control::SetFontName(std::string_view name) {
  // Must come before fontSet is set: a load started later, inside Assign, would reset common_ and
  // lose the mark.
  EnsureLoaded();
  common_.fontSet = true;
  Assign(common_.fontName, std::string(name), Property::Font);
}

float Control::FontSize() const {
  EnsureLoaded();
  return common_.fontSize;
}
void Control::SetFontSize(float size) {
  EnsureLoaded();
  // One mark covers name, size and bold, and it is set even when the value is unchanged, so
  // repeating the current size still counts as choosing a font.
  common_.fontSet = true;
  Assign(common_.fontSize, size, Property::Font);
}

bool Control::FontBold() const {
  EnsureLoaded();
  return common_.fontBold;
}
void Control::SetFontBold(bool bold) {
  EnsureLoaded();
  common_.fontSet = true;
  Assign(common_.fontBold, bold, Property::Font);
}

Color Control::ForeColor() const {
  EnsureLoaded();
  return common_.foreColor;
}
void Control::SetForeColor(Color color) { Assign(common_.foreColor, color, Property::Colors); }

Color Control::BackColor() const {
  EnsureLoaded();
  return common_.backColor;
}
void Control::SetBackColor(Color color) { Assign(common_.backColor, color, Property::Colors); }

void Control::SetFocus() {
  EnsureLoaded();
  // A refusal is reported to the host here, while UserFocus only returns Refused.
  if (!CanTakeFocus()) {
    Refuse(".SetFocus: the control cannot take the focus (hidden, disabled or blocked)");
    return;
  }
  screen().MoveFocus(form_, this);
}

void Control::Refresh() {
  EnsureLoaded();
  Changed(Property::Refresh);
}

// ------------------------------------------------------------ state

bool Control::VisibleChain() const {
  // Climbs container by container and stops at the first hidden one. A visible control in a hidden
  // frame gives false here although Visible() stays true.
  return common_.visible && (!container_ || container_->VisibleChain());
}

bool Control::EnabledChain() const {
  return common_.enabled && (!container_ || container_->EnabledChain());
}

bool Control::IsShown() const {
  // Reads the state directly instead of through the getters, so the question does not itself ask
  // for a load.
  return !detached_ && form_.Loaded() && form_.visible_ && VisibleChain();
}

bool Control::CanReceiveInput() const {
  return IsShown() && EnabledChain() && form_.props_.enabled && !screen().Blocked(form_);
}

bool Control::CanTakeFocus() const { return TakesFocus() && CanReceiveInput(); }

bool Control::HasFocus() const { return screen().ActiveControl() == this; }

// ------------------------------------------------------------ mouse

bool Control::TakeFocusForPress() {
  if (!TakesFocus() || HasFocus()) return true;
  uint64_t before = screen().modalRequests();
  bool arrived = screen().MoveFocus(form_, this);
  // If the count was 3 and a LostFocus handler opened a box, it is now 4 and the press is lost
  // even though the focus arrived.
  return arrived && screen().modalRequests() == before;
}

UserResult Control::UserMouseDown(int16_t Button, int16_t Shift, float X, float Y) {
  if (!CanReceiveInput()) return UserResult::Refused;
  pressLost_ = false;
  afterDoublePress_ = false;
  if (Button == vbLeftButton && !TakeFocusForPress()) {
    // Done rather than Refused, since focus handlers may already have run. The flag makes
    // UserMouseUp swallow the matching release.
    pressLost_ = true;
    return UserResult::Done;
  }
  Raise(MouseDown, Button, Shift, X, Y);
  if (Button == vbLeftButton) PressAt(X, Y);
  return UserResult::Done;
}

UserResult Control::UserMouseUp(int16_t Button, int16_t Shift, float X, float Y) {
  // The flags are copied and cleared before any handler runs, so a press started from a handler
  // begins fresh and an early return leaves nothing stale.
  bool lost = pressLost_;
  bool endsDouble = afterDoublePress_;
  pressLost_ = false;
  afterDoublePress_ = false;
  lastClickLost_ = lost;
  if (lost) return UserResult::Done;
  if (!CanReceiveInput()) return UserResult::Refused;
  Raise(MouseUp, Button, Shift, X, Y);
  // The MouseUp handler may have hidden or disabled the control, hence the second check. The
  // release of a double click adds no further click unless the kind counts every one.
  if (Button == vbLeftButton && (!endsDouble || CountsEveryClick()) && CanReceiveInput()) ClickAction();
  return UserResult::Done;
}

UserResult Control::UserDblPress(int16_t Button, int16_t Shift, float X, float Y) {
  if (Button != vbLeftButton) return UserMouseDown(Button, Shift, X, Y);
  if (!CanReceiveInput()) return UserResult::Refused;
  pressLost_ = false;
  // Tells the coming release that it ends a double click. No focus is moved here; the first click
  // has done that.
  afterDoublePress_ = true;
  if (CountsEveryClick()) Raise(MouseDown, Button, Shift, X, Y);
  DoublePress();
  return UserResult::Done;
}

void Control::ClickAction() { Raise(Click); }

void Control::DoublePress() { Raise(DblClick); }

UserResult Control::UserClick() {
  // Float division keeps halves: a width of 1215 gives 607.5.
  float x = static_cast<float>(common_.width) / 2;
  float y = static_cast<float>(common_.height) / 2;
  UserResult r = UserMouseDown(vbLeftButton, 0, x, y);
  if (r != UserResult::Done) return r;
  UserMouseUp(vbLeftButton, 0, x, y);
  return UserResult::Done;
}

UserResult Control::UserDblClick() {
  UserResult r = UserClick();
  // A lost first click ends the double click, so no DblClick follows a press that never reached
  // the control.
  if (r != UserResult::Done || lastClickLost_) return r;
  // Measured again because the first click's handlers may have resized the control.
  float x = static_cast<float>(common_.width) / 2;
  float y = static_cast<float>(common_.height) / 2;
  r = UserDblPress(vbLeftButton, 0, x, y);
  if (r != UserResult::Done) return r;
  UserMouseUp(vbLeftButton, 0, x, y);
  return UserResult::Done;
}

UserResult Control::UserRightClick() {
  float x = static_cast<float>(common_.width) / 2;
  float y = static_cast<float>(common_.height) / 2;
  UserResult r = UserMouseDown(vbRightButton, 0, x, y);
  if (r != UserResult::Done) return r;
  UserMouseUp(vbRightButton, 0, x, y);
  return UserResult::Done;
}

UserResult Control::UserFocus() {
  if (!CanTakeFocus()) return UserResult::Refused;
  screen().MoveFocus(form_, this);
  return UserResult::Done;
}

// ------------------------------------------------------------ keys

UserResult Control::UserKeyDown(int16_t KeyCode, int16_t Shift, int16_t KeyAscii) {
  dialogKey_ = false;
  if (!CanReceiveInput()) return UserResult::Refused;
  // Shift alone still counts as plain: 1 & 6 is 0, so Shift+Tab moves backwards. Ctrl+Shift is 3,
  // and 3 & 6 is 2, so that key goes on as an ordinary one.
  bool plain = (Shift & (vbCtrlMask | vbAltMask)) == 0;
  // The window system's dialog keys come before the controls see them.
  dialogKey_ = true;
  if (KeyCode == vbKeyTab && plain && !HandlesTab()) {
    screen().Tab(*this, (Shift & vbShiftMask) != 0);
    return UserResult::Done;
  }
  if (KeyCode == vbKeyReturn && plain) {
    // A focused button takes Enter itself, ahead of the form's Default button.
    if (kind() == ControlKind::CommandButton) {
      ClickAction();
      return UserResult::Done;
    }
    if (!KeepsEnter()) {
      if (CommandButton* button = form_.DefaultButton()) {
        button->Press();
        return UserResult::Done;
      }
    }
  }
  if (KeyCode == vbKeyEscape && plain) {
    if (CommandButton* button = form_.CancelButton()) {
      button->Press();
      return UserResult::Done;
    }
  }
  dialogKey_ = false;
  int16_t code = KeyCode;
  if (form_.props_.keyPreview) form_.RaiseKeyDown(code, Shift);
  // A handler that sets the code to 0 stops the later KeyDown steps, but not the KeyPress below,
  // which depends only on KeyAscii.
  if (code != 0) Raise(KeyDown, code, Shift);
  if (code != 0) NativeKeyDown(code, Shift);
  if (KeyAscii != 0) {
    // One copy passes through all the steps: a KeyPress handler that turns 97 into 65 makes
    // NativeKeyPress receive 65.
    int16_t ascii = KeyAscii;
    if (form_.props_.keyPreview) form_.RaiseKeyPress(ascii);
    if (ascii != 0) Raise(KeyPress, ascii);
    if (ascii != 0) NativeKeyPress(ascii);
  }
  return UserResult::Done;
}

UserResult Control::UserKeyUp(int16_t KeyCode, int16_t Shift) {
  if (!CanReceiveInput()) return UserResult::Refused;
  int16_t code = KeyCode;
  if (form_.props_.keyPreview) form_.RaiseKeyUp(code, Shift);
  if (code != 0) Raise(KeyUp, code, Shift);
  if (code != 0) NativeKeyUp(code, Shift);
  return UserResult::Done;
}

UserResult Control::UserKey(int16_t KeyCode, int16_t Shift, int16_t KeyAscii) {
  UserResult r = UserKeyDown(KeyCode, Shift, KeyAscii);
  // After a dialog key the focus may be on another control, which must not get a KeyUp for a key
  // it never saw.
  if (r != UserResult::Done || dialogKey_) return r;
  Control* now = screen().ActiveControl();
  if (now && now->CanReceiveInput()) now->UserKeyUp(KeyCode, Shift);
  return UserResult::Done;
}

UserResult Control::UserType(std::string_view text) {
  if (!CanReceiveInput()) return UserResult::Refused;
  // Returns Done when the focus fails to arrive, since focus handlers may have run by then. Kinds
  // that take no focus skip the move.
  if (TakesFocus() && !HasFocus() && !screen().MoveFocus(form_, this)) return UserResult::Done;
  BeginTyping();
  if (text.empty()) {
    UserKey(vbKeyDelete, 0, 0);
    return UserResult::Done;
  }
  for (char c : text) {
    // Keys go to whichever control has the focus: a handler may move it.
    Control* to = screen().ActiveControl();
    // The rest of the text is dropped once no control can take input, for example when a handler
    // opens a modal form.
    if (!to || !to->CanReceiveInput()) break;
    // "Ab" becomes key 65 with Shift, then key 66 without; Shift is sent as state, not as a stroke
    // of its own.
    KeyStroke k = KeyForCharacter(static_cast<unsigned char>(c));
    to->UserKey(k.KeyCode, k.Shift, k.KeyAscii);
  }
  return UserResult::Done;
}

}  // namespace ui
