// Printing through a real print queue: the queue's paper, the job's name, a
// refusing queue, a paused one, no default chosen among several queues or
// one, the widest report line kept whole, and a refused print after a
// paused one or a PDF told by its failure alone.
//
// These need a print system with the queues .ci/print-tests sets up for
// each (a CUPS daemon of its own, CUPS_SERVER naming it, SUITE_PRINT_OUT the
// folder its file-backed queues write to) and poppler's pdfinfo and
// pdftotext to read what was printed.  Without them they say so and skip;
// with SUITE_PRINT_REQUIRED=1 they fail instead, so that they never pass
// without printing.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cups/cups.h>
#include <gtest/gtest.h>

#include "platform/qt/PrintJob.h"
#include "platform/qt/PrintQueue.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/PrintTestSupport.h"
#include "tests/platform/qt/QtTestApp.h"

namespace {

using qt_test::kFailedBox;
using qt_test::kPausedNote;
using qt_test::kPrintedBox;
using qt_test::PrintAsAProgramDoes;
using qt_test::UseQueue;

/// What a command wrote to its standard output; "" when it could not run.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

bool HavePoppler() { return std::system("command -v pdfinfo >/dev/null && command -v pdftotext >/dev/null") == 0; }

/// The widest lines of the acute report: its 124-character title and its
/// 131-character footnote, 595 and 629 points wide in 8-point Courier.
const std::string kTitle =
    "PELQ ACUTE ANALYSIS - Dietary exposure by population subgroup, per capita and per user, with percentiles of "
    "exposure (mg/kg)";
const std::string kFootnote =
    "a/ Analysis based on all two-day participant records in the Continuing Survey of Food Intakes by Individuals "
    "1994-96, 1998  survey.";
const ui::PrinterFont kCourier{"Courier New", 8, false};
const ui::DateTime kNow{2026, 12, 19, 10, 30, 0};

/// Prints the two lines; the result of End.
bool PrintWidest(qtui::PrintJob& job) {
  return job.Line(kCourier, kTitle, kNow) && job.Line(kCourier, "", kNow) && job.Line(kCourier, kFootnote, kNow) &&
         job.End();
}

/// "W x H" of the first page, in whole points.
std::string PageSize(const std::string& pdf) {
  const QString info = QString::fromStdString(Output("pdfinfo '" + pdf + "'"));
  const QRegularExpressionMatch m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(info);
  if (!m.hasMatch()) return "none";
  return std::to_string(qRound(m.captured(1).toDouble())) + " x " + std::to_string(qRound(m.captured(2).toDouble()));
}

/// The PDF's title.
std::string Title(const std::string& pdf) {
  const QString info = QString::fromStdString(Output("pdfinfo '" + pdf + "'"));
  const QRegularExpressionMatch m = QRegularExpression(R"(Title:\s+([^\n]*))").match(info);
  return m.hasMatch() ? m.captured(1).trimmed().toStdString() : "none";
}

/// The name of the queue's last job, done or waiting; "none" without one.
std::string LastJobName(const std::string& queue) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
  const cups_job_t* last = nullptr;
  for (int i = 0; i < count; ++i) {
    if (!last || jobs[i].id > last->id) last = &jobs[i];
  }
  std::string name = last && last->title ? last->title : "none";
  cupsFreeJobs(count, jobs);
  return name;
}

/// Prints the report's title as a program does on `host`; the boxes the
/// person was shown.
std::vector<std::string> PrintReport(qtui::QtHost& host) {
  return PrintAsAProgramDoes(host, "Last Chronic Report", kTitle);
}

/// The printed text, each line's blanks run together.
std::string Text(const std::string& pdf) {
  return QString::fromStdString(Output("pdftotext '" + pdf + "' -"))
      .replace(QRegularExpression(R"(\s+)"), " ")
      .toStdString();
}

std::string Squeezed(const std::string& line) {
  return QString::fromStdString(line).replace(QRegularExpression(R"(\s+)"), " ").toStdString();
}

class PrintQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    out_ = qEnvironmentVariable("SUITE_PRINT_OUT").toStdString();
    if (qEnvironmentVariable("CUPS_SERVER").isEmpty() || out_.empty()) {
      SKIP_OR_FAIL("no print system of the tests' own runs here (.ci/print-tests starts one): not printed");
    }
    if (!HavePoppler()) SKIP_OR_FAIL("pdfinfo and pdftotext are missing: what was printed cannot be read");
  }
  void TearDown() override { qt_test::UseDefaultQueue(); }

  /// Waits (at most 30 s) until the queue has no job left and its file is
  /// there; false when it did not come.
  bool Printed(const std::string& queue, const std::string& file) {
    for (int i = 0; i < 300; ++i) {
      cups_job_t* jobs = nullptr;
      const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
      cupsFreeJobs(active, jobs);
      if (active == 0 && QFile::exists(QString::fromStdString(file))) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  std::string out_;
};

TEST_F(PrintQueueTest, PagesComeOnTheQueuesOwnPaperWithTheWidestLineWhole) {
  struct Case {
    std::string queue;
    std::string size;
  };
  for (const Case& c : {Case{"suite-letter", "612 x 792"}, Case{"suite-a4", "595 x 842"}}) {
    SCOPED_TRACE(c.queue);
    ASSERT_TRUE(UseQueue(c.queue)) << "the print system does not offer " << c.queue << " as the default";
    const std::string file = out_ + "/" + c.queue + ".pdf";
    QFile::remove(QString::fromStdString(file));
    qtui::PrintJob job;
    job.SetName(QString::fromStdString("tarro31: report on " + c.queue));
    ASSERT_TRUE(PrintWidest(job));
    EXPECT_TRUE(job.PdfFile().empty()) << "the pages went to a PDF instead of the queue";
    ASSERT_TRUE(Printed(c.queue, file)) << "no job came out of " << c.queue;
    EXPECT_EQ(LastJobName(c.queue), "tarro31: report on " + c.queue);
    EXPECT_EQ(PageSize(file), c.size);
    const std::string text = Text(file);
    EXPECT_NE(text.find(Squeezed(kTitle)), std::string::npos) << text;
    EXPECT_NE(text.find(Squeezed(kFootnote)), std::string::npos) << text;
  }
}

TEST_F(PrintQueueTest, AQueueThatRefusesJobsFailsThePrinting) {
  ASSERT_TRUE(UseQueue("suite-refuse"));
  EXPECT_FALSE(qtui::StateOfQueue("suite-refuse").accepting);
  EXPECT_TRUE(qtui::StateOfQueue("suite-letter").accepting);
  qtui::PrintJob job;
  EXPECT_FALSE(job.Line(kCourier, kTitle, kNow));
  EXPECT_FALSE(job.Open());
  EXPECT_FALSE(job.Line(kCourier, kFootnote, kNow)) << "a document that did not start prints in part";
  EXPECT_FALSE(job.End()) << "the document that did not start is ended as printed";
  EXPECT_TRUE(job.End());  // nothing since: nothing to fail
  EXPECT_TRUE(job.PdfFile().empty());
}

// A paused queue takes the job and keeps it: the program's word that it
// printed is true, and the person learns that the report waits.
TEST_F(PrintQueueTest, APausedQueueKeepsTheReportAndThePersonIsToldItWaits) {
  ASSERT_TRUE(UseQueue("suite-paused"));
  EXPECT_TRUE(qtui::StateOfQueue("suite-paused").paused);
  EXPECT_FALSE(qtui::StateOfQueue("suite-letter").paused);
  qtui::QtHost host;
  EXPECT_EQ(PrintReport(host), std::vector<std::string>({kPrintedBox + "\n\n" + kPausedNote}));
  EXPECT_TRUE(host.LastPdfFile().empty());
  EXPECT_EQ(LastJobName("suite-paused"), "platform_qt_tests: Last Chronic Report");
}

// The note of a paused queue belongs to that print only: a print refused
// after it is told by its failure alone, and one printed after it says
// nothing more.
TEST_F(PrintQueueTest, AfterAPausedQueueARefusedPrintTellsOnlyItsFailure) {
  qtui::QtHost host;
  ASSERT_TRUE(UseQueue("suite-paused"));
  ASSERT_EQ(PrintReport(host), std::vector<std::string>({kPrintedBox + "\n\n" + kPausedNote}));
  ASSERT_TRUE(UseQueue("suite-refuse"));
  EXPECT_EQ(PrintReport(host), std::vector<std::string>({kFailedBox}));
  ASSERT_TRUE(UseQueue("suite-letter"));
  EXPECT_EQ(PrintReport(host), std::vector<std::string>({kPrintedBox}));
}

/// A test run in a fresh current folder, where a PDF in place of a printer
/// goes.
class InPrintFolder : public PrintQueueTest {
 protected:
  void SetUp() override {
    PrintQueueTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(folder_.isValid());
    before_ = QDir::currentPath();
    QDir::setCurrent(folder_.path());
  }
  void TearDown() override {
    if (!before_.isEmpty()) QDir::setCurrent(before_);
    PrintQueueTest::TearDown();
  }

  QTemporaryDir folder_;
  QString before_;
};

// .ci/print-tests runs it with several queues and none the default.
using PrintNoDefaultTest = InPrintFolder;

TEST_F(PrintNoDefaultTest, TheReportIsAPdfAndThePersonIsToldToChooseADefault) {
  if (!QPrinterInfo::defaultPrinter().isNull() || QPrinterInfo::availablePrinters().size() < 2)
    SKIP_OR_FAIL("this print system does not have several queues with none the default");
  qtui::QtHost host;
  const std::vector<std::string> told = PrintReport(host);
  const std::string pdf = host.LastPdfFile();
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(QFileInfo(QString::fromStdString(pdf)).canonicalPath(), QDir(folder_.path()).canonicalPath());
  EXPECT_EQ(told, std::vector<std::string>(
                      {"Report not printed: The report was not printed: this computer has printers, but none is "
                       "chosen as the default printer. Choose one in the desktop's printer settings, or with the "
                       "command lpoptions -d NAME. It was saved as a PDF file instead: " +
                       pdf}));
  EXPECT_EQ(Title(pdf), "platform_qt_tests: Last Chronic Report");

  // A default that refuses jobs is chosen next: no PDF is written, and the
  // person reads the print's failure alone, not the PDF's box again.
  ASSERT_TRUE(UseQueue("suite-refuse"));
  EXPECT_EQ(PrintReport(host), std::vector<std::string>({kFailedBox}));
  EXPECT_TRUE(host.LastPdfFile().empty());
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList({QFileInfo(QString::fromStdString(pdf)).fileName()}));
}

// .ci/print-tests runs it with one queue, not chosen as the default.
using PrintOneQueueTest = InPrintFolder;

TEST_F(PrintOneQueueTest, TheOnlyQueuePrintsWithoutADefaultChosen) {
  const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
  if (!QPrinterInfo::defaultPrinter().isNull() || printers.size() != 1)
    SKIP_OR_FAIL("this print system does not have one queue and no default");
  const std::string queue = printers.front().printerName().toStdString();
  const std::string file = out_ + "/" + queue + ".pdf";
  QFile::remove(QString::fromStdString(file));
  qtui::QtHost host;
  EXPECT_EQ(PrintReport(host), std::vector<std::string>({kPrintedBox}));
  EXPECT_TRUE(host.LastPdfFile().empty());
  EXPECT_TRUE(Printed(queue, file)) << "no job came out of " << queue;
}

// Without a printer the pages go to a PDF on Letter paper: the widest line
// is whole there too.  .ci/print-tests runs it with a print system that
// cannot be reached.
TEST(NoPrinterTest, TheReportPdfKeepsTheWidestLineWhole) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) SKIP_OR_FAIL("this system has a printer: no PDF is written");
  if (!HavePoppler()) SKIP_OR_FAIL("pdfinfo and pdftotext are missing: the PDF cannot be read");
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString before = QDir::currentPath();
  QDir::setCurrent(folder.path());
  qtui::PrintJob job;
  job.SetName(QStringLiteral("menumatch2: Last Cohort Size Report"));
  const bool printed = PrintWidest(job);
  QDir::setCurrent(before);
  ASSERT_TRUE(printed);
  ASSERT_FALSE(job.PdfFile().empty());
  EXPECT_FALSE(job.Delivered().noDefaultChosen);
  EXPECT_EQ(Title(job.PdfFile()), "menumatch2: Last Cohort Size Report");
  EXPECT_EQ(PageSize(job.PdfFile()), "612 x 792");
  const std::string text = Text(job.PdfFile());
  EXPECT_NE(text.find(Squeezed(kTitle)), std::string::npos) << text;
  EXPECT_NE(text.find(Squeezed(kFootnote)), std::string::npos) << text;
}

}  // namespace
