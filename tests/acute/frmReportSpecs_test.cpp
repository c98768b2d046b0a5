// The report specifications window and its file "AcutSpec.txt".
#include "acute/frmReportSpecs.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "acute/inputs/ReportSpecs.h"
#include "tests/acute/AcuteProgram.h"

namespace acute {
namespace {

struct Specs : AcuteProgram {
  // The window is not opened here, so that a test can first put a file, or something in its place,
  // into the installation folder.
  explicit Specs(const std::string& script) : AcuteProgram(script), w(context->reportSpecsForm) {}
  /// Opens the window from the main window's menu; the script's actions
  /// run while it is shown.
  void Open() { context->acuteForm.mnuReportSpecs.UserClick(); }
  // Compared with an empty string where nothing should have been written.
  std::string File() const { return installation.folder().Read(kReportSpecsFileName); }
  frmReportSpecs& w;
};

TEST(ReportSpecsFileTest, ZonesOnLinesOneAndThreeAndAnyLayoutReads) {
  // Numbers on lines one and three start in zones 14 columns wide, with a blank before and after
  // each. The minimum is kept as a fraction and written without a zero before the point: 5 percent
  // is 0.05 and appears as " .05 ".
  EXPECT_EQ(ComposeReportSpecs({1, 1, 1, 1, 3, 6, 0.05f}),
            " 1             1             1 \r\n .05 \r\n 1             3             6 \r\n");
  AcuteReportSpecs s;
  // Commas, blanks and plain line feeds all separate values, so a file need not have the layout
  // that is written. The seven values come in the order of the fields.
  ASSERT_TRUE(ReadReportSpecsText(files::ItemReader::FromText("0,1 0\n.5\n0 2,4"), s).ok());
  EXPECT_EQ(s.g_ReportUsers, 0);
  EXPECT_EQ(s.g_ReportPerCapita, 1);
  EXPECT_EQ(s.g_MinPercentContribution, 0.5f);
  EXPECT_EQ(s.g_SummaryPctl3, 4);
  // An index the reports could not look up is refused; the fields before
  // it are read.
  AcuteReportSpecs bad;
  // Of 2, 7 and 8 the first is a valid index and is stored. Reading stops at 7, so the second
  // percentile keeps its default.
  EXPECT_FALSE(ReadReportSpecsText(files::ItemReader::FromText(" 1 1 1\r\n 0\r\n 2 7 8\r\n"), bad).ok());
  EXPECT_EQ(bad.g_SummaryPctl1, 2);
  EXPECT_EQ(bad.g_SummaryPctl2, AcuteReportSpecs{}.g_SummaryPctl2);
  // A text that ends before all the values are read is refused too.
  EXPECT_FALSE(ReadReportSpecsText(files::ItemReader::FromText(" 1 1 1\r\n"), bad).ok());
  // The window saves three different percentiles, lowest first.
  for (const char* indices : {"6 3 1", "3 3 6", "0 2 1", "4 4 4"}) {
    AcuteReportSpecs order;
    // The name given with the text is only used in the message, which also tells the line.
    const files::Status read =
        ReadReportSpecsText(files::ItemReader::FromText(std::string(" 1 1 1\r\n 0\r\n ") + indices + "\r\n",
                                                        "AcutSpec.txt"),
                            order);
    EXPECT_EQ(read.message(), std::string("AcutSpec.txt, line 3: the summary percentile indices ") + indices +
                                  " are not three different percentiles in ascending order")
        << indices;
  }
}

TEST(frmReportSpecsTest, WithoutAFileSaveWritesTheDefaults) {
  Specs s("click frmReportSpecs.cmdSave\n");
  s.Open();
  EXPECT_EQ(s.Transcript(), "");
  // The minimum is 0 because its check box starts unchecked. Percentiles 1, 3 and 6 are the
  // defaults.
  EXPECT_EQ(s.File(), " 1             1             1 \r\n 0 \r\n 1             3             6 \r\n");
  const AcuteReportSpecs& r = s.context->reportSpecs;
  // The three fields are flags of 0 or 1, so a sum of 3 means that each one is set.
  EXPECT_EQ(r.g_ReportUsers + r.g_ReportPerCapita + r.g_HeaderAndPageNumbers, 3);
  EXPECT_EQ(r.g_SummaryPctl2, 3);
  EXPECT_FALSE(s.w.Loaded());
}

TEST(frmReportSpecsTest, AFourthPercentileIsUncheckedAgain) {
  // Percentiles 1, 3 and 6 are checked at the start, so box 0 would be the fourth. The message
  // comes with the click and does not wait for Save.
  Specs s("click frmReportSpecs.chkSumPerc(0)\nanswer OK\nclick frmReportSpecs.cmdCancel\n");
  s.Open();
  EXPECT_EQ(s.Transcript(), Box("Specify Summary Percentiles", "information [OK]",
                                "You cannot check more than 3 percentiles") +
                                "answer OK\n");
  // Cancel leaves no file behind.
  EXPECT_EQ(s.File(), "");
}

TEST(frmReportSpecsTest, TheMinimumIsAPercentUpTo50) {
  struct Case {
    const char* typed;
    std::string shown;
    // The minimum's line in the file, or null when Save is refused and nothing may be written.
    const char* saved;
  };
  // The user types a percentage and the file holds the fraction, so 50 becomes .5. The upper limit
  // is included and 0 is not: a wish for no minimum is expressed by leaving the check box off.
  const Case cases[] = {
      {"50", "", " .5 "},
      {"5", "", " .05 "},
      {"50.1",
       Box("CEC Report", "information [OK]", "Minimum Percent Contribution for CEC reports cannot be greater than 50%.") +
           "answer OK\n",
       nullptr},
      {"0",
       Box("CEC Report", "information [OK]", "Minimum Percent Contribution for CEC reports must be greater than 0.") +
           "answer OK\n",
       nullptr},
  };
  for (const Case& c : cases) {
    // The check box comes first because the text box is hidden without it. A refused Save leaves
    // the window open, so those scripts need a Cancel to close it after the OK.
    Specs s(std::string("click frmReportSpecs.chkSpecMinPerc\ntype frmReportSpecs.txtMinPerc \"") + c.typed +
            "\"\nclick frmReportSpecs.cmdSave\n" + (c.saved ? "" : "answer OK\nclick frmReportSpecs.cmdCancel\n"));
    s.Open();
    EXPECT_EQ(s.Transcript(), c.shown) << c.typed;
    if (c.saved) {
      // With the line ends around it, the value must be the whole of its line.
      EXPECT_NE(s.File().find(std::string("\r\n") + c.saved + "\r\n"), std::string::npos) << s.File();
    } else {
      EXPECT_EQ(s.File(), "") << c.typed;
    }
  }
}

TEST(frmReportSpecsTest, ASavedFileShowsAgain) {
  // One script serves two showings of the window. The first ends with the first Save, and the
  // lines from the first show on run when the window is opened again.
  Specs s("click frmReportSpecs.chkUsers\nclick frmReportSpecs.chkSpecMinPerc\ntype frmReportSpecs.txtMinPerc \"5\"\n"
          "click frmReportSpecs.cmdSave\n"
          "show frmReportSpecs.chkUsers\nshow frmReportSpecs.txtMinPerc\nshow frmReportSpecs.chkSumPerc(6)\n"
          "click frmReportSpecs.chkSpecMinPerc\nshow frmReportSpecs.txtMinPerc\nclick frmReportSpecs.cmdSave\n");
  s.Open();
  EXPECT_EQ(s.File(), ComposeReportSpecs({0, 1, 1, 1, 3, 6, 0.05f}));
  s.Open();
  // The stored .05 is shown as 5 again. Unchecking the minimum's box sets the text to 0 and hides
  // it, and the second Save then writes 0.
  EXPECT_EQ(s.Transcript(),
            "frmReportSpecs.chkUsers: [ ] Report User Distribution\n"
            "frmReportSpecs.txtMinPerc: 5\n"
            "frmReportSpecs.chkSumPerc(6): [x] 99.9%\n"
            "frmReportSpecs.txtMinPerc: 0 (hidden)\n");
  EXPECT_NE(s.File().find("\r\n 0 \r\n"), std::string::npos);
  EXPECT_EQ(s.context->reportSpecs.g_MinPercentContribution, 0.0f);
}

TEST(frmReportSpecsTest, NeitherDistributionIsRefused) {
  // The refusal leaves the window open, so the script closes it with Cancel.
  Specs s("click frmReportSpecs.chkUsers\nclick frmReportSpecs.chkPerCapita\nclick frmReportSpecs.cmdSave\nanswer OK\n"
          "click frmReportSpecs.cmdCancel\n");
  s.Open();
  EXPECT_EQ(s.Transcript(), Box("Acute Report Formatting", "information [OK]",
                                "Either User Distribution or Per Capita Distribution must be checked.") +
                                "answer OK\n");
}

TEST(frmReportSpecsTest, UnreadableAndUnwritableFiles) {
  {
    Specs s("answer OK\nclick frmReportSpecs.cmdCancel\n");
    // The index 9 is beyond the last percentile, 6. The message gives the line in the file, and
    // the window still comes up afterwards, since the script presses its Cancel.
    s.installation.folder().Write(kReportSpecsFileName, " 1 0 1\r\n 0\r\n 1 3 9\r\n");
    s.Open();
    EXPECT_EQ(s.Transcript(), Box("", "none [OK]",
                                  "Error reading file AcutSpec.txt\\nAcutSpec.txt, line 3: summary percentile index 9 "
                                  "is not one of 0 to 6.") +
                                  "answer OK\n");
    EXPECT_EQ(s.w.Loaded(), false);
  }
  Specs s("click frmReportSpecs.cmdSave\nanswer OK\n");
  // A folder of the same name stands where the file should go, which makes the write fail.
  std::filesystem::create_directory(s.installation.folder().File(kReportSpecsFileName));
  s.Open();
  EXPECT_EQ(s.Transcript(), "box \"\" none [OK]: Error writing Report Specs to File AcutSpec.txt\nanswer OK\n");
  // The window closes after the failed write once the message is answered. The script has no
  // Cancel for it.
  EXPECT_FALSE(s.w.Loaded());
}

}  // namespace
}  // namespace acute
