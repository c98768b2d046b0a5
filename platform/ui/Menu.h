// A menu title on the form's menu bar, or an item of a menu (constructed in
// its parent menu).  Choosing an item runs the Click of each menu on the way
// down from the bar (the titles update their items there), then its own; no
// focus moves and no LostFocus runs.  A caption of "-" is a separator.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Control.h"

namespace ui {

class Menu : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::Menu; }

  /// The caption; "&" marks the access key of the letter after it.
  const std::string& Caption() const;
  void SetCaption(std::string_view caption);
  bool Checked() const;
  void SetChecked(bool checked);
  /// The menu this item belongs to; nullptr for a title on the bar.
  Menu* Parent() const;

  /// The person opens the menus down to this one and chooses it.  Refused
  /// when this menu or one on the way is disabled or hidden, also when a
  /// title's Click disabled or hid the next one.
  UserResult UserClick() override;
  UserResult UserDblClick() override { return UserResult::Refused; }
  UserResult UserRightClick() override { return UserResult::Refused; }

 protected:
  void ResetProperties() override;
  void CopyProperties(const Control& other) override;

 private:
  struct Props {
    std::string caption;
    bool checked = false;
  };
  Props p_;
};

}  // namespace ui
