// Whole runs of the calendar run driver over a generated installation, from
// the pass file to the report files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/AGMFile.h"
#include "calendar/inputs/AGMFileList.h"
#include "calendar/inputs/ConstantLibrary.h"
#include "calendar/run/AnalysisPassFile.h"
#include "calendar/run/BodyHeight.h"
#include "calendar/driver/RunExposureAnalysis.h"
#include "calendar/reports/IndividualReport.h"
#include "calendar/run/TraceRecords.h"
#include "calendar/loading/DistributionSetUp.h"
#include "calendar/run/HostReading.h"
#include "common/DietaryMatchFile.h"
#include "tests/calendar/RunRows.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/calendar/driver/WholeRunFixture.h"
#include "tests/calendar/residential/EngineFixture.h"
#include "common/SurveyIntakeFile.h"
#include "tools/make-installation/CalendarSupportFiles.h"
#include "tools/make-installation/CalendarTreatmentFiles.h"
#include "tools/make-installation/TreatmentScenarios.h"

namespace calendar {
namespace {

using testing::After;
using testing::WholeRunTest;

TEST_F(WholeRunTest, APopulationCountTakesEveryParticipantOfTheCustomAges) {
  int16_t status = 0;
  EXPECT_EQ(Run(Total(), PassFileForm::kShort, 1, status), "");
  EXPECT_EQ(status, 0);
  const std::string text = install.folder().Read(kPopulationSizeFileName);
  // Every generated participant is aged 85 or less.
  EXPECT_NE(text.find("Population parameters:   Ages 0 to 120All Seasons"), std::string::npos) << text;
  EXPECT_NE(text.find("Unweighted population size =  20 "), std::string::npos) << text;
  EXPECT_NE(text.find("Weighted population size  =  20 "), std::string::npos) << text;
}

TEST_F(WholeRunTest, ADietaryRunReportsPerCapitaAndPerUserFiguresThatAgree) {
  int16_t status = 0;
  EXPECT_EQ(Run(Total(), PassFileForm::kFull, 0, status), "");
  EXPECT_EQ(status, 0);
  const std::string report = install.folder().Read(kMainReportFileName);
  ASSERT_NE(report.find("SORVANE-VIVU Analysis for WHOLE RUN"), std::string::npos) << report;
  EXPECT_NE(report.find("No non-dietary (residential) analysis"), std::string::npos);
  const double capitaMean = After(report, "Mean"), userMean = After(report, "Mean", 1);
  const double capitaSD = After(report, "Standard Deviation"), userSD = After(report, "Standard Deviation", 1);
  const double users = After(report, "Users =") / 100 * 20;
  ASSERT_GT(users, 1.5) << report;
  EXPECT_NEAR(users, std::round(users), 1e-6);
  // The same exposures seen over the users and over all 20 persons (the
  // others exposed 0): equal sums, and equal sums of squares with sample
  // deviations on both sides.
  EXPECT_NEAR(capitaMean * 20, userMean * users, 2e-5);
  const double squares = userSD * userSD * (users - 1) + users * userMean * userMean;
  EXPECT_NEAR(capitaSD * capitaSD * 19 + 20 * capitaMean * capitaMean, squares, 2e-5);
  EXPECT_NEAR(After(report, "Percent of RfD", 1), std::round(userMean / 0.01 * 100), 1);
}

/// Every person's every day matched to the first survey day of participant
/// `matched`, its direct water included: every person of the population
/// eats and drinks that same day in proportion to body weight.
TEST_F(WholeRunTest, WithAMatchingFileEveryPersonEatsTheMatchedDay) {
  bool someUsers = false;
  for (int16_t matched = 1; matched <= 20 && !someUsers; ++matched) {
    std::vector<common::DietaryMatchRecord> records(20);
    for (common::DietaryMatchRecord& r : records) r.Day.fill(matched);
    ASSERT_TRUE(common::WriteDietaryMatchFile("Match.DMFN", records).ok());
    AnalysisPass pass = Total();
    pass.g_DMFFile = install.folder() / "Match.DMFN";
    pass.g_DMFDirectWater = 1;  // the matched day's direct water too
    // Matched amounts scale to the person's body weight: per kilogram every
    // person's exposure is the same.
    pass.g_PerBodyWeight = 1;
    int16_t status = 0;
    EXPECT_EQ(Run(pass, PassFileForm::kFull, 0, status), "");
    EXPECT_EQ(status, 0);
    const std::string report = install.folder().Read(kMainReportFileName);
    ASSERT_NE(report.find("Dietary Matching File (DMF): " + pass.g_DMFFile), std::string::npos) << report;
    const double users = After(report, "Users =");
    if (report.find("  No exposure") != std::string::npos) continue;
    someUsers = true;
    EXPECT_DOUBLE_EQ(users, 100) << matched;
    EXPECT_NEAR(After(report, "Standard Deviation", 1), 0, 1e-6) << report;
    EXPECT_DOUBLE_EQ(After(report, "Mean"), After(report, "Mean", 1));
  }
  EXPECT_TRUE(someUsers);
}

/// A quarter's block of the quarterly report: its maximum-day part and its
/// average-day part.
TEST_F(WholeRunTest, AQuarterlyRunReportsEachQuartersMaximumDayAboveItsAverageDay) {
  AnalysisPass pass = Total();
  pass.g_AnalysisType = 10;
  int16_t status = 0;
  EXPECT_EQ(Run(pass, PassFileForm::kFull, 0, status), "");
  EXPECT_EQ(status, 0);
  const std::string report = install.folder().Read(kMainReportFileName);
  EXPECT_NE(report.find("Quarterly Maximum and Average Daily Exposures (4 Quarters)."), std::string::npos);
  int quarters = 0;
  for (const std::string quarter : {"First Quarter of Year: ", "Second Quarter of Year: ", "Third Quarter of Year:",
                                    "Fourth Quarter of Year :"}) {
    const size_t at = report.find(quarter + " Maximum One-Day Exposure in this Quarter");
    const size_t average = report.find(quarter + " Average Daily Exposure for this Quarter");
    ASSERT_NE(at, std::string::npos) << quarter;
    ASSERT_NE(average, std::string::npos) << quarter;
    const std::string maxPart = report.substr(at, average - at), avgPart = report.substr(average);
    if (maxPart.find("No exposure") != std::string::npos) continue;
    ++quarters;
    EXPECT_GE(After(maxPart, "Mean", 1), After(avgPart, "Mean", 1)) << quarter;
    EXPECT_EQ(After(maxPart, "Users ="), After(avgPart, "Users =")) << quarter;
    const double users = After(maxPart, "Users =") / 100 * 20;
    EXPECT_NEAR(After(maxPart, "Mean") * 20, After(maxPart, "Mean", 1) * users, 1e-4) << quarter;
  }
  EXPECT_GT(quarters, 0);
}

/// The run rows of `rows`, checked and set up as the run checker does, with
/// the potencies of `passRows`, added to `pass` for a residential run of
/// type 10 without dietary part, the dermal route included; the constants
/// of other libraries that the rows name are read as the check reads them.  `checkScript`
/// answers the check's boxes (the time-allocation file's).
AnalysisPass TreatmentPass(SorvData& data, const std::vector<testing::RunRow>& rows,
                           std::vector<PassRunListRow> passRows, AnalysisPass pass,
                           const std::string& checkScript = "") {
  ui::ScriptedHost checkHost(checkScript);
  EXPECT_EQ(testing::CheckRows(checkHost, data, rows), 0) << checkHost.Transcript();
  data.run.g_NonDietaryYN = "Y";
  DimensionConstRefResults(data.library);
  for (int16_t i = 1; i <= data.library.g_NConstRefs; ++i) {
    EXPECT_TRUE(ShowOutcome(checkHost, LoadConstantLibrary(data.library, i))) << checkHost.Transcript();
  }
  int16_t setUp = 0;
  ShowOutcomes(checkHost, SetUpDistributionFiles(data, HostReadingWindow(checkHost), setUp));
  EXPECT_EQ(setUp, 0) << checkHost.Transcript();
  pass.g_DietaryYN = "N";
  pass.g_NonDietaryYN = "Y";
  pass.g_NAGMEntries = static_cast<int16_t>(rows.size());
  pass.rows = std::move(passRows);
  pass.sizes = data.sizes;
  pass.edf.assign(rows.size(), {});
  pass.cdf.assign(rows.size(), {});
  for (int n = 1; n <= pass.g_NAGMEntries; ++n) {
    for (int f = 1; f <= data.library.g_NEDFiles.Value(n); ++f) pass.edf[n - 1].push_back(data.dist.g_EDF(n, f));
    for (int f = 1; f <= data.library.g_NCDFiles.Value(n); ++f) pass.cdf[n - 1].push_back(data.dist.g_CDF(n, f));
  }
  pass.IncludeOral = 0;
  pass.IncludeDermal = 1;
  pass.g_RfDDermal = 1;
  pass.g_MaxExpDermal = 10;
  pass.g_AnalysisType = 10;
  return pass;
}

/// The sample treatment file on the dermal route.
AnalysisPass ResidentialPass(SorvData& data, const testing_support::TempFolder& folder, AnalysisPass pass) {
  const std::string file = folder / "work/Sample.RUD";
  pass = TreatmentPass(data, {{file, 2}}, {{file, 2, 1, {0, 1, 1, 1}, "", 0}}, pass);
  pass.g_AGMFileRun = folder / "Sample.AGM";
  return pass;
}

/// Over a year of 20 iterations the sample treatment file treats 12.5
/// percent of the households in every region, so about that share of the
/// person-iterations are users of some quarter.
TEST_F(WholeRunTest, AResidentialRunTreatsItsShareOfThePopulation) {
  AnalysisPass pass = ResidentialPass(data, install.folder(), Total());
  ASSERT_FALSE(HasFailure());
  pass.g_Iterations = 20;
  pass.g_Seed = 3;  // seeded: every person-iteration its own stream
  int16_t status = 0;
  EXPECT_EQ(Run(pass, PassFileForm::kFull, 0, status), "");
  EXPECT_EQ(status, 0);
  const std::string report = install.folder().Read(kMainReportFileName);
  ASSERT_NE(report.find("AGM file: " + pass.g_AGMFileRun), std::string::npos) << report;
  int exposedBlocks = 0;
  for (size_t at = report.find("Users ="); at != std::string::npos; at = report.find("Users =", at + 1)) {
    const double users = After(report.substr(at), "Users =");
    EXPECT_GT(users, 5) << report.substr(at, 40);
    EXPECT_LT(users, 20) << report.substr(at, 40);
    ++exposedBlocks;
  }
  EXPECT_GT(exposedBlocks, 0) << report;
}

/// `file` of `folder` with each `from` replaced by its `to`.
void EditFile(const testing_support::TempFolder& folder, const std::string& file,
              const std::vector<std::pair<std::string, std::string>>& edits) {
  std::string text = folder.Read(file);
  for (const auto& [from, to] : edits) {
    ASSERT_NE(text.find(from), std::string::npos) << from;
    text.replace(text.find(from), from.size(), to);
  }
  folder.Write(file, text);
}

/// A residue library record that draws beyond the single range stops the
/// run, naming the library and the record, and no report holds an infinite
/// figure: a Pareto record of location .001 and shape .001 (.001 / (1 -
/// u)^1000, beyond 3.4E+38 for every u above .0912) before the run's
/// passes; a product of two records of 1E+30 each at its first value.
/// Record 6 of the sample treatment file's residue library, the product of
/// records 1 and 2, is drawn on the dermal route from day 14 of an
/// application on.
TEST_F(WholeRunTest, AResidentialLibraryRecordBeyondTheSingleRangeStopsTheRunNamingIt) {
  const struct {
    std::vector<std::pair<std::string, std::string>> edits;
    int record;
  } cases[] = {
      {{{"2,1,.01,.02,", "2,2,.001,.001,"}}, 2},
      {{{"1,0,.1,", "1,0,1E+30,"}, {"2,1,.01,.02,", "2,1,1E+30,1E+30,"}}, 6},
  };
  const std::string library = "work/Sample.SRS";
  const std::string original = install.folder().Read(library);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    install.folder().Write(library, original);
    EditFile(install.folder(), library, c.edits);
    std::remove((install.folder() / kMainReportFileName).c_str());
    AnalysisPass pass = ResidentialPass(data, install.folder(), Total());
    ASSERT_FALSE(HasFailure());
    pass.g_Iterations = 20;
    int16_t status = 0;
    const std::string shown = Run(pass, PassFileForm::kFull, 0, status, "answer OK\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(shown, "box \"Sorvane\" critical [OK]: Record " + std::to_string(c.record) + " of the residue library " +
                         (install.folder() / library) + " in RUD file " + (install.folder() / "work/Sample.RUD") +
                         " can draw values too large to compute with. Please correct its parameters in the library. "
                         "Can't continue.\nanswer OK\n");
    const std::string report = install.folder().Read(kMainReportFileName);
    EXPECT_EQ(report.find("Inf"), std::string::npos);
    EXPECT_EQ(report.find("NaN"), std::string::npos);
  }
}

/// The sample treatment file's dermal route with a contact of 1E+30, the
/// constant of record 1 of a third library that both its contact records
/// take.
class ConstantContactRunTest : public WholeRunTest {
 protected:
  ConstantContactRunTest() {
    EditFile(install.folder(), "work/Sample.MRS", {{"1,0,.25,", "1,0,1E+30,"}});
    EditFile(install.folder(), "work/Dermal.SCN",
             {{"1,0,.25,", "1,13,\"Sample.MRS\",1,"}, {"2,4,10,2,0,", "2,13,\"Sample.MRS\",1,"}});
  }

  /// The transcript of a residential run of weeks 1 to 52 of analysis type
  /// `type`, with the dietary part when `dietary`, whose contact meets a
  /// residue of `residue` (record 5, a table drawn on days 0 to 13 of an
  /// application); its report removed beforehand.
  std::string RunWith(const std::string& residue, int16_t type, bool dietary, int16_t& status) {
    const std::string library = "work/Sample.SRS";
    install.folder().Write(library, residues_);
    EditFile(install.folder(), library,
             {{"5,7,1,3,0,.5,.5,1,1,2,", "5,7,1,3,0," + residue + ",.5," + residue + ",1," + residue + ","}});
    std::remove((install.folder() / kMainReportFileName).c_str());
    AnalysisPass pass = ResidentialPass(data, install.folder(), Total());
    if (dietary) pass.g_DietaryYN = "Y";
    pass.g_AnalysisType = type;
    pass.g_FirstDayWeek = 1;
    pass.g_WeeksCombined = 52;
    pass.g_Iterations = 20;
    return Run(pass, PassFileForm::kFull, 0, status, "answer OK\n");
  }

 private:
  const std::string residues_ = install.folder().Read("work/Sample.SRS");
};

/// Records that each hold their values can still form an exposure beyond
/// the single range: a residue of 1E+30 meeting a contact of 1E+30, over
/// the quarters and over an average of 52 weeks.  The run stops at the
/// first such day, naming the records, their libraries and the treatment
/// file, and writes no report.
TEST_F(ConstantContactRunTest, AnExposureOfHeldRecordsBeyondTheSingleRangeStopsTheRunNamingThem) {
  const std::string records = "box \"Sorvane\" critical [OK]: The exposure from record 5 of the residue library " +
                              (install.folder() / "work/Sample.SRS") + " and record ";
  const std::string contact = " of the contact library " + (install.folder() / "work/Dermal.SCN") +
                              " (the constant of record 1 of the library " + (install.folder() / "work/Sample.MRS") +
                              ") in RUD file " + (install.folder() / "work/Sample.RUD") + " on day ";
  const std::string words = " of the year exceeds the range of the numbers the analysis computes with. Please correct "
                            "the parameters of these records in their libraries. Can't continue.\nanswer OK\n";
  for (int16_t type : {10, 4}) {
    SCOPED_TRACE(type);
    int16_t status = 0;
    const std::string shown = RunWith("1E+30", type, false, status);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(status, 1);
    EXPECT_EQ(shown.rfind(records, 0), 0u) << shown;
    EXPECT_NE(shown.find(contact), std::string::npos) << shown;
    EXPECT_EQ(shown.size() - shown.rfind(words), words.size()) << shown;
    EXPECT_FALSE(std::filesystem::exists(install.folder() / kMainReportFileName));
  }
}

/// Days whose exposures each hold can sum beyond the single range over a
/// period: a residue of 1E+6 meeting a contact of 1E+30 on each day of an
/// application, in a dietary and residential average over 52 weeks.  The
/// run stops where the routes and the days sum, naming the person and the
/// period, and writes no report.
TEST_F(ConstantContactRunTest, APeriodsExposureSummedBeyondTheSingleRangeStopsTheRun) {
  int16_t status = 0;
  const std::string shown = RunWith("1E+6", 4, true, status);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(status, 1);
  const std::string person = "box \"Sorvane\" critical [OK]: The exposure of person ";
  const std::string words = " over the days 1 to 364 of the year exceeds the range of the numbers the analysis "
                            "computes with. Please check the residues and adjustment factors of the residue file and "
                            "the records of the treatment files' libraries. Can't continue.\nanswer OK\n";
  EXPECT_EQ(shown.rfind(person, 0), 0u) << shown;
  EXPECT_EQ(shown.size() - shown.rfind(words), words.size()) << shown;
  EXPECT_FALSE(std::filesystem::exists(install.folder() / kMainReportFileName));
}

/// Single-person runs of person 3 for the iterations 1, 2, ... 20 of the
/// pass file, each followed by its individual report, until a report holds
/// `wanted`: that report (the last one when none does).  `script` answers
/// the run's boxes; the report itself shows none.
void IndividualReportHolding(SorvData& data, const testing_support::TempFolder& folder, const std::string& wanted,
                             const std::string& script, std::string& report) {
  for (int16_t target = 1; target <= 20; ++target) {
    ui::ScriptedHost host(script);
    int32_t person = 3;
    int16_t iteration = target, mode = 0, status = 0;
    RunExposureAnalysis(host, data, RunWindows{}, person, iteration, mode, status);
    ASSERT_EQ(status, 0) << host.Transcript();
    const size_t shown = host.Transcript().size();
    WriteIndividualRecordReport(host, data, status);
    ASSERT_EQ(host.Transcript().substr(shown), "");
    ASSERT_EQ(status, 0);
    report = folder.Read(kIndividualReportFileName);
    ASSERT_NE(report.find("Include Residential (non-dietary) Analysis: Yes"), std::string::npos) << report;
    ASSERT_NE(report.find("Summary for RUD file #1:  "), std::string::npos) << report;
    if (report.find(wanted) != std::string::npos) return;
  }
}

/// The individual report of a single-person residential run tells the
/// treatment file's story from the engine's own trace: the report reads
/// every record the run wrote.  The person-iterations are tried in turn
/// until one uses the treatment.
TEST_F(WholeRunTest, TheIndividualReportOfASingleResidentialPersonTellsTheTreatmentsStory) {
  AnalysisPass pass = ResidentialPass(data, install.folder(), Total());
  ASSERT_FALSE(HasFailure());
  pass.g_Iterations = 20;
  pass.g_Seed = 3;
  ASSERT_TRUE(WriteAnalysisPassFile(pass, PassFileForm::kFull).ok());
  std::string report;
  IndividualReportHolding(data, install.folder(), "Post-App Exposure for this application on day", "", report);
  ASSERT_FALSE(HasFailure());
  EXPECT_NE(report.find("Post-App Exposure for this application on day"), std::string::npos) << report;
  EXPECT_NE(report.find("Contributions to Residential Exposure\r\nNumber of RUD files = 1 \r\n"), std::string::npos);
  EXPECT_NE(report.find("Exposure calculations for this contact day -- Route = Dermal"), std::string::npos);
  EXPECT_NE(report.find("Average daily post-app dermal exposure for 365 days"), std::string::npos) << report;
}

/// The lawn file on inhalation and dermal, its master list line giving the
/// potencies 1, .5 and 1: each run row carries only its own route's potency
/// (the dermal row the oral one of hand-to-mouth too), while the individual
/// report prints and weights every route of the file by the list's.
TEST_F(WholeRunTest, TheIndividualReportWeightsEachRouteByTheMasterListsPotencies) {
  const std::string where = install.folder().path() + "/";
  AGMFile list;
  AGMEntry lawn;
  lawn.name = "Lawn.RUD";
  lawn.potency = {1, .5f, 1};
  list.entries = {lawn};
  install.folder().Write("Bar.AGM", ComposeAGMFile(list));
  int16_t status = 0;
  const EngineOutcome read = LoadAGMFileList(where, "Bar.AGM", {}, data.agm, status);
  ASSERT_EQ(status, 0) << read.message.text;
  const std::string file = data.agm.g_AGMNames[1];
  ASSERT_EQ(file, where + "Lawn.RUD");
  AnalysisPass pass = TreatmentPass(data, {{file, 1}, {file, 2}},
                                    {{file, 1, 1, {0, 1, 0, 0}, "", 0}, {file, 2, 1, {0, 0, .5f, 1}, "1", 0}}, Total(),
                                    "answer OK\n");
  ASSERT_FALSE(HasFailure());
  pass.g_AGMFileRun = where + "Bar.AGM";
  pass.g_PerBodyWeight = 1;
  pass.g_Iterations = 20;
  pass.g_Seed = 3;
  ASSERT_TRUE(WriteAnalysisPassFile(pass, PassFileForm::kFull).ok());
  std::string report;
  // The run reads the time-allocation file that the inhalation contacts use.
  IndividualReportHolding(data, install.folder(), "Average daily post-app dermal exposure", "answer OK\n", report);
  ASSERT_FALSE(HasFailure());
  const std::string trace = install.folder().Read(kTraceFileName);
  EXPECT_NE(trace.find("\r\n 1  .5  1 \r\n 1  2  0 \r\n"), std::string::npos) << trace.substr(0, 600);
  EXPECT_NE(report.find("\r\nInhalation  Potency Factor =  1 \r\nDermal      Potency Factor =  .5 \r\n\r\n"),
            std::string::npos)
      << report;
  // The weighted dermal average is the per-kg one times the dermal potency.
  const std::string average = "Average daily post-app ";
  const std::string perKg = " exposure for 365 days (divided by body wght) =";
  const std::string weighted = " exposure for 365 days (divided by body wght, potency wghtd) =";
  const double dermal = After(report, average + "dermal" + perKg);
  ASSERT_GT(dermal, 0) << report;
  EXPECT_NEAR(After(report, average + "dermal" + weighted), dermal * .5, dermal * 1e-5);
}

/// The day of the first application that the story of RUD file `file`
/// gives, or -1.
int InitialApplicationDay(const std::string& report, int file) {
  const size_t from = report.find("Results from RUD file #" + std::to_string(file) + ":");
  if (from == std::string::npos) return -1;
  const double day = After(report.substr(from), "Day of year for initial application =");
  return std::isnan(day) ? -1 : static_cast<int>(day);
}

/// A row of link code 3 at 100 percent below a row in use: the engine's
/// trace of its professional application (kind 7, then the (u, "PA")
/// record) is read whole, below the professional-only indoor file treating
/// every household and below the pet file's self-applications alike, and
/// the linked file starts on the day of the file above.
TEST_F(WholeRunTest, TheIndividualReportReadsALinkCodeThreeRowsProfessionalApplication) {
  std::unique_ptr<treatment::TreatmentModel> indoor = installation::ListedTreatment(2);
  indoor->g_TreatProb[0] = 100;  // every household of the country
  install.folder().Write("IndoorAll.RUD", installation::ComposeScenarioFile(*indoor, install.folder().path()));
  const std::string everyHome = install.folder() / "IndoorAll.RUD";
  const std::string pet = install.folder() / "PetSpot.RUD";
  const std::string sample = install.folder() / "Indoor.RUD";
  const struct {
    std::string above, below;
    int16_t aboveRoute;
  } cases[] = {{everyHome, everyHome, 3}, {pet, sample, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.above);
    AnalysisPass pass =
        TreatmentPass(data, {{c.above, c.aboveRoute}, {c.below, 3}},
                      {{c.above, c.aboveRoute, 1, {0, 1, 1, 1}, "", 0}, {c.below, 3, 1, {0, 1, 1, 1}, "3", 100}},
                      Total(), "answer OK\n");
    ASSERT_FALSE(HasFailure());
    pass.IncludeOral = 1;
    pass.g_Iterations = 20;
    pass.g_Seed = 3;
    ASSERT_TRUE(WriteAnalysisPassFile(pass, PassFileForm::kFull).ok());
    const std::string linked = "Application link type 3 to previous RUD file; same application schedule";
    std::string report;
    IndividualReportHolding(data, install.folder(), linked, "answer OK\n", report);
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(report.find(linked + "\r\nProfessional-Application treatment\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Summary for RUD file #2:  "), std::string::npos) << report;
    const int day = InitialApplicationDay(report, 1);
    EXPECT_GT(day, 0) << report;
    EXPECT_EQ(InitialApplicationDay(report, 2), day) << report;
  }
}

/// The person-iteration records of a data dump: each the lines of numbers
/// after its person line (the line of 7 numbers that opens it).
std::vector<std::vector<std::vector<double>>> DumpRecords(const std::string& dump) {
  std::vector<std::vector<std::vector<double>>> records;
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream items(line);
    std::vector<double> values;
    for (double v = 0; items >> v;) values.push_back(v);
    if (values.empty() || !items.eof()) continue;
    if (values.size() == 7) {
      records.emplace_back();
    } else if (!records.empty()) {
      records.back().push_back(values);
    }
  }
  return records;
}

/// The linked row of the engine's test through a whole run of weeks 1 to
/// 13: the row above (inhalation) every 13 weeks with 7 days' persistence,
/// first applied on day A (a Sunday of weeks 1 to 13, drawn per person-
/// iteration); the linked row (dermal, link code 3 at 100 percent) weekly
/// from day A, 60 days' persistence, half-life 7 days, contact 2 times
/// residue 1.  Of the year before the linked row keeps the row above's day
/// A - 91 + 365 and, when that one reaches into this year, its own weekly
/// days A - 7k + 365 that lie in the year before (365 at most) and reach
/// into this year, but for its own day A - 91 + 365, which is the one taken
/// over and counts once.  Each day of the dump is worked from those rules.
TEST_F(WholeRunTest, ALinkedRowsApplicationsOfTheYearBeforeLieInThatYear) {
  const std::string where = install.folder().path() + "/";
  // Every population group, each with contact record 1.
  testing::Rud above;
  above.groups = " 1  1  1  1  1  1";
  above.contact = " 0\n 1  52\n 1  1\n 2  1\n 3  1\n 4  1\n 5  1\n 6  1\n 3\n";
  testing::Rud weekly = above;
  weekly.route = 2;
  weekly.oral = " 1  0  0\n 2  0  0\n 3  0  0\n 4  0  0\n 5  0  0\n 6  0  0\n";
  weekly.sa = " 1\n 1  2  0\n 1\n 1  1  1  0\n";
  weekly.scenarios = " 1\nASSIGN.1\n 4\n 1 -1\n 1 -1\n 60\n 2\n 1  1  1  7\n";
  install.folder().Write("C.SCN", "Contacts\nCONTACTSUBSET\n1,0,2,\"Point 2\",\"\",\"\",0\n3,0,.5,\"A\",\"\",\"\",0\n");
  install.folder().Write("R.SRS", "Residues\nRESIDUESUBSET\n1,0,1,\"Point 1\",\"\",\"\",0\n2,0,4,\"A\",\"\",\"\",0\n");
  const std::string aboveFile = install.folder().Write("Above.RUD", above.Text());
  const std::string weeklyFile = install.folder().Write("Weekly.RUD", weekly.Text());
  AnalysisPass pass = TreatmentPass(data, {{aboveFile, 1}, {weeklyFile, 2}},
                                    {{aboveFile, 1, 1, {0, 1, 1, 1}, "", 0}, {weeklyFile, 2, 1, {0, 1, 1, 1}, "3", 100}},
                                    Total());
  ASSERT_FALSE(HasFailure());
  pass.g_AGMFileRun = where + "Sample.AGM";
  pass.g_AnalysisType = 4;
  pass.g_FirstDayWeek = 1;
  pass.g_LastDayWeek = 13;
  pass.g_WeeksCombined = 13;
  pass.g_MinApplicatorAge = 121;  // no applicator series in the dump
  pass.IncludeInhalation = 1;
  pass.g_RfDInhalation = 1;
  pass.g_MaxExpInhalation = 10;
  pass.g_Iterations = 5;
  pass.g_Seed = 3;
  pass.DataDumpOn = 1;
  pass.DataDumpPath = "Dump.txt";
  int16_t status = 0;
  EXPECT_EQ(Run(pass, PassFileForm::kFull, 0, status), "");
  ASSERT_EQ(status, 0);
  const auto records = DumpRecords(install.folder().Read("Dump.txt"));
  ASSERT_EQ(records.size(), 100u);  // 20 persons, 5 iterations each
  int carriedOver = 0;
  for (const auto& record : records) {
    ASSERT_EQ(record.size(), 2u);
    const std::vector<double>& inhaled = record[0];
    const std::vector<double>& dermal = record[1];
    ASSERT_EQ(dermal.size(), 91u);
    const auto first = std::find_if(inhaled.begin(), inhaled.end(), [](double v) { return v != 0; });
    ASSERT_NE(first, inhaled.end());
    const int A = static_cast<int>(first - inhaled.begin()) + 1;
    std::vector<int> before;  // the linked row's applications of the year before
    if (A - 91 + 365 + 59 >= 366) {
      before.push_back(A - 91 + 365);
      for (int day = A - 14 + 365; day + 59 >= 366; day -= 7) {
        if (day <= 365 && day != A - 91 + 365) before.push_back(day);
      }
    }
    carriedOver += before.empty() ? 0 : 1;
    for (int d = 1; d <= 91; ++d) {
      double expected = 0;
      for (int a = A; a <= d; a += 7) {
        if (d < a + 60) expected += 2 * std::pow(0.5, (d - a) / 7.0);
      }
      for (int c : before) {
        if (d <= c + 59 - 365) expected += 2 * std::pow(0.5, (d + 365 - c) / 7.0);
      }
      ASSERT_NEAR(dermal[static_cast<size_t>(d - 1)], expected, 1e-5 * (1 + expected)) << "A " << A << ", day " << d;
    }
  }
  EXPECT_GT(carriedOver, 0);
}

/// The pet file is dermal only with hand-to-mouth values, so part of its
/// exposure goes to the oral route: the data dump has oral rows beside the
/// dermal ones, whose per-capita means are the report's occupant means.
TEST_F(WholeRunTest, TheDataDumpOfADermalFileWithHandToMouthHoldsItsOralExposure) {
  const std::string file = install.folder() / "PetSpot.RUD";
  AnalysisPass pass = TreatmentPass(data, {{file, 2}}, {{file, 2, 1, {0, 0, 1, 1}, "", 0}}, Total(),
                                    "answer OK\n");
  ASSERT_FALSE(HasFailure());
  pass.g_AGMFileRun = install.folder() / "Sample.AGM";
  pass.g_AnalysisType = 1;
  pass.IncludeOral = 1;
  pass.g_Iterations = 20;
  pass.g_Seed = 3;
  pass.DataDumpOn = 1;
  pass.DataDumpPath = "Dump.txt";
  int16_t status = 0;
  const std::string shown = Run(pass, PassFileForm::kFull, 0, status, "answer OK\n");
  EXPECT_EQ(shown.find("box", shown.find("Timekeeper.txt successfully read") + 1), std::string::npos) << shown;
  EXPECT_EQ(status, 0);
  const std::string dump = install.folder().Read("Dump.txt");
  std::vector<std::string> rows;
  std::istringstream lines(dump);
  std::vector<std::vector<double>> numbers;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("Row #", 0) == 0) rows.push_back(line.substr(line.find(": ") + 2));
    std::istringstream items(line);
    std::vector<double> values;
    for (double v = 0; items >> v;) values.push_back(v);
    if (!values.empty() && items.eof()) numbers.push_back(values);
  }
  ASSERT_GE(rows.size(), 3u) << dump;
  const auto dermal = std::find(rows.begin(), rows.end(), "Non-Dietary Dermal PostOcc");
  const auto oral = std::find(rows.begin(), rows.end(), "Non-Dietary Oral PostOcc");
  ASSERT_NE(dermal, rows.end()) << dump;
  ASSERT_NE(oral, rows.end()) << dump;
  // The person line opens each record; one value per route row (one day).
  double dermalTotal = 0, oralTotal = 0;
  int records = 0;
  for (size_t at = 0; at < numbers.size(); ++at) {
    if (numbers[at].size() != 7) continue;
    ++records;
    ASSERT_LT(at + rows.size() - 1, numbers.size());
    dermalTotal += numbers[at + static_cast<size_t>(dermal - rows.begin())][0];
    oralTotal += numbers[at + static_cast<size_t>(oral - rows.begin())][0];
  }
  EXPECT_EQ(records, 400);  // 20 persons, 20 iterations each
  EXPECT_GT(oralTotal, 0);
  const std::string report = install.folder().Read(kMainReportFileName);
  const size_t dermalPart = report.find("  Occupant Dermal Exposure\r\n");
  const size_t oralPart = report.find("  Occupant Oral/GI Exposure (non-dietary)\r\n");
  ASSERT_NE(dermalPart, std::string::npos) << report;
  ASSERT_NE(oralPart, std::string::npos) << report;
  EXPECT_NEAR(After(report.substr(dermalPart), "Mean"), dermalTotal / records, 1e-6 + dermalTotal / records * 1e-5);
  EXPECT_NEAR(After(report.substr(oralPart), "Mean"), oralTotal / records, 1e-6 + oralTotal / records * 1e-5);
}

/// A residue file that gives drinking water a residue leaves out the
/// participants whose survey days report no water.  Alone in a single-
/// person run such a participant (PID 1 here: its first day's water code
/// made negative) is refused with the reason, and no trace is left for a
/// report; a participant with water reported runs as before.
TEST_F(WholeRunTest, ASinglePersonRunOfAParticipantWithoutDrinkingWaterSaysWhy) {
  const std::string intake = std::string("consumption/") + installation::kCalendarIntakeFiles[0];
  std::string bytes = install.folder().Read(intake);
  const size_t flagAt = common::kHouseholdHeaderLength;
  const size_t countsAt = flagAt + common::kPersonFlagLength + common::kPersonBlockLength;
  ASSERT_GE(bytes.size(), countsAt + common::kDayCountsLength);
  const auto view = [&](size_t at, size_t length) {
    return files::RecordView(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()) + at, length));
  };
  ASSERT_EQ(view(flagAt, 2).Integer(0), 1);  // PID 1 has intake data
  common::IntakeDayCounts days = common::DecodeDayCounts(view(countsAt, common::kDayCountsLength));
  days.Day1WaterCode = -1;
  const std::vector<uint8_t> encoded = common::EncodeDayCounts(days);
  bytes.replace(countsAt, encoded.size(), reinterpret_cast<const char*>(encoded.data()), encoded.size());
  install.folder().Write(intake, bytes);
  const std::string residues = install.folder().path() + "/residues/Water.R08";
  install.folder().Write("residues/Water.R08",
                         install.folder().Read("residues/Sample.R08") +
                             " 532 \"8601000000\",\"O\", .01  1  1  0 \"WATER, DIRECT, ALL SOURCES\", \"\"\r\n");
  AnalysisPass pass = Total();
  pass.g_ResidueFile = residues;
  pass.g_AnalysisType = 2;
  pass.g_FirstDayWeek = 70;
  pass.g_Seed = 1;
  ASSERT_TRUE(WriteAnalysisPassFile(pass, PassFileForm::kFull).ok());
  const auto single = [&](int32_t pid, const std::string& script, int16_t& status) {
    ui::ScriptedHost host(script);
    int32_t person = pid;
    int16_t iteration = 1, mode = 0;
    status = 0;
    std::filesystem::remove(install.folder() / kTraceFileName);
    RunExposureAnalysis(host, data, RunWindows{}, person, iteration, mode, status);
    return host.Transcript();
  };
  int16_t status = 0;
  EXPECT_EQ(single(1, "answer OK\n", status),
            "box \"Sorvane Individual Record\" exclamation [OK]: PID 1 cannot be analysed with residue file " +
                residues +
                ": no drinking water is reported on the survey days of this participant, while the residue file "
                "gives drinking water a residue.\nanswer OK\n");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(single(2, "", status), "");
  EXPECT_EQ(status, 0);
  EXPECT_NE(install.folder().Read(kTraceFileName).find("\r\nFOODS\r\n"), std::string::npos);
}

/// A drinking-water value file of the sample's series (2004 to 2006) that
/// holds a value no residue can be stops the run before any result, naming
/// the file and the day; the file as written runs.
TEST_F(WholeRunTest, ADamagedDrinkingWaterValueStopsTheRunNamingTheFileAndTheDay) {
  const std::string values = install.folder() / "Przm1.PE2";
  const std::string good = install.folder().Read("Przm1.PE2");
  install.folder().Write("residues/Water.R08",
                         install.folder().Read("residues/Sample.R08") +
                             " 532 \"8601000000\",\"O\", .01  1  1  0 \"WATER, DIRECT, ALL SOURCES\", \"\"\r\n");
  AnalysisPass pass = Total();
  pass.g_ResidueFile = install.folder() / "residues/Water.R08";
  pass.g_NWaterYears = 3;
  pass.g_PE1File = install.folder() / "Przm1.PE1";
  pass.g_PE2File = values;
  const std::string note =
      "box \"Note:\" information [OK]: PRZM-EXAMS residue data will be used for all water other than bottled water "
      "(direct and/or indirect, if any) specifically itemized  in the current dietary residue file.\nanswer OK\n";
  int16_t status = 0;
  EXPECT_EQ(Run(pass, PassFileForm::kFull, 0, status, "answer OK\n"), note);
  EXPECT_EQ(status, 0);
  const struct {
    size_t record;  // from 1
    float value;
    std::string fault;
  } cases[] = {
      {5, -0.1f, "residue amounts cannot be negative (found -.1 on 1/5/2004)"},
      {365 + 40, std::nanf(""), "its residue of 2/9/2005 is not a number"},
      {3 * 365, std::numeric_limits<float>::infinity(), "its residue of 12/31/2006 is not a number"},
  };
  for (const auto& c : cases) {
    std::string bytes = good;
    std::memcpy(&bytes[4 * (c.record - 1)], &c.value, 4);
    install.folder().Write("Przm1.PE2", bytes);
    std::filesystem::remove(install.folder() / kMainReportFileName);
    EXPECT_EQ(Run(pass, PassFileForm::kFull, 0, status, "answer OK\nanswer OK\n"),
              note + "box \"\" critical [OK]: The drinking-water file " + values + " cannot be used: " + c.fault +
                  ". Can't continue.\nanswer OK\n");
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(std::filesystem::exists(install.folder() / kMainReportFileName));
  }
}

/// A dietary residue file whose food form holds a negative residue stops
/// the run before any result, naming the file and the line.
TEST_F(WholeRunTest, ANegativeResidueStopsTheRunNamingTheFileAndTheLine) {
  std::string text = install.folder().Read("residues/Sample.R08");
  const std::string row = "     201 \"Baked  Peeled\", .125  1.1  1 \"\"";
  ASSERT_NE(text.find(row), std::string::npos);
  text.replace(text.find(row), row.size(), "     201 \"Baked  Peeled\", -2  1.1  1 \"\"");
  install.folder().Write("residues/Negative.R08", text);
  AnalysisPass pass = Total();
  pass.g_ResidueFile = install.folder() / "residues/Negative.R08";
  int16_t status = 0;
  EXPECT_EQ(Run(pass, PassFileForm::kFull, 0, status, "answer OK\n"),
            "box \"Reading Residue File\" information [OK]: The residue file " + pass.g_ResidueFile +
                " cannot be used here: line 9, food form 201 of commodity 1: the residue is -2; residues must be "
                "between 0 and 1000. "
                "Can't continue.\nanswer OK\n");
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(std::filesystem::exists(install.folder() / kMainReportFileName));
}

TEST_F(WholeRunTest, ASinglePersonRunWritesTheTraceOfItsParticipant) {
  ASSERT_TRUE(WriteAnalysisPassFile(Total(), PassFileForm::kFull).ok());
  ui::ScriptedHost host("");
  int32_t person = 3;
  int16_t iteration = 1, mode = 0, status = 0;
  RunExposureAnalysis(host, data, RunWindows{}, person, iteration, mode, status);
  EXPECT_EQ(host.Transcript(), "");
  EXPECT_EQ(status, 0);
  const std::string trace = install.folder().Read(kTraceFileName);
  EXPECT_EQ(trace.rfind(" 3 ", 0), 0u) << trace;  // the header names PID 3
  EXPECT_NE(trace.find(Total().g_ResidueFile + "\r\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("\r\nFOODS\r\n"), std::string::npos) << trace;
  // No population report of a single person.
  EXPECT_EQ(install.folder().Read(kMainReportFileName), "");
}

// The individual window's run ends with the settings window, which the
// checker disabled, taking the person's input again: its button shows the
// individual window once more.
TEST_F(WholeRunTest, ASinglePersonRunGivesTheSettingsWindowBack) {
  ASSERT_TRUE(WriteAnalysisPassFile(Total(), PassFileForm::kFull).ok());
  ui::ScriptedHost host("");
  struct frmSettings : ui::Form {
    explicit frmSettings(ui::Host& h) : Form(h, "frmZaZi") {}
  } settings(host);
  settings.SetEnabled(false);
  RunWindows windows;
  windows.settings = &settings;
  int32_t person = 3;
  int16_t iteration = 1, mode = 0, status = 0;
  RunExposureAnalysis(host, data, windows, person, iteration, mode, status);
  EXPECT_EQ(status, 0) << host.Transcript();
  EXPECT_TRUE(settings.Enabled());
}

}  // namespace
}  // namespace calendar
