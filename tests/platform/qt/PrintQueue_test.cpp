// Printing through a real print queue: the queue's paper, a refusing
// queue, and the widest report line kept whole.
//
// These need a print system with the queues .ci/run sets up (a CUPS daemon
// of its own, CUPS_SERVER naming it, SUITE_PRINT_OUT the folder its
// file-backed queues write to) and poppler's pdfinfo and pdftotext to read
// what was printed.  Without them they say so and skip; with
// SUITE_PRINT_REQUIRED=1 (in .ci/run) they fail instead, so that they never
// pass without printing.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cups/cups.h>
#include <gtest/gtest.h>

#include "platform/qt/PrintJob.h"
#include "platform/qt/PrintQueue.h"
#include "tests/platform/qt/QtTestApp.h"

namespace {

bool Required() { return qEnvironmentVariable("SUITE_PRINT_REQUIRED") == "1"; }

#define SKIP_OR_FAIL(why)                  \
  do {                                     \
    if (Required()) FAIL() << (why);       \
    GTEST_SKIP() << (why);                 \
  } while (false)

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
      SKIP_OR_FAIL("no print system of the tests' own runs here (.ci/run starts one): not printed");
    }
    if (!HavePoppler()) SKIP_OR_FAIL("pdfinfo and pdftotext are missing: what was printed cannot be read");
  }
  void TearDown() override { qunsetenv("LPDEST"); }

  /// Makes `queue` the default printer, as the programs find it.
  bool UseQueue(const std::string& queue) {
    qputenv("LPDEST", QByteArray::fromStdString(queue));
    return QPrinterInfo::defaultPrinter().printerName().toStdString() == queue;
  }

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
    ASSERT_TRUE(PrintWidest(job));
    EXPECT_TRUE(job.PdfFile().empty()) << "the pages went to a PDF instead of the queue";
    ASSERT_TRUE(Printed(c.queue, file)) << "no job came out of " << c.queue;
    EXPECT_EQ(PageSize(file), c.size);
    const std::string text = Text(file);
    EXPECT_NE(text.find(Squeezed(kTitle)), std::string::npos) << text;
    EXPECT_NE(text.find(Squeezed(kFootnote)), std::string::npos) << text;
  }
}

TEST_F(PrintQueueTest, AQueueThatRefusesJobsFailsThePrinting) {
  ASSERT_TRUE(UseQueue("suite-refuse"));
  EXPECT_FALSE(qtui::QueueAcceptsJobs("suite-refuse"));
  EXPECT_TRUE(qtui::QueueAcceptsJobs("suite-letter"));
  qtui::PrintJob job;
  EXPECT_FALSE(job.Line(kCourier, kTitle, kNow));
  EXPECT_FALSE(job.Open());
  EXPECT_TRUE(job.End());  // nothing was open: nothing to fail
  EXPECT_TRUE(job.PdfFile().empty());
}

// Without a printer the pages go to a PDF on Letter paper: the widest line
// is whole there too.  .ci/run runs it with a print system that has none.
TEST(NoPrinterTest, TheReportPdfKeepsTheWidestLineWhole) {
  if (!QPrinterInfo::defaultPrinter().isNull()) SKIP_OR_FAIL("this system has a printer: no PDF is written");
  if (!HavePoppler()) SKIP_OR_FAIL("pdfinfo and pdftotext are missing: the PDF cannot be read");
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString before = QDir::currentPath();
  QDir::setCurrent(folder.path());
  qtui::PrintJob job;
  const bool printed = PrintWidest(job);
  QDir::setCurrent(before);
  ASSERT_TRUE(printed);
  ASSERT_FALSE(job.PdfFile().empty());
  EXPECT_EQ(PageSize(job.PdfFile()), "612 x 792");
  const std::string text = Text(job.PdfFile());
  EXPECT_NE(text.find(Squeezed(kTitle)), std::string::npos) << text;
  EXPECT_NE(text.find(Squeezed(kFootnote)), std::string::npos) << text;
}

}  // namespace
