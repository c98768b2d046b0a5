// The host's modal boxes and dialogs as Qt shows them: the message box, the
// input box, the open and save dialogs and the folder choice.  Each runs in
// its own nested event loop and returns what the person answered.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QStringList>

#include "platform/ui/Host.h"

class QWidget;

namespace qtui {

/// Qt's name filters from the platform's filter text
/// "Description|*.R08;*.r08|All files|*.*": one "Description (*.R08 *.r08)"
/// a pair.  A description that ends in patterns of its own in brackets
/// ("Residue files (*.R08)") loses them: the label names the pattern
/// field's patterns once.  An unpaired description at the end is ignored.
QStringList NameFilters(std::string_view filter);

/// A message box with the style's buttons, icon and default button; returns
/// the button pressed.  Escape and the close box answer Cancel where the box
/// has it, OK in an OK box, and nothing in a box without either (Yes/No,
/// Abort/Retry/Ignore), as the platform's boxes did.
ui::MsgBoxResult RunMessageBox(const ui::MessageRequest& request, QWidget* parent);

/// An input box; the text typed, "" for Cancel.  An answer with a
/// character the program's text lacks is refused with `refuse` (which
/// tells the person) and the box asks again, the answer in it.
std::string RunInputBox(const ui::InputRequest& request, QWidget* parent, const std::function<void()>& refuse);

/// An open or save dialog.  The chosen name is a full host path; the filter
/// index is the pair the person chose last; the read-only box (open dialogs
/// without hideReadOnly) starts as the request says.
ui::FileDialogResult RunFileDialog(ui::FileDialogKind kind, const ui::FileDialogRequest& request,
                                   QWidget* parent);

/// A folder choice; the result's fileName is the folder.
ui::FileDialogResult RunFolderDialog(const ui::FolderRequest& request, QWidget* parent);

}  // namespace qtui
