// What the printing tests share: a print as a program's Print button makes
// it, and the print system of the tests' own that .ci/print-tests starts.
#pragma once

#include <string>
#include <vector>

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

}  // namespace qt_test

#define SKIP_OR_FAIL(why)                        \
  do {                                           \
    if (qt_test::PrintRequired()) FAIL() << (why); \
    GTEST_SKIP() << (why);                       \
  } while (false)
