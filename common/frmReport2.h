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
  /// viewer modally. A report file that cannot be read shows a message and
  /// no viewer; the result is then false.
  bool ShowReport(const std::string& caption, const std::string& fileName);
  /// Loads the file into the box and shows the viewer without waiting,
  /// owned by `owner` (nullptr: no owner); the caller sets the caption,
  /// size and font first.  One window serves every caller: a new load
  /// replaces the text.  A file that cannot be read shows a message and no
  /// viewer; the result is then false.
  bool ShowFileWithoutWaiting(const std::string& fileName, ui::Form* owner);

 protected:
  void Design() override;

 private:
  void rtbreport_KeyPress(int16_t& KeyAscii);
  bool LoadReport(const std::string& fileName);

  bool escapeHides_;
};

}  // namespace common
