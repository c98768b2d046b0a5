// The report viewer: a window with one rich-text box in "Courier New" that
// shows a text report.
#pragma once

#include <string>

#include "platform/ui/Ui.h"

namespace common {

/// The dietary programs' viewer hides itself on Escape; the calendar
/// program, the treatment editor, the library manager and the documentation
/// tool use the same window without that key.
class frmReport2 : public ui::Form {
 public:
  explicit frmReport2(ui::Host& host, bool escapeHides = true, std::string_view name = "frmReport2");

  ui::RichTextBox rtbreport{*this, "rtbreport"};

  /// Sets the caption, loads the report file into the box and shows the
  /// viewer, modally unless `Modal` says vbModeless (the viewer then stays
  /// open beside its caller, and a later report replaces its text). A report
  /// file that cannot be read shows a message and no viewer; the result is
  /// then false.
  bool ShowReport(const std::string& caption, const std::string& fileName, int16_t Modal = ui::vbModal);

 protected:
  void Design() override;

 private:
  void rtbreport_KeyPress(int16_t& KeyAscii);

  bool escapeHides_;
};

}  // namespace common
