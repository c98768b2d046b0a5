/*
 * Runs the model's message box, input box, file dialog and folder dialog as modal Qt dialogs and
 * turns the person's answer into the model's results. Each Run function builds its dialog as a
 * local object, fills it from the request, blocks in exec and reads the answer before the dialog
 * is destroyed. The file and folder dialogs share StartFolder for where they open and Chosen for
 * the name that comes back. RunFileDialog also relies on NameFilters keeping the order of the
 * program's filters, since the model knows a filter by its number.
 */
#include "platform/qt/Dialogs.h"

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>

#include "platform/files/Paths.h"
#include "platform/qt/Convert.h"

namespace qtui {

// ------------------------------------------------------------ filters

namespace {

// Cuts at any one of the characters in `separators` and drops empty or blank parts, so "*.txt;
// *.dat" yields two patterns although the ";" and the blank each separate.
QStringList Split(const QString& text, const QString& separators) {
  QStringList parts;
  QString current;
  for (QChar c : text) {
    if (separators.contains(c)) {
      if (!current.trimmed().isEmpty()) parts << current.trimmed();
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.trimmed().isEmpty()) parts << current.trimmed();
  return parts;
}

}  // namespace

// Turns description and pattern pairs into Qt's "description (patterns)" form: "Text|*.txt;*.dat"
// becomes "Text (*.txt *.dat)". Qt reads the patterns from those brackets, which is why they are
// separated by blanks there.
QStringList NameFilters(std::string_view filter) {
  // Empty fields are kept by this split, so an empty description or pattern does not shift the
  // pairs after it.
  QStringList fields = FromModel(filter).split(QChar('|'));
  QStringList out;
  // A last description without a pattern field is left out, and an empty filter gives an empty
  // list.
  for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
    QString description = fields[i].trimmed();
    QStringList patterns = Split(fields[i + 1], QStringLiteral(";, "));
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    // "Residue files (*.R08)" names patterns already: Qt's label shows the
    // pattern field's own, once.
    qsizetype open = description.lastIndexOf(QChar('('));
    if (description.endsWith(QChar(')')) && open >= 0) {
      QStringList named = Split(description.mid(open + 1, description.size() - open - 2), QStringLiteral(";, "));
      // Brackets go only when everything in them has a wildcard: "Reports (old)" with "*.rep"
      // keeps its words and becomes "Reports (old) (*.rep)".
      bool allPatterns = !named.isEmpty() && std::all_of(named.begin(), named.end(), [](const QString& p) {
        return p.contains(QChar('*')) || p.contains(QChar('?'));
      });
      if (allPatterns) description = description.left(open).trimmed();
    }
    // Happens when the description was empty or was nothing but bracketed patterns; the patterns
    // then serve as the label.
    if (description.isEmpty()) description = patterns.join(QChar(' '));
    out << description + QStringLiteral(" (") + patterns.join(QChar(' ')) + QChar(')');
  }
  return out;
}

// ------------------------------------------------------------ message box

namespace {

QString TitleOr(std::string_view title) {
  return title.empty() ? QGuiApplication::applicationDisplayName() : FromModel(title);
}

// The order is the one the request's default button number counts in, and the last entry is the
// answer when no button was clicked. The list is never empty, on which RunMessageBox relies.
std::vector<ui::MsgBoxResult> ButtonsOf(int buttons) {
  switch (buttons) {
    case ui::vbOKCancel: return {ui::vbOK, ui::vbCancel};
    case ui::vbAbortRetryIgnore: return {ui::vbAbort, ui::vbRetry, ui::vbIgnore};
    case ui::vbYesNoCancel: return {ui::vbYes, ui::vbNo, ui::vbCancel};
    case ui::vbYesNo: return {ui::vbYes, ui::vbNo};
    case ui::vbRetryCancel: return {ui::vbRetry, ui::vbCancel};
    default: return {ui::vbOK};
  }
}

QMessageBox::StandardButton StandardButton(ui::MsgBoxResult button) {
  switch (button) {
    case ui::vbOK: return QMessageBox::Ok;
    case ui::vbCancel: return QMessageBox::Cancel;
    case ui::vbAbort: return QMessageBox::Abort;
    case ui::vbRetry: return QMessageBox::Retry;
    case ui::vbIgnore: return QMessageBox::Ignore;
    case ui::vbYes: return QMessageBox::Yes;
    case ui::vbNo: return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(int icon) {
  switch (icon) {
    case ui::vbCritical: return QMessageBox::Critical;
    case ui::vbQuestion: return QMessageBox::Question;
    case ui::vbExclamation: return QMessageBox::Warning;
    case ui::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

/// A message box that Escape and the close box cannot answer, for the
/// platform's boxes without a Cancel or lone OK button.
class AnswerOnlyBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  // Has to be cleared before exec for the box to insist on one of its buttons; while true, the box
  // behaves as QMessageBox does.
  bool closable = true;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!closable && event->key() == Qt::Key_Escape) {
      // Accepting the event without acting on it ends it here, so it does not travel on to a
      // parent.
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!closable) {
      // Ignoring a close event tells Qt to keep the window open.
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }
};

}  // namespace

// Buttons are added first, because the default and escape buttons are named by their standard
// button and must already be in the box.
ui::MsgBoxResult RunMessageBox(const ui::MessageRequest& request, QWidget* parent) {
  AnswerOnlyBox box(parent);
  box.setWindowTitle(TitleOr(request.title));
  // With plain text, a prompt containing something like "<b>" shows it literally; Qt would
  // otherwise guess whether the text is rich.
  box.setTextFormat(Qt::PlainText);
  box.setText(ToDisplay(request.prompt));
  box.setIcon(IconOf(request.icon()));
  std::vector<ui::MsgBoxResult> buttons = ButtonsOf(request.buttons());
  bool hasCancel = false;
  for (ui::MsgBoxResult b : buttons) {
    box.addButton(StandardButton(b));
    hasCancel = hasCancel || b == ui::vbCancel;
  }
  // The request counts from 1. A value of 0 wraps to a huge unsigned index, so the one comparison
  // below catches both ends: button 3 of a Yes/No box falls back to Yes.
  size_t defaultIndex = static_cast<size_t>(request.defaultButton() - 1);
  if (defaultIndex >= buttons.size()) defaultIndex = 0;
  box.setDefaultButton(StandardButton(buttons[defaultIndex]));
  if (hasCancel) {
    box.setEscapeButton(QMessageBox::Cancel);
  } else if (buttons.size() == 1) {
    box.setEscapeButton(QMessageBox::Ok);
  } else {
    box.closable = false;
  }
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  if (clicked) {
    QMessageBox::StandardButton pressed = box.standardButton(clicked);
    for (ui::MsgBoxResult b : buttons) {
      if (StandardButton(b) == pressed) return b;
    }
  }
  // Without a clicked button the last one stands in: Cancel for OK/Cancel, No for Yes/No.
  return buttons.back();
}

// ------------------------------------------------------------ input box

std::string RunInputBox(const ui::InputRequest& request, QWidget* parent, const std::function<void()>& refuse) {
  // Asks until the answer can be held in the model's text, calling `refuse` after each one that
  // cannot. Cancelling returns an empty string, the same as accepting an empty line, so the caller
  // cannot tell them apart.
  QInputDialog dialog(parent);
  dialog.setWindowTitle(TitleOr(request.title));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setLabelText(ToDisplay(request.prompt));
  dialog.setTextValue(FromModel(request.defaultText));
  // One coordinate is enough to place the dialog, and the other is then 0: an xPos of 1500 twips
  // alone puts it at pixel (100, 0). With neither, Qt chooses the place.
  if (request.xPos || request.yPos) dialog.move(Pixels(request.xPos.value_or(0)), Pixels(request.yPos.value_or(0)));
  for (;;) {
    if (dialog.exec() != QDialog::Accepted) return {};
    const QString answer = dialog.textValue();
    // The test must precede ToModel, which would quietly replace the foreign characters with "?".
    if (FitsModel(answer)) return ToModel(answer);
    refuse();
    dialog.setTextValue(answer);
  }
}

// ------------------------------------------------------------ file dialogs

namespace {

/// The folder a dialog starts in: the named one where it exists (the
/// platform's rules for names), else the current folder.
QString StartFolder(const std::string& folder) {
  if (!folder.empty()) {
    if (std::optional<std::string> found = files::FindExisting(folder)) {
      // The name found may be that of a file, so it is checked to be a folder before use.
      if (files::FolderExists(*found)) return FromModel(*found);
    }
  }
  return QDir::currentPath();
}

// Builds the result for an accepted dialog. Characters the model cannot hold become "?" in
// `fileName`, and `unstorable` tells the caller that this name no longer matches the file on disk.
// `fileTitle` is cut from the converted name and so agrees with it.
ui::FileDialogResult Chosen(const QString& path) {
  ui::FileDialogResult result;
  result.cancelled = false;
  // Qt names files in Unicode and spells them in the file system's encoding
  // itself; the model's names are its own single-byte text.
  const QString clean = QDir::cleanPath(path);
  result.fileName = ToModel(clean);
  result.unstorable = !FitsModel(clean);
  result.fileTitle = files::FilePart(result.fileName);
  return result;
}

}  // namespace

ui::FileDialogResult RunFileDialog(ui::FileDialogKind kind, const ui::FileDialogRequest& request,
                                   QWidget* parent) {
  QFileDialog dialog(parent, FromModel(request.title));
  // Qt's own dialog on every desktop: it takes the read-only box, and tests
  // can answer it.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  bool save = kind == ui::FileDialogKind::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(!save && request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The option is a negative one: Qt asks before overwriting only when saving with
  // `overwritePrompt` set.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.overwritePrompt));
  dialog.setDirectory(StartFolder(request.initialFolder));
  QStringList filters = NameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // The model numbers filters from 1, so filterIndex 2 selects filters[1]; a number outside the
    // list selects the first.
    qsizetype index = request.filterIndex - 1;
    if (index < 0 || index >= filters.size()) index = 0;
    dialog.selectNameFilter(filters[index]);
  }
  if (!request.fileName.empty()) {
    std::string name = files::IsFullPath(request.fileName) ? files::ToHostPath(request.fileName) : request.fileName;
    // Comes after setDirectory because a full path moves the dialog to that path's own folder,
    // which then wins over the initial one.
    dialog.selectFile(FromModel(name));
  }
  QCheckBox* readOnly = nullptr;
  if (!save && !request.hideReadOnly) {
    // Qt's own dialog lays itself out in a grid. Should the layout be of another kind, the box is
    // left out and the request's `readOnly` is returned unchanged.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
      readOnly = new QCheckBox(QStringLiteral("Open as &read-only"), &dialog);
      readOnly->setObjectName(QStringLiteral("readOnly"));
      readOnly->setChecked(request.readOnly);
      // Takes a new row below the existing ones, across all columns. The dialog is the box's
      // parent and deletes it.
      grid->addWidget(readOnly, grid->rowCount(), 0, 1, -1);
    }
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  ui::FileDialogResult result = Chosen(dialog.selectedFiles().first());
  qsizetype chosenFilter = filters.indexOf(dialog.selectedNameFilter());
  // Back to counting from 1; if the selected filter is not in the list, as when there are no
  // filters, the request's number is kept.
  result.filterIndex = chosenFilter >= 0 ? static_cast<int16_t>(chosenFilter + 1) : request.filterIndex;
  result.readOnly = readOnly ? readOnly->isChecked() : request.readOnly;
  return result;
}

// Fills in only what Chosen sets; the result's filter number and read-only flag keep their initial
// values.
ui::FileDialogResult RunFolderDialog(const ui::FolderRequest& request, QWidget* parent) {
  QFileDialog dialog(parent, FromModel(request.title));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  dialog.setDirectory(StartFolder(request.initialFolder));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return Chosen(dialog.selectedFiles().first());
}

}  // namespace qtui
