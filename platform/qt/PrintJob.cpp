#include "platform/qt/PrintJob.h"

#include <algorithm>
#include <cstdio>

#include <QFile>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/files/Paths.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/PrintQueue.h"

namespace qtui {

std::string PdfReportName(const std::string& folder, const ui::DateTime& now) {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year, now.Month, now.Day, now.Hour,
                now.Minute, now.Second);
  std::string base = files::JoinPath(folder.empty() ? files::CurrentFolder() : folder,
                                     std::string("report-") + stamp);
  std::string name = base + ".pdf";
  for (int n = 2; files::FileExists(name); ++n) name = base + "-" + std::to_string(n) + ".pdf";
  return name;
}

QPageLayout PdfPageLayout() {
  // US Letter, the survey's paper, with the margins of a printer's
  // printable area: half an inch at the sides, three quarters at the top
  // and bottom, room for 70 lines of 8-point Courier a page.
  return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 54, 36, 54),
                     QPageLayout::Point);
}

PrintJob::PrintJob() = default;

PrintJob::~PrintJob() {
  if (Open()) End();
}

namespace {

/// Why the PDF file could not be opened for writing, in the system's words.
std::string WhyNotWritable(const std::string& pdfFile) {
  QFile probe(FromModel(pdfFile));
  if (probe.open(QIODevice::WriteOnly)) {
    probe.remove();  // the writer failed where a file can be made: nothing is left of it
    return "the PDF writer could not start";
  }
  return ToModel(probe.errorString());
}

}  // namespace

bool PrintJob::Begin(const ui::DateTime& now) {
  // A new document: nothing said of the last one holds for it.
  delivered_ = {};
  pending_ = {};
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    // No default chosen: the one printer of the system is the person's;
    // among several the choice is theirs to make.
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (printers.size() == 1) info = printers.front();
    pending_.noDefaultChosen = printers.size() > 1;
  }
  if (info.isNull()) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setPageLayout(PdfPageLayout());
    pending_.pdfFile = PdfReportName({}, now);
    printer_->setOutputFileName(FromModel(pending_.pdfFile));
    toQueue_ = false;
  } else {
    const std::string queue = info.printerName().toStdString();
    const QueueState state = StateOfQueue(queue);
    if (!state.accepting) return FailToBegin();
    if (state.paused) pending_.pausedQueue = queue;
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // The queue's own paper: Qt starts every printer on its locale's size.
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid()) printer_->setPageSize(paper);
    toQueue_ = true;
  }
  printer_->setDocName(name_);
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    if (!toQueue_) pending_.pdfError = WhyNotWritable(pending_.pdfFile);
    return FailToBegin();
  }
  entries_.clear();
  return true;
}

bool PrintJob::FailToBegin() {
  // A PDF that could not be written is the failure to tell; a queue's
  // refusal is the program's to tell.
  const Delivery meant = pending_;
  Drop();
  if (!meant.pdfError.empty()) delivered_ = meant;
  failed_ = true;
  return false;
}

void PrintJob::Drop() {
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
  printer_.reset();
  pending_ = {};
  entries_.clear();
}

bool PrintJob::Line(const ui::PrinterFont& font, std::string_view line, const ui::DateTime& now) {
  // A document that failed to start stays failed until End: none of it
  // prints, rather than a part.
  if (failed_ || (!Open() && !Begin(now))) return false;
  entries_.push_back({font, FromModel(line), false});
  return true;
}

bool PrintJob::NewPage(const ui::DateTime& now) {
  if (failed_ || (!Open() && !Begin(now))) return false;
  entries_.push_back({{}, {}, true});
  return true;
}

namespace {

QFont Scaled(const ui::PrinterFont& font, double scale) {
  QFont qfont = PrintFont(font);
  if (scale < 1.0) qfont.setPointSizeF(qfont.pointSizeF() * scale);
  return qfont;
}

/// The line's printed width, trailing blanks aside: they print nothing.
qreal InkWidth(const QFont& font, const QString& text, QPrinter* printer) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1].isSpace()) --end;
  return QFontMetricsF(font, printer).horizontalAdvance(text.left(end));
}

}  // namespace

double PrintJob::FontScale() const {
  const qreal width = printer_->pageRect(QPrinter::DevicePixel).width();
  auto fits = [&](double scale) {
    for (const Entry& e : entries_) {
      if (!e.pageBreak && InkWidth(Scaled(e.font, scale), e.text, printer_.get()) > width) return false;
    }
    return true;
  };
  if (fits(1.0)) return 1.0;
  qreal widest = 0;
  for (const Entry& e : entries_) {
    if (!e.pageBreak) widest = std::max(widest, InkWidth(Scaled(e.font, 1.0), e.text, printer_.get()));
  }
  // Widths follow the size closely but not exactly (rounded metrics):
  // step down from the proportional size until the widest line fits.
  double scale = width / widest;
  for (int step = 0; step < 50 && !fits(scale); ++step) scale *= 0.99;
  return scale;
}

bool PrintJob::Render() {
  const double scale = FontScale();
  const int height = printer_->pageRect(QPrinter::DevicePixel).toRect().height();
  int y = 0;  // top of the next line, in device pixels
  bool pageEmpty = true;
  bool pendingBreak = false;  // a page break waits for the next line
  auto breakPage = [&] {
    y = 0;
    pageEmpty = true;
    return printer_->newPage();
  };
  for (const Entry& e : entries_) {
    if (e.pageBreak) {
      // The break waits for the next line, so that a page break followed by
      // the end of the document leaves no blank page, as the platform's did.
      if (pendingBreak && !breakPage()) return false;
      pendingBreak = true;
      continue;
    }
    if (pendingBreak) {
      pendingBreak = false;
      if (!breakPage()) return false;
    }
    const QFont qfont = Scaled(e.font, scale);
    painter_->setFont(qfont);
    QFontMetrics metrics(qfont, printer_.get());
    if (!pageEmpty && y + metrics.lineSpacing() > height && !breakPage()) return false;
    painter_->drawText(0, y + metrics.ascent(), e.text);
    y += metrics.lineSpacing();
    pageEmpty = false;
  }
  return true;
}

bool PrintJob::End() {
  if (!Open()) {
    // Nothing printed since the last End: a failed start is still this
    // document's failure, else there is nothing to tell.
    const bool ok = !failed_;
    failed_ = false;
    if (ok) delivered_ = {};
    return ok;
  }
  bool ok = Render();
  ok = painter_->end() && ok;
  // Qt sends the job to the queue as the painter ends and drops the answer.
  if (ok && toQueue_ && JobSentWasRefused()) ok = false;
  if (!ok && !toQueue_) {
    pending_.pdfError = "it could not be written whole";
    QFile::remove(FromModel(pending_.pdfFile));
  }
  delivered_ = ok || !toQueue_ ? pending_ : Delivery{};
  painter_.reset();
  printer_.reset();
  pending_ = {};
  entries_.clear();
  return ok;
}

}  // namespace qtui
