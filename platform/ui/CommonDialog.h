// The file dialog control of a form: an invisible control whose properties
// (title, filter, folder, proposed name, flags) stay set between uses, as the
// platform's dialog kept them, and whose Show... methods ask the host.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Control.h"

namespace ui {

class CommonDialog : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::CommonDialog; }

  const std::string& DialogTitle() const;
  void SetDialogTitle(std::string_view title);
  /// "Description|pattern|Description|pattern..."
  const std::string& Filter() const;
  void SetFilter(std::string_view filter);
  /// The filter pair shown first (from 1); set to the person's last choice.
  int16_t FilterIndex() const;
  void SetFilterIndex(int16_t index);
  const std::string& InitDir() const;
  void SetInitDir(std::string_view folder);
  /// The proposed name; after a choice, the chosen file with its folder.
  const std::string& FileName() const;
  void SetFileName(std::string_view name);
  /// After a choice, the chosen file's name without its folder.
  const std::string& FileTitle() const;
  /// cdlOFN... flags; after a choice cdlOFNReadOnly tells the read-only box.
  int32_t Flags() const;
  void SetFlags(int32_t flags);
  /// Kept for the program's own reading: whatever it says, a cancelled
  /// dialog is reported by the Show... result, never by an error.
  bool CancelError() const;
  void SetCancelError(bool cancelError);

  /// Shows the open dialog.  True when the person chose a file (FileName,
  /// FileTitle, FilterIndex and the read-only flag are then updated); false
  /// when cancelled (nothing changes).
  bool ShowOpen();
  /// Shows the save dialog; as ShowOpen.
  bool ShowSave();

 protected:
  void ResetProperties() override;
  void CopyProperties(const Control& other) override;

 private:
  bool Show(bool save);

  struct Props {
    std::string title;
    std::string filter;
    int16_t filterIndex = 0;
    std::string initDir;
    std::string fileName;
    std::string fileTitle;
    int32_t flags = 0;
    bool cancelError = false;
  };
  Props p_;
};

}  // namespace ui
