// The acute report and the plot file of whole runs on a small generated
// installation, against golden files checked by hand (tests/acute/golden;
// a differing run leaves its text beside them as .actual), and the report's
// forms for a population without a dose to take its percent of.
#include "acute/reports/AcuteReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "acute/reports/PlotFile.h"
#include "common/SetupFile.h"
#include "platform/files/Paths.h"
#include "tests/acute/ReportLines.h"
#include "tests/acute/RunDriverFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace acute {
namespace {

void ExpectGolden(const std::string& file, const std::string& golden) {
  const std::string path = std::string(TEST_SOURCE_DIR) + "/golden/" + golden;
  const std::string text = Read(file);
  EXPECT_EQ(text, Read(path)) << "see " << path << ".actual";
  if (text != Read(path)) std::ofstream(path + ".actual", std::ios::binary) << text;
}

PassCustomPopulation Custom(const std::string& name, std::array<int16_t, 5> race, std::array<int16_t, 5> age) {
  PassCustomPopulation c;
  c.CustomName = name;
  c.choices.CustomChoice[kSeasonGroup][0] = 1;
  c.choices.CustomChoice[kRegionGroup][0] = 1;
  c.choices.CustomChoice[kRaceGroup] = race;
  c.choices.CustomChoice[kSexGroup] = {1, 1, 0, 0, 0};
  c.choices.CustomChoice[kYoungChildGroup][0] = 1;
  c.choices.CustomChoice[kAgeGroup] = age;
  return c;
}

// Deterministic, pages with headers and numbers at 60 lines a page: the
// total population, three standard ones, children of two races and a
// custom population nobody belongs to.
TEST(AcuteReportTest, GoldenDeterministicReportAndPlotFile) {
  RunDriverFixture f("answer OK\n", 40, 3);
  f.c.reportSpecs.g_HeaderAndPageNumbers = 1;
  f.Open("Sample.R08");
  AcutePassFile pass = f.SingleRun();
  for (size_t k : {2, 3, 9}) pass.StdPopulationSelected[k] = 1;
  pass.customs = {Custom("Kids", {0, 1, 1, 0, 0}, {0, 0, 1, 0, 6}), Custom("Over 90", {1, 0, 0, 0, 0}, {0, 0, 90, 0, 99})};
  ASSERT_EQ(f.Run(pass), 0) << f.p.Transcript();
  ExpectGolden("acute.tmp", "deterministic.acute.tmp");
  ExpectGolden("plot.tmp", "deterministic.plot.tmp");
  EXPECT_FALSE(files::FileExists("acute2.tmp"));
  // No page runs past its length, the page without exposure included; the
  // custom population's description sends its per-capita table to a page
  // of its own.
  const std::vector<size_t> pages = PageLengths(Read("acute.tmp"));
  EXPECT_EQ(pages.size(), 9u);
  for (size_t n : pages) EXPECT_LE(n, 60u);
}

// Monte Carlo over 500 iterations with the two-day average, PADs and a
// saved report and plot file.
TEST(AcuteReportTest, GoldenMonteCarloReportAndPlotFile) {
  RunDriverFixture f("answer OK\n", 40, 3);
  f.c.handOff.g_TwoDayAverage = 1;
  f.Open("SampleMC.R08");
  AcutePassFile pass = f.SingleRun(1, 500, 7);
  pass.StdPopulationSelected[9] = 1;
  pass.g_PadFlag = 1;
  pass.g_PadValue[9] = 0.02f;
  pass.SaveReport = 1;
  pass.ReportFileName = f.p.Residues() + "Run.AC8";
  pass.SavePlot = 1;
  pass.PlotFileName = f.p.Residues() + "Run.PLT";
  ASSERT_EQ(f.Run(pass), 0);
  EXPECT_EQ(f.p.Transcript(),
            Box("PELQ-VIVU Acute Module", "information [OK]",
                "Analysis Completed. Click on 'Last Acute Rpt' to display analysis.\\nReport saved as file " +
                    pass.ReportFileName + "\\nAcute Plot file saved as " + pass.PlotFileName + "\\n") +
                "answer OK\n");
  ExpectGolden("acute.tmp", "montecarlo.acute.tmp");
  ExpectGolden("plot.tmp", "montecarlo.plot.tmp");
  EXPECT_EQ(Read(pass.ReportFileName), Read("acute.tmp"));
  EXPECT_EQ(Read(pass.PlotFileName), Read("plot.tmp"));
}

// Pages with headers and numbers, whatever the header and the population
// names hold: the two-day, eating-occasion and reversal lines, a name that
// pushes its heading to a line of its own, and at 50 lines a page a
// population whose lines do not fit on one page.  Each numbered page ends
// with its number on line 58 (48) and no page runs past its length.
TEST(AcuteReportTest, EveryPageEndsWithItsNumberOnItsLastLineButTwo) {
  struct Case {
    const char* what;
    int16_t linesPerPage;
    int16_t twoDay, eatingOccasion, reversal, monteCarlo;
    const char* firstName;  ///< a name for the first population, or none
  };
  const Case cases[] = {
      {"two-day average, eating occasion, reversal", 60, 1, 1, 1, 0, nullptr},
      {"a name of 40 characters first", 60, 0, 0, 0, 0, "Females 13-49 yrs (not pregnant/nursing)"},
      {"everything at 50 lines a page", 50, 1, 1, 1, 1, "Females 13-49 yrs (not pregnant/nursing)"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    RunDriverFixture f("answer OK\n", 40, 3);
    common::SetupFileSettings setup;
    ASSERT_TRUE(common::ReadSetupFile(setup).ok());
    setup.g_LinesPerPage = k.linesPerPage;
    setup.g_PageNumbersYN = "Y";
    ASSERT_TRUE(common::WriteSetupFile(setup).ok());
    f.c.reportSpecs.g_HeaderAndPageNumbers = 1;
    f.c.handOff.g_TwoDayAverage = k.twoDay;
    f.c.handOff.g_Reversal = k.reversal;
    f.c.handOff.g_HalfLifeHours = 12;
    f.c.options.g_EatingOccasion = k.eatingOccasion;
    f.Open(k.monteCarlo != 0 ? "SampleMC.R08" : "Sample.R08");
    AcutePassFile pass = f.SingleRun(k.monteCarlo, 3, 7);
    pass.g_EatingOccasion = k.eatingOccasion;
    pass.StdPopulationSelected[1] = 0;
    pass.StdPopulationSelected[2] = 1;  // Hispanic
    pass.StdPopulationSelected[3] = 1;  // Non-Hispanic White
    if (k.firstName != nullptr) f.c.support.g_StdPopulationName[2] = k.firstName;
    ASSERT_EQ(f.Run(pass), 0) << f.p.Transcript();
    const std::string report = Read("acute.tmp");
    if (k.firstName != nullptr) {
      ASSERT_NE(report.find(std::string(k.firstName) + "\r\n"), std::string::npos);
    }
    // Each page's length and the line of its number (0 for none); the line
    // of a form feed is the first of its page.
    std::vector<std::pair<size_t, size_t>> pages{{0, 0}};
    for (const std::string& line : ReportLines(report)) {
      if (line == "\f") pages.push_back({0, 0});
      auto& [length, number] = pages.back();
      ++length;
      if (line.find_first_not_of(' ') == 38 && line.find_first_not_of("0123456789 ") == std::string::npos) {
        number = length;
      }
    }
    size_t numbered = 0;
    for (size_t page = 0; page < pages.size(); ++page) {
      const auto [length, number] = pages[page];
      EXPECT_LE(length, static_cast<size_t>(k.linesPerPage)) << "page " << page + 1;
      if (number == 0) continue;
      ++numbered;
      EXPECT_EQ(number, static_cast<size_t>(k.linesPerPage - 2)) << "page " << page + 1;
    }
    EXPECT_GE(numbered, 2u);
  }
}

TEST(AcuteReportTest, APopulationWithoutPadInARunWithoutARfDShowsNoPercent) {
  RunDriverFixture f("answer OK\n");
  f.Open("Sample.R08");
  AcutePassFile pass = f.SingleRun();
  pass.g_ARfD = 0;
  pass.g_AcuteNoel = 0;
  pass.g_PadFlag = 1;
  ASSERT_EQ(f.Run(pass), 0);
  EXPECT_EQ(f.last().g_EndpointCode, "P");
  const std::string report = Read("acute.tmp");
  // The mean block, the summary columns and the percentile tables.
  EXPECT_NE(report.find("            Percent of aRfD            n/a (no aPAD for this population and the aRfD is 0)"),
            std::string::npos);
  EXPECT_NE(report.find("   0.001364       n/a   0.185618       n/a   0.186505       n/a \r\n"), std::string::npos);
  EXPECT_NE(report.find("    90.00      0.000918        n/a            10.00      0.001364        n/a\r\n"),
            std::string::npos);
  EXPECT_EQ(report.find("nan"), std::string::npos);
  EXPECT_EQ(report.find("inf"), std::string::npos);
}

TEST(AcuteReportTest, AFailedCopyIsSaidInTheCompletionMessage) {
  RunDriverFixture f("answer OK\n");
  f.Open("Sample.R08");
  AcutePassFile pass = f.SingleRun();
  pass.SaveReport = 1;
  pass.ReportFileName = f.p.Folder() + "/no such folder/Run.AC8";
  ASSERT_EQ(f.Run(pass), 0);
  EXPECT_EQ(f.p.Transcript(),
            Box("PELQ-VIVU Acute Module", "information [OK]",
                "Analysis Completed. Click on 'Last Acute Rpt' to display analysis.\\nThe file acute.tmp could not be "
                "saved as " +
                    pass.ReportFileName + ".\\n") +
                "answer OK\n");
}

// A report that cannot be written stops the run naming the file, and no
// report or plot file of an earlier run is left to be shown as the last.
TEST(AcuteReportTest, AReportThatCannotBeWrittenLeavesNoStaleReport) {
  RunDriverFixture f("answer OK\nanswer OK\n");
  f.Open("Sample.R08");
  const AcutePassFile pass = f.SingleRun();
  ASSERT_EQ(f.Run(pass), 0);
  const auto plotSize = std::filesystem::file_size("plot.tmp");
  ASSERT_LT(plotSize + 100, std::filesystem::file_size("acute.tmp"));
  ASSERT_TRUE(WriteAcutePassFile(pass, f.c.handOff.g_PadFirstPopulation).ok());
  const size_t before = f.p.Transcript().size();
  {
    // Room for the plot file, not for the report.
    testing_support::FileSizeLimit full(plotSize + 100);
    EXPECT_EQ(RunAcuteAnalysis(f.c, 0), 1);
  }
  EXPECT_EQ(f.p.Transcript().substr(before).rfind("box \"PELQ-VIVU Acute\" ", 0), 0u) << f.p.Transcript();
  EXPECT_NE(f.p.Transcript().find("Can't write the file acute.tmp: ", before), std::string::npos) << f.p.Transcript();
  EXPECT_FALSE(std::filesystem::exists("acute.tmp"));
  EXPECT_FALSE(std::filesystem::exists("plot.tmp"));
}

}  // namespace
}  // namespace acute
