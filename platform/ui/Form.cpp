/*
 * Runs a form's life from load to unload and holds its properties, its controls and their tab
 * order. Everything hangs on state_: property access loads an Unloaded form first, while key
 * events, Activate and property notices pass only in Loaded or Unloading. Setters other than
 * SetKeyPreview report through Changed when the value differs, so what Design sets during Loading
 * goes unreported. Show, Hide and UnloadAs keep visible_ and leave focus and modal order to the
 * host's Screen, which in turn calls back into the form's events.
 */
#include "platform/ui/Form.h"

#include <algorithm>

#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Observer.h"

namespace ui {

Form::Form(Host& host, std::string_view name) : host_(host), name_(name) {
  // Only the base part exists at this point, so a virtual call made from AddForm would reach
  // Form's empty handlers, not the derived class's.
  host_.screen().AddForm(*this);
}

Form::~Form() { host_.screen().RemoveForm(*this); }

// ------------------------------------------------------------ life cycle

void Form::EnsureLoaded() const {
  // The cast lets const getters load on demand. During Loading this does nothing, so Design can
  // use the ordinary setters without starting a second load.
  if (state_ == State::Unloaded) const_cast<Form*>(this)->Load();
}

void Form::Load() {
  if (state_ != State::Unloaded) return;
  state_ = State::Loading;
  for (ControlArrayBase* array : arrays_) array->DestroyRetired();
  // Back to defaults before Design, so a value Design does not mention cannot survive from the
  // previous load.
  props_ = Props{};
  for (Control* c : controls_) c->ResetAll();
  try {
    Design();
  } catch (...) {
    // A failed Design leaves the form Unloaded, and the next access starts the load again from
    // defaults.
    state_ = State::Unloaded;
    throw;
  }
  // Controls whose design names no font take the form's, as controls
  // placed on a form did.
  for (Control* c : controls_) {
    // fontSet covers name, size and bold together: a control that has it set takes none of the
    // three from the form.
    if (c->common_.fontSet) continue;
    c->common_.fontName = props_.fontName;
    c->common_.fontSize = props_.fontSize;
    c->common_.fontBold = props_.fontBold;
  }
  // Must follow Design, so that controls created there are counted too.
  RebuildTabOrder();
  activeControl_ = nullptr;
  // Set before the notice and the Load event, since both events and property notices need the
  // Loaded state. The observer hears of the form before any change Form_Load makes. An exception
  // from Form_Load leaves the form loaded.
  state_ = State::Loaded;
  everLoaded_ = true;
  // Each load arms Terminate again, so a form reloaded after its Terminate event can have another.
  terminated_ = false;
  if (Observer* o = host_.screen().observer()) o->FormLoaded(*this);
  Form_Load();
}

void Form::Show(int16_t Modal, Form* OwnerForm) {
  Load();
  if (!Loaded()) return;  // the Load event unloaded the form again
  Screen& screen = host_.screen();
  if (Modal != vbModeless) {
    if (visible_) {
      host_.ProgramError(name_ + ".Show: form already displayed; can't show modally");
      return;
    }
    // Chosen before the form is pushed and activated, while the active form is still the one it
    // was opened from. A form never owns itself.
    owner_ = OwnerForm ? OwnerForm : screen.ActiveForm();
    if (owner_ == this) owner_ = nullptr;
    screen.PushModal(*this);
    // Pops the modal entry on every way out, including an exception thrown by an event inside
    // RunModal.
    struct Pop {
      Screen& screen;
      Form& form;
      ~Pop() { screen.PopModal(form); }
    } pop{screen, *this};
    visible_ = true;
    if (Observer* o = screen.observer()) o->FormShown(*this, true);
    screen.ActivateForm(*this);
    // Activation can run handlers that hide or unload the form; entering the modal loop then would
    // wait on a form that is already gone.
    if (visible_ && Loaded()) host_.RunModal(*this);
    return;
  }
  if (!visible_) {
    // The owner is taken only when the form goes from hidden to shown; showing a visible form
    // again keeps the old one.
    owner_ = OwnerForm != this ? OwnerForm : nullptr;
    visible_ = true;
    if (Observer* o = screen.observer()) o->FormShown(*this, false);
  } else if (Observer* o = screen.observer(); o && !screen.Blocked(*this)) {
    // Not over a modal form that keeps the person's attention.
    o->FormBroughtForward(*this);
  }
  screen.ActivateForm(*this);
}

void Form::Hide() {
  // Hiding an unloaded form loads it, Load event included.
  EnsureLoaded();
  if (!visible_) return;
  visible_ = false;
  if (Observer* o = host_.screen().observer()) o->FormHidden(*this);
  host_.screen().FormGoingAway(*this);
}

void Form::Unload() { UnloadAs(vbFormCode); }

void Form::UnloadAs(int16_t mode) {
  // Not loaded, still designing, or already unloading (a handler of this
  // unload asked again): nothing.
  if (state_ != State::Loaded) return;
  // Marks the unload before any handler runs, so a nested Unload returns at the check above.
  // Events stay on in this state.
  state_ = State::Unloading;
  try {
    int16_t cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel == 0 && state_ == State::Unloading) Form_Unload(cancel);
    if (cancel != 0) {
      // Any nonzero cancel keeps the form loaded. A cancel from QueryUnload also means the Unload
      // event is not raised.
      state_ = State::Loaded;
      return;
    }
  } catch (...) {
    state_ = State::Loaded;
    throw;
  }
  // Read after the handlers: if one of them called Hide, the screen has already been told, and
  // only remaining focus or active status makes it be told again.
  bool wasVisible = visible_;
  visible_ = false;
  // Done while the state is still Unloading, so a RemovingAtRunTime call made from here still
  // reaches the observer.
  for (ControlArrayBase* array : arrays_) array->DropRunTimeElements();
  state_ = State::Unloaded;
  Control* focusHere = host_.screen().ActiveControl();
  if (wasVisible || (focusHere && &focusHere->form() == this) || host_.screen().ActiveForm() == this) {
    host_.screen().FormGoingAway(*this);
  }
  activeControl_ = nullptr;
  if (Observer* o = host_.screen().observer()) o->FormUnloaded(*this);
}

void Form::Terminate() {
  // Raises the event at most once per load, and only for a form that was loaded at some time and
  // is now unloaded.
  if (!everLoaded_ || terminated_ || Loaded()) return;
  terminated_ = true;
  Form_Terminate();
}

UserResult Form::UserClose() {
  if (!Loaded() || !visible_ || !props_.controlBox || !props_.enabled || host_.screen().Blocked(*this)) {
    return UserResult::Refused;
  }
  UnloadAs(vbFormControlMenu);
  // Done means the close was allowed to start; a handler may have cancelled it, so check Loaded()
  // for the outcome.
  return UserResult::Done;
}

// ------------------------------------------------------------ properties

void Form::Changed(Property property) {
  if (!Notifying()) return;
  if (Observer* o = host_.screen().observer()) o->FormChanged(*this, property);
}

namespace {

template <typename T, typename V>
bool Store(T& field, V&& value) {
  // Equal values return false, which spares the observer a notice when nothing changed.
  if (field == value) return false;
  field = std::forward<V>(value);
  return true;
}

}  // namespace

// The reference points into props_, so a later SetCaption or reload changes the text the caller
// sees.
const std::string& Form::Caption() const {
  EnsureLoaded();
  return props_.caption;
}
void Form::SetCaption(std::string_view caption) {
  EnsureLoaded();
  if (Store(props_.caption, std::string(caption))) Changed(Property::Caption);
}

bool Form::Enabled() const {
  EnsureLoaded();
  return props_.enabled;
}
void Form::SetEnabled(bool enabled) {
  EnsureLoaded();
  if (Store(props_.enabled, enabled)) Changed(Property::Enabled);
}

bool Form::Visible() const {
  EnsureLoaded();
  return visible_;
}
void Form::SetVisible(bool visible) {
  if (visible) {
    // Shows without an owner, so a hidden form that had one loses it here.
    Show();
  } else {
    Hide();
  }
}

int32_t Form::Left() const {
  EnsureLoaded();
  return props_.left;
}
int32_t Form::Top() const {
  EnsureLoaded();
  return props_.top;
}
int32_t Form::Width() const {
  EnsureLoaded();
  return props_.width;
}
int32_t Form::Height() const {
  EnsureLoaded();
  return props_.height;
}
void Form::SetLeft(int32_t left) {
  EnsureLoaded();
  if (Store(props_.left, left)) Changed(Property::Geometry);
}
void Form::SetTop(int32_t top) {
  EnsureLoaded();
  if (Store(props_.top, top)) Changed(Property::Geometry);
}
void Form::SetWidth(int32_t width) {
  EnsureLoaded();
  if (Store(props_.width, width)) Changed(Property::Geometry);
}
void Form::SetHeight(int32_t height) {
  EnsureLoaded();
  if (Store(props_.height, height)) Changed(Property::Geometry);
}
void Form::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
  EnsureLoaded();
  bool changed = Store(props_.left, left);
  // Store stands left of || so that it runs even when an earlier value changed. On a default form,
  // Move(0, 120, 4800, 3600) changes only top and sends one Geometry notice.
  changed = Store(props_.top, top) || changed;
  changed = Store(props_.width, width) || changed;
  changed = Store(props_.height, height) || changed;
  if (changed) Changed(Property::Geometry);
}

Color Form::BackColor() const {
  EnsureLoaded();
  return props_.backColor;
}
void Form::SetBackColor(Color color) {
  EnsureLoaded();
  if (Store(props_.backColor, color)) Changed(Property::Colors);
}
Color Form::ForeColor() const {
  EnsureLoaded();
  return props_.foreColor;
}
void Form::SetForeColor(Color color) {
  EnsureLoaded();
  if (Store(props_.foreColor, color)) Changed(Property::Colors);
}

const std::string& Form::FontName() const {
  EnsureLoaded();
  return props_.fontName;
}
// Controls took their copy of the font at load, so this does not touch them.
void Form::SetFontName(std::string_view name) {
  EnsureLoaded();
  if (Store(props_.fontName, std::string(name))) Changed(Property::Font);
}
float Form::FontSize() const {
  EnsureLoaded();
  return props_.fontSize;
}
void Form::SetFontSize(float size) {
  EnsureLoaded();
  if (Store(props_.fontSize, size)) Changed(Property::Font);
}
bool Form::FontBold() const {
  EnsureLoaded();
  return props_.fontBold;
}
void Form::SetFontBold(bool bold) {
  EnsureLoaded();
  if (Store(props_.fontBold, bold)) Changed(Property::Font);
}

bool Form::ControlBox() const {
  EnsureLoaded();
  return props_.controlBox;
}
void Form::SetControlBox(bool box) {
  EnsureLoaded();
  if (Store(props_.controlBox, box)) Changed(Property::Appearance);
}
bool Form::MinButton() const {
  EnsureLoaded();
  return props_.minButton;
}
void Form::SetMinButton(bool button) {
  EnsureLoaded();
  if (Store(props_.minButton, button)) Changed(Property::Appearance);
}
bool Form::MaxButton() const {
  EnsureLoaded();
  return props_.maxButton;
}
void Form::SetMaxButton(bool button) {
  EnsureLoaded();
  if (Store(props_.maxButton, button)) Changed(Property::Appearance);
}
int16_t Form::BorderStyle() const {
  EnsureLoaded();
  return props_.borderStyle;
}
void Form::SetBorderStyle(int16_t style) {
  EnsureLoaded();
  if (Store(props_.borderStyle, style)) Changed(Property::Appearance);
}
int16_t Form::StartUpPosition() const {
  EnsureLoaded();
  return props_.startUpPosition;
}
void Form::SetStartUpPosition(int16_t position) {
  EnsureLoaded();
  if (Store(props_.startUpPosition, position)) Changed(Property::Appearance);
}
bool Form::KeyPreview() const {
  EnsureLoaded();
  return props_.keyPreview;
}
void Form::SetKeyPreview(bool preview) {
  EnsureLoaded();
  props_.keyPreview = preview;
}

void Form::Refresh() {
  EnsureLoaded();
  Changed(Property::Refresh);
}

// ------------------------------------------------------------ controls

Control* Form::FindControl(std::string_view name, int16_t index) const {
  // Compares names exactly, case included, and does not load the form.
  for (Control* c : controls_) {
    if (c->Name() == name && c->Index() == index) return c;
  }
  return nullptr;
}

CommandButton* Form::DefaultButton() const {
  for (Control* c : controls_) {
    if (c->kind() != ControlKind::CommandButton) continue;
    auto* b = static_cast<CommandButton*>(c);
    // With several candidates the first created wins; one that cannot receive input is passed over
    // for the next.
    if (b->p_.isDefault && b->CanReceiveInput()) return b;
  }
  return nullptr;
}

CommandButton* Form::CancelButton() const {
  for (Control* c : controls_) {
    if (c->kind() != ControlKind::CommandButton) continue;
    auto* b = static_cast<CommandButton*>(c);
    if (b->p_.isCancel && b->CanReceiveInput()) return b;
  }
  return nullptr;
}

// Keeps a plain pointer without owning it. Controls that are members of the derived class are
// destroyed before this base, so the lists still exist when they unregister.
void Form::Register(Control& control) { controls_.push_back(&control); }

void Form::Unregister(Control& control) {
  std::erase(controls_, &control);
  std::erase(tabOrder_, &control);
  // Keeps ActiveControl() from returning a destroyed control.
  if (activeControl_ == &control) activeControl_ = nullptr;
}

void Form::RegisterArray(ControlArrayBase& array) { arrays_.push_back(&array); }

void Form::UnregisterArray(ControlArrayBase& array) { std::erase(arrays_, &array); }

namespace {

// Lines, shapes, menus and the dialog control have no place in the tab
// order.
bool InTabOrder(const Control& c) {
  switch (c.kind()) {
    case ControlKind::Menu:
    case ControlKind::Line:
    case ControlKind::Shape:
    case ControlKind::CommonDialog: return false;
    default: return true;
  }
}

}  // namespace

void Form::RebuildTabOrder() {
  // Returns to creation order, dropping earlier moves by MoveInTabOrder.
  tabOrder_.clear();
  for (Control* c : controls_) {
    if (InTabOrder(*c)) tabOrder_.push_back(c);
  }
}

void Form::AddedAtRunTime(Control& control) {
  // An element added during Design is not listed twice, because Load clears and rebuilds the order
  // afterwards.
  if (InTabOrder(control)) tabOrder_.push_back(&control);
  if (Notifying()) {
    if (Observer* o = host_.screen().observer()) o->ControlAdded(control);
  }
}

void Form::RemovingAtRunTime(Control& control) {
  if (Notifying()) {
    if (Observer* o = host_.screen().observer()) o->ControlRemoved(control);
  }
}

int16_t Form::TabIndexOf(const Control& control) const {
  auto it = std::find(tabOrder_.begin(), tabOrder_.end(), &control);
  // A control outside the order also gives 0, the same answer as for the first one.
  return it == tabOrder_.end() ? int16_t{0} : static_cast<int16_t>(it - tabOrder_.begin());
}

void Form::MoveInTabOrder(Control& control, int16_t index) {
  auto it = std::find(tabOrder_.begin(), tabOrder_.end(), &control);
  if (it == tabOrder_.end()) return;
  tabOrder_.erase(it);
  // Clamped after the erase, against the remaining count. With A, B, C, moving A to 2 gives B, C,
  // A, and 9 does the same; a negative index becomes 0 before the cast, which would otherwise turn
  // it into a huge number.
  size_t at = std::clamp<size_t>(index < 0 ? 0 : static_cast<size_t>(index), 0, tabOrder_.size());
  tabOrder_.insert(tabOrder_.begin() + static_cast<std::ptrdiff_t>(at), &control);
}

// ------------------------------------------------------------ events

void Form::RaiseKeyDown(int16_t& keyCode, int16_t shift) {
  // keyCode goes by reference, so the caller sees a handler's change, such as 0 to swallow the
  // key.
  if (EventsOn()) Form_KeyDown(keyCode, shift);
}

void Form::RaiseKeyPress(int16_t& keyAscii) {
  if (EventsOn()) Form_KeyPress(keyAscii);
}

void Form::RaiseKeyUp(int16_t& keyCode, int16_t shift) {
  if (EventsOn()) Form_KeyUp(keyCode, shift);
}

void Form::RaiseActivate() {
  if (EventsOn()) Form_Activate();
}

}  // namespace ui
