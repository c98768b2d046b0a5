/*
 * Prints small report files through a scripted host and compares its transcript, so the order of
 * font, lines, page breaks and end counts as well as the returned result. The host's script sets
 * the printer's state: empty text leaves it working, "printer off" makes printing fail.
 * Transcripts accumulate per host, so each expected text needs a fresh one.
 */
#include "common/ReportCopies.h"

#include <gtest/gtest.h>

#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace common {
namespace {

TEST(ReportCopiesTest, FormFeedLinesArePrintedStartANewPageOrAreSkipped) {
  testing_support::TempFolder folder;
  // Four lines: "first", an empty one, a lone form feed and "second"; only the third comes out
  // differently under the three rules.
  const std::string report = folder.Write("report.txt", "first\r\n\r\n\f\r\nsecond\n");
  const struct {
    FormFeedLines rule;
    const char* printed;
  } cases[] = {
      {FormFeedLines::kPrinted, "print: \f\n"},
      {FormFeedLines::kNewPage, "print: newpage\n"},
      {FormFeedLines::kSkipped, ""},
  };
  for (const auto& c : cases) {
    ui::ScriptedHost host("");
    EXPECT_TRUE(PrintReportFile(host.printer(), report, 8, c.rule));
    EXPECT_EQ(host.Transcript(), std::string("print: font \"Courier New\" 8\nprint: first\nprint: \n") + c.printed +
                                     "print: second\nprint: end\n");
  }
}

TEST(ReportCopiesTest, AFailingPrinterStopsAndEndsTheDocument) {
  testing_support::TempFolder folder;
  const std::string report = folder.Write("report.txt", "a\r\nb\r\n");
  ui::ScriptedHost host("printer off\n");
  EXPECT_FALSE(PrintReportFile(host.printer(), report, 8, FormFeedLines::kNewPage));
  // The failure at "a" keeps "b" from being tried, but the document is still ended.
  EXPECT_EQ(host.Transcript(), "print failed: a\nprint failed: end\n");
  EXPECT_FALSE(PrintReportFile(host.printer(), folder.File("none.txt"), 8));
}

TEST(ReportCopiesTest, AReportInAFontOfItsOwnAfterEmptyLines) {
  testing_support::TempFolder folder;
  const std::string report = folder.Write("report.txt", "a\r\n\fb\n");
  ui::ScriptedHost host("");
  EXPECT_TRUE(PrintReportFile(host.printer(), report, ui::PrinterFont{"Courier", 10, false}, 1));
  // The final argument 1 yields one empty line ahead of "a"; a form feed followed by text stays in
  // its line.
  EXPECT_EQ(host.Transcript(), "print: font \"Courier\" 10\nprint: \nprint: a\nprint: \fb\nprint: end\n");
  ui::ScriptedHost off("printer off\n");
  EXPECT_FALSE(PrintReportFile(off.printer(), report, ui::PrinterFont{"Courier", 10, false}, 1));
  // The leading empty line is the first to fail, so "a" is not reached.
  EXPECT_EQ(off.Transcript(), "print failed: \nprint failed: end\n");
}

}  // namespace
}  // namespace common
