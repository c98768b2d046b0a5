// The widget of each control kind, and how a change of the model shows on
// it.  Model to widget only: what a person does to a widget reaches the
// model through the form's window (FormWindow), never from here.
//
//   label -> QLabel                 text box -> QLineEdit, multi-line QPlainTextEdit
//   command button -> QPushButton   check box -> QCheckBox, option button -> QRadioButton
//   frame -> FrameWidget            combo box -> ComboWidget, list box -> QListWidget
//   line, shape -> painted widgets  grid -> GridView, rich-text box -> QPlainTextEdit
// Menus live on the window's menu bar and the dialog control shows nothing.
//
// Every widget is named (objectName and accessibleName) as the control,
// "NAME(INDEX)" for an element of a control array, and takes no focus of
// its own: the model decides where the focus is.
//
// A caption (button, label, check box, option button, frame title) that
// does not fit in the control's font is shown in a slightly smaller size of
// that font (TextFit), never clipped; the room it must fit is the part of
// the control its frame or form shows.  A button, check box or option
// button tall enough for the lines wraps its caption at blanks instead.
#pragma once

#include <functional>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRect>
#include <QSize>
#include <QString>

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Observer.h"

class QWidget;

namespace qtui {

/// A combo box that asks before its list opens, so that the program's
/// DropDown runs first (and may refill the list).
class ComboWidget : public QComboBox {
 public:
  using QComboBox::QComboBox;
  /// Runs before the list opens; false keeps it closed.
  std::function<bool()> BeforePopup;
  void showPopup() override;
};

/// A frame drawn as the platform drew it: the border's top line runs
/// through the middle of the caption, which stands on it near the left, so
/// that controls placed just below the caption keep clear of the border.
/// A frame without a border (BorderStyle 0) draws nothing.
class FrameWidget : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;
  /// Where the title's text is drawn, in the frame's pixels; empty without
  /// one.
  QRect TitleRect() const;
  /// Room for the title: the frame's width less its insets on both sides.
  int TitleRoom() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

/// The size of a form's window, menu bar included, in pixels: its Width
/// and Height less the platform's borders and caption (ClientSize), grown
/// up to Width and Height themselves where a shown control of the form's
/// own, placed inside them, reaches further, so that a control placed
/// inside the form lies inside its window.  `menuHeight`: the menu bar's
/// height, 0 without one (the controls stand below it).
QSize FormWindowSize(const ui::Form& form, int menuHeight);

/// "NAME" or "NAME(INDEX)".
QString WidgetName(const ui::Control& control);

/// The widget that shows `control` in `parent`, in the control's present
/// state; nullptr for menus and the dialog control.
QWidget* CreateControlWidget(ui::Control& control, QWidget* parent);

/// Shows one changed property of `control` on its widget.
void UpdateControlWidget(ui::Control& control, QWidget& widget, ui::Property property);

/// Puts the model's caret and selection on a text widget (text box,
/// rich-text box, the edit part of a combo box), the caret at the end the
/// model's caret is; nothing when the widget shows them already.
void PushSelection(ui::Control& control, QWidget& widget);

/// A line edit's selection as its anchor and its caret (equal when nothing
/// is selected).
struct LineSelection {
  int anchor = 0;
  int caret = 0;
};
LineSelection LineSelectionOf(const QLineEdit& edit);

/// True for the kinds drawn on their container rather than being windows
/// of their own (labels, lines, shapes): they lie beneath the others.
bool IsGraphical(const ui::Control& control);

}  // namespace qtui
