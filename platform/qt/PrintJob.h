// The printer's document on this host: lines of text in the printer font,
// page breaks, and the end of the document.
//
// A document starts with its first line (or page break) and goes to the
// system's default printer; where the system has none, it is written to a
// PDF file in the current folder, "report-YYYYMMDD-HHMMSS.pdf" (a "-2",
// "-3"... before ".pdf" when that name is taken), on the pages of
// PdfPageLayout, and the name is kept for the host to tell the person.  A
// line that does not fit on the page starts the next one; a page break
// right before the end of the document adds no blank page, as the
// platform's printer added none.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <QPageLayout>

#include "platform/ui/Host.h"
#include "platform/ui/Printer.h"

class QPainter;
class QPrinter;

namespace qtui {

class PrintJob {
 public:
  PrintJob();
  /// Ends a document still open (a program that never called EndDoc).
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  /// Prints one line; false when the document could not be started or the
  /// printer failed (the document is then dropped).
  bool Line(const ui::PrinterFont& font, std::string_view line, const ui::DateTime& now);
  /// Ends the page; the next line starts a new one.  False on failure.
  bool NewPage(const ui::DateTime& now);
  /// Ends the document; true also when none was open.  False on failure.
  bool End();

  bool Open() const { return painter_ != nullptr; }
  /// The PDF file the last document went to; empty when it went to a
  /// printer or no document has ended.
  const std::string& PdfFile() const { return pdfFile_; }

 private:
  bool Begin(const ui::DateTime& now);
  /// Starts the next page; false (document dropped) on failure.
  bool BreakPage();
  void Drop();

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  std::string pendingPdf_;  // the file of the open document, when a PDF
  std::string pdfFile_;
  int y_ = 0;               // top of the next line, in device pixels
  bool pageEmpty_ = true;
  bool pendingBreak_ = false;  // NewPage called: the next line starts a page
};

/// The pages of a PDF written in place of a printer: US Letter, with
/// margins like a printer's printable area, so that a printout of it keeps
/// every character.
QPageLayout PdfPageLayout();

/// The PDF name for a document started at `now` in `folder` ("" for the
/// current folder), the first of "report-YYYYMMDD-HHMMSS.pdf",
/// "report-YYYYMMDD-HHMMSS-2.pdf"... that does not exist yet.
std::string PdfReportName(const std::string& folder, const ui::DateTime& now);

}  // namespace qtui
