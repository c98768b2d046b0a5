// The output chooser: a small modal window that asks whether a report goes
// to the screen, the printer or a disk file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/ReportOutput.h"
#include "platform/ui/Ui.h"

namespace common {

/// Shown modally by a caller that first sets g_ReportDestination to 0, the
/// report kind and the caption. Screen, Printer and Cancel answer and
/// unload the chooser; Disk File runs the program's own command.
class frmSPD : public ui::Form {
 public:
  frmSPD(ui::Host& host, ReportOutput& output);

  ui::CommandButton cmdScreen{*this, "cmdScreen"};
  ui::CommandButton cmdPrinter{*this, "cmdPrinter"};
  ui::CommandButton cmdDiskFile{*this, "cmdDiskFile"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};
  /// A file name typed into the chooser itself, with its label and the
  /// caller's prompt: hidden unless a program's Disk File shows them.
  ui::Label lblDiskFile{*this, "lblDiskFile"};
  ui::TextBox txtDiskFile{*this, "txtDiskFile"};
  ui::Label lblmessage{*this, "lblmessage"};

  /// The program's Disk File command, fitted to its report kinds: it sets
  /// g_ReportFileName and destination 3 and unloads the chooser, or leaves
  /// it open. Without one, Disk File does nothing.
  std::function<void(frmSPD&)> DiskFileCommand;

  ReportOutput& output() { return output_; }
  /// Sets the destination and unloads the chooser.
  void Answer(int16_t destination);

 protected:
  void Design() override;

 private:
  ReportOutput& output_;
};

/// What the save dialog of a Disk File command asks with: its title, its
/// filter, and the extension (without the point) a proposed name must have
/// to be offered again. An empty filter leaves the dialog's filter as it
/// is; an empty extension offers any proposed name.
struct ReportFileChoice {
  std::string title;
  std::string filter;
  std::string extension;
};

/// The usual Disk File command: the save dialog in `initialFolder`, with
/// the chooser's last file proposed when it has the extension; after the
/// dialog `restoreFolder` runs (the program folder becomes current again).
/// An existing file is written over only after "Write over?" (No: the
/// dialog again; Cancel: the chooser stays open). A chosen name goes to
/// g_ReportFileName with destination 3 and the chooser closes; a cancelled
/// dialog or an empty name leaves the chooser open.
void ChooseReportFile(frmSPD& chooser, const ReportFileChoice& choice, const std::string& initialFolder,
                      const std::function<void()>& restoreFolder);

}  // namespace common
