// The running host: the one seam between the control model and what shows
// it.  Two hosts implement it: the scripted host (tests and UI scripts) and
// the Qt host (people).
//
// Forms get the host when they are constructed; procedures outside forms get
// it through their program's context.  Everything a program asks of the
// platform beyond its own windows goes through here: message and input
// boxes, file dialogs, the wait of a modal form, the event loop, DoEvents,
// the printer, the beep, the clock, the end of the program and the start of
// another one.  All calls are made on the program's one thread.
//
// The host must outlive every form constructed with it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/process/Process.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Printer.h"
#include "platform/ui/Screen.h"

namespace ui {

class Form;

/// A local date and time, as the platform's Now gave it.
struct DateTime {
  int16_t Year = 0;
  int16_t Month = 0;   ///< 1..12
  int16_t Day = 0;     ///< 1..31
  int16_t Hour = 0;    ///< 0..23
  int16_t Minute = 0;
  int16_t Second = 0;

  bool operator==(const DateTime&) const = default;
};

/// The version numbers of the running program (App.Major, Minor, Revision).
struct ProgramVersion {
  int16_t Major = 0;
  int16_t Minor = 0;
  int16_t Revision = 0;
};

/// A message box: the prompt, the style (buttons | icon | default button, as
/// MsgBox takes it) and the title.
struct MessageRequest {
  std::string prompt;
  int style = vbOKOnly;
  std::string title;

  int buttons() const { return style & 7; }        ///< vbOKOnly .. vbRetryCancel
  int icon() const { return style & 0x70; }        ///< 0, vbCritical .. vbInformation
  int defaultButton() const;                       ///< 1, 2 or 3 (1 when out of range)
};

/// An input box.  Positions are in twips from the screen's top left; none
/// means the platform's default place.
struct InputRequest {
  std::string prompt;
  std::string title;
  std::string defaultText;
  std::optional<int32_t> xPos;
  std::optional<int32_t> yPos;
};

enum class FileDialogKind { Open, Save };

/// An open or save dialog.  The filter is the platform's "Description|*.R08|
/// All files|*.*" text; filterIndex counts its pairs from 1.
struct FileDialogRequest {
  std::string title;
  std::string filter;
  int16_t filterIndex = 1;
  std::string initialFolder;
  std::string fileName;           ///< proposed name
  bool overwritePrompt = false;   ///< save: the dialog itself asks before replacing a file
  bool fileMustExist = false;     ///< open: only an existing file is accepted
  bool pathMustExist = false;
  bool readOnly = false;          ///< the read-only box starts ticked
  bool hideReadOnly = false;      ///< no read-only box
};

/// What the person chose.  When cancelled, the other fields are empty.
struct FileDialogResult {
  bool cancelled = true;
  std::string fileName;   ///< the chosen file (or folder) with its folder
  std::string fileTitle;  ///< the name alone, without the folder
  int16_t filterIndex = 1;
  bool readOnly = false;  ///< the read-only box was ticked
  /// The chosen name has a character the model's text cannot hold (it
  /// stands as "?" in fileName).
  bool unstorable = false;
};

/// A folder choice.
struct FolderRequest {
  std::string title;
  std::string initialFolder;
};

/// Thrown by Host::End.  The program runners and the tests catch it; no
/// other code does, so the rest of the handler chain does not run, as the
/// platform's End stopped everything at once.
struct ProgramEnded {};

class Host {
 public:
  Host();
  virtual ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  /// The program's forms, focus and modal state.
  Screen& screen() { return screen_; }
  /// The platform's Printer object.
  Printer& printer() { return printer_; }

  // ------------------------------------------------ modal requests
  // Each returns when the person has answered; the focus does not move and
  // no LostFocus/GotFocus runs for a box or dialog.

  /// A message box; returns the button pressed.
  MsgBoxResult MsgBox(std::string_view prompt, int style = vbOKOnly, std::string_view title = {});
  /// An input box; returns the text typed, "" for Cancel.
  std::string InputBox(std::string_view prompt, std::string_view title = {},
                       std::string_view defaultText = {}, std::optional<int32_t> xPos = {},
                       std::optional<int32_t> yPos = {});
  /// An input box whose answer is a file or folder name: a name the
  /// program's files cannot store (files::StorableName) is refused as the
  /// file dialogs refuse it, and the box asks again, the answer in it,
  /// until the person gives another or cancels ("").
  std::string InputName(std::string_view prompt, std::string_view title = {}, std::string_view defaultText = {});
  /// Tells the person that what they typed, pasted or answered holds a
  /// character the program's text cannot hold: every box that takes text
  /// refuses it so.
  void TellCharacterNotAvailable();
  /// A name the program's files cannot store (files::StorableName, or a
  /// character the model's text lacks) is refused with a message, and the
  /// dialog is shown again until the person chooses another or cancels.
  FileDialogResult ShowOpen(const FileDialogRequest& request);
  FileDialogResult ShowSave(const FileDialogRequest& request);
  /// A folder choice; the result's fileName is the folder.
  FileDialogResult ChooseFolder(const FolderRequest& request);

  // ------------------------------------------------ the program's run

  /// The event loop: takes the person's actions until no form is loaded;
  /// then each form that was ever loaded runs its Terminate event, and Run
  /// returns.  A program's main shows its first form and calls Run.
  void Run();
  /// Lets pending window events run (the platform's DoEvents).
  virtual void DoEvents() = 0;
  /// Waits for the person's next event and runs it: for a handler that
  /// keeps handling events until one of its buttons answers (a loop of
  /// DoEvents that blocks between events instead of spinning).  The default
  /// is DoEvents.
  virtual void WaitForEvent() { DoEvents(); }
  /// The system beep.
  virtual void Beep() = 0;
  /// The local date and time; the system clock unless a host fixes it.
  virtual DateTime Now();
  /// Seconds since midnight, with fractions (the platform's Timer).
  virtual float Timer();
  /// Ends the program at once (the platform's End): throws ProgramEnded.
  /// No QueryUnload, Unload or Terminate event runs.
  [[noreturn]] void End();
  /// Starts the named program of the suite in `folder`, as a separate
  /// process, without waiting.  The default starts it through
  /// platform/process; the scripted host only logs it.
  virtual process::StartResult StartProgram(const std::string& folder, const std::string& name);

  ProgramVersion Version() const { return version_; }
  void SetVersion(ProgramVersion version) { version_ = version; }

  /// A call the platform refuses with a run-time error (an array
  /// element that does not exist, a cell outside the grid, the focus sent to
  /// a hidden control...).  The model ignores the call, never crashes, and
  /// reports it here so that a test or a developer sees it.
  virtual void ProgramError(std::string_view what) = 0;

 protected:
  virtual MsgBoxResult AskMessage(const MessageRequest& request) = 0;
  /// The program's notice of how its last document went (Printer::Tell);
  /// by default a box like any other.
  virtual MsgBoxResult AskPrintNotice(const MessageRequest& request) { return AskMessage(request); }
  /// The text typed; "" for Cancel.
  virtual std::string AskInput(const InputRequest& request) = 0;
  virtual FileDialogResult AskFile(FileDialogKind kind, const FileDialogRequest& request) = 0;
  virtual FileDialogResult AskFolder(const FolderRequest& request) = 0;
  /// Runs the person's actions until `form` is no longer visible.
  virtual void WaitWhileShown(Form& form) = 0;
  /// Runs the person's actions until no form is loaded.
  virtual void WaitUntilNoForm() = 0;

  // The printer's work (see Printer); each false on failure.
  virtual bool PrintLine(const PrinterFont& font, std::string_view line) = 0;
  virtual bool PrintNewPage() = 0;
  virtual bool PrintEndDoc() = 0;

 private:
  friend class Form;
  friend class Printer;

  /// Takes the person's actions until `form` is hidden or unloaded: the
  /// wait of Form::Show for a modal show, after the form became visible.
  void RunModal(Form& form);
  /// The program's notice of its last document (Printer::Tell).
  void ShowPrintNotice(const MessageRequest& request);
  /// Asks until the answer is cancelled or a name the files can store.
  FileDialogResult AskStorableName(const std::function<FileDialogResult()>& ask);
  /// The box that refuses a name the files cannot store.
  void RefuseUnstorableName(const std::string& name);

  Screen screen_;
  Printer printer_;
  ProgramVersion version_;
};

}  // namespace ui
