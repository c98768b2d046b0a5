// The host that shows the control model to a person with Qt 6 Widgets.
//
// Each loaded form is a real window (FormWindow) kept in step with the
// model through the screen's observer; the person's actions reach the model
// through the controls' User... methods.  Message and input boxes, file and
// folder dialogs, modal forms and the program's event loop are nested Qt
// event loops, as the platform ran them.  The printer prints to the
// default printer (a job named after the program and the printer's
// document), or to a PDF file in the current folder.  Where the pages did
// not simply print, the person is told in place of the program's notice of
// the document (Printer::Tell) when that comes next, else in a box of its
// own before the program's next box or dialog, or before the program next
// waits for the person, whichever comes first: one account of where the
// pages went, and only of the document that has just ended or failed.  A
// PDF's box says why the report was not printed and names the file, or why
// the file could not be written either; a paused printer's note follows the
// program's notice, which is true.
//
// Needs a QApplication for its whole life; the program's forms must be
// destroyed before it.  A program's End (ProgramEnded), or any exception
// of a handler that Qt called, closes every loop of this host and leaves
// the loop that the program entered from its own code (Host::Run, a modal
// Show, DoEvents, a box), so that it unwinds the program's code and never
// Qt's.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QPointer>
#include <Qt>

#include "platform/qt/PrintJob.h"
#include "platform/ui/Host.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Observer.h"

class QAction;
class QEventLoop;
class QWidget;

namespace qtui {

class FormWindow;

class QtHost : public ui::Host, private ui::Observer {
 public:
  QtHost();
  ~QtHost() override;

  /// The window of a loaded form; nullptr when the form is not loaded.
  QWidget* WindowOf(const ui::Form& form) const;
  /// The widget that shows a control of a loaded form; nullptr for none.
  QWidget* WidgetOf(const ui::Control& control) const;
  /// The action of a menu or menu item of a loaded form; nullptr for none.
  QAction* ActionOf(const ui::Menu& menu) const;
  /// The PDF file the last printed document went to ("" for a printer).
  std::string LastPdfFile() const { return print_.PdfFile(); }

  void DoEvents() override;
  void WaitForEvent() override;
  void Beep() override;
  /// Written to standard error ("error: WHAT"); the program goes on.
  void ProgramError(std::string_view what) override;

  /// Runs a person's action on the model from a Qt event or signal.  An
  /// exception it throws is kept and every loop of the host is quit; the
  /// loop the program entered rethrows it.
  void Deliver(const std::function<void()>& action);
  /// How the person's input under way moves the focus: Qt::TabFocusReason,
  /// Qt::BacktabFocusReason or Qt::ShortcutFocusReason for keys,
  /// Qt::MouseFocusReason for the mouse, Qt::OtherFocusReason when no
  /// input is under way (the program moved the focus of its own).  A focus
  /// move made by a key shows the style's focus frame.
  Qt::FocusReason InputReason() const { return inputReason_; }
  /// The person's input by `reason` for the life of the object; the
  /// reason before it comes back after.
  class InputBy {
   public:
    InputBy(QtHost& host, Qt::FocusReason reason) : host_(host), outer_(host.inputReason_) {
      host.inputReason_ = reason;
    }
    ~InputBy() { host_.inputReason_ = outer_; }
    InputBy(const InputBy&) = delete;
    InputBy& operator=(const InputBy&) = delete;

   private:
    QtHost& host_;
    Qt::FocusReason outer_;
  };
  /// True while the host shows a change of the model on the widgets: the
  /// widgets' signals then come from the host, not from the person.
  bool Syncing() const { return syncing_ > 0; }
  /// Runs `update` of the widgets as a change shown by the host (Syncing).
  void Showing(const std::function<void()>& update);
  /// Deletes a window, widget, menu or action that the model no longer
  /// shows, once Qt has finished the event during which it went (never
  /// while a person's action on it may still be under way).
  void Retire(QObject* object);

 protected:
  ui::MsgBoxResult AskMessage(const ui::MessageRequest& request) override;
  ui::MsgBoxResult AskPrintNotice(const ui::MessageRequest& request) override;
  std::string AskInput(const ui::InputRequest& request) override;
  ui::FileDialogResult AskFile(ui::FileDialogKind kind, const ui::FileDialogRequest& request) override;
  ui::FileDialogResult AskFolder(const ui::FolderRequest& request) override;
  void WaitWhileShown(ui::Form& form) override;
  void WaitUntilNoForm() override;
  bool PrintLine(const ui::PrinterFont& font, std::string_view line) override;
  bool PrintNewPage() override;
  bool PrintEndDoc() override;

 private:
  friend class SyncScope;

  // The observer: the model's changes, shown on the windows.
  void FormLoaded(ui::Form& form) override;
  void FormUnloaded(ui::Form& form) override;
  void FormShown(ui::Form& form, bool modal) override;
  void FormBroughtForward(ui::Form& form) override;
  void FormHidden(ui::Form& form) override;
  void FormChanged(ui::Form& form, ui::Property property) override;
  void ControlAdded(ui::Control& control) override;
  void ControlRemoved(ui::Control& control) override;
  void ControlChanged(ui::Control& control, ui::Property property, int32_t row, int32_t col) override;
  void FocusChanged(ui::Control* control) override;
  void MousePointerChanged(int16_t pointer) override;

  FormWindow* WindowFor(const ui::Form& form) const;
  /// Drops the windows of forms that no longer exist (destroyed without
  /// unloading, as after the program's End).
  void PruneWindows();
  /// Runs `loop` until it is quit; rethrows a kept exception after it.
  void RunLoop(QEventLoop& loop);
  void QuitLoopsOf(const ui::Form& form);
  void QuitAllLoops();
  void RethrowKept();
  /// Lets Qt delete what was retired, at the loop level running now.
  void BuryRetired();
  /// Tells where the last document went, when the person was not told yet,
  /// in a box of its own.
  void TellPrint();
  /// The box that says the last document was not printed, or the note to
  /// add to the program's notice of it; none when it simply printed.
  struct PrintNote {
    std::string text;         // "" when there is nothing to tell
    bool notPrinted = false;  // not printed (a PDF, written or not): a box of its own
  };
  PrintNote NoteOfDelivery() const;
  /// Passes a line's or page break's result on; a document that could not
  /// start leaves only its own account untold.
  bool Printed(bool printed);
  /// The box of a note that the report was not printed.
  static ui::MessageRequest NotPrintedBox(const std::string& text);
  /// The print job's name: the program and the printer's document.
  QString JobName();
  /// Gives the print job its name when no document is open yet.
  void NameNextJob();
  /// A dialog's parent: the active form's window when it is shown.
  QWidget* DialogParent();
  /// Runs a box or dialog with the arrow pointer over it, after telling
  /// of a PDF the person was not told of yet.
  template <typename F>
  auto Modal(F&& run);

  struct ModalWait {
    const ui::Form* form;
    QEventLoop* loop;
  };

  std::map<const ui::Form*, std::unique_ptr<FormWindow>> windows_;
  std::vector<ModalWait> modalWaits_;
  std::vector<QEventLoop*> mainLoops_;
  std::vector<QPointer<QObject>> retired_;
  std::exception_ptr kept_;
  int syncing_ = 0;
  int delivering_ = 0;                 // Deliver calls under way
  std::vector<int> handlersAtLevel_{0};  // Deliver calls under way, by loop level (RunLoop)
  QPointer<QWidget> focusWidget_;      // the widget given the focus last
  Qt::FocusReason inputReason_ = Qt::OtherFocusReason;
  bool pointerOverridden_ = false;
  PrintJob print_;
  PrintNote untold_;  // where the last document went, not told yet
};

}  // namespace qtui
