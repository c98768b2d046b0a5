// What a window backend watches: every change of the model that a person
// would see.
//
// The model is the truth; a backend (the Qt host) builds its windows from it
// and keeps them in step by these calls.  Input goes the other way, through
// the User... methods of forms and controls, never by changing a widget and
// copying its state back.  The scripted host installs no observer.
//
// Calls come synchronously, on the program's one thread, after the model has
// changed; the backend reads the new state from the form or control it is
// told about.  Nothing is reported while a form applies its design (between
// the start of Load and FormLoaded), because the backend builds the whole
// window at FormLoaded.
#pragma once

#include <cstdint>

namespace ui {

class Control;
class Form;

/// Which property changed.  Grid cell changes carry the cell's row and
/// column; every other change passes -1 for both.
enum class Property {
  Caption,     ///< Caption of a form, label, button, frame or menu
  Text,        ///< Text of a text, combo or rich-text box
  Enabled,
  Visible,
  Geometry,    ///< Left, Top, Width, Height (also a line's end points)
  Font,        ///< FontName, FontSize, FontBold
  Colors,      ///< ForeColor, BackColor and the other colours of a control
  Appearance,  ///< design properties: alignment, borders, styles, Default/Cancel, ControlBox...
  TabOrder,    ///< TabIndex or TabStop
  Value,       ///< check and option buttons
  List,        ///< items of a combo or list box (added, removed, changed, cleared)
  ListIndex,   ///< the selected item
  Selection,   ///< SelStart and SelLength of an editable text
  Locked,      ///< Locked or MaxLength
  Checked,     ///< a menu item's check mark
  GridLayout,  ///< Rows, Cols, FixedRows, FixedCols, ColWidth, RowHeight, alignments
  CellText,    ///< the text of cell (row, col)
  CellFormat,  ///< the colours or alignment of cell (row, col)
  CurrentCell, ///< Row, Col, RowSel, ColSel
  Scroll,      ///< TopRow, LeftCol
  Redraw,      ///< the grid's Redraw switch
  Refresh,     ///< the program asked for the control or form to be painted now
};

class Observer {
 public:
  virtual ~Observer() = default;

  /// The form has been loaded and holds its designed state; its Load event
  /// runs next.  Build the window (hidden) from the form and its controls.
  virtual void FormLoaded(Form&) {}
  /// The form has been unloaded; drop its window.  Run-time elements of its
  /// control arrays are gone with it (no ControlRemoved for them).
  virtual void FormUnloaded(Form&) {}
  /// The form became visible, modal or not.  For a modal form the host's
  /// RunModal follows.
  virtual void FormShown(Form&, bool /*modal*/) {}
  /// A form that is visible already was shown again (modeless): its window
  /// comes to the front of the program's windows.
  virtual void FormBroughtForward(Form&) {}
  virtual void FormHidden(Form&) {}
  virtual void FormChanged(Form&, Property) {}

  /// A control array element was loaded at run time on a loaded form.
  virtual void ControlAdded(Control&) {}
  /// A run-time element is being unloaded; it is still readable.
  virtual void ControlRemoved(Control&) {}
  virtual void ControlChanged(Control&, Property, int32_t /*row*/, int32_t /*col*/) {}

  /// The control that has the focus now (nullptr: none, e.g. a form without
  /// focusable controls is active).
  virtual void FocusChanged(Control*) {}
  /// Screen.MousePointer changed (vbDefault, vbHourglass...).
  virtual void MousePointerChanged(int16_t) {}
};

}  // namespace ui
