/*
 * Keeps a menu's caption and check mark and turns a person's choice into a run of Click events
 * from the bar down.
 */
#include "platform/ui/Menu.h"

#include <vector>

namespace ui {

const std::string& Menu::Caption() const {
  EnsureLoaded();
  return p_.caption;
}

void Menu::SetCaption(std::string_view caption) {
  Assign(p_.caption, std::string(caption), Property::Caption);
}

bool Menu::Checked() const {
  EnsureLoaded();
  return p_.checked;
}

void Menu::SetChecked(bool checked) { Assign(p_.checked, checked, Property::Checked); }

Menu* Menu::Parent() const {
  Control* c = Container();
  return c && c->kind() == ControlKind::Menu ? static_cast<Menu*>(c) : nullptr;
}

UserResult Menu::UserClick() {
  std::vector<Menu*> path;
  // Inserting at the front puts the bar title first, so choosing Open under File gives the path
  // File, Open.
  for (Menu* m = this; m; m = m->Parent()) path.insert(path.begin(), m);
  for (Menu* m : path) {
    // Clicks already raised higher up are not undone when a lower menu refuses.
    if (!m->CanReceiveInput() || m->p_.caption == "-") return UserResult::Refused;
    m->Raise(m->Click);
  }
  return UserResult::Done;
}

void Menu::ResetProperties() {
  p_ = Props{};
  common_.tabStop = false;
}

void Menu::CopyProperties(const Control& other) { p_ = static_cast<const Menu&>(other).p_; }

}  // namespace ui
