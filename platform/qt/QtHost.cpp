#include "platform/qt/QtHost.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QWidget>

#include "platform/qt/Convert.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FormWindow.h"
#include "platform/ui/Form.h"

namespace qtui {

/// The host is showing a change of the model: signals of the widgets are
/// its own echo, not the person's.
class SyncScope {
 public:
  explicit SyncScope(QtHost& host) : host_(host) { ++host_.syncing_; }
  ~SyncScope() { --host_.syncing_; }
  SyncScope(const SyncScope&) = delete;
  SyncScope& operator=(const SyncScope&) = delete;

 private:
  QtHost& host_;
};

namespace {

/// The pointer the platform showed for Screen.MousePointer.
Qt::CursorShape CursorFor(int16_t pointer) {
  switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5:
    case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case ui::vbHourglass: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
  }
}

/// The arrow over a box or dialog while the program's pointer is another.
class ArrowOverBox {
 public:
  explicit ArrowOverBox(bool needed) : needed_(needed) {
    if (needed_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowOverBox() {
    if (needed_) QApplication::restoreOverrideCursor();
  }
  ArrowOverBox(const ArrowOverBox&) = delete;
  ArrowOverBox& operator=(const ArrowOverBox&) = delete;

 private:
  bool needed_;
};

}  // namespace

// ------------------------------------------------------------ life

QtHost::QtHost() { screen().SetObserver(this); }

QtHost::~QtHost() {
  screen().SetObserver(nullptr);
  if (pointerOverridden_) QApplication::restoreOverrideCursor();
  windows_.clear();
  for (QPointer<QObject>& object : retired_) delete object.data();
  retired_.clear();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* QtHost::WindowOf(const ui::Form& form) const {
  FormWindow* w = WindowFor(form);
  return w ? w->window() : nullptr;
}

QWidget* QtHost::WidgetOf(const ui::Control& control) const {
  FormWindow* w = WindowFor(control.form());
  return w ? w->WidgetOf(control) : nullptr;
}

QAction* QtHost::ActionOf(const ui::Menu& menu) const {
  FormWindow* w = WindowFor(menu.form());
  return w ? w->ActionOf(menu) : nullptr;
}

FormWindow* QtHost::WindowFor(const ui::Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

void QtHost::PruneWindows() {
  const std::vector<ui::Form*>& forms = screen().forms();
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (std::find(forms.begin(), forms.end(), it->first) == forms.end()) {
      it = windows_.erase(it);
    } else {
      ++it;
    }
  }
}

// ------------------------------------------------------------ the person's actions

void QtHost::Deliver(const std::function<void()>& action) {
  // After the program's End nothing more of it runs, even for input that
  // was already queued.
  if (kept_) return;
  ++delivering_;
  ++handlersAtLevel_.back();
  const size_t level = handlersAtLevel_.size();
  try {
    action();
  } catch (...) {
    kept_ = std::current_exception();
    QuitAllLoops();
  }
  // The program waits for the person again once the last handler of this
  // loop level has finished (a click taken during DoEvents runs inside
  // another handler, which may say more).
  if (handlersAtLevel_.size() == level && --handlersAtLevel_.back() == 0) TellPrint();
  if (--delivering_ == 0) BuryRetired();
}

void QtHost::Showing(const std::function<void()>& update) {
  SyncScope sync(*this);
  update();
}

void QtHost::Retire(QObject* object) {
  if (!object) return;
  retired_.emplace_back(object);
  if (delivering_ == 0) BuryRetired();
}

void QtHost::BuryRetired() {
  // deleteLater at this loop level: Qt deletes them when this level's loop
  // runs again, after the event being handled now has unwound.
  for (QPointer<QObject>& object : retired_) {
    if (object) object->deleteLater();
  }
  retired_.clear();
}

void QtHost::QuitLoopsOf(const ui::Form& form) {
  for (const ModalWait& wait : modalWaits_) {
    if (wait.form == &form) wait.loop->quit();
  }
}

void QtHost::QuitAllLoops() {
  for (const ModalWait& wait : modalWaits_) wait.loop->quit();
  for (QEventLoop* loop : mainLoops_) loop->quit();
  if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
}

void QtHost::RethrowKept() {
  if (!kept_) return;
  std::exception_ptr e = kept_;
  kept_ = nullptr;
  std::rethrow_exception(e);
}

void QtHost::RunLoop(QEventLoop& loop) {
  RethrowKept();
  TellPrint();
  handlersAtLevel_.push_back(0);
  struct Pop {
    std::vector<int>& levels;
    ~Pop() { levels.pop_back(); }
  } pop{handlersAtLevel_};
  loop.exec();
  RethrowKept();
}

// ------------------------------------------------------------ waits

void QtHost::WaitWhileShown(ui::Form& form) {
  PruneWindows();
  if (!form.Loaded() || !form.Visible()) return;
  QEventLoop loop;
  modalWaits_.push_back({&form, &loop});
  struct Pop {
    std::vector<ModalWait>& waits;
    QEventLoop* loop;
    ~Pop() {
      std::erase_if(waits, [this](const ModalWait& w) { return w.loop == loop; });
    }
  } pop{modalWaits_, &loop};
  RunLoop(loop);
}

void QtHost::WaitUntilNoForm() {
  PruneWindows();
  if (!screen().AnyFormLoaded()) return;
  QEventLoop loop;
  mainLoops_.push_back(&loop);
  struct Pop {
    std::vector<QEventLoop*>& loops;
    QEventLoop* loop;
    ~Pop() { std::erase(loops, loop); }
  } pop{mainLoops_, &loop};
  RunLoop(loop);
}

void QtHost::DoEvents() {
  PruneWindows();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  RethrowKept();
}

void QtHost::WaitForEvent() {
  PruneWindows();
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  RethrowKept();
}

void QtHost::Beep() { QApplication::beep(); }

void QtHost::ProgramError(std::string_view what) { std::cerr << "error: " << what << std::endl; }

// ------------------------------------------------------------ boxes and dialogs

QWidget* QtHost::DialogParent() {
  ui::Form* active = screen().ActiveForm();
  QWidget* window = active && active->Loaded() ? WindowOf(*active) : nullptr;
  if (window && window->isVisible()) return window;
  // No form of the program is active (a run between its windows): the box
  // opens over the program's window the window system holds active, such
  // as the run's progress window.
  QWidget* shown = QApplication::activeWindow();
  for (const auto& [form, formWindow] : windows_) {
    if (shown && formWindow->window() == shown && shown->isVisible()) return shown;
  }
  return nullptr;
}

template <typename F>
auto QtHost::Modal(F&& run) {
  PruneWindows();
  TellPrint();  // a question or a dialog is no place for it: it comes first, alone
  auto result = [&] {
    ArrowOverBox arrow(pointerOverridden_);
    return run();
  }();
  RethrowKept();
  return result;
}

ui::MsgBoxResult QtHost::AskMessage(const ui::MessageRequest& request) {
  return Modal([&] { return RunMessageBox(request, DialogParent()); });
}

ui::MsgBoxResult QtHost::AskPrintNotice(const ui::MessageRequest& request) {
  // One box says where the pages went: in place of the program's notice
  // when they were not printed, else after its words.
  ui::MessageRequest told = request;
  if (untold_.notPrinted) {
    told = NotPrintedBox(untold_.text);
  } else if (!untold_.text.empty()) {
    told.prompt += "\r\n\r\n" + untold_.text;
  }
  untold_ = {};
  return Modal([&] { return RunMessageBox(told, DialogParent()); });
}

std::string QtHost::AskInput(const ui::InputRequest& request) {
  return Modal([&] { return RunInputBox(request, DialogParent(), [this] { TellCharacterNotAvailable(); }); });
}

ui::FileDialogResult QtHost::AskFile(ui::FileDialogKind kind, const ui::FileDialogRequest& request) {
  return Modal([&] { return RunFileDialog(kind, request, DialogParent()); });
}

ui::FileDialogResult QtHost::AskFolder(const ui::FolderRequest& request) {
  return Modal([&] { return RunFolderDialog(request, DialogParent()); });
}

// ------------------------------------------------------------ the printer

QString QtHost::JobName() {
  const QString program = QCoreApplication::applicationName();
  const std::string& document = printer().DocName();
  if (document.empty()) return program.isEmpty() ? QStringLiteral("report") : program;
  return program.isEmpty() ? FromModel(document) : program + QStringLiteral(": ") + FromModel(document);
}

void QtHost::NameNextJob() {
  // The job is named as its document starts: its first line or page break.
  if (!print_.Open()) print_.SetName(JobName());
}

bool QtHost::PrintLine(const ui::PrinterFont& font, std::string_view line) {
  NameNextJob();
  return Printed(print_.Line(font, line, Now()));
}

bool QtHost::PrintNewPage() {
  NameNextJob();
  return Printed(print_.NewPage(Now()));
}

bool QtHost::PrintEndDoc() {
  // The program tells next how its document went (Printer::Tell): where the
  // pages did not simply print, the person learns where they went in place
  // of that notice or after its words (AskPrintNotice), else alone
  // (TellPrint).
  const bool ended = print_.End();
  untold_ = NoteOfDelivery();
  return ended;
}

bool QtHost::Printed(bool printed) {
  // A document that could not start is told by its failure alone.
  if (!printed) untold_ = NoteOfDelivery();
  return printed;
}

QtHost::PrintNote QtHost::NoteOfDelivery() const {
  const PrintJob::Delivery& d = print_.Delivered();
  if (!d.pdfFile.empty()) {
    const std::string why = d.noDefaultChosen
                                ? "this computer has printers, but none is chosen as the default printer. Choose "
                                  "one in the desktop's printer settings, or with the command lpoptions -d NAME"
                                : "no printer is set up (or the print system cannot be reached)";
    const std::string where = d.pdfError.empty()
                                  ? "It was saved as a PDF file instead: " + d.pdfFile
                                  : "It could not be saved as a PDF file either: " + d.pdfFile + " (" + d.pdfError + ").";
    return {"The report was not printed: " + why + ". " + where, true};
  }
  if (!d.pausedQueue.empty()) {
    return {"The printer " + d.pausedQueue + " is paused: the report waits in its queue until the printer is resumed.",
            false};
  }
  return {};
}

ui::MessageRequest QtHost::NotPrintedBox(const std::string& text) {
  return {text, ui::vbOKOnly | ui::vbExclamation, "Report not printed"};
}

void QtHost::TellPrint() {
  if (untold_.text.empty() || kept_) return;
  const PrintNote note = untold_;
  untold_ = {};
  if (note.notPrinted) {
    const ui::MessageRequest box = NotPrintedBox(note.text);
    MsgBox(box.prompt, box.style, box.title);
  } else {
    MsgBox(note.text, ui::vbInformation, "Print");
  }
}

// ------------------------------------------------------------ the observer

void QtHost::FormLoaded(ui::Form& form) {
  SyncScope sync(*this);
  windows_[&form] = std::make_unique<FormWindow>(*this, form);
}

void QtHost::FormUnloaded(ui::Form& form) {
  SyncScope sync(*this);
  QuitLoopsOf(form);
  windows_.erase(&form);
  if (!screen().AnyFormLoaded()) {
    for (QEventLoop* loop : mainLoops_) loop->quit();
  }
}

void QtHost::FormShown(ui::Form& form, bool modal) {
  SyncScope sync(*this);
  if (FormWindow* w = WindowFor(form)) w->Shown(modal);
}

void QtHost::FormBroughtForward(ui::Form& form) {
  SyncScope sync(*this);
  if (FormWindow* w = WindowFor(form)) w->BroughtForward();
}

void QtHost::FormHidden(ui::Form& form) {
  SyncScope sync(*this);
  if (FormWindow* w = WindowFor(form)) w->Hidden();
  QuitLoopsOf(form);
}

void QtHost::FormChanged(ui::Form& form, ui::Property property) {
  SyncScope sync(*this);
  if (FormWindow* w = WindowFor(form)) w->FormChanged(property);
}

void QtHost::ControlAdded(ui::Control& control) {
  SyncScope sync(*this);
  if (FormWindow* w = WindowFor(control.form())) w->ControlAdded(control);
}

void QtHost::ControlRemoved(ui::Control& control) {
  SyncScope sync(*this);
  if (FormWindow* w = WindowFor(control.form())) w->ControlRemoved(control);
}

void QtHost::ControlChanged(ui::Control& control, ui::Property property, int32_t /*row*/, int32_t /*col*/) {
  SyncScope sync(*this);
  if (FormWindow* w = WindowFor(control.form())) w->ControlChanged(control, property);
}

void QtHost::FocusChanged(ui::Control* control) {
  SyncScope sync(*this);
  // A grid paints its focus rectangle from the model: the one that lost
  // the focus paints again too.
  if (auto* area = dynamic_cast<QAbstractScrollArea*>(focusWidget_.data())) area->viewport()->update();
  focusWidget_ = nullptr;
  if (!control) return;
  if (FormWindow* w = WindowFor(control->form())) {
    w->Focus(*control);
    focusWidget_ = w->WidgetOf(*control);
  }
}

void QtHost::MousePointerChanged(int16_t pointer) {
  if (pointerOverridden_) {
    QApplication::restoreOverrideCursor();
    pointerOverridden_ = false;
  }
  if (pointer == ui::vbDefault) return;
  QApplication::setOverrideCursor(CursorFor(pointer));
  pointerOverridden_ = true;
}

}  // namespace qtui
