// The scripted host: a person's actions and answers taken in order from a
// UI script (UiScript.h, docs/ui-script.md), and a transcript of everything
// the program showed or did outside its windows.
//
// Used two ways:
//  - by C++ tests: built from script text; the test drives its forms
//    directly or lets Play() take the script's actions, then reads
//    Transcript().  A box or dialog without its answer, an unknown form or
//    control, or an action on a control that is not shown throws
//    ScriptFailure, which the test sees.
//  - by RunScripted (ProgramRunner.h), when UI_SCRIPT names a script: the
//    transcript goes to standard output and the end of the script ends the
//    program at once (ScriptEnded), asking nothing.
//
// The scripted host's clock stands still at 2001-02-03 04:05:06 unless a
// `clock` line sets it; the printer prints into the transcript and fails
// after `printer off`; a program start is logged, nothing is started.
#pragma once

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Host.h"
#include "platform/ui/UiScript.h"

namespace ui {

/// Exit statuses of a scripted run.
inline constexpr int kScriptOk = 0;
inline constexpr int kScriptProgramFailed = 1;  ///< the program threw; a fault of the program
inline constexpr int kScriptMalformed = 2;      ///< the script could not be read
inline constexpr int kScriptUnexpected = 3;     ///< a request and the script did not fit
inline constexpr int kScriptUnknownControl = 4; ///< unknown form or control, or not shown
inline constexpr int kScriptLeftover = 5;       ///< the program ended before the script

/// The script and the program did not fit (see the statuses above).  The
/// transcript already holds the explanation.
class ScriptFailure : public std::runtime_error {
 public:
  ScriptFailure(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

/// Thrown when the program waits for the person and the script has ended
/// (and, for a runner, at a request after the end).  Not a failure.
struct ScriptEnded {};

class ScriptedHost : public Host {
 public:
  struct Options {
    /// The end of the script ends the program (ScriptEnded) also at a box or
    /// dialog, instead of failing: the runner's rule.
    bool endOfScriptEndsProgram = false;
    /// Where each transcript line is written as it comes (the runner's
    /// standard output); the transcript is kept in memory either way.
    std::ostream* echo = nullptr;
  };

  /// A malformed script throws ScriptFailure with kScriptMalformed.
  explicit ScriptedHost(std::string_view script);
  ScriptedHost(std::string_view script, Options options);
  ScriptedHost(ParsedScript script, Options options);
  ~ScriptedHost() override;

  /// Every line written so far, each ended by "\n".
  const std::string& Transcript() const { return transcript_; }
  /// The name the last ended document had (Printer::DocName); not in the
  /// transcript.
  const std::string& LastDocName() const { return lastDocName_; }
  /// The script lines not taken yet, as written.
  std::vector<std::string> RemainingLines() const;
  bool ScriptDone() const { return next_ >= lines_.size(); }
  /// Takes actions until the script ends.  For tests whose forms are shown
  /// already; returns when no line is left.
  void Play();
  /// Adds a line to the transcript.
  void Note(std::string_view line);

  void DoEvents() override;
  /// The next `during` action, or else the next action as the person takes
  /// it; at the end of the script it fails (or ends the program) as a wait
  /// for an action does, so a wait never hangs.
  void WaitForEvent() override;
  void Beep() override;
  DateTime Now() override { return clock_; }
  float Timer() override;
  process::StartResult StartProgram(const std::string& folder, const std::string& name) override;
  void ProgramError(std::string_view what) override;

 protected:
  MsgBoxResult AskMessage(const MessageRequest& request) override;
  std::string AskInput(const InputRequest& request) override;
  FileDialogResult AskFile(FileDialogKind kind, const FileDialogRequest& request) override;
  FileDialogResult AskFolder(const FolderRequest& request) override;
  void WaitWhileShown(Form& form) override;
  void WaitUntilNoForm() override;
  bool PrintLine(const PrinterFont& font, std::string_view line) override;
  bool PrintNewPage() override;
  bool PrintEndDoc() override;

 private:
  /// The next line that is not a setting (settings passed are applied);
  /// nullptr at the end.
  const ScriptLine* Peek();
  /// Takes the next action (output lines before it are written).
  void TakeAction();
  void Perform(const ScriptLine& line);
  void Output(const ScriptLine& line);
  /// The answer for a request: the next line when it is an answer of one of
  /// `kinds`; otherwise the mismatch is reported (see Options).
  const ScriptLine& TakeAnswer(const std::string& request, std::initializer_list<ScriptVerb> kinds);
  [[noreturn]] void Fail(int status, const std::string& first, const std::string& second = {});
  std::string Where(const ScriptLine* line) const;
  Form& FindForm(const ScriptLine& line);
  Control& FindControl(const ScriptLine& line, Form& form);
  /// The dialog's result for a `file` answer, noted in the transcript.
  FileDialogResult Chosen(const ScriptLine& answer, const std::string& folder);

  std::vector<ScriptLine> lines_;
  size_t next_ = 0;
  Options options_;
  std::string transcript_;
  DateTime clock_{2001, 2, 3, 4, 5, 6};
  bool printerOn_ = true;
  std::string lastDocName_;
  PrinterFont printedFont_;
  bool fontShown_ = false;
};

}  // namespace ui
