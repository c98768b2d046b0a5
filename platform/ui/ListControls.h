// Combo boxes and list boxes: a list of text items, each with a 32-bit
// ItemData, and the selected item ListIndex (-1: none).  A change of
// ListIndex, by the person or the program, fires Click (only when it
// changes).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/TextEditing.h"

namespace ui {

/// What combo and list boxes share.
class ListControl : public Control {
 public:
  using Control::Control;
  bool TakesFocus() const override { return true; }

  /// Adds an item at the end (in order when Sorted), or at `index`
  /// (0..ListCount); NewIndex tells where it went.
  void AddItem(std::string_view item, int16_t index = -1);
  void RemoveItem(int16_t index);
  /// Empties the list (and the text of an editable combo box).
  void Clear();
  /// The item at `index`; "" outside the list, as the platform gave it.
  std::string List(int16_t index) const;
  void SetList(int16_t index, std::string_view item);
  int16_t ListCount() const;
  int16_t ListIndex() const;
  /// -1 .. ListCount - 1; Click runs when it changes.
  void SetListIndex(int16_t index);
  int32_t ItemData(int16_t index) const;
  void SetItemData(int16_t index, int32_t data);
  /// The index of the item added last; -1 before any.
  int16_t NewIndex() const;
  /// Design only: items are kept in alphabetical order (case ignored).
  bool Sorted() const;
  void SetSorted(bool sorted);

  /// The items, for hosts.
  const std::vector<std::string>& items() const { return list_.items; }

  /// The person picks item `index` of the open list: ListIndex changes.
  UserResult UserPick(int16_t index);
  /// Clicking the control and picking item `index` (NotFound outside the
  /// list).
  virtual UserResult UserSelect(int16_t index) = 0;
  /// As UserSelect, picking the first item that equals `item`.
  virtual UserResult UserSelect(std::string_view item) = 0;

 protected:
  /// ListIndex changed: a combo box takes the item's text.
  virtual void Selected() {}
  /// The list was cleared: an editable combo box empties its text.
  virtual void ListCleared() {}
  void NativeKeyDown(int16_t KeyCode, int16_t Shift) override;
  void ResetList() { list_ = ListProps{}; }
  int16_t Find(std::string_view item) const;
  int16_t Count() const { return static_cast<int16_t>(list_.items.size()); }

  struct ListProps {
    std::vector<std::string> items;
    std::vector<int32_t> data;
    int16_t listIndex = -1;
    int16_t newIndex = -1;
    bool sorted = false;
  };
  ListProps list_;
};

class ComboBox : public ListControl {
 public:
  using ListControl::ListControl;
  ControlKind kind() const override { return ControlKind::ComboBox; }

  /// Design only: vbComboDropdown (editable, the default), vbComboSimple,
  /// vbComboDropdownList (only list items).
  int16_t Style() const;
  void SetStyle(int16_t style);
  /// The text: the typed text of an editable combo box, the selected item of
  /// a drop-down list.
  const std::string& Text() const;
  /// Editable: the text (Change when it differs; ListIndex -1 unless the
  /// selected item reads so).  Drop-down list: selects the item of that
  /// text (refused when there is none).
  void SetText(std::string_view text);
  int32_t SelStart() const;
  void SetSelStart(int32_t start);
  int32_t SelLength() const;
  void SetSelLength(int32_t length);
  /// See TextControl::Caret.
  int32_t Caret() const;

  /// The text typed into an editable combo box changed.
  std::function<void()> Change;
  /// The person opens the list (before it shows: the program may refill it).
  std::function<void()> DropDown;

  /// The person opens the list: the focus moves here, then DropDown.
  UserResult UserDropDown();
  UserResult UserSelect(int16_t index) override;
  UserResult UserSelect(std::string_view item) override;
  /// See TextBox::UserEdit; refused for a drop-down list.
  UserResult UserEdit(std::string_view text);
  /// See TextControl::UserSelectText.
  void UserSelectText(int32_t anchor, int32_t caret);

 protected:
  void ResetProperties() override;
  void CopyProperties(const Control& other) override;
  void Selected() override;
  void ListCleared() override;
  void ClickAction() override;
  void NativeKeyDown(int16_t KeyCode, int16_t Shift) override;
  void NativeKeyPress(int16_t KeyAscii) override;
  void BeginTyping() override;

 private:
  bool Editable() const { return style_ != vbComboDropdownList; }
  void Edited(bool textChanged);

  int16_t style_ = vbComboDropdown;
  EditText edit_;
};

class ListBox : public ListControl {
 public:
  using ListControl::ListControl;
  ControlKind kind() const override { return ControlKind::ListBox; }

  /// The selected item; "" when none.
  std::string Text() const;

  UserResult UserSelect(int16_t index) override;
  UserResult UserSelect(std::string_view item) override;

 protected:
  void ResetProperties() override;
  void CopyProperties(const Control& other) override;
  void ClickAction() override {}
};

}  // namespace ui
