/*
 * Checks the printed listing of a library, first as plain text and then through the report menu.
 * LibraryReportText is given a hand-made library and fixed dates, so its output can be compared
 * with a stored file and column by column. The menu tests run a window under ShelvoFixture: a
 * script supplies the answers to the dialogs in order, the menu items are clicked, and the
 * transcript and the files in the installation folder show what happened.
 */
#include "library/LibraryReport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/library/EmptyTables.h"
#include "tests/library/ShelvoFixture.h"

namespace library {
namespace {

// The library of the golden report: one line per case the report lays out.
LibraryTables ReportLibrary() {
  LibraryTables t = EmptyTables();
  t.g_LibraryFileName = "c:\\libs\\Report.MCN";
  t.g_LibFileDoc = "Library for the report\r\nsecond line\r\n";
  auto put = [&t](int r, int16_t type, float p1, float p2, float p3, const char* desc) {
    t.g_LibType[r] = type;
    t.g_LibParam[r] = {0, p1, p2, p3};
    t.g_LibDesc[r] = desc;
    t.g_HighestRecord = static_cast<int16_t>(std::max<int>(t.g_HighestRecord, r));
  };
  put(1, 0, .25f, 0, 0, "Point value");
  t.g_LibGroup[1] = "A";
  t.g_LibSource[1] = "S1";
  t.g_LibRecDoc[1] = "first line\r\nsecond line";
  put(2, 1, 1, 3, 0, "Uniform");
  put(3, 3, 1234.5f, 2000, 3000, "Wide triangular");
  put(4, 14, .3f, 2, 3, "Either 2 or 3");
  put(5, 8, 2, 3, 0, "Product of 2 and 3");
  put(6, 6, 0, 0, 0, "From a file");
  t.g_LibFileRef[6] = "Contact1.CDF";
  // For type 7 the parameters are table number and pair count: table 3 with two pairs, (0, 1.5)
  // and (100, 7), behind the unused slot 0.
  put(7, 7, 3, 2, 0, "Table");
  t.g_LibCumPct[3] = {0, 0, 100};
  t.g_LibCumAmt[3] = {0, 1.5f, 7};
  // Record 8 is left empty, so the highest record is 10 while nine are in use; the embedded
  // header's count of 9 depends on this gap.
  put(9, 13, 0, 5, 0, "Constant of another library");
  t.g_LibFileRef[9] = "c:\\libs\\Other123.SCN";
  t.g_LibGroup[9] = "ABCDEFGHIJKL";
  put(10, 16, 4, 5, 0, "Hand to mouth");
  return t;
}

TEST(LibraryReportTest, GoldenReport) {
  const std::string text = LibraryReportText(ReportLibrary(), ui::DateTime{2026, 12, 17, 15, 4, 5}, std::nullopt);
  const std::string golden = std::string(TEST_SOURCE_DIR) + "/report/library_report.txt";
  std::ifstream in(golden, std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, expected);
  // On a mismatch the actual text is saved beside the stored one for comparison. Both streams are
  // binary, so the CRLF breaks are compared and kept as they are.
  if (text != expected) std::ofstream(golden + ".actual", std::ios::binary) << text;
}

TEST(LibraryReportTest, ColumnsOfTheRecordLines) {
  const std::string text = LibraryReportText(ReportLibrary(), ui::DateTime{2026, 12, 17, 15, 4, 5}, std::nullopt);
  // Returns the report line that begins with the given text, without its break. Record numbers are
  // right-aligned in four columns, so "   1" finds record 1 and not record 10. Offsets into the
  // result count from 0, one less than the column.
  auto line = [&text](const std::string& start) {
    const size_t at = text.find("\r\n" + start);
    return text.substr(at + 2, text.find("\r\n", at + 2) - at - 2);
  };
  const std::string one = line("   1");
  EXPECT_EQ(one.substr(15, 8), "0.250000");  // columns 16-23, the point in 17
  EXPECT_EQ(one[9], '0');                     // the type in column 10
  EXPECT_EQ(one.substr(49, 10), "A         ");
  const std::string four = line("   4");
  // A type 14 probability gets four decimals where the point value of record 1 gets six.
  EXPECT_EQ(four.substr(15, 6), "0.3000");
  EXPECT_EQ(four[28], '2');
  EXPECT_EQ(four[40], '3');
  EXPECT_EQ(line("   5")[40], '0');
  EXPECT_EQ(line("   3").find("1234.5  "), 13u);
  EXPECT_EQ(line("   3").substr(69), "Wide triangular");  // the wide numbers leave the columns after 50 as they are
  // The long file name moves the record number to a second line.
  const std::string nine = line("   9");
  EXPECT_EQ(nine.substr(13), "c:\\libs\\Other123.SCN");
  const size_t next = text.find(nine) + nine.size() + 2;
  const std::string wrapped = text.substr(next, text.find("\r\n", next) - next);
  // The number ends at offset 28, the same place as parameter 2 of record 4, so wrapping keeps the
  // column. The 12-letter group is cut to 9 letters and a blank.
  EXPECT_EQ(wrapped.substr(25, 4), "   5");
  EXPECT_EQ(wrapped.substr(49, 10), "ABCDEFGHI ");
}

// The report prints a documentation text's lines as its box shows them,
// a lone LF or CR as a line break of the report.
TEST(LibraryReportTest, DocumentationLinesArePrintedAsTheBoxShowsThem) {
  LibraryTables t = ReportLibrary();
  t.g_LibFileDoc = "one\ntwo\rX\r\n";
  t.g_LibRecDoc[1] = "first\nL";
  const std::string text = LibraryReportText(t, ui::DateTime{2026, 12, 17, 15, 4, 5}, std::nullopt);
  EXPECT_NE(text.find("File Documentation:\r\none\r\ntwo\r\nX\r\n\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("   Doc: first\r\nL\r\n"), std::string::npos) << text;
}

TEST(LibraryReportTest, TheDatesOfTheHeader) {
  LibraryTables t = ReportLibrary();
  const std::string text =
      LibraryReportText(t, ui::DateTime{2026, 12, 17, 15, 4, 5}, ui::DateTime{2026, 3, 4, 0, 7, 9});
  // The two header dates differ in form: the saved date uses slashes and a 12-hour clock, where
  // 0:07:09 becomes 12:07:09 AM, and the status date uses dashes and a 24-hour clock.
  EXPECT_NE(text.find("\r\nFile last saved 3/4/2026 12:07:09 AM\r\nLibrary status as of 12-17-2026  15:04:05\r\n"),
            std::string::npos)
      << text;
  t.g_Embedded = true;
  const std::string embedded =
      LibraryReportText(t, ui::DateTime{2026, 12, 17, 15, 4, 5}, ui::DateTime{2026, 3, 4, 13, 7, 9});
  EXPECT_EQ(embedded.find("Contact Function Library = c:\\libs\\Report.MCN  Last saved 3/4/2026 1:07:09 PM\r\n"
                          "Number of functions in library = 9 \r\nFile reported as of 15:04:05  12-17-2026\r\n"),
            0u)
      << embedded;
  // The embedded revision's probability has no digit before its point.
  EXPECT_NE(embedded.find("\r\n   4    14   .3000          2           3"), std::string::npos) << embedded;
}

using ReportMenuTest = ShelvoFixture;

TEST_F(ReportMenuTest, ToScreenToPrinterAndToFile) {
  const std::string target = installation_.folder() / "listing.TXT";
  installation_.folder().Write("listing.TXT", "old");
  // The answers are used up in order: OK for the box after printing, a file name and No for the
  // first save, then the same name, Yes and a final OK for the second. Showing the report on
  // screen asks nothing, so a new dialog anywhere would shift the rest.
  Start("answer OK\nfile \"listing.TXT\"\nanswer No\nfile \"listing.TXT\"\nanswer Yes\nanswer OK\n");
  Put(1, 0, .25f);
  Open();
  w().mnuReporttoScreen.UserClick();
  EXPECT_TRUE(cx_->report3.Visible());
  EXPECT_EQ(cx_->report3.Caption(), "Library file listing");
  EXPECT_EQ(cx_->report3.Owner(), nullptr);
  // The window, and later the saved file, must match temprept.tmp, the copy of the report in the
  // installation folder.
  EXPECT_EQ(cx_->report3.rtbreport.Text(), installation_.folder().Read("temprept.tmp"));
  w().mnuReporttoPrinter.UserClick();
  EXPECT_EQ(host_->LastDocName(), "Library file listing");
  w().mnuReporttoFile.UserClick();  // No to the overwrite question
  EXPECT_EQ(installation_.folder().Read("listing.TXT"), "old");
  w().mnuReporttoFile.UserClick();
  EXPECT_EQ(installation_.folder().Read("listing.TXT"), installation_.folder().Read("temprept.tmp"));
  const std::string t = Transcript();
  EXPECT_NE(t.find("print: font \"Courier New\" 8\nprint: Contact Function Library = @/Lib.MCN\n"), std::string::npos)
      << t;
  EXPECT_NE(t.find("print: end\nbox \"Print Report\" information [OK]: Annotated Library file sent to printer.\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("box \"Writing file report\" question [Yes]/No: File @/listing.TXT already exists. Do you want "
                   "to write over this file?\nanswer No\n"),
            std::string::npos)
      << t;
  EXPECT_TRUE(t.ends_with("box \"\" none [OK]: Annotated Library file saved as @/listing.TXT\nanswer OK\n")) << t;
}

TEST_F(ReportMenuTest, AFailedPrintSaysSo) {
  Start("printer off\nanswer OK\n");
  Put(1, 0, 1);
  Open();
  w().mnuReporttoPrinter.UserClick();
  // Matching the end of the transcript also shows that no success box follows the failure.
  EXPECT_TRUE(Transcript().ends_with("box \"Print Report\" exclamation [OK]: The library report could not be printed: "
                                     "the printer did not take it.\nanswer OK\n"))
      << Transcript();
}

}  // namespace
}  // namespace library
