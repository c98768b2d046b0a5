#include "platform/ui/Screen.h"

#include <algorithm>

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Observer.h"

namespace ui {

void Screen::SetMousePointer(int16_t pointer) {
  if (pointer == mousePointer_) return;
  mousePointer_ = pointer;
  if (observer_) observer_->MousePointerChanged(pointer);
}

Form* Screen::FindForm(std::string_view name) const {
  for (Form* f : forms_) {
    if (f->Name() == name) return f;
  }
  return nullptr;
}

bool Screen::AnyFormLoaded() const {
  return std::any_of(forms_.begin(), forms_.end(), [](const Form* f) { return f->Loaded(); });
}

Form* Screen::ModalFront() const {
  for (auto it = modal_.rbegin(); it != modal_.rend(); ++it) {
    if ((*it)->Loaded() && (*it)->visible_) return *it;
  }
  return nullptr;
}

bool Screen::Blocked(const Form& form) const {
  Form* front = ModalFront();
  return front && front != &form;
}

void Screen::AddForm(Form& form) { forms_.push_back(&form); }

void Screen::RemoveForm(Form& form) {
  std::erase(forms_, &form);
  std::erase(recent_, &form);
  std::erase(modal_, &form);
  if (activeForm_ == &form) activeForm_ = nullptr;
  if (focused_ && &focused_->form() == &form) SetFocused(nullptr, false);
}

void Screen::ForgetControl(Control& control) {
  if (focused_ == &control) SetFocused(nullptr, false);
}

void Screen::PushModal(Form& form) { modal_.push_back(&form); }

void Screen::PopModal(Form& form) {
  auto it = std::find(modal_.rbegin(), modal_.rend(), &form);
  if (it != modal_.rend()) modal_.erase(std::next(it).base());
}

void Screen::SetFocused(Control* control, bool announced) {
  bool changed = focused_ != control;
  focused_ = control;
  announced_ = announced;
  if (changed && observer_) observer_->FocusChanged(control);
}

bool Screen::MoveFocus(Form& form, Control* target) {
  Control* old = focused_;
  bool oldAnnounced = announced_;
  if (target == old && announced_ && activeForm_ == &form) return true;
  if (!target && !old && activeForm_ == &form) return true;

  // The focus is on its way: a handler of the LostFocus below that moves it
  // again moves it from here, and the target then gets nothing.
  SetFocused(target, false);
  if (target) form.activeControl_ = target;
  if (old && oldAnnounced && old != target && old->form().EventsOn()) old->Raise(old->LostFocus);
  if (focused_ != target) return false;
  if (announced_) return true;  // a handler sent it here itself
  if (target && !target->CanTakeFocus()) {
    SetFocused(nullptr, false);  // a handler disabled or hid it: no one has the focus
    return false;
  }
  if (activeForm_ != &form) {
    activeForm_ = &form;
    std::erase(recent_, &form);
    recent_.push_back(&form);
    form.RaiseActivate();
    if (focused_ != target || announced_) return focused_ == target;
  }
  if (target) {
    announced_ = true;
    target->Raise(target->GotFocus);
  }
  return focused_ == target;
}

void Screen::ActivateForm(Form& form) {
  if (Blocked(form)) return;  // the modal form keeps the focus
  if (activeForm_ == &form && focused_ && &focused_->form() == &form) return;  // active already
  Control* target = form.activeControl_;
  if (!target || !target->CanTakeFocus()) {
    target = nullptr;
    // The first control in tab order that can take the focus, preferring
    // tab stops.
    for (bool stopsOnly : {true, false}) {
      for (Control* c : form.tabOrder()) {
        if (c->CanTakeFocus() && (!stopsOnly || c->common_.tabStop)) {
          target = c;
          break;
        }
      }
      if (target) break;
    }
  }
  MoveFocus(form, target);
}

Form* Screen::NextForm(const Form& leaving) const {
  auto shown = [&](const Form* f) { return f && f != &leaving && f->Loaded() && f->visible_; };
  Form* front = ModalFront();
  if (shown(front)) return front;
  if (shown(leaving.owner_)) return leaving.owner_;
  for (auto it = recent_.rbegin(); it != recent_.rend(); ++it) {
    if (shown(*it)) return *it;
  }
  return nullptr;
}

void Screen::FormGoingAway(Form& form) {
  bool focusHere = focused_ && &focused_->form() == &form;
  if (!focusHere && activeForm_ != &form) return;
  // A window going away, hidden or unloaded, does not check the box that
  // had its focus: the box's leaving check belongs to work in the window.
  if (focusHere) SetFocused(nullptr, false);
  if (activeForm_ == &form) activeForm_ = nullptr;
  if (Form* next = NextForm(form)) {
    ActivateForm(*next);
    return;
  }
  // No other window to go to: the focus leaves the program's windows.
  Control* old = focused_;
  bool oldAnnounced = announced_;
  SetFocused(nullptr, false);
  if (old && oldAnnounced && old->form().EventsOn()) old->Raise(old->LostFocus);
}

void Screen::Tab(Control& from, bool backwards) {
  const std::vector<Control*>& order = from.form().tabOrder();
  auto here = std::find(order.begin(), order.end(), &from);
  if (here == order.end() || order.size() < 2) return;
  size_t n = order.size();
  size_t start = static_cast<size_t>(here - order.begin());
  for (size_t step = 1; step < n; ++step) {
    size_t i = backwards ? (start + n - step) % n : (start + step) % n;
    Control* c = order[i];
    if (c->common_.tabStop && c->CanTakeFocus()) {
      MoveFocus(from.form(), c);
      return;
    }
  }
}

}  // namespace ui
