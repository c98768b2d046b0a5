// Critical exposure contribution analyses of whole runs: the report of the
// percentile and amount bases, the comma-separated layout, the limits that
// stop a run, the breakdown by chemical, and the recomputation of the last
// report.
#include "acute/cec/CecReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "acute/run/CecRun.h"
#include "acute/cec/CriticalFoodsSummary.h"
#include "platform/text/NumberText.h"
#include "tests/acute/ReportLines.h"
#include "tests/acute/RunDriverFixture.h"

namespace acute {
namespace {

/// The first percent ("  24.00%") of a report line.
double PercentOf(const std::string& line) {
  const size_t end = line.find('%');
  const size_t start = line.find_last_of(" ,", end - 1) + 1;
  return std::stod(line.substr(start, end - start));
}

/// The rows of the table that follows `title` in each population: the food
/// code and the line's percent.
std::vector<std::vector<std::pair<std::string, double>>> Tables(const std::vector<std::string>& lines,
                                                                const std::string& title) {
  std::vector<std::vector<std::pair<std::string, double>>> tables;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(title, 0) != 0) continue;
    while (lines[i].rfind("----------", 0) != 0) ++i;
    auto& table = tables.emplace_back();
    for (++i; i < lines.size() && !lines[i].empty(); ++i) {
      if (lines[i].find('%') == std::string::npos || lines[i][0] == ' ' || lines[i][0] == ',') continue;
      table.emplace_back(lines[i].substr(0, lines[i].find_first_of(" ,")), PercentOf(lines[i]));
    }
  }
  return tables;
}

/// Each commodity's total in the table without food forms is the sum of
/// its pairs' percents as printed (no minimum contribution, so every pair
/// is printed).
void ExpectCommodityTotalsAddUp(const std::string& report) {
  const std::vector<std::string> lines = ReportLines(report);
  const auto pairs = Tables(lines, "Critical foods with foodforms for this population");
  const auto totals = Tables(lines, "Critical foods (without foodforms) for this population");
  ASSERT_EQ(pairs.size(), totals.size());
  ASSERT_FALSE(pairs.empty());
  for (size_t p = 0; p < pairs.size(); ++p) {
    std::map<std::string, double> sums;
    for (const auto& [code, percent] : pairs[p]) sums[code] += percent;
    ASSERT_EQ(sums.size(), totals[p].size());
    for (const auto& [code, total] : totals[p]) EXPECT_NEAR(total, sums[code], 1e-6) << code;
  }
}

const std::string kOks = [] {
  std::string s;
  for (int i = 0; i < 12; ++i) s += "answer OK\n";
  return s;
}();

class CecRunTest : public ::testing::Test {
 protected:
  CecRunTest() : f(kOks, 40, 3) {}

  /// A Monte Carlo run of the total population and children 1-6 with a CEC
  /// request.
  AcutePassFile Pass(const char* residueFile, int16_t iterations, PassCecSettings cec) {
    f.Open(residueFile);
    AcutePassFile pass = f.SingleRun(1, iterations, 7);
    pass.StdPopulationSelected[9] = 1;
    cec.CecFileName = f.p.Residues() + "Run.CEC";
    pass.cec = cec;
    return pass;
  }

  RunDriverFixture f;
};

TEST_F(CecRunTest, PercentileBandReport) {
  f.c.reportSpecs.g_MinPercentContribution = 0.05f;
  const AcutePassFile pass = Pass("SampleMC.R08", 100, {1, 5, 5, "", 0, 50, 99.9f, 0, 0, 0});
  ASSERT_EQ(f.Run(pass), 0) << f.p.Transcript();
  EXPECT_NE(f.p.Transcript().find("\\nCEC file saved as file " + pass.cec.CecFileName + "\\n"), std::string::npos);
  const std::string report = Read("cec4.tmp");
  EXPECT_EQ(report, Read(pass.cec.CecFileName));
  EXPECT_EQ(report.rfind("Synthetic Installation Inc.\r\nPELQ-VIVU Acute Critical Exposure Contribution Analysis", 0), 0u);
  EXPECT_NE(report.find("MC Iterations = 100  Seed = 7  RNG = System LCG\r\n"), std::string::npos);
  EXPECT_NE(report.find("Only foods/foodforms with percent contribution >=5 are reported."), std::string::npos);
  EXPECT_EQ(Count(report, std::string(80, '=') + "\r\n"), 2u);
  EXPECT_EQ(Count(report, "Number of printed records = 5 \r\n"), 2u);
  EXPECT_EQ(Count(report, "Exposure (mg/kg-BodyWt/day) = "), 4u);
  EXPECT_EQ(Count(report, "(mg/day)"), 0u);

  // The printed records of the first population, highest exposure first,
  // and the NX they represent.
  const std::vector<std::string> lines = ReportLines(report);
  std::vector<float> exposures;
  int32_t represented = 0;
  size_t at = 0;
  while (lines[at] != "  ----------  --- ------  ----------  -----  -----   ----------  ------") ++at;
  for (++at; exposures.size() < 5; ++at) {
    // Record lines reach the sample weight's column; food lines have their
    // code in column 3.
    if (lines[at].size() < 72 || lines[at][2] != ' ') continue;
    exposures.push_back(std::stof(lines[at].substr(53, 11)));
    represented += std::stoi(lines[at].substr(47, 4));
  }
  EXPECT_TRUE(std::is_sorted(exposures.rbegin(), exposures.rend()));
  EXPECT_NE(report.find("Number of records represented =" + numtext::LeadingBlankText(represented) + " \r\n"),
            std::string::npos);
  // The capture band of the first population is what the window checks
  // new bounds against.
  files::ItemReader cec2;
  ASSERT_TRUE(cec2.Open("cec2.tmp").ok());
  EXPECT_EQ(cec2.ReadInteger(), 0);
  EXPECT_EQ(cec2.ReadLine(), " 1  Total U.S. Population");
  cec2.ReadLong();
  EXPECT_EQ(cec2.ReadInteger(), 0);
  EXPECT_EQ(cec2.ReadSingle(), 50.0f);
  cec2.ReadSingle();
  EXPECT_FLOAT_EQ(cec2.ReadSingle(), 99.9f);
}

TEST_F(CecRunTest, ADeterministicRunCapturesItsOnePersonDayEach) {
  AcutePassFile pass = Pass("Sample.R08", 1, {1, 100, 5, "", 1, 0.001f, 0, 0, 0, 0});
  pass.g_MonteCarlo = 0;
  pass.g_DivideByBodyWeight = 0;
  ASSERT_EQ(f.Run(pass), 0) << f.p.Transcript();
  const std::string records = Read("cec1.tmp");
  EXPECT_EQ(records.find("MC Iterations"), std::string::npos);
  // The sample's user-days above the amount, each once (NX 1).
  EXPECT_NE(records.find("Total Number of CEC records = "), std::string::npos);
  const int total = std::stoi(records.substr(records.rfind("= ") + 2));
  EXPECT_GT(total, 0);
  EXPECT_EQ(Count(records, ",    1\r\n"), static_cast<size_t>(total));
  const std::string report = Read("cec4.tmp");
  EXPECT_NE(report.find("Number of actual records in this interval:"), std::string::npos);
  EXPECT_NE(report.find("Low exposure amount for CEC records (mg/day) =    0.001000\r\n"), std::string::npos);
  ExpectCommodityTotalsAddUp(report);
}

TEST_F(CecRunTest, CommaLayoutAndAmountBasis) {
  const AcutePassFile pass = Pass("SampleMC.R08", 50, {1, 3, 5, "", 1, 0.001f, 0, 1, 0, 0});
  ASSERT_EQ(f.Run(pass), 0) << f.p.Transcript();
  const std::vector<std::string> lines = ReportLines(Read("cec4.tmp"));
  EXPECT_EQ(lines[0], std::string(143, ' ') + "xxx");
  const std::string report = Read("cec4.tmp");
  EXPECT_NE(report.find("Low exposure amount for CEC records (mg/kg-BodyWt/day) =    0.001000\r\n"
                        "No high exposure amount for CEC records specified.\r\n"),
            std::string::npos);
  ExpectCommodityTotalsAddUp(report);
  // A record line goes on with its first food line.
  size_t record = 0;
  while (lines[record].rfind(" -----, --------", 0) != 0) ++record;
  record += 2;
  EXPECT_EQ(lines[record].substr(65, 1), ",");
  EXPECT_EQ(lines[record].substr(72, 2), " ,");
}

// A CEC report that cannot be made after the acute report was written and
// saved: the run is complete, and its message says so with the report's
// file, and why no CEC file was made; no earlier CEC report is left to be
// shown as the last.
TEST_F(CecRunTest, ACecReportThatFailsAfterTheAcuteReportIsToldInTheCompletion) {
  AcutePassFile pass = Pass("SampleMC.R08", 20, {1, 5, 5, "", 0, 50, 99.9f, 0, 0, 0});
  ASSERT_EQ(f.Run(pass), 0) << f.p.Transcript();
  ASSERT_TRUE(std::filesystem::exists("cec4.tmp"));
  pass.SaveReport = 1;
  pass.ReportFileName = f.p.Residues() + "Run.AC8";
  const std::string completed = "Analysis Completed. Click on 'Last Acute Rpt' to display analysis.\\nReport saved as file " +
                                pass.ReportFileName + "\\nNo CEC file was made: ";
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::string reason;
    bool reportLeft;  ///< "cec4.tmp" is this run's report
  };
  const std::string unsaved = f.p.Residues() + "no such folder/Run.CEC";
  const Case cases[] = {
      {"the CEC file cannot be saved", [&] { pass.cec.CecFileName = unsaved; },
       "The CEC report could not be saved as file " + unsaved + ".", true},
      {"the summary cannot be written",
       [] {
         std::filesystem::remove("cec3.tmp");
         std::filesystem::create_directory("cec3.tmp");
       },
       "Can't write the file cec3.tmp: ", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.spoil();
    const size_t before = f.p.Transcript().size();
    ASSERT_EQ(f.Run(pass), 0) << f.p.Transcript();
    const std::string shown = f.p.Transcript().substr(before);
    EXPECT_EQ(shown.rfind("box \"PELQ-VIVU Acute Module\" information [OK]: " + completed + k.reason, 0), 0u) << shown;
    EXPECT_EQ(Count(shown, "box "), 1u) << shown;
    EXPECT_EQ(Read(pass.ReportFileName), Read("acute.tmp"));
    EXPECT_EQ(std::filesystem::exists("cec4.tmp"), k.reportLeft);
  }
}

TEST(CecRunLimit, TooManyRecordsEndTheRunWithStatusOne) {
  RunDriverFixture f("answer OK\n", 100, 3);
  f.Open("SampleMC.R08");
  AcutePassFile many = f.SingleRun(1, 5000, 7);
  many.cec = {1, 5, 5, f.p.Residues() + "Run.CEC", 1, 1e-7f, 0, 0, 0, 0};
  EXPECT_EQ(f.Run(many), 1);
  EXPECT_NE(f.p.Transcript().find("box \"Too many CEC records\" information [OK]: Based on the preliminary exposure "
                                  "analysis"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("cec1.tmp"));
  EXPECT_TRUE(f.c.acuteForm.Enabled());
}

TEST(CecRunLimit, ACancelAtTheIterationLimitEndsTheRun) {
  RunDriverFixture f("answer Cancel\n", 40, 3);
  f.Open("SampleMC.R08");
  AcutePassFile pass = f.SingleRun(1, 1000, 7);
  pass.cec = {1, 5, 5, f.p.Residues() + "Run.CEC", 0, 0.1f, 100, 0, 0, 0};
  EXPECT_EQ(f.Run(pass), 1);
  EXPECT_EQ(f.p.Transcript(), Box("CEC file generator", "information [OK]/Cancel",
                                  "CEC records will be generated only for the first 500 iterations in the MCA") +
                                  "answer Cancel\n");
  EXPECT_FALSE(f.c.progressForm.Loaded());
}

TEST_F(CecRunTest, CumulativeAnalysisBreaksFoodsDownByChemical) {
  const AcutePassFile pass = Pass("SampleCum.R08", 50, {1, 10, 5, "", 0, 50, 99.9f, 0, 0, 1});
  f.c.handOff.g_CumulativeCec = 1;
  f.TakeChemicals();
  ASSERT_EQ(f.c.chemicals.g_NChemicals, 3);
  ASSERT_EQ(f.Run(pass), 0) << f.p.Transcript();
  const std::string report = Read("cec4.tmp");
  EXPECT_NE(report.find("Chemical Disaggregation: Percent of total exposure in this interval by chemical: "),
            std::string::npos);
  EXPECT_NE(report.find("Chemical               Perc."), std::string::npos);
  // Each printed food line's chemicals add up to its percent.
  const std::vector<std::string> lines = ReportLines(report);
  size_t checked = 0;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].size() < 71 || lines[i].rfind("  1", 0) != 0 || lines[i + 1].find("    Chem #") != 10) continue;
    float sum = 0;
    for (size_t j = i + 1; j < lines.size() && lines[j].find("    Chem #") == 10; ++j) sum += std::stof(lines[j].substr(63));
    EXPECT_NEAR(sum, std::stof(lines[i].substr(65)), 0.02) << lines[i];
    ++checked;
  }
  EXPECT_GT(checked, 5u);
  // The food contributors of each chemical make up its whole exposure.
  size_t chemicals = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("Chemical Disaggregation: Percent", 0) != 0) continue;
    for (i += 4; i < lines.size() && !lines[i].empty() && lines[i].find_first_not_of(' ') < 5; ++chemicals) {
      double sum = 0;
      const std::string chemical = lines[i];
      for (++i; i < lines.size() && !lines[i].empty() && lines[i].find_first_not_of(' ') >= 39; ++i) {
        if (lines[i].find('%') != std::string::npos) sum += PercentOf(lines[i]);
      }
      if (PercentOf(chemical) > 0) {
        EXPECT_NEAR(sum, 100, 0.05) << chemical;
      }
    }
  }
  EXPECT_GE(chemicals, 3u);
}

TEST_F(CecRunTest, TheLastReportIsRecomputedWithNewBounds) {
  AcutePassFile pass = Pass("SampleMC.R08", 100, {1, 5, 5, "", 0, 50, 99.9f, 0, 0, 0});
  ASSERT_EQ(f.Run(pass), 0);
  const std::string first = Read("cec4.tmp");
  PassCecSettings redo = pass.cec;
  redo.CecLowArg = 90;
  redo.CecMaxPrinted = 2;
  redo.CecFileName = f.p.Residues() + "Redo.CEC";
  ASSERT_TRUE(WriteShortPassFile(redo).ok());
  const size_t before = f.p.Transcript().size();
  ASSERT_EQ(RunAcuteAnalysis(f.c, 1), 0);
  EXPECT_NE(f.p.Transcript().find(Box("CEC Regeneration", "information [OK]", "CEC Regenerated and saved as " + redo.CecFileName), before),
            std::string::npos);
  const std::string second = Read(redo.CecFileName);
  EXPECT_NE(second, first);
  EXPECT_NE(second.find("Low percentile for CEC records: 90 "), std::string::npos);
  EXPECT_EQ(Count(second, "Number of printed records = 2 \r\n"), 2u);

  std::filesystem::remove("cec2.tmp");
  EXPECT_EQ(RunAcuteAnalysis(f.c, 1), 1);
  EXPECT_NE(f.p.Transcript().find("Can't find file cec2.tmp. Can't continue."), std::string::npos);
  std::filesystem::remove("expos.tmp");
  EXPECT_EQ(RunAcuteAnalysis(f.c, 1), 0);
  EXPECT_NE(f.p.Transcript().find(Box("Repeat CEC", "information [OK]",
                                      "Can't repeat CEC analysis; file 'expos.tmp' has been deleted since last run.")),
            std::string::npos);
}

// A recomputation works on the records of the last run that made them, with
// that run's populations, after a run without a CEC file on other
// populations; files that another run has replaced since are refused; and
// a cancel left by an earlier run does not stop it silently.
TEST_F(CecRunTest, ARecomputationKeepsToTheRunThatMadeItsRecords) {
  const AcutePassFile a = Pass("SampleMC.R08", 100, {1, 5, 5, "", 0, 50, 99.9f, 0, 0, 0});
  ASSERT_EQ(f.Run(a), 0) << f.p.Transcript();
  const std::string first = Read("cec4.tmp");
  std::filesystem::copy_file("cec2.tmp", "cec2.first");
  AcutePassFile b = f.SingleRun(1, 10, 3);
  b.StdPopulationSelected.assign(b.StdPopulationSelected.size(), 0);
  b.StdPopulationSelected[4] = 1;  // Non-Hispanic Black
  b.StdPopulationSelected[6] = 1;  // Nursing Infants
  ASSERT_EQ(f.Run(b), 0) << f.p.Transcript();

  PassCecSettings redo = a.cec;
  redo.CecFileName = f.p.Residues() + "Redo.CEC";
  const std::string regenerated =
      Box("CEC Regeneration", "information [OK]", "CEC Regenerated and saved as " + redo.CecFileName) + "answer OK\n";
  auto recompute = [&](int16_t status) {
    EXPECT_TRUE(WriteShortPassFile(redo).ok());
    const size_t before = f.p.Transcript().size();
    EXPECT_EQ(RunAcuteAnalysis(f.c, 1), status);
    return f.p.Transcript().substr(before);
  };
  std::string shown = recompute(0);
  EXPECT_EQ(shown.substr(shown.size() - std::min(shown.size(), regenerated.size())), regenerated) << shown;
  EXPECT_EQ(shown.find("Non-Hispanic Black"), std::string::npos) << shown;
  // The same bounds give the same report, under run A's populations.
  EXPECT_EQ(Read(redo.CecFileName), first);

  // After a cancelled run the recomputation still runs and says so.
  f.c.options.g_CancelRun = 1;
  shown = recompute(0);
  EXPECT_EQ(shown.substr(shown.size() - std::min(shown.size(), regenerated.size())), regenerated) << shown;

  // A later run with a CEC file whose records replaced the last run's, and
  // which could not keep the rest for a recomputation.
  AcutePassFile c = Pass("SampleMC.R08", 50, {1, 5, 5, "", 0, 50, 99.9f, 0, 0, 0});
  std::filesystem::remove("cec2.tmp");
  std::filesystem::create_directory("cec2.tmp");
  ASSERT_EQ(f.Run(c), 0) << f.p.Transcript();
  std::filesystem::remove("cec2.tmp");
  std::filesystem::copy_file("cec2.first", "cec2.tmp");
  EXPECT_EQ(recompute(1),
            Box("PELQ-VIVU Acute", "critical [OK]",
                "The CEC report cannot be recomputed: the file cec1.tmp belongs to another run.") +
                "answer OK\n");
}

void WriteText(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << text;
}

// The three files a recomputation reads, as the last run left them.
const char* const kKeptFiles[] = {"expos.tmp", "cec1.tmp", "cec2.tmp"};

// Each file the recomputation reads must be the one the last run wrote: run
// A's files are refused after run B, with the same populations and bounds,
// whichever of them is put back.
TEST_F(CecRunTest, EachFileOfAnotherRunIsRefused) {
  std::map<std::string, std::string> a, b;
  ASSERT_EQ(f.Run(Pass("SampleMC.R08", 100, {1, 5, 5, "", 0, 50, 99.9f, 0, 0, 0})), 0) << f.p.Transcript();
  for (const char* file : kKeptFiles) a[file] = Read(file);
  const AcutePassFile second = Pass("SampleMC.R08", 60, {1, 5, 5, "", 0, 50, 99.9f, 0, 0, 0});
  ASSERT_EQ(f.Run(second), 0) << f.p.Transcript();
  for (const char* file : kKeptFiles) b[file] = Read(file);
  PassCecSettings redo = second.cec;
  redo.CecFileName = f.p.Residues() + "redo1.CEC";
  for (const char* other : kKeptFiles) {
    SCOPED_TRACE(other);
    ASSERT_NE(a[other], b[other]);
    for (const char* file : kKeptFiles) WriteText(file, file == std::string(other) ? a[file] : b[file]);
    ASSERT_TRUE(WriteShortPassFile(redo).ok());
    const size_t before = f.p.Transcript().size();
    EXPECT_EQ(RunAcuteAnalysis(f.c, 1), 1);
    EXPECT_EQ(f.p.Transcript().substr(before),
              Box("PELQ-VIVU Acute", "critical [OK]",
                  "The CEC report cannot be recomputed: the file " + std::string(other) + " belongs to another run.") +
                  "answer OK\n");
    EXPECT_FALSE(std::filesystem::exists(redo.CecFileName));
  }
  for (const char* file : kKeptFiles) WriteText(file, b[file]);
  ASSERT_TRUE(WriteShortPassFile(redo).ok());
  EXPECT_EQ(RunAcuteAnalysis(f.c, 1), 0) << f.p.Transcript();
  EXPECT_NE(f.p.Transcript().find("CEC Regenerated and saved as " + redo.CecFileName), std::string::npos);
}

// A file cut short, at a third or at a line end before its half, is said to
// be cut, not another run's.
TEST_F(CecRunTest, AFileCutShortIsRefusedAsCut) {
  const AcutePassFile pass = Pass("SampleMC.R08", 100, {1, 5, 5, "", 0, 50, 99.9f, 0, 0, 0});
  ASSERT_EQ(f.Run(pass), 0) << f.p.Transcript();
  std::map<std::string, std::string> whole;
  for (const char* file : kKeptFiles) whole[file] = Read(file);
  PassCecSettings redo = pass.cec;
  redo.CecFileName = f.p.Residues() + "redo1.CEC";
  for (const char* cut : kKeptFiles) {
    const std::string& text = whole[cut];
    for (const size_t length : {text.size() / 3, text.rfind("\r\n", text.size() / 2) + 2}) {
      SCOPED_TRACE(std::string(cut) + " cut at " + std::to_string(length));
      for (const char* file : kKeptFiles) WriteText(file, file == std::string(cut) ? text.substr(0, length) : whole[file]);
      ASSERT_TRUE(WriteShortPassFile(redo).ok());
      const size_t before = f.p.Transcript().size();
      EXPECT_EQ(RunAcuteAnalysis(f.c, 1), 1);
      const std::string shown = f.p.Transcript().substr(before);
      EXPECT_NE(shown.find("The file " + std::string(cut) +
                           " of the last critical exposure contribution analysis can't be used: it ends early (line "),
                std::string::npos)
          << shown;
      EXPECT_EQ(shown.find("another run"), std::string::npos) << shown;
      EXPECT_FALSE(std::filesystem::exists(redo.CecFileName));
    }
  }
}

TEST(CecCriticalFoods, ACommodityTotalIsTheSumOfItsPercentsAsWritten) {
  for (int16_t comma : {0, 1}) {
    CecReportContext r;
    r.settings.CecExcel = comma;
    r.commodityCodes = {"", "1001873914"};
    r.commodityNames = {"", "Mango"};
    CecPopulationSummary p;
    // Each prints as 1.00; unrounded they would add to 3.012, printed 3.01.
    for (int16_t ff : {100, 101, 102}) p.pairs.push_back({1, ff, 1, 0, 1.004f, "\"x\"", {}});
    files::PrintWriter out;
    WriteCriticalFoodsSummary(out, r, p);
    const auto totals = Tables(ReportLines(out.text()), "Critical foods (without foodforms) for this population");
    ASSERT_EQ(totals.size(), 1u) << out.text();
    ASSERT_EQ(totals[0].size(), 1u) << out.text();
    EXPECT_EQ(totals[0][0].second, 3.0) << out.text();
  }
}

TEST(CecReportLimits, MoreThanAThousandPairsInAPopulationStopWithAMessage) {
  CecReportContext r;
  r.settings = CecSettingsOf({1, 10, 1, "x.CEC", 1, 0.001f, 0, 0, 0, 0}, 0);
  r.populationNames = {"", "All"};
  r.bands = {{}, {0.001f, 0}};
  std::vector<CecRecord> records(1001);
  CecPopulationRecords section;
  section.title = " 1  All";
  for (size_t i = 0; i < records.size(); ++i) {
    records[i].exposure = 0.01f;
    records[i].NF = 1;
    records[i].foodLines = {"      " + std::to_string(1 + i / 900) + ", " + std::to_string(100 + i % 900) +
                            ",  1.0,  1,  1.00,  1.00,  .01, 100.00"};
    section.records.push_back(&records[i]);
  }
  const EngineOutcome outcome = BuildCecReport(r, {section}, {}, {});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.message.text.find("more than 1000 different foods"), std::string::npos);
}

}  // namespace
}  // namespace acute
