/*
 * Tests the two steps that turn a daily water residue series into a header file and a file of
 * values. Check writes series.csv and runs ConvertDailyWaterResidues, which validates the series
 * and sets first, last and leap. Convert then passes those years to ConvertWaterResidueFile, so it
 * needs a successful Check before it. Values reads back the converted records, and ExpectRefused
 * compares the message for a rejected series.
 */
#include "calendar/inputs/WaterFiles.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/files/RecordView.h"
#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar {
namespace {

using testing::Box;
using testing::InputsTest;
using testing::OkBox;

constexpr const char* kReading = "Reading Tier 5 Residue file";
constexpr const char* kSavedAt = "02-03-2001/04:05:06";
// Index 0 is unused, so the month is the subscript. February has 28 days in every year, as in the
// converted file.
constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A daily series from January 1 of `first` to December 31 of `last`; the
// residue of each day is its number in the series (from 1) divided by 100.
// With `leapYear` a February 29 record stands in that year.
std::string Series(int first, int last, int leapYear = 0, bool twoDigitYears = false) {
  std::string text;
  int n = 0;
  char line[64];
  for (int y = first; y <= last; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= kDays[m]; ++d) {
        ++n;
        if (twoDigitYears) {
          std::snprintf(line, sizeof line, "%02d/%02d/%02d,%g\r\n", m, d, y % 100, n / 100.0);
        } else {
          std::snprintf(line, sizeof line, "%02d/%02d/%04d,%g\r\n", m, d, y, n / 100.0);
        }
        text += line;
        // The extra record does not advance n, so the days after it keep the residues they would
        // have without it. Its 99 would stand out if the leap day were converted.
        if (m == 2 && d == 28 && y == leapYear) text += "02/29/" + std::to_string(y) + ",99\r\n";
      }
    }
  }
  return text;
}

struct WaterTest : InputsTest {
  int16_t Check(const std::string& text, const std::string& script = "answer OK\n") {
    folder.Write("series.csv", text);
    // Neither expected result, -1 with a leap day or 0 without, equals 5, so a leap left unset is
    // noticed.
    leap = 5;
    Host(script);
    return Show(ConvertDailyWaterResidues("series.csv", "", 1, leap, {first, last})) ? 0 : 1;
  }
  // Works on the series.csv and the years left by the last Check.
  int16_t Convert(const std::string& documentation = "") {
    Host();
    return Show(ConvertWaterResidueFile("series.csv", "water.PE1", "water.PE2", documentation, kSavedAt,
                                        {first, last}))
               ? 0
               : 1;
  }
  // Each record is 4 bytes, one single. Record r goes to index r - 1, and a file that cannot be
  // opened gives an empty vector.
  std::vector<float> Values() {
    files::RecordFile values;
    std::vector<float> out;
    if (!values.Open("water.PE2", 4, files::RecordMode::kRead).ok()) return out;
    for (int64_t r = 1; r <= values.RecordCount(); ++r) out.push_back(files::RecordView(values.Read(r).value).Single(0));
    return out;
  }
  void ExpectRefused(const std::string& text, const std::string& message, const std::string& title = kReading,
                     const std::string& icon = "information") {
    EXPECT_EQ(Check(text), 1) << message;
    EXPECT_EQ(Transcript(), OkBox(title, icon, message));
  }

  int16_t first = 0;
  int16_t last = 0;
  int16_t leap = 0;
};

TEST_F(WaterTest, ASeriesOfThreeYearsWithALeapDayConvertsTo1095Records) {
  ASSERT_EQ(Check(Series(1990, 1992, 1992)), 0) << Transcript();
  EXPECT_EQ(Transcript(), "");
  EXPECT_EQ(first, 1990);
  EXPECT_EQ(last, 1992);
  EXPECT_EQ(leap, -1);
  // The blanks around the documentation are expected to be gone in the quoted last line of the
  // header.
  ASSERT_EQ(Convert("  PRZM run of 2012 "), 0) << Transcript();
  const std::vector<float> values = Values();
  ASSERT_EQ(values.size(), 1095u);
  // Day d of year y is record 365 (y - first) + d.
  EXPECT_EQ(values[0], 0.01f);
  // Index 789 is record 790, day 60 of the third year, whose residue is 790 / 100 = 7.90. Had
  // February 29 been kept, 99 would stand here.
  EXPECT_EQ(values[365 * 2 + 59], 7.90f);  // March 1, 1992: the leap day dropped
  EXPECT_EQ(values[1094], 10.95f);
  const std::string header = folder.Read("water.PE1");
  EXPECT_EQ(header, "series.csv\r\n 1990          1992 \r\n02-03-2001/04:05:06\r\n\"PRZM run of 2012\"\r\n");
}

TEST_F(WaterTest, TwoDigitYearsAreWidened) {
  EXPECT_EQ(Check(Series(1995, 1996, 0, true)), 0);
  EXPECT_EQ(first, 1995);
  EXPECT_EQ(Check(Series(2005, 2005, 0, true)), 0);
  EXPECT_EQ(last, 2005);
  EXPECT_EQ(leap, 0);
  // The range check refuses year 30, so it is not widened to 1930, which would lie between 1900
  // and 2012.
  ExpectRefused("01/01/30,1\r\n12/31/30,1\r\n",
                "Error in file series.csv. First year must be between 1900 and 2012.");
}

TEST_F(WaterTest, TheFirstAndLastRecordsAreChecked) {
  ExpectRefused("01/02/1990,1\r\n", "Error in file series.csv. First day must be 01/01/xxxx");
  std::string text = Series(1990, 1990);
  // Cuts off the final record, so the series now ends on 12/30/1990.
  text.resize(text.rfind("12/31"));
  ExpectRefused(text, "Error in file series.csv. Last day must be 12/31/xxxx");
  ExpectRefused(Series(2012, 2013), "Error in file series.csv. Last year (2013) cannot be great than 2012");
  ExpectRefused("01/01/1995,1\r\n12/31/1994,1\r\n",
                "Error in file series.csv. Last year (1994) must be greater than or equal to first year (1995) ");
  ExpectRefused("1995-01-01,1\r\n", "Date format in series.csv is incorrect. Correct format is 'MM/DD/YYYY'");
  // The separators are present but the day between them is empty, which counts as a format error.
  ExpectRefused("01//1995,1\r\n", "Date format in series.csv is incorrect. Correct format is 'MM/DD/YYYY'");
  ExpectRefused("", "Problem reading first line of data from series.csv", "Tier 5 Conversion", "exclamation");
  // Check would write series.csv, so the missing file is tested by a direct call.
  Host("answer OK\n");
  EXPECT_FALSE(Show(ConvertDailyWaterResidues("gone.csv", "", 1, leap, {first, last})));
  EXPECT_EQ(Transcript(), OkBox("Tier 5 Conversion", "exclamation", "Could not open gone.csv"));
  ExpectRefused("01/01/1995,1\r\n12/31/1995,x\r\n", "Problem reading data from series.csv", "Tier 5 Conversion",
                "exclamation");
}

TEST_F(WaterTest, TheSequenceScanFindsAMissingDayAndANegativeResidue) {
  std::string text = Series(1990, 1990);
  const size_t day4 = text.find("01/04/1990");
  // Removes the whole record of January 4, up to the start of the next one. The message names the
  // date that was expected, not the January 5 found in its place.
  text.erase(day4, text.find("01/05/1990") - day4);
  ExpectRefused(text, "Error reading file series.csv. MM/DD/YY out of sequence at 1/4/1990.");
  // The years stay set by the check of the last record.
  EXPECT_EQ(first, 1990);
  text = Series(1990, 1990);
  // The 15 characters replaced are the date, the comma and "0.03", which leaves the line break in
  // place.
  text.replace(text.find("01/03/1990,0.03"), 15, "01/03/1990,-2.5");
  ExpectRefused(text, "Residue amounts cannot be negative (found -2.5 on 1/3/1990).");
  text = Series(1990, 1990);
  text.replace(text.find("01/03/1990,0.03"), 15, "01/03/1990,0");
  EXPECT_EQ(Check(text), 0);
  ASSERT_EQ(Convert(), 0);
  // Zero is a permitted residue, and January 3 is the third record, at index 2.
  EXPECT_EQ(Values()[2], 0.0f);
}

// A header in a folder that does not exist, or whose folder is a file:
// the conversion stops, naming the header and the reason, and writes no
// values.
TEST_F(WaterTest, AHeaderThatCannotBeWrittenIsNamedWithItsReason) {
  ASSERT_EQ(Check(Series(1990, 1990)), 0);
  folder.Write("plain", "a file");
  // The first path lacks its folder, and in the second "plain" is an ordinary file, so the two
  // opens fail for different reasons.
  for (const char* header : {"no/such/water.PE1", "plain/water.PE1"}) {
    Host("answer OK\n");
    EXPECT_FALSE(Show(ConvertWaterResidueFile("series.csv", header, "water.PE2", "", kSavedAt, {first, last})));
    const std::string shown = Transcript();
    const std::string start = "box \"Tier 5 Conversion\" exclamation [OK]: The header file " + std::string(header) +
                              " could not be written (";
    // Compared in pieces, because the text between the bracket and the system's reason is not
    // fixed here.
    EXPECT_EQ(shown.substr(0, start.size()), start) << shown;
    EXPECT_TRUE(shown.find(": Not a directory") != std::string::npos ||
                shown.find(": No such file or directory") != std::string::npos)
        << shown;
    EXPECT_NE(shown.find("). The series was not converted.\nanswer OK\n"), std::string::npos) << shown;
    // The absent file shows that a header failure stops the conversion before the values file is
    // created.
    EXPECT_FALSE(std::filesystem::exists(folder / "water.PE2"));
  }
}

}  // namespace
}  // namespace calendar
