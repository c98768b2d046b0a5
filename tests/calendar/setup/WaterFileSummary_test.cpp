/*
 * Builds converted water files, shows their summary and compares the summary file with the text
 * expected. WritePair writes the header and a value file whose numbers tell which day they belong
 * to, Summary runs the viewer on them, and the header name as the call left it is kept in
 * headerShown. The last test leaves the value file out and calls the function itself.
 */
#include "calendar/setup/WaterFileSummary.h"

#include <gtest/gtest.h>

#include "calendar/inputs/WaterFiles.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar {
namespace {

using testing::InputsTest;
using testing::OkBox;

struct WaterSummaryTest : InputsTest {
  // A converted pair `base`.PE1 / .PE2 of the years first..last whose day n
  // (from 1) holds n / 100.
  void WritePair(const std::string& base, int16_t first, int16_t last, const std::string& documentation) {
    folder.Write(base + ".PE1", ComposeWaterHeader("series.csv", first, last, "02-03-2001/04:05:06", documentation));
    files::RecordFile values;
    ASSERT_TRUE(values.Open(base + ".PE2", 4, files::RecordMode::kCreate).ok());
    // Every year has 365 records, leap years too, numbered from 1 through all the years: for 2001
    // to 2002, record 366 is Jan 1, 2002 with 3.66 and record 730 is Dec 31, 2002 with 7.3.
    for (int64_t n = 1; n <= 365LL * (last - first + 1); ++n) {
      files::RecordBuilder bytes(4);
      bytes.SetSingle(0, static_cast<float>(n) / 100.0f);
      ASSERT_TRUE(values.Write(n, bytes.bytes()).ok());
    }
    ASSERT_TRUE(values.Close().ok());
  }
  // Taken by value because ShowWaterFileSummary changes the name it is given, for example water to
  // water.PE1.
  std::string Summary(std::string header) {
    common::frmReport2 viewer(Host("showform frmReport3\nclose frmReport3\n"), false, "frmReport3");
    ShowWaterFileSummary(*host, header, viewer);
    headerShown = header;
    return folder.Read(kWaterSummaryFile);
  }
  std::string headerShown;
};

TEST_F(WaterSummaryTest, AOneYearPairShowsTwoSamplesAndATwoYearPairFour) {
  WritePair("water", 2001, 2001, "one year");
  std::string text = Summary("water");
  EXPECT_EQ(headerShown, "water.PE1");
  EXPECT_EQ(Transcript().rfind("form frmReport3 \"PRZM-EXAMS File Summary\"", 0), 0u) << Transcript();
  const std::string head = "\r\nOriginal File: series.csv\r\nConverted Files: water.PE1 and water.PE2  Created: ";
  EXPECT_EQ(text.rfind(head, 0), 0u) << text;
  // Starting at "First year" passes over the creation time, which the test does not compare.
  EXPECT_EQ(text.substr(text.find("\r\nFirst year")),
            "\r\nFirst year in file: 2001\r\nLast year in file: 2001\r\nTotal number of years in file:  1\r\n\r\n"
            "Comment: one year\r\n\r\nSample of residue values read from processed file:\r\n"
            "Jan 1, 2001: .01\r\nDec 31, 2001: 3.65\r\n");
  // Writes over the first pair. With no documentation the Comment line is left out, while the
  // blank lines around it stay.
  WritePair("water", 2001, 2002, "");
  text = Summary("water.PE1");
  EXPECT_EQ(text.substr(text.find("\r\nFirst year")),
            "\r\nFirst year in file: 2001\r\nLast year in file: 2002\r\nTotal number of years in file:  2\r\n\r\n\r\n"
            "Sample of residue values read from processed file:\r\n"
            "Jan 1, 2001: .01\r\nDec 31, 2001: 3.65\r\nJan 1, 2002: 3.66\r\nDec 31, 2002: 7.3\r\n");
}

// A name typed without an extension gets ".PE1" and its pair ".PE2" in
// a folder with a dot too.
TEST_F(WaterSummaryTest, ANameWithoutAnExtensionUnderAFolderWithADotNamesThePair) {
  // The dot in "Study 2.1" must not be taken for the start of an extension, or no .PE1 would be
  // added.
  WritePair("Study 2.1/water", 2001, 2001, "one year");
  const std::string text = Summary("Study 2.1/water");
  EXPECT_EQ(headerShown, "Study 2.1/water.PE1");
  EXPECT_NE(text.find("Converted Files: Study 2.1/water.PE1 and Study 2.1/water.PE2"), std::string::npos) << text;
}

TEST_F(WaterSummaryTest, ASeriesPathWithACommaBlanksAndAnApostropheIsReadWhole) {
  const std::string series = "/data/Smith, Jones/O'Brien data/Przm1.CSV";
  WritePair("water", 2001, 2002, "two years");
  // Only the header is written anew, with the longer path; the 730 values from WritePair still fit
  // the same two years.
  folder.Write("water.PE1", ComposeWaterHeader(series, 2001, 2002, "02-03-2001/04:05:06", "two years"));
  const std::string text = Summary("water");
  EXPECT_NE(text.find("\r\nOriginal File: " + series + "\r\n"), std::string::npos) << Transcript() << text;
  EXPECT_NE(text.find("\r\nTotal number of years in file:  2\r\n\r\nComment: two years\r\n"), std::string::npos)
      << text;
}

TEST_F(WaterSummaryTest, AMissingValueFileIsReported) {
  folder.Write("only.PE1", "x\r\n 1 1\r\n");
  common::frmReport2 viewer(Host("answer OK\n"), false, "frmReport3");
  std::string header = "only.PE1";
  ShowWaterFileSummary(*host, header, viewer);
  // The whole transcript is this one box, so no report window was shown.
  EXPECT_EQ(Transcript(), OkBox("Advanced Water Module", "exclamation", "File only.PE2 is invalid or cannot be found."));
}

}  // namespace
}  // namespace calendar
