// A rich-text box, used by the suite as a multi-line text viewer and editor
// in one font (report viewers, documentation boxes).  Text only: a file in
// rich-text format is shown as its plain text.
#pragma once

#include <string>
#include <string_view>

#include "platform/files/FileStatus.h"
#include "platform/ui/TextEditing.h"

namespace ui {

class RichTextBox : public TextControl {
 public:
  using TextControl::TextControl;
  ControlKind kind() const override { return ControlKind::RichTextBox; }

  /// Replaces the text by the file's (path rules of platform/files, bytes as
  /// they are; a rich-text file by its plain text), the caret at the start.
  /// kNotFound or kReadFailed leave the text as it was.
  files::Status LoadFile(std::string_view path);

 protected:
  void ResetProperties() override;
  void CopyProperties(const Control& other) override;
  bool KeepsEnter() const override { return true; }
  bool MultiLineText() const override { return true; }
};

/// The plain text of a rich-text document: control words and groups of
/// hidden destinations dropped, \par and \line as CR LF, \tab as a tab,
/// \'hh as the byte hh, escaped braces and backslashes as themselves.
std::string RtfToPlainText(std::string_view rtf);

}  // namespace ui
