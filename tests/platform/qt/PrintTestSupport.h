// What the printing tests share: a print as a program's Print button makes
// it, a program's own print made over and over, and the print system of the
// tests' own that .ci/print-tests starts.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <QByteArray>
#include <QPrinterInfo>
#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

#include "platform/qt/QtHost.h"
#include "platform/ui/Constants.h"
#include "tests/platform/qt/QtTestHelpers.h"

namespace qt_test {

/// A program's notices of its print, and the boxes they make as EveryBox
/// records them.
inline const std::string kPrintedNotice = "Report sent to Printer";
inline const std::string kPrintedBox = "Action completed: " + kPrintedNotice;
inline const std::string kFailedNotice = "The report could not be printed: the printer did not take it.";
inline const std::string kFailedBox = "Warning: " + kFailedNotice;

/// Prints `line` on `host` as a program's Print button does: the line, the
/// end of the document (after a failed line too, as the programs end it)
/// and the program's notice of how it went.  The boxes the person was shown.
inline std::vector<std::string> PrintAsAProgramDoes(qtui::QtHost& host, const std::string& document,
                                                    const std::string& line = "Acute dietary exposure") {
  EveryBox boxes;
  host.Deliver([&] {
    ui::Printer& printer = host.printer();
    printer.SetDocName(document);
    const bool started = printer.Print(line);
    const bool printed = printer.EndDoc() && started;
    if (printed) {
      printer.Tell(kPrintedNotice, ui::vbInformation, "Action completed");
    } else {
      printer.Tell(kFailedNotice, ui::vbExclamation, "Warning");
    }
  });
  return boxes.told;
}

/// True when the print system of the tests' own must be there
/// (SUITE_PRINT_REQUIRED=1): a test that cannot print then fails.
inline bool PrintRequired() { return qEnvironmentVariable("SUITE_PRINT_REQUIRED") == "1"; }

}  // namespace qt_test

/// Skips the test, or fails it where it must print.
#define SKIP_OR_FAIL(why)                        \
  do {                                           \
    if (qt_test::PrintRequired()) FAIL() << (why); \
    GTEST_SKIP() << (why);                       \
  } while (false)

namespace qt_test {

/// True when a print system of the tests' own runs (CUPS_SERVER names it,
/// SUITE_PRINT_OUT the folder its file-backed queues write to).
inline bool OwnPrintSystem() {
  return !qEnvironmentVariable("CUPS_SERVER").isEmpty() && !qEnvironmentVariable("SUITE_PRINT_OUT").isEmpty();
}

/// Makes `queue` the default printer, as the programs find it (the print
/// system's LPDEST); false when the print system does not offer it.
inline bool UseQueue(const std::string& queue) {
  qputenv("LPDEST", QByteArray::fromStdString(queue));
  return QPrinterInfo::defaultPrinter().printerName().toStdString() == queue;
}

/// Back to the print system's own default.
inline void UseDefaultQueue() { qunsetenv("LPDEST"); }

/// The boxes a program shows while `print` runs, each answered with its
/// default button, and its report chooser (a modal window with a
/// "cmdPrinter" button) answered "Printer".  Any other modal window fails
/// the test and is closed, so that the print returns.
inline std::vector<std::string> BoxesOfPrint(const std::function<void()>& print) {
  EveryBox boxes;
  QTimer chooser;
  chooser.setInterval(10);
  QObject::connect(&chooser, &QTimer::timeout, [] {
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal || qobject_cast<QMessageBox*>(modal) || !modal->isVisible()) return;
    if (auto* printer = modal->findChild<QPushButton*>("cmdPrinter")) {
      Click(printer);
    } else {
      ADD_FAILURE() << "\"" << modal->windowTitle().toStdString() << "\" came up, not the report chooser";
      CloseWhatIsLeft(modal);
    }
  });
  chooser.start();
  print();
  QApplication::processEvents();
  return boxes.told;
}

inline const std::string kPausedNote =
    "The printer suite-paused is paused: the report waits in its queue until the printer is resumed.";

/// A program's print, made by `print` (a click of its button, its chooser
/// answered "Printer"), in turn to a PDF in place of a printer, to a queue
/// that refuses jobs, to a paused queue and to the refusing one again: each
/// print is told in one box, of that print alone (the PDF's box naming the
/// file just written; the program's own failure `failedBox`; the program's
/// notice with the paused queue's note).  Without a print system of the
/// tests' own, and no printer, only the first print is made.
inline void ExpectEachPrintToldAlone(qtui::QtHost& host, const std::function<void()>& print,
                                     const std::string& failedBox) {
  struct Reset {
    ~Reset() { UseDefaultQueue(); }
  } reset;
  const bool own = OwnPrintSystem();
  if (!QPrinterInfo::defaultPrinter().isNull() || (!own && !QPrinterInfo::availablePrinters().isEmpty())) {
    SKIP_OR_FAIL("this system has a default printer: no PDF is written");
  }
  std::vector<std::string> told = BoxesOfPrint(print);
  const std::string pdf = host.LastPdfFile();
  ASSERT_FALSE(pdf.empty()) << "no PDF was written in place of a printer: " << ::testing::PrintToString(told);
  EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
  ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
  EXPECT_EQ(told[0].rfind("Report not printed: The report was not printed: ", 0), 0u) << told[0];
  EXPECT_TRUE(told[0].ends_with(". It was saved as a PDF file instead: " + pdf)) << told[0];
  if (!own) {
    if (PrintRequired()) FAIL() << "no print system of the tests' own: the refusing and paused queues are missing";
    return;
  }
  for (const char* queue : {"suite-refuse", "suite-paused", "suite-refuse"}) {
    SCOPED_TRACE(queue);
    ASSERT_TRUE(UseQueue(queue)) << "the print system does not offer " << queue;
    told = BoxesOfPrint(print);
    EXPECT_TRUE(host.LastPdfFile().empty());
    if (std::string(queue) == "suite-refuse") {
      EXPECT_EQ(told, std::vector<std::string>({failedBox}));
    } else {
      ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
      EXPECT_TRUE(told[0].ends_with("\n\n" + kPausedNote)) << told[0];
      EXPECT_EQ(told[0].find("Report not printed"), std::string::npos) << told[0];
    }
  }
}

}  // namespace qt_test
