#include "platform/qt/PrintJob.h"

#include <cstdio>

#include <QFontMetrics>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/files/Paths.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Fonts.h"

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

bool PrintJob::Begin(const ui::DateTime& now) {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setPageLayout(PdfPageLayout());
    pendingPdf_ = PdfReportName({}, now);
    printer_->setOutputFileName(FromPath(pendingPdf_));
  } else {
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    pendingPdf_.clear();
  }
  printer_->setDocName(QStringLiteral("report"));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    Drop();
    return false;
  }
  y_ = 0;
  pageEmpty_ = true;
  pendingBreak_ = false;
  return true;
}

void PrintJob::Drop() {
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
  printer_.reset();
  pendingPdf_.clear();
  pendingBreak_ = false;
}

bool PrintJob::BreakPage() {
  if (!printer_->newPage()) {
    Drop();
    return false;
  }
  y_ = 0;
  pageEmpty_ = true;
  return true;
}

bool PrintJob::Line(const ui::PrinterFont& font, std::string_view line, const ui::DateTime& now) {
  if (!Open() && !Begin(now)) return false;
  if (pendingBreak_) {
    pendingBreak_ = false;
    if (!BreakPage()) return false;
  }
  QFont qfont = PrintFont(font);
  painter_->setFont(qfont);
  QFontMetrics metrics(qfont, printer_.get());
  int height = printer_->pageRect(QPrinter::DevicePixel).toRect().height();
  if (!pageEmpty_ && y_ + metrics.lineSpacing() > height && !BreakPage()) return false;
  painter_->drawText(0, y_ + metrics.ascent(), FromModel(line));
  y_ += metrics.lineSpacing();
  pageEmpty_ = false;
  return true;
}

bool PrintJob::NewPage(const ui::DateTime& now) {
  if (!Open() && !Begin(now)) return false;
  // The break waits for the next line, so that a page break followed by
  // the end of the document leaves no blank page, as the platform's did.
  if (pendingBreak_ && !BreakPage()) return false;
  pendingBreak_ = true;
  return true;
}

bool PrintJob::End() {
  if (!Open()) return true;
  bool ok = painter_->end();
  std::string file = pendingPdf_;
  painter_.reset();
  printer_.reset();
  pendingPdf_.clear();
  pendingBreak_ = false;
  pdfFile_ = ok ? file : std::string();
  return ok;
}

}  // namespace qtui
