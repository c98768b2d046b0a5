// The printer's document on this host: lines of text in the printer font,
// page breaks, and the end of the document.
//
// A document starts with its first line (or page break) and goes to the
// system's default printer, on that queue's default paper, under the name
// given last (SetName); with no default chosen it goes to the system's one
// printer.  A queue that does not accept jobs fails the document's first
// line, and a job the print system refuses or fails when it is sent fails
// End.  Where the system has no printer, several with none the default, or
// cannot be reached, the document is written to a PDF file in the current
// folder, "report-YYYYMMDD-HHMMSS.pdf" (a "-2", "-3"... before ".pdf" when
// that name is taken), on the pages of PdfPageLayout; a PDF that cannot be
// written fails the first line (or End), and none is left half-written.
// Where the last document went, or why its PDF failed, is kept for the
// host to tell the person (Delivered).
//
// The lines are kept until End and laid out then: no line is cut at the
// page's right edge, for when the document's widest line (trailing blanks
// aside) is wider than the page, every font of the document is reduced by
// the one factor that makes that line fit.  A line that does not fit below
// the others starts the next page; a page break right before the end of the
// document adds no blank page, as the platform's printer added none.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QPageLayout>
#include <QString>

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

  /// Takes one line; false when the document could not be started (the
  /// queue does not accept jobs, or its PDF cannot be written).
  bool Line(const ui::PrinterFont& font, std::string_view line, const ui::DateTime& now);
  /// Ends the page; the next line starts a new one.  False when the document
  /// could not be started.
  bool NewPage(const ui::DateTime& now);
  /// Lays out and ends the document.  False when the printer failed, the
  /// print system refused the job, or the document had failed to start
  /// since the last End; true when nothing was printed since then.
  bool End();

  bool Open() const { return painter_ != nullptr; }
  /// The name of the documents started from now on: the job's name in the
  /// print queue, the PDF's title.  "report" until one is given.
  void SetName(const QString& name) { name_ = name; }

  /// Where the document that last ended or failed went: set as a document
  /// ends or fails to start, empty while one is open and after an End with
  /// nothing printed, so that it never tells of an earlier document.
  struct Delivery {
    /// The PDF file meant in place of a printer: written, or (pdfError)
    /// not; empty when the document went to a printer.
    std::string pdfFile;
    /// Why the PDF could not be written; empty when it was.
    std::string pdfError;
    /// For a PDF: the system has printers but none is chosen as the default.
    bool noDefaultChosen = false;
    /// The queue it went to when that queue is paused: it waits there.
    std::string pausedQueue;
  };
  const Delivery& Delivered() const { return delivered_; }
  /// The PDF the last document was written to; empty when it went to a
  /// printer, failed, or nothing has ended.
  std::string PdfFile() const { return delivered_.pdfError.empty() ? delivered_.pdfFile : std::string(); }

 private:
  struct Entry {
    ui::PrinterFont font;
    QString text;
    bool pageBreak = false;  // NewPage, in place of a line
  };

  bool Begin(const ui::DateTime& now);
  /// The document could not start: where it was meant to go is kept.
  bool FailToBegin();
  /// The factor every font is scaled by so that the widest line fits.
  double FontScale() const;
  /// Draws the kept lines; false when the printer failed.
  bool Render();
  void Drop();

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  QString name_ = QStringLiteral("report");
  Delivery pending_;        // where the open document goes
  Delivery delivered_;
  bool toQueue_ = false;    // the open document goes to a print queue
  bool failed_ = false;     // a document failed to start since the last End
  std::vector<Entry> entries_;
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
