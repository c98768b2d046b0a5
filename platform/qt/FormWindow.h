// One loaded form on the screen: its top-level window (a QMainWindow when
// it has menus), a widget for each of its controls placed in its container,
// and its menu bar.
//
// Model to window: the host forwards what the observer reports and the
// window shows it.  Window to model: an event filter on every widget turns
// the person's mouse, keys, menu choices and close box into the model's
// User... calls; Qt's own handling of the input follows only where the
// model leaves it a part (placing a text caret, opening a combo box's
// list, scrolling).  Each call into the model goes through the host's
// Deliver, and nothing of the window is used after it unless the window
// still exists.
//
// The window is created when the form loads and goes when it unloads; its
// widgets are deleted later, when Qt has finished with the event that
// unloaded the form.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QPointer>

#include "platform/ui/Form.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Observer.h"

class QAction;
class QEvent;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QObject;
class QScreen;
class QScrollArea;
class QWidget;

namespace qtui {

class InputFilter;
class QtHost;

class FormWindow {
 public:
  /// Builds the window (hidden) from the form as it is now.
  FormWindow(QtHost& host, ui::Form& form);
  /// Hides the window and lets Qt delete it; touches nothing of the model.
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  ui::Form& form() const { return form_; }
  QWidget* window() const { return window_; }
  /// The widget of a control; nullptr for none (menus, the dialog control).
  QWidget* WidgetOf(const ui::Control& control) const;
  /// The menu bar's action of a menu or menu item.
  QAction* ActionOf(const ui::Menu& menu) const;

  void Shown(bool modal);
  /// The window comes to the front, as shown again while it was visible.
  void BroughtForward();
  void Hidden();
  void FormChanged(ui::Property property);
  void ControlChanged(ui::Control& control, ui::Property property);
  void ControlAdded(ui::Control& control);
  void ControlRemoved(ui::Control& control);
  /// The model gave `control` the focus: so does Qt.
  void Focus(ui::Control& control);

  /// The person's input on one of the window's widgets; true when it is
  /// taken (Qt's own handling does not follow).
  bool Input(QObject* watched, QEvent* event);

 private:
  struct MenuEntry {
    QAction* action = nullptr;
    QMenu* menu = nullptr;  // a title with items
  };

  void Build();
  void AddControl(ui::Control& control);
  void Watch(QObject* object, ui::Control& control);
  void Connect(ui::Control& control, QWidget& widget);
  void Unhook(ui::Control& control);
  void Stack(QWidget* container);
  QWidget* ContainerOf(const ui::Control& control) const;
  ui::Control* ControlOf(QObject* watched) const;

  void ApplyWindowFlags();
  void ApplyGeometry();
  /// The menu bar's height; 0 without a menu bar shown.
  int MenuHeight() const;
  /// Fits the form's own controls and their captions to the window again.
  void RefitOnTheForm();
  void ApplyColors();
  /// The start-up position, the first time the form shows, with the
  /// window's title bar on the screen: a window that fits the screen's
  /// available area lies inside it, a larger one is made to fit it.
  void Place(bool modal);
  /// Once the window system has framed the shown window (its title bar
  /// and borders known, or changed): the start-up position made again the
  /// first time, and the fit to the screen.
  void FrameKnown();
  /// Moves the window's frame (title bar and borders) to `at`, screen
  /// pixels; again once it is framed where the frame is not known now.
  void MoveFrame(const QPoint& at);
  void PlaceOnce(bool modal, QScreen* screen);
  QScreen* Screen() const;
  /// Bounds the window by the screen's available area and keeps it inside.
  void FitScreen();
  /// Moves the window (frame geometry) as little as needed to lie inside
  /// `area`, its top-left corner inside it in any case.
  void KeepInside(const QRect& area);
  /// Moves the window beside `owner` (frame geometry) within `area` (the
  /// screen's; empty: no bounds): to its right, left, below or above it,
  /// else over the owner just below `head` (screen pixels), shorter to
  /// fit there when at least half of it does.
  void PlaceBeside(const QRect& owner, const QRect& area, int head);
  /// The bottom, in screen pixels, of the controls the owner's window
  /// shows above its largest control; the top of its client area without.
  int OwnerHeadBottom(const QWidget& ownerWindow) const;
  /// The owner form's window when it is shown.
  QWidget* OwnerWindow() const;
  /// Scrolls the form's content as little as needed to show `widget` (one
  /// of its controls' widgets; its KeysPart) whole in the visible part of
  /// the window, or its top or left edge where it is larger; nothing while
  /// the window is hidden.
  void ScrollIntoView(QWidget* widget);
  /// The part of a control's widget where its keys go, in the widget's
  /// pixels: a grid's current cell where it shows, else the whole widget.
  QRect KeysPart(QWidget& widget) const;
  /// The widget of the form's control that has (or last had) the focus.
  QWidget* FocusWidget() const;

  void BuildMenus(const ui::Control* leaving = nullptr);
  void AddMenu(QWidget* into, ui::Menu& menu, const ui::Control* leaving);
  std::vector<ui::Menu*> MenuChildren(const ui::Menu* parent, const ui::Control* leaving) const;
  void ApplyMenu(ui::Menu& menu);
  void ApplyMenuBarVisibility(const ui::Control* leaving = nullptr);

  enum class ClipboardAction { Copy, Cut, Paste, SelectAll };

  bool Mouse(QObject* watched, QMouseEvent* event);
  bool Key(QObject* watched, QKeyEvent* event);
  /// What Qt's own editors do after the model took a key: the clipboard
  /// keys, moving between lines, opening a combo box's list.
  bool AfterKey(ui::Control& control, const QKeyEvent& event);
  void Clipboard(ui::Control& control, ClipboardAction action);
  /// The caret or selection the person set on a text widget, into the model.
  void PullSelection(ui::Control& control);
  /// A text the widget changed itself (a paste from its menu, a drop); the
  /// caret at `caret` of the widget's text.
  void Edited(ui::Control& control, const std::string& text, int caret);
  /// True, after telling the person and showing the model's text again,
  /// when `text` holds a character the program's text cannot hold.
  bool RefusedCharacters(ui::Control& control, const QString& text);
  void Picked(ui::Control& control, int index);
  /// Before a combo box's list opens: true when it may.
  bool DropDown(ui::Control& control);
  void Scrolled(ui::Control& control, int32_t topRow, int32_t leftCol);
  /// A menu title opened or an item chosen.
  void Chosen(ui::Menu& menu);
  void ActivateByPerson();

  QtHost& host_;
  ui::Form& form_;
  std::shared_ptr<bool> alive_;   // false once the window is gone
  QPointer<QWidget> window_;
  QWidget* client_ = nullptr;     // where the form's own controls sit
  QScrollArea* scroll_ = nullptr; // shows the client widget; scrolls where the window is smaller
  QMenuBar* menuBar_ = nullptr;   // nullptr: the form has no menus
  InputFilter* filter_ = nullptr;
  bool placed_ = false;           // the start-up position was applied
  bool owned_ = false;            // shown last with its owner's window shown
  bool modal_ = false;            // shown last as a modal form
  bool placedFramed_ = false;     // the start-up position was made with the window's frame
  QSize frame_;                   // the title bar and borders the window was fitted with last
  std::optional<QPoint> pendingFrameAt_;  // a frame position given before the frame was known
  QPoint placedAt_{-1, -1};       // the form's Left and Top (twips) shown last
  QSize applied_;                 // the window size the form's geometry gave last
  QSize screenRoom_;              // the largest window the screen holds; empty: unbounded
  QRect placedIn_;                // where the start-up position keeps the window; empty: the whole screen
  bool moved_ = false;            // the program set Left or Top after the design
  std::map<ui::Control*, QWidget*, std::less<>> widgets_;
  std::map<QObject*, ui::Control*> owners_;  // widget or part of one -> its control
  std::map<const ui::Menu*, MenuEntry> menus_;
  bool listPressTaken_ = false;   // a list box press chose an item, release included
  bool gridCellPress_ = false;    // the grid's press was on a cell
  ui::Control* pressed_ = nullptr;  // the control whose mouse input the model answers now
};

}  // namespace qtui
