// The base of every control kind: what all controls of a form share.
//
// A control is a member of its form, constructed with it and named as the
// form's design names it:
//     ui::CommandButton cmdOK{*this, "cmdOK"};          // on the form
//     ui::OptionButton optByRegion{fraRegions, "optByRegion"};  // in a frame
// It registers itself with the form, so the form (and the scripted host)
// finds it by name.  Its properties hold the design values only after the
// form has loaded: Load resets every control to its kind's defaults and
// runs the form's Design().  Reading or setting any property of a control
// whose form is not loaded loads the form first, as the platform did.
//
// Events are std::function members with the platform's arguments, wired in
// the form's constructor (cmdOK.Click = [this] { cmdOK_Click(); };).  They
// run only while the form is loaded and never while it applies its design.
// Arguments passed by reference (KeyCode, KeyAscii, Cancel) may be changed
// by the handler, with the platform's meaning (KeyAscii 0 swallows a key).
//
// Two directions of use:
//  - program code sets properties and calls methods; changes that a person
//    would make fire the same events (Click, Change) as the person's change;
//  - a host feeds the person's actions in through the User... methods, which
//    apply the platform's rules: the focus moves first (LostFocus, GotFocus),
//    then the mouse or key events run; a disabled or hidden control, or one
//    on a form that a modal form blocks, gets nothing (Refused).
//
// Sizes and positions are twips (1/1440 inch; 15 twips a pixel on screen).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/Constants.h"
#include "platform/ui/Observer.h"

namespace ui {

class Form;
class Host;
class Screen;

enum class ControlKind {
  Label,
  TextBox,
  CommandButton,
  CheckBox,
  OptionButton,
  Frame,
  ComboBox,
  ListBox,
  Menu,
  Line,
  Shape,
  FlexGrid,
  RichTextBox,
  CommonDialog,
};

/// What became of a person's action.
enum class UserResult {
  Done,     ///< delivered (the program may have cut it short, e.g. a box in LostFocus)
  Refused,  ///< the control could not take it: disabled, hidden or blocked; nothing ran
  NotFound, ///< the item or cell named does not exist; nothing ran
};

/// One key as the platform reported it: key code and shift state for
/// KeyDown/KeyUp, the character for KeyPress (0: the key types none).
struct KeyStroke {
  int16_t KeyCode = 0;
  int16_t Shift = 0;
  int16_t KeyAscii = 0;
};

/// The key a person presses to type the character (US keyboard): letters and
/// digits their key code (capitals with Shift), punctuation its key with or
/// without Shift, the space bar for " ".  Bytes above 127 type their
/// character with no key code.
KeyStroke KeyForCharacter(unsigned char c);

class Control {
 public:
  /// A control placed on the form itself.
  Control(Form& form, std::string_view name, int16_t index = -1);
  /// A control placed in a container: a frame, or a menu for menu items.
  Control(Control& container, std::string_view name, int16_t index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  virtual ControlKind kind() const = 0;

  const std::string& Name() const { return name_; }
  /// The element's index in its control array; -1 outside arrays.
  int16_t Index() const { return index_; }
  /// "frmX.NAME" or "frmX.NAME(INDEX)", for messages.
  std::string FullName() const;
  Form& form() const { return form_; }
  /// The frame (or parent menu) it is placed in; nullptr: the form itself.
  Control* Container() const { return container_; }

  // ------------------------------------------------ common properties

  bool Enabled() const;
  void SetEnabled(bool enabled);
  /// The control's own Visible setting (a control in a hidden frame keeps
  /// its own setting but is not shown; see IsShown).
  bool Visible() const;
  void SetVisible(bool visible);
  int32_t Left() const;
  int32_t Top() const;
  int32_t Width() const;
  int32_t Height() const;
  void SetLeft(int32_t left);
  void SetTop(int32_t top);
  void SetWidth(int32_t width);
  void SetHeight(int32_t height);
  void Move(int32_t left, int32_t top, int32_t width, int32_t height);
  /// Position in the form's tab order, from 0.  Setting it moves the control
  /// there and renumbers the others, as the platform did.
  int16_t TabIndex() const;
  void SetTabIndex(int16_t index);
  bool TabStop() const;
  void SetTabStop(bool stop);
  const std::string& Tag() const;
  void SetTag(std::string_view tag);
  /// The font.  A control whose design does not set a font takes its form's
  /// font when the form loads, as controls placed on a form did.
  const std::string& FontName() const;
  void SetFontName(std::string_view name);
  float FontSize() const;
  void SetFontSize(float size);
  bool FontBold() const;
  void SetFontBold(bool bold);
  Color ForeColor() const;
  void SetForeColor(Color color);
  Color BackColor() const;
  void SetBackColor(Color color);

  /// Gives the control the focus (LostFocus of the control that had it, then
  /// GotFocus here).  A control that cannot take the focus (see CanTakeFocus)
  /// keeps it from moving; the host is told (ProgramError).
  void SetFocus();
  /// Asks for the control to be painted now (a no-op without a backend).
  void Refresh();

  // ------------------------------------------------ events

  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<void(int16_t& KeyCode, int16_t Shift)> KeyDown;
  std::function<void(int16_t& KeyAscii)> KeyPress;
  std::function<void(int16_t& KeyCode, int16_t Shift)> KeyUp;
  std::function<void(int16_t Button, int16_t Shift, float X, float Y)> MouseDown;
  std::function<void(int16_t Button, int16_t Shift, float X, float Y)> MouseUp;

  // ------------------------------------------------ the person's actions

  /// A mouse button pressed over the control at (X, Y), twips from its top
  /// left.  The left button first gives a focusable control the focus; when
  /// the focus does not arrive, or a box came up while it moved (the box
  /// takes the release), the rest of the click is lost.  Then MouseDown.
  UserResult UserMouseDown(int16_t Button, int16_t Shift, float X, float Y);
  /// The button released: MouseUp, then for the left button the control's
  /// click (Click; a check box toggles, an option button is chosen).
  UserResult UserMouseUp(int16_t Button, int16_t Shift, float X, float Y);
  /// The second press of a double click: DblClick.  Buttons and check
  /// boxes, which have no DblClick, take it as another press; the grid runs
  /// MouseDown before its DblClick.  The release follows through
  /// UserMouseUp, a Click for those three (they count every click).
  UserResult UserDblPress(int16_t Button, int16_t Shift, float X, float Y);
  /// A left click in the middle of the control: press and release.
  virtual UserResult UserClick();
  /// A double click: MouseDown, MouseUp, Click, DblClick, MouseUp (see
  /// UserDblPress for the kinds that count the second click as a Click).
  virtual UserResult UserDblClick();
  /// A right click: MouseDown and MouseUp with the right button; the focus
  /// does not move.
  virtual UserResult UserRightClick();
  /// The focus moved here by the person (Tab or a click that is not a
  /// click on the control's content).
  UserResult UserFocus();
  /// A key pressed on this control (it should have the focus): the form's
  /// dialog keys first (Tab moves the focus, Enter clicks the Default button
  /// and Escape the Cancel button, with no key events), else KeyDown (the
  /// form's first with KeyPreview), the control's own handling of the key,
  /// then KeyPress for a key that types a character (KeyAscii 0 swallows
  /// it), delivered to this control even when KeyDown moved the focus.
  UserResult UserKeyDown(int16_t KeyCode, int16_t Shift, int16_t KeyAscii);
  /// The key released on this control: KeyUp (the form's first).
  UserResult UserKeyUp(int16_t KeyCode, int16_t Shift);
  /// A whole key stroke: UserKeyDown here, UserKeyUp on the control that has
  /// the focus afterwards (none after a dialog key).
  UserResult UserKey(int16_t KeyCode, int16_t Shift, int16_t KeyAscii);
  /// Typing: the focus moves here, an editable text is selected whole, then
  /// each character is a key stroke sent to the control that has the focus
  /// (so it replaces the text as typing would, Change firing per character).
  /// Empty text: the selection is deleted.
  virtual UserResult UserType(std::string_view text);

  // ------------------------------------------------ state

  /// True when the person can see it: loaded, visible form; the control and
  /// each container visible.
  bool IsShown() const;
  /// Shown, enabled with each container and the form, and not blocked by a
  /// modal form.
  bool CanReceiveInput() const;
  /// A focusable kind that can receive input.
  bool CanTakeFocus() const;
  /// True for the kinds that take the focus (text, buttons, lists, grid...).
  virtual bool TakesFocus() const { return false; }
  bool HasFocus() const;

 protected:
  /// The properties every control has, with the kind's defaults.
  struct Common {
    bool enabled = true;
    bool visible = true;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool tabStop = true;
    std::string tag;
    std::string fontName = "MS Sans Serif";
    float fontSize = 8.25f;
    bool fontBold = false;
    bool fontSet = false;  // set by design or code: no form font taken
    Color foreColor = vbButtonText;
    Color backColor = vbButtonFace;
  };

  /// Sets the kind's own properties and its defaults of `common_` (which
  /// Load has just reset).
  virtual void ResetProperties() = 0;
  /// Copies the kind's own properties from `other` (same kind): a run-time
  /// control array element takes its properties from the first element.
  virtual void CopyProperties(const Control& other) = 0;

  // Hooks of the person's actions, for the kinds.
  /// Left press after the focus arrived (the grid moves its current cell).
  virtual void PressAt(float /*X*/, float /*Y*/) {}
  /// Left release: the control's click.  Default: Click.
  virtual void ClickAction();
  /// The second press of a double click.  Default: DblClick.
  virtual void DoublePress();
  /// True when every release counts as a click (no DblClick of its own).
  virtual bool CountsEveryClick() const { return false; }
  /// Tab and Shift+Tab reach this control as keys instead of moving the focus.
  virtual bool HandlesTab() const { return false; }
  /// Enter reaches this control as a key even when the form has a Default
  /// button (multi-line text box).
  virtual bool KeepsEnter() const { return false; }
  /// The control's own reaction to a key, after the KeyDown handlers.
  virtual void NativeKeyDown(int16_t /*KeyCode*/, int16_t /*Shift*/) {}
  /// The control's own reaction to a typed character, after KeyPress.
  virtual void NativeKeyPress(int16_t /*KeyAscii*/) {}
  virtual void NativeKeyUp(int16_t /*KeyCode*/, int16_t /*Shift*/) {}
  /// Before typing: an editable text selects its whole text.
  virtual void BeginTyping() {}

  /// Runs an event handler when events run (form loaded, not designing).
  template <typename... Params, typename... Args>
  void Raise(const std::function<void(Params...)>& event, Args&&... args) {
    if (!event || !EventsOn()) return;
    std::function<void(Params...)> handler = event;  // a handler may replace itself
    EventScope scope(*this);
    handler(std::forward<Args>(args)...);
  }
  bool EventsOn() const;
  /// Gives the control the focus for a press of the left button.  False
  /// when the press is lost: the focus did not arrive, or a box came up
  /// while it moved.
  bool TakeFocusForPress();
  /// True between a lost press and its release.
  bool PressLost() const { return pressLost_; }
  /// True when the last click (press and release) was lost because the
  /// focus did not arrive or a box came up while it moved.
  bool LastClickLost() const { return lastClickLost_; }
  /// Property setter: loads the form, stores the value and tells the
  /// observer when it differs.  False when nothing changed.
  template <typename T, typename V>
  bool Assign(T& field, V&& value, Property property) {
    EnsureLoaded();
    if (field == value) return false;
    field = std::forward<V>(value);
    Changed(property);
    return true;
  }
  /// Tells the observer about a change.
  void Changed(Property property, int32_t row = -1, int32_t col = -1);
  /// Loads the form when it is not loaded (every property access does).
  void EnsureLoaded() const;
  Screen& screen() const;
  Host& host() const;
  /// Reports a call the platform refuses (see Host::ProgramError).
  void Refuse(std::string_view what) const;

  Common common_;

 private:
  friend class Form;
  friend class Screen;
  template <typename T> friend class ControlArray;

  struct EventScope {
    explicit EventScope(Control& c) : control(c) { ++control.eventDepth_; }
    ~EventScope() { --control.eventDepth_; }
    Control& control;
  };

  /// Load: every property back to the kind's default.
  void ResetAll();
  /// Takes the properties of `other` (run-time array element).
  void CopyAll(const Control& other);
  /// Leaves the form's lists (a run-time element unloaded, or a placeholder).
  void Detach();
  bool running() const { return eventDepth_ > 0; }
  bool VisibleChain() const;
  bool EnabledChain() const;

  Form& form_;
  Control* container_;
  std::string name_;
  int16_t index_;
  bool detached_ = false;
  int eventDepth_ = 0;
  bool pressLost_ = false;         // the press lost its click (focus did not arrive)
  bool lastClickLost_ = false;
  bool afterDoublePress_ = false;  // the release ends a double click
  bool dialogKey_ = false;         // the last key down was a dialog key (no key events)
};

}  // namespace ui
