// A host for the fuzz targets of readers that show message boxes: every box
// is answered with its first button, every modal form is closed at once, and
// nothing is shown or printed.  A box or form the reader shows is never the
// fault looked for; what it does with the bytes is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/Host.h"

namespace fuzzing {

class AnsweringHost : public ui::Host {
 public:
  void DoEvents() override {}
  void Beep() override {}
  void ProgramError(std::string_view) override {}

 protected:
  ui::MsgBoxResult AskMessage(const ui::MessageRequest& request) override {
    switch (request.buttons()) {
      case ui::vbYesNo:
      case ui::vbYesNoCancel: return ui::vbYes;
      case ui::vbAbortRetryIgnore: return ui::vbAbort;
      case ui::vbRetryCancel: return ui::vbRetry;
      default: return ui::vbOK;
    }
  }
  std::string AskInput(const ui::InputRequest&) override { return ""; }
  ui::FileDialogResult AskFile(ui::FileDialogKind, const ui::FileDialogRequest&) override { return {}; }
  ui::FileDialogResult AskFolder(const ui::FolderRequest&) override { return {}; }
  void WaitWhileShown(ui::Form& form) override { form.Hide(); }
  void WaitUntilNoForm() override {}
  bool PrintLine(const ui::PrinterFont&, std::string_view) override { return true; }
  bool PrintNewPage() override { return true; }
  bool PrintEndDoc() override { return true; }
};

/// Makes a fresh folder of its own the current folder, once per process, so
/// that the readers of named files read what the target writes there.
void EnterScratchFolder();

/// Writes the bytes to the named file of the current folder.
void WriteFile(const std::string& name, const uint8_t* data, size_t size);

}  // namespace fuzzing
