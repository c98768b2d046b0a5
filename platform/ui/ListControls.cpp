/*
 * Holds items, their data and the selection in the shared list_, and the typed or shown text of a
 * combo box in edit_. Program calls and simulated user actions both reach SetListIndex, which
 * stores the index, calls the Selected hook and then raises Click. Combo boxes use Selected and
 * ListCleared to keep edit_ in step with the list, and send their text edits through Edited. items
 * and data must stay the same length, since one index addresses both.
 */
#include "platform/ui/ListControls.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

// A shorter text sorts before a longer one it begins. The casts to unsigned char matter because
// tolower is undefined for negative char values other than EOF.
bool LessNoCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// ------------------------------------------------------------ ListControl

void ListControl::AddItem(std::string_view item, int16_t index) {
  EnsureLoaded();
  int16_t count = Count();
  int16_t at = index;
  if (index < 0) {
    at = count;
    if (list_.sorted) {
      // upper_bound puts an item after those equal to it: "ALPHA" added to "Alpha", "beta" lands
      // at 1. The search relies on the items already being in this order.
      auto it = std::upper_bound(list_.items.begin(), list_.items.end(), item,
                                 [](std::string_view v, const std::string& e) { return LessNoCase(v, e); });
      at = static_cast<int16_t>(it - list_.items.begin());
    }
  } else if (index > count) {
    Refuse(".AddItem: index outside the list");
    return;
  }
  list_.items.insert(list_.items.begin() + at, std::string(item));
  // Each new item starts with data 0, inserted at the same place to keep both vectors parallel.
  list_.data.insert(list_.data.begin() + at, 0);
  list_.newIndex = at;
  // Keeps the same item selected: with item 2 selected, an insert at 1 moves listIndex to 3. No
  // selection (-1) is never at or above at, so it stays. Click does not run, as the selected item
  // is the same.
  if (list_.listIndex >= at) ++list_.listIndex;
  Changed(Property::List);
}

void ListControl::RemoveItem(int16_t index) {
  EnsureLoaded();
  if (index < 0 || index >= Count()) {
    Refuse(".RemoveItem: index outside the list");
    return;
  }
  list_.items.erase(list_.items.begin() + index);
  list_.data.erase(list_.data.begin() + index);
  // Removing the selected item leaves none selected, without calling Selected or raising Click, so
  // a combo box keeps its text. Removing an earlier item only shifts the index down.
  if (list_.listIndex == index) {
    list_.listIndex = -1;
    Changed(Property::ListIndex);
  } else if (list_.listIndex > index) {
    --list_.listIndex;
  }
  Changed(Property::List);
}

void ListControl::Clear() {
  EnsureLoaded();
  // Remembered before the reset, so that a ListIndex change is reported only when something was
  // selected.
  bool hadSelection = list_.listIndex >= 0;
  list_.items.clear();
  list_.data.clear();
  list_.listIndex = -1;
  Changed(Property::List);
  if (hadSelection) Changed(Property::ListIndex);
  ListCleared();
}

std::string ListControl::List(int16_t index) const {
  EnsureLoaded();
  // A bad index reads as "" without a Refuse, unlike ItemData.
  if (index < 0 || index >= Count()) return {};
  return list_.items[static_cast<size_t>(index)];
}

void ListControl::SetList(int16_t index, std::string_view item) {
  EnsureLoaded();
  if (index < 0 || index >= Count()) {
    Refuse(".List: index outside the list");
    return;
  }
  list_.items[static_cast<size_t>(index)] = std::string(item);
  Changed(Property::List);
  // Replacing the selected item lets a combo box take the new text; the index is unchanged, so
  // Click does not run.
  if (index == list_.listIndex) Selected();
}

int16_t ListControl::ListCount() const {
  EnsureLoaded();
  return Count();
}

int16_t ListControl::ListIndex() const {
  EnsureLoaded();
  return list_.listIndex;
}

void ListControl::SetListIndex(int16_t index) {
  EnsureLoaded();
  if (index < -1 || index >= Count()) {
    Refuse(".ListIndex: invalid property value");
    return;
  }
  // Setting the current index again ends here, so Click runs only on a real change.
  if (index == list_.listIndex) return;
  list_.listIndex = index;
  Changed(Property::ListIndex);
  // Selected comes before Click so that a Click handler already reads the new text of a combo box.
  Selected();
  Raise(Click);
}

int32_t ListControl::ItemData(int16_t index) const {
  EnsureLoaded();
  if (index < 0 || index >= Count()) {
    Refuse(".ItemData: index outside the list");
    return 0;
  }
  return list_.data[static_cast<size_t>(index)];
}

void ListControl::SetItemData(int16_t index, int32_t data) {
  EnsureLoaded();
  if (index < 0 || index >= Count()) {
    Refuse(".ItemData: index outside the list");
    return;
  }
  list_.data[static_cast<size_t>(index)] = data;
}

int16_t ListControl::NewIndex() const {
  EnsureLoaded();
  return list_.newIndex;
}

bool ListControl::Sorted() const {
  EnsureLoaded();
  return list_.sorted;
}

void ListControl::SetSorted(bool sorted) { Assign(list_.sorted, sorted, Property::Appearance); }

UserResult ListControl::UserPick(int16_t index) {
  if (!CanReceiveInput()) return UserResult::Refused;
  // Checked here so that a bad pick returns NotFound instead of reaching Refuse in SetListIndex;
  // -1 is not a pick either.
  if (index < 0 || index >= Count()) return UserResult::NotFound;
  SetListIndex(index);
  return UserResult::Done;
}

// Compares exactly, case included, and returns the first match or -1.
int16_t ListControl::Find(std::string_view item) const {
  for (size_t i = 0; i < list_.items.size(); ++i) {
    if (list_.items[i] == item) return static_cast<int16_t>(i);
  }
  return -1;
}

void ListControl::NativeKeyDown(int16_t KeyCode, int16_t /*Shift*/) {
  int16_t count = Count();
  if (count == 0) return;
  int16_t index = list_.listIndex;
  switch (KeyCode) {
    // Moves stop at the ends. With 3 items, Down from 2 stays at 2 and SetListIndex then raises
    // nothing; from -1, both Up and Down select 0.
    case vbKeyUp: index = index <= 0 ? 0 : static_cast<int16_t>(index - 1); break;
    case vbKeyDown: index = index + 1 >= count ? static_cast<int16_t>(count - 1) : static_cast<int16_t>(index + 1); break;
    case vbKeyHome: index = 0; break;
    case vbKeyEnd: index = static_cast<int16_t>(count - 1); break;
    default: return;
  }
  SetListIndex(index);
}

// ------------------------------------------------------------ ComboBox

int16_t ComboBox::Style() const {
  EnsureLoaded();
  return style_;
}

void ComboBox::SetStyle(int16_t style) {
  if (style < vbComboDropdown || style > vbComboDropdownList) {
    Refuse(".Style: invalid property value");
    return;
  }
  Assign(style_, style, Property::Appearance);
}

const std::string& ComboBox::Text() const {
  EnsureLoaded();
  return edit_.text;
}

void ComboBox::SetText(std::string_view text) {
  EnsureLoaded();
  if (!Editable()) {
    // A drop-down list can show only its items, so the text is turned into an index. Empty text
    // that matches no item gives -1 and clears the selection.
    int16_t found = Find(text);
    if (found < 0 && !text.empty()) {
      Refuse(".Text: no list item reads \"" + std::string(text) + "\"");
      return;
    }
    SetListIndex(found);
    return;
  }
  bool changed = edit_.text != text;
  edit_.Set(text);
  // The index is set directly rather than through SetListIndex, so neither Selected nor Click
  // runs. With "B" selected, setting "C" gives -1, while setting "B" keeps the selection.
  if (list_.listIndex >= 0 && list_.items[static_cast<size_t>(list_.listIndex)] != text) {
    list_.listIndex = -1;
    Changed(Property::ListIndex);
  }
  Edited(changed);
}

int32_t ComboBox::SelStart() const {
  EnsureLoaded();
  return edit_.selStart;
}

void ComboBox::SetSelStart(int32_t start) {
  EnsureLoaded();
  edit_.SetSelStart(start);
  Changed(Property::Selection);
}

int32_t ComboBox::SelLength() const {
  EnsureLoaded();
  return edit_.selLength;
}

void ComboBox::SetSelLength(int32_t length) {
  EnsureLoaded();
  edit_.SetSelLength(length);
  Changed(Property::Selection);
}

int32_t ComboBox::Caret() const {
  EnsureLoaded();
  return edit_.Caret();
}

void ComboBox::UserSelectText(int32_t anchor, int32_t caret) {
  if (!CanReceiveInput() || !Editable()) return;
  edit_.Select(anchor, caret);
  Changed(Property::Selection);
}

UserResult ComboBox::UserDropDown() {
  if (!CanReceiveInput()) return UserResult::Refused;
  // When the focus step returns false, DropDown is not raised, yet the action still counts as
  // done.
  if (!TakeFocusForPress()) return UserResult::Done;
  Raise(DropDown);
  return UserResult::Done;
}

UserResult ComboBox::UserSelect(int16_t index) {
  UserResult r = UserClick();
  if (r != UserResult::Done || LastClickLost()) return r;
  return UserPick(index);
}

UserResult ComboBox::UserSelect(std::string_view item) {
  UserResult r = UserClick();
  if (r != UserResult::Done || LastClickLost()) return r;
  // Looked up after the click, because a DropDown handler may refill the list and an earlier index
  // could then point at another item.
  int16_t index = Find(item);
  return index < 0 ? UserResult::NotFound : UserPick(index);
}

UserResult ComboBox::UserEdit(std::string_view text) {
  if (!CanReceiveInput() || !Editable()) return UserResult::Refused;
  bool changed = edit_.text != text;
  edit_.Set(text);
  edit_.SetSelStart(static_cast<int32_t>(text.size()));
  // Unlike SetText, this drops the selection even when the typed text equals the selected item.
  if (list_.listIndex >= 0) {
    list_.listIndex = -1;
    Changed(Property::ListIndex);
  }
  Edited(changed);
  return UserResult::Done;
}

void ComboBox::Selected() {
  std::string text = list_.listIndex >= 0 ? list_.items[static_cast<size_t>(list_.listIndex)] : std::string();
  // An editable box keeps its typed text when the selection goes to -1; a drop-down list becomes
  // empty. Change is not raised here.
  if (!Editable() || list_.listIndex >= 0) {
    edit_.Set(text);
    Changed(Property::Text);
  }
}

void ComboBox::ListCleared() {
  // Text that is already empty must not raise Change.
  if (edit_.text.empty()) return;
  edit_.Set({});
  Edited(true);
}

void ComboBox::ClickAction() { Raise(DropDown); }

void ComboBox::NativeKeyDown(int16_t KeyCode, int16_t Shift) {
  // Up and Down walk the list in every style. Other keys, such as Home and End, do so only in a
  // drop-down list; otherwise they go to the edit text.
  if (KeyCode == vbKeyUp || KeyCode == vbKeyDown || !Editable()) {
    ListControl::NativeKeyDown(KeyCode, Shift);
    return;
  }
  Edited(edit_.KeyDown(KeyCode, false, Shift));
}

void ComboBox::NativeKeyPress(int16_t KeyAscii) {
  if (!Editable()) return;
  bool changed = edit_.KeyPress(KeyAscii, false, false, 0);
  // A key that leaves the text as it was also leaves the selection.
  if (changed && list_.listIndex >= 0) {
    list_.listIndex = -1;
    Changed(Property::ListIndex);
  }
  Edited(changed);
}

void ComboBox::BeginTyping() {
  if (!Editable()) return;
  edit_.SelectAll();
  Changed(Property::Selection);
}

// Common end of the text edits. The selection is reported even when only the caret may have moved;
// Change comes last, so its handler sees the finished state.
void ComboBox::Edited(bool textChanged) {
  Changed(Property::Selection);
  if (!textChanged) return;
  Changed(Property::Text);
  Raise(Change);
}

void ComboBox::ResetProperties() {
  ResetList();
  style_ = vbComboDropdown;
  edit_ = EditText{};
  common_.width = 1215;
  common_.height = 315;
  common_.foreColor = vbWindowText;
  common_.backColor = vbWindowBackground;
}

// Copies the selection and the text along with the items, raising no events; other must be a
// ComboBox.
void ComboBox::CopyProperties(const Control& other) {
  const auto& o = static_cast<const ComboBox&>(other);
  list_ = o.list_;
  style_ = o.style_;
  edit_ = o.edit_;
}

// ------------------------------------------------------------ ListBox

std::string ListBox::Text() const {
  EnsureLoaded();
  return list_.listIndex >= 0 ? list_.items[static_cast<size_t>(list_.listIndex)] : std::string();
}

UserResult ListBox::UserSelect(int16_t index) {
  if (!CanReceiveInput()) return UserResult::Refused;
  if (index < 0 || index >= Count()) return UserResult::NotFound;
  // A click on an item: the selection moves with the press.
  float x = static_cast<float>(common_.width) / 2;
  float y = static_cast<float>(common_.height) / 2;
  UserResult r = UserMouseDown(vbLeftButton, 0, x, y);
  if (r != UserResult::Done) return r;
  // The pick falls between press and release. If the press was lost the pick is skipped, but the
  // release below still runs to complete the pair. UserPick checks the index again, as handlers
  // run by the press may have changed the list.
  if (!PressLost()) UserPick(index);
  UserMouseUp(vbLeftButton, 0, x, y);
  return UserResult::Done;
}

UserResult ListBox::UserSelect(std::string_view item) {
  int16_t index = Find(item);
  // A control that cannot take input answers Refused even for an unknown item, matching the order
  // of checks in the index overload.
  if (index < 0) return CanReceiveInput() ? UserResult::NotFound : UserResult::Refused;
  return UserSelect(index);
}

void ListBox::ResetProperties() {
  ResetList();
  common_.width = 1215;
  common_.height = 1035;
  common_.foreColor = vbWindowText;
  common_.backColor = vbWindowBackground;
}

void ListBox::CopyProperties(const Control& other) { list_ = static_cast<const ListBox&>(other).list_; }

}  // namespace ui
