// What the run driver does with the windows around a run: the analysis
// settings window that started it (shown, enabled and disabled, its
// population-size button, the focus on its last-report button, its report
// viewer) and the progress window.  The settings window supplies the
// functions; until it exists a run works without them (every function may
// be empty, the progress window absent).
#pragma once

#include <functional>
#include <string>

#include "common/frmProgress.h"
#include "platform/ui/Form.h"

namespace calendar {

struct RunWindows {
  /// The settings window frmZaZi (owner of the progress window), or none.
  ui::Form* settings = nullptr;
  /// The progress window, or none.
  common::frmProgress* progress = nullptr;
  std::function<void(bool)> EnablePopSize;      ///< cmdPopSize.Enabled
  std::function<void()> FocusReportButton;      ///< cmdreport.SetFocus
  /// screendisplay: the viewer frmReport3 with `caption` shows the file.
  std::function<void(const std::string& caption, const std::string& file)> ScreenDisplay;

  void ShowSettings() const {
    if (settings != nullptr) settings->Show();
  }
  void EnableSettings(bool enabled) const {
    if (settings != nullptr) settings->SetEnabled(enabled);
  }
  void SetPopSizeEnabled(bool enabled) const {
    if (EnablePopSize) EnablePopSize(enabled);
  }
  void ShowProgress(const std::string& caption) const {
    if (progress == nullptr) return;
    progress->Load();
    progress->SetCaption(caption);
    progress->Show(ui::vbModeless, settings);
  }
  void SetProgressText(const std::string& text) const {
    if (progress != nullptr && progress->Loaded()) progress->Report(text);
  }
  void UnloadProgress() const {
    if (progress != nullptr && progress->Loaded()) progress->Unload();
  }
};

}  // namespace calendar
