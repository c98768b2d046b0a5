// The running program's windows as a whole: which forms exist, which one is
// active, which control has the focus, which modal forms are open, and the
// mouse pointer.  The host owns one (Host::screen()).
//
// Focus rules reproduced here, on which the grid editing of the suite
// depends:
//  - a move of the focus runs the old control's LostFocus, then the new
//    one's GotFocus, synchronously, before the call that moved it returns;
//  - a LostFocus handler may send the focus elsewhere, also back to the
//    control that is losing it: the focus then goes there (that control's
//    GotFocus runs) and the control first aimed at gets nothing;
//  - only visible, enabled controls of a shown, enabled form that no modal
//    form blocks take the focus;
//  - hiding or disabling the focused control leaves the focus where it is,
//    with no events, until something moves it;
//  - focus moves between forms run the same LostFocus/GotFocus pair; the
//    form that receives the focus runs Activate first;
//  - a form going away, hidden or unloaded, runs no LostFocus of its own
//    focused control: a window being closed does not check its boxes
//    again.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ui {

class Control;
class Form;
class Host;
class Observer;

class Screen {
 public:
  explicit Screen(Host& host) : host_(host) {}
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Host& host() const { return host_; }

  /// The form that has the focus (or last had it); nullptr before any form
  /// is shown and after the last one went away.
  Form* ActiveForm() const { return activeForm_; }
  /// The control that has the focus; nullptr when none has it.
  Control* ActiveControl() const { return focused_; }

  /// Screen.MousePointer: vbDefault, vbHourglass...
  int16_t MousePointer() const { return mousePointer_; }
  void SetMousePointer(int16_t pointer);

  /// Every form object of the program, in the order they were created.
  const std::vector<Form*>& forms() const { return forms_; }
  /// The form of that name (exact spelling); nullptr when there is none.
  Form* FindForm(std::string_view name) const;
  /// True while at least one form is loaded.
  bool AnyFormLoaded() const;

  /// The modal form that takes the person's input now: the last form shown
  /// modally that is still visible; nullptr when none is.
  Form* ModalFront() const;
  /// True when a modal form other than this one takes the input.
  bool Blocked(const Form& form) const;

  /// The backend that watches the model; nullptr (the default) for none.
  void SetObserver(Observer* observer) { observer_ = observer; }
  Observer* observer() const { return observer_; }

  /// How many modal requests (boxes, dialogs, modal forms) have been made so
  /// far.  A click whose focus move brought up a box is lost, as the box
  /// took the mouse release; the controls compare this count to tell.
  uint64_t modalRequests() const { return modalRequests_; }

 private:
  friend class Control;
  friend class Form;
  friend class Host;

  void AddForm(Form& form);
  void RemoveForm(Form& form);
  void ForgetControl(Control& control);
  void NoteModalRequest() { ++modalRequests_; }
  void PushModal(Form& form);
  void PopModal(Form& form);

  /// Moves the focus to `target` on `form` (nullptr: to the form itself).
  /// True when the focus is on `target` at the end.
  bool MoveFocus(Form& form, Control* target);
  /// Gives the focus to a form being shown: its last focused control, else
  /// the first control in tab order that can take the focus.
  void ActivateForm(Form& form);
  /// The form is being hidden or unloaded: when it held the focus, the
  /// focus moves on to the next form (modal front, owner, last active).
  void FormGoingAway(Form& form);
  /// Tab or Shift+Tab pressed on `from`.
  void Tab(Control& from, bool backwards);
  Form* NextForm(const Form& leaving) const;
  void SetFocused(Control* control, bool announced);

  Host& host_;
  std::vector<Form*> forms_;
  std::vector<Form*> recent_;  // activation order, most recent last
  std::vector<Form*> modal_;   // modal shows in progress, innermost last
  Form* activeForm_ = nullptr;
  Control* focused_ = nullptr;
  bool announced_ = false;  // GotFocus has run for focused_
  Observer* observer_ = nullptr;
  int16_t mousePointer_ = 0;
  uint64_t modalRequests_ = 0;
};

}  // namespace ui
