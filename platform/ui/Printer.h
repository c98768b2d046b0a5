// The platform's printer: lines of text in one font, page breaks and the end
// of the document.  The host owns it (Host::printer()); what a printed line
// becomes (paper, a PDF, a transcript line) is the host's.
#pragma once

#include <string>
#include <string_view>

namespace ui {

class Host;

/// The font the next lines are printed in.
struct PrinterFont {
  std::string name = "Courier New";
  float size = 10.0f;
  bool bold = false;
};

class Printer {
 public:
  explicit Printer(Host& host) : host_(host) {}
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  const std::string& FontName() const { return font_.name; }
  void SetFontName(std::string_view name) { font_.name = std::string(name); }
  float FontSize() const { return font_.size; }
  void SetFontSize(float size) { font_.size = size; }
  bool FontBold() const { return font_.bold; }
  void SetFontBold(bool bold) { font_.bold = bold; }
  const PrinterFont& font() const { return font_; }
  /// What the next document is, in the person's words (the report, or the
  /// file printed): the host names its print job after it and the program.
  /// It lasts until EndDoc.
  const std::string& DocName() const { return docName_; }
  void SetDocName(std::string_view name) { docName_ = std::string(name); }

  /// Prints one line (empty: an empty line) in the current font, starting a
  /// document when none is open.  False when the printer failed; the line is
  /// then lost and the caller shows its own message.
  bool Print(std::string_view line = {});
  /// Ends the page; the next line starts a new one.  False on failure.
  bool NewPage();
  /// Ends the document and sends it; the document's name is cleared.  False
  /// on failure.
  bool EndDoc();
  /// Shows the program's notice of the document it has just ended or failed
  /// to print (that it was sent to the printer, or that the printer failed),
  /// as an OK box.  The host knows where the pages went: where they did not
  /// simply print (a PDF written in place of a printer, or one that could
  /// not be written; a paused queue) it says so in place of the notice or
  /// after its words, so that the person reads one account of the document.
  void Tell(std::string_view prompt, int style, std::string_view title);

 private:
  Host& host_;
  PrinterFont font_;
  std::string docName_;
};

}  // namespace ui
