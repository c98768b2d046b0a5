// A window of the program: the base of every form class.
//
// A form is a class derived from ui::Form, named as the program names the
// window, constructed once with the program's host and kept for the whole
// run.  Its controls are members (see Control.h); its handlers are member
// functions wired in its constructor; its own events are the virtual
// Form_... functions below.
//
// Life cycle, as the platform had it:
//  - Load (explicit, by Show, or by any access to a property of the form or
//    of one of its controls): every control back to its kind's defaults,
//    run-time array elements gone, Design() applies the design values, then
//    the Load event.  A form unloaded and loaded again starts as designed.
//    The form's own data members are the derived class's: Load does not
//    touch them (the program resets them in Form_Load where it should).
//  - Show: modeless, or modal (vbModal): Show returns when the form is hidden
//    or unloaded, after the person's actions in between (Host::RunModal).
//    The shown form takes the focus (Activate, then GotFocus of its last or
//    first control).
//  - Hide: the form stays loaded with its state; the focus moves on.
//  - Unload: QueryUnload (may cancel; UnloadMode says whether the person's
//    close box, vbFormControlMenu, or the program, vbFormCode, asked), then
//    Unload (may cancel), then the form goes.  Nothing when not loaded.
//  - Terminate: when the program's event loop ends (Host::Run).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Constants.h"
#include "platform/ui/Control.h"
#include "platform/ui/Host.h"

namespace ui {

class CommandButton;
class ControlArrayBase;

class Form {
 public:
  Form(Host& host, std::string_view name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  Host& host() const { return host_; }

  // ------------------------------------------------ life cycle

  /// Loads the form when it is not loaded (see the life cycle above).
  void Load();
  /// True from Load until the end of Unload.
  bool Loaded() const { return state_ != State::Unloaded; }
  /// Shows the form, loading it first.  Modal: returns when the form is
  /// hidden or unloaded.  The owner (default for a modal form: the active
  /// form) gets the focus back when this form goes.
  void Show(int16_t Modal = vbModeless, Form* OwnerForm = nullptr);
  void Hide();
  /// Unloads the form, as the program's Unload statement (UnloadMode
  /// vbFormCode).  Nothing when it is not loaded.
  void Unload();
  Form* Owner() const { return owner_; }
  /// The control of this form that has (or last had) the focus.
  Control* ActiveControl() const { return activeControl_; }

  // ------------------------------------------------ properties
  // Each access loads the form when it is not loaded.

  const std::string& Caption() const;
  void SetCaption(std::string_view caption);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  /// True while shown.  Setting true shows the form modeless, false hides it.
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
  Color BackColor() const;
  void SetBackColor(Color color);
  Color ForeColor() const;
  void SetForeColor(Color color);
  const std::string& FontName() const;
  void SetFontName(std::string_view name);
  float FontSize() const;
  void SetFontSize(float size);
  bool FontBold() const;
  void SetFontBold(bool bold);
  /// False: the window has no close box (the person cannot close it).
  bool ControlBox() const;
  void SetControlBox(bool box);
  bool MinButton() const;
  void SetMinButton(bool button);
  bool MaxButton() const;
  void SetMaxButton(bool button);
  int16_t BorderStyle() const;
  void SetBorderStyle(int16_t style);
  int16_t StartUpPosition() const;
  void SetStartUpPosition(int16_t position);
  /// True: the form's key events see every key before the focused control.
  bool KeyPreview() const;
  void SetKeyPreview(bool preview);
  void Refresh();

  // ------------------------------------------------ controls

  /// The form's controls in the order they were created (design order;
  /// run-time array elements after).
  const std::vector<Control*>& controls() const { return controls_; }
  /// The control of that name and index (-1: not an array element);
  /// nullptr when there is none.
  Control* FindControl(std::string_view name, int16_t index = -1) const;
  /// The enabled, visible Default (or Cancel) button; nullptr when none.
  CommandButton* DefaultButton() const;
  CommandButton* CancelButton() const;

  /// The person's close box: QueryUnload with vbFormControlMenu, then
  /// Unload.  Refused when the form has no close box, is not shown, is
  /// disabled or is blocked by a modal form.
  UserResult UserClose();

  // ------------------------------------------------ host shorthands

  MsgBoxResult MsgBox(std::string_view prompt, int style = vbOKOnly, std::string_view title = {}) {
    return host_.MsgBox(prompt, style, title);
  }
  std::string InputBox(std::string_view prompt, std::string_view title = {},
                       std::string_view defaultText = {}) {
    return host_.InputBox(prompt, title, defaultText);
  }
  std::string InputName(std::string_view prompt, std::string_view title = {}, std::string_view defaultText = {}) {
    return host_.InputName(prompt, title, defaultText);
  }
  void DoEvents() { host_.DoEvents(); }
  [[noreturn]] void End() { host_.End(); }

 protected:
  /// Sets the design values of the form and its controls (captions, sizes,
  /// fonts, list items...).  Runs at each Load with events off.
  virtual void Design() {}
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_QueryUnload(int16_t& /*Cancel*/, int16_t /*UnloadMode*/) {}
  virtual void Form_Unload(int16_t& /*Cancel*/) {}
  virtual void Form_Terminate() {}
  /// Key events of the form itself; with KeyPreview they see every key of
  /// its controls first (KeyCode or KeyAscii 0 keeps it from the control).
  virtual void Form_KeyDown(int16_t& /*KeyCode*/, int16_t /*Shift*/) {}
  virtual void Form_KeyPress(int16_t& /*KeyAscii*/) {}
  virtual void Form_KeyUp(int16_t& /*KeyCode*/, int16_t /*Shift*/) {}

 private:
  friend class Control;
  friend class Host;
  friend class Screen;
  friend class ControlArrayBase;

  enum class State { Unloaded, Loading, Loaded, Unloading };

  struct Props {
    std::string caption;
    bool enabled = true;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 4800;
    int32_t height = 3600;
    Color backColor = vbButtonFace;
    Color foreColor = vbButtonText;
    std::string fontName = "MS Sans Serif";
    float fontSize = 8.25f;
    bool fontBold = false;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    int16_t borderStyle = vbSizable;
    int16_t startUpPosition = vbStartUpWindowsDefault;
    bool keyPreview = false;
  };

  void EnsureLoaded() const;
  /// Events run while loaded (not while designing or unloaded).
  bool EventsOn() const { return state_ == State::Loaded || state_ == State::Unloading; }
  bool Notifying() const { return EventsOn(); }
  void Changed(Property property);
  void UnloadAs(int16_t mode);
  void Terminate();
  void RebuildTabOrder();

  void Register(Control& control);
  void Unregister(Control& control);
  void RegisterArray(ControlArrayBase& array);
  void UnregisterArray(ControlArrayBase& array);
  void AddedAtRunTime(Control& control);
  void RemovingAtRunTime(Control& control);
  int16_t TabIndexOf(const Control& control) const;
  void MoveInTabOrder(Control& control, int16_t index);
  const std::vector<Control*>& tabOrder() const { return tabOrder_; }

  // Events raised by the model (with the form's own guard).
  void RaiseKeyDown(int16_t& keyCode, int16_t shift);
  void RaiseKeyPress(int16_t& keyAscii);
  void RaiseKeyUp(int16_t& keyCode, int16_t shift);
  void RaiseActivate();

  Host& host_;
  std::string name_;
  State state_ = State::Unloaded;
  bool visible_ = false;
  bool everLoaded_ = false;
  bool terminated_ = false;
  Props props_;
  Form* owner_ = nullptr;
  Control* activeControl_ = nullptr;
  std::vector<Control*> controls_;
  std::vector<Control*> tabOrder_;
  std::vector<ControlArrayBase*> arrays_;
};

}  // namespace ui
