// A control array: controls of one kind sharing a name, told apart by their
// Index.  Elements 0 .. count - 1 are placed with the form (design time);
// further elements are created at run time by Load(index), as copies of the
// lowest element (hidden, last in the tab order), and removed by
// Unload(index) or when the form unloads.
//
//     ui::ControlArray<ui::TextBox> txtAppday{Frame2, "txtAppday", 7};
//     txtAppday.SetHandlers([this](ui::TextBox& t) {
//       t.Change = [this, &t] { txtAppday_Change(t.Index()); };
//     });
//
// SetHandlers wires every element, also those loaded later.  An index with
// no element is refused (Host::ProgramError) and reaches a detached
// stand-in control that nothing shows, so a wrong index never crashes.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

namespace ui {

/// The part of a control array that its form drives.
class ControlArrayBase {
 public:
  virtual ~ControlArrayBase() { form_.UnregisterArray(*this); }
  ControlArrayBase(const ControlArrayBase&) = delete;
  ControlArrayBase& operator=(const ControlArrayBase&) = delete;

 protected:
  explicit ControlArrayBase(Form& form) : form_(form) { form_.RegisterArray(*this); }
  /// A run-time element joined the loaded form: tab order and observer.
  void NoteAdded(Control& element) { form_.AddedAtRunTime(element); }
  /// A run-time element is about to go.
  void NoteRemoved(Control& element) { form_.RemovingAtRunTime(element); }
  void Report(const std::string& what) const { form_.host().ProgramError(what); }

  Form& form_;

 private:
  friend class Form;
  /// The form unloads: run-time elements go.
  virtual void DropRunTimeElements() = 0;
  /// The form loads: elements that went are destroyed for good.
  virtual void DestroyRetired() = 0;
};

template <typename T>
class ControlArray : public ControlArrayBase {
 public:
  /// Design-time elements 0 .. count - 1 on the form.
  ControlArray(Form& form, std::string_view name, int16_t count = 1)
      : ControlArrayBase(form), container_(nullptr), name_(name) {
    for (int16_t i = 0; i < count; ++i) AddDesignElement(i);
  }
  /// Design-time elements 0 .. count - 1 in a container (a frame, a menu).
  ControlArray(Control& container, std::string_view name, int16_t count = 1)
      : ControlArrayBase(container.form()), container_(&container), name_(name) {
    for (int16_t i = 0; i < count; ++i) AddDesignElement(i);
  }

  /// Design-time elements 0 .. n - 1, element i placed in containers[i]
  /// (nullptr: the form itself), for an array whose elements stand in
  /// different frames.  Elements loaded at run time join element 0's.
  ControlArray(Form& form, std::string_view name, const std::vector<Control*>& containers)
      : ControlArrayBase(form), container_(containers.empty() ? nullptr : containers.front()), name_(name) {
    int16_t i = 0;
    for (Control* c : containers) {
      elements_.emplace(i, c ? std::make_unique<T>(*c, name_, i) : std::make_unique<T>(form_, name_, i));
      design_.insert(i++);
    }
  }

  const std::string& Name() const { return name_; }

  /// The element of that index (see the header note for a missing one).
  T& operator()(int16_t index) {
    auto it = elements_.find(index);
    if (it != elements_.end()) return *it->second;
    return Missing(index);
  }
  const T& operator()(int16_t index) const { return const_cast<ControlArray&>(*this)(index); }

  bool Exists(int16_t index) const { return elements_.count(index) != 0; }
  int16_t Count() const { return static_cast<int16_t>(elements_.size()); }
  /// Lowest and highest index; -1 when there is no element.
  int16_t LBound() const { return elements_.empty() ? -1 : elements_.begin()->first; }
  int16_t UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  /// The elements in index order.
  std::vector<T*> elements() const {
    std::vector<T*> out;
    for (const auto& [index, element] : elements_) out.push_back(element.get());
    return out;
  }

  /// Creates element `index` at run time (loading the form first): a copy
  /// of the lowest element's properties, hidden.
  void Load(int16_t index) {
    form_.Load();
    if (index < 0 || Exists(index) || elements_.empty()) {
      Report(form_.Name() + "." + name_ + "(" + std::to_string(index) +
             (index < 0 ? "): invalid index" : Exists(index) ? "): object already loaded"
                                                             : "): no element to copy"));
      return;
    }
    std::unique_ptr<T> element = Make(index);
    element->CopyAll(*elements_.begin()->second);
    if (wire_) wire_(*element);
    T& added = *element;
    elements_.emplace(index, std::move(element));
    NoteAdded(added);
  }

  /// Removes run-time element `index`.  Design-time elements, and an element
  /// whose own event is running, are refused.
  void Unload(int16_t index) {
    auto it = elements_.find(index);
    std::string what = form_.Name() + "." + name_ + "(" + std::to_string(index) + ")";
    if (it == elements_.end()) return Report(what + ": control array element does not exist");
    if (design_.count(index)) return Report(what + ": cannot unload a control placed at design time");
    if (it->second->running()) return Report(what + ": unable to unload within this context");
    NoteRemoved(*it->second);
    Retire(it);
  }

  /// Wires the event handlers of every element, now and when loaded.
  void SetHandlers(std::function<void(T&)> wire) {
    wire_ = std::move(wire);
    for (auto& [index, element] : elements_) wire_(*element);
  }

 private:
  void AddDesignElement(int16_t index) {
    elements_.emplace(index, Make(index));
    design_.insert(index);
  }

  std::unique_ptr<T> Make(int16_t index) {
    return container_ ? std::make_unique<T>(*container_, name_, index)
                      : std::make_unique<T>(form_, name_, index);
  }

  T& Missing(int16_t index) {
    Report(form_.Name() + "." + name_ + "(" + std::to_string(index) +
           "): control array element does not exist");
    if (!placeholder_) {
      placeholder_ = Make(index);
      placeholder_->Detach();
    }
    return *placeholder_;
  }

  void Retire(typename std::map<int16_t, std::unique_ptr<T>>::iterator it) {
    it->second->Detach();
    retired_.push_back(std::move(it->second));
    elements_.erase(it);
  }

  void DropRunTimeElements() override {
    for (auto it = elements_.begin(); it != elements_.end();) {
      auto next = std::next(it);
      if (!design_.count(it->first)) Retire(it);
      it = next;
    }
  }

  void DestroyRetired() override {
    std::erase_if(retired_, [](const std::unique_ptr<T>& e) { return !e->running(); });
  }

  Control* container_;
  std::string name_;
  std::map<int16_t, std::unique_ptr<T>> elements_;
  std::set<int16_t> design_;
  std::vector<std::unique_ptr<T>> retired_;  // gone, kept until no event of theirs runs
  std::unique_ptr<T> placeholder_;
  std::function<void(T&)> wire_;
};

}  // namespace ui
