#include "calendar/setup/RunChecker.h"
#include "calendar/setup/RunParameterCheckList.h"

#include <gtest/gtest.h>

#include "calendar/loading/TreatmentScenarioFile.h"
#include "calendar/run/AnalysisPassFile.h"
#include "tests/calendar/setup/SetUpFixture.h"
#include "tests/support/TreatmentBoundsCases.h"
#include "tools/make-installation/SurveyFiles.h"

namespace calendar {
namespace {

const char* const kList =
    "type frmZaZi.txtAnalysis \"Lawn season\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n";

/// Start Analysis hands the checked analysis to a stand-in run driver that
/// notes its arguments and gives `status`.
struct DriverCall {
  int32_t participant = -1;
  int16_t mode = -1;
  int calls = 0;
};

void StandInDriver(SetUpScript& run, DriverCall& call, int16_t status) {
  run.cx->analysis.runExposureAnalysis = [&call, status](AnalysisSetUp&, int32_t& participant, int16_t&,
                                                         int16_t& mode, int16_t& out) {
    call.participant = participant;
    call.mode = mode;
    ++call.calls;
    out = status;
  };
}

AnalysisPass ReadPass(PassFileForm form) {
  AnalysisPass pass;
  const PassFileFailure failure = ReadAnalysisPassFile(kAnalysisPassFileName, form, "-VIVU", pass);
  EXPECT_FALSE(failure.failed()) << failure.message.text;
  return pass;
}

// The expanded run list: one row per file and route; the dermal row of a
// file with a hand-to-mouth share carries the oral potency too, and only a
// file's first row keeps the link of its entry.
TEST(RunCheckerTest, AFullCheckWritesThePassFileTheDriverReads) {
  SetUpScript run(std::string(kList) + "type frmZaZi.txtNSIMS \"25\"\ntype frmZaZi.txtSeed \"7\"\n"
                  "select frmZaZi.cmbMOE \"RfD\"\ntype frmZaZi.txtMOEDerm \"0.5\"\ntype frmZaZi.txtMOEInhal \"0.5\"\ntype frmZaZi.txtMOEOral \"0.5\"\nclick frmZaZi.optMale\n"
                  "click frmZaZi.cmdRun\n");
  DriverCall call;
  StandInDriver(run, call, 0);
  const std::string transcript = run.PlayAll();
  EXPECT_EQ(transcript.find("box \"Checking"), std::string::npos) << transcript;
  ASSERT_EQ(call.calls, 1);
  EXPECT_EQ(call.participant, 0);
  EXPECT_EQ(call.mode, 0);
  // The driver restores the windows on success; until then the settings
  // window stays disabled.
  EXPECT_FALSE(run.cx->analysis.zaziForm.Enabled());

  const AnalysisPass pass = ReadPass(PassFileForm::kFull);
  EXPECT_EQ(pass.g_AnalysisName, "Lawn season");
  EXPECT_EQ(pass.g_DietaryYN, "N");
  EXPECT_EQ(pass.g_NonDietaryYN, "Y");
  EXPECT_EQ(pass.g_AGMFileRun, run.Work() + "List.AGM");
  EXPECT_EQ(pass.OutputDevice, "S");
  EXPECT_EQ(pass.g_WorkingFolder, run.Work());
  EXPECT_EQ(pass.g_Iterations, 25);
  EXPECT_EQ(pass.g_Seed, 7);
  EXPECT_EQ(pass.g_ToxBasis, "R");
  EXPECT_EQ(pass.g_RfDDermal, 0.5f);
  EXPECT_EQ(pass.g_AnalysisType, 1);
  EXPECT_EQ(pass.population.SelectSex, (std::array<int16_t, 3>{0, 1, 0}));
  ASSERT_EQ(pass.g_NAGMEntries, 3);
  ASSERT_EQ(pass.rows.size(), 3u);
  const std::array<PassRunListRow, 3> expected{{
      {run.Work() + "Lawn.RUD", 2, 1, {0, 0, 1, 1}, "", 0},
      {run.Work() + "PetSpot.RUD", 2, 1, {0, 0, 1, 0}, "2", 40},
      {run.Work() + "Indoor.RUD", 1, 1, {0, 1, 0, 0}, "", 0},
  }};
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(pass.rows[k], expected[k]) << k;

  // What the driver takes from memory rather than the pass file.
  const AGMTables& agm = run.cx->agm;
  EXPECT_EQ(agm.g_NAGXFiles, 3);
  EXPECT_EQ(agm.g_RUDRoutes(1, 2), 1);
  EXPECT_EQ(agm.g_RUDRoutes(2, 2), 2);
  EXPECT_EQ(agm.g_RUDRoutes(3, 1), 3);
  EXPECT_EQ(agm.g_RUDRoutes(3, 2), 0);
}

TEST(RunCheckerTest, ADriverFailureIsReportedAndTheWindowComesBack) {
  SetUpScript run(std::string(kList) + "click frmZaZi.cmdRun\nanswer OK\n");
  DriverCall call;
  StandInDriver(run, call, 1);
  EXPECT_NE(run.PlayAll().find(Box("Sorvane", "exclamation [OK]", "Exposure analysis was not completed.")),
            std::string::npos);
  EXPECT_TRUE(run.cx->analysis.zaziForm.Enabled());
  EXPECT_TRUE(run.cx->analysis.zaziForm.Visible());
  EXPECT_FALSE(run.cx->progressForm.Loaded());
}

TEST(RunCheckerTest, APopulationCountWritesTheShortForm) {
  SetUpScript run(std::string(kList) + "click frmZaZi.optFemale\nclick frmZaZi.cmdPopSize\n");
  DriverCall call;
  StandInDriver(run, call, 0);
  run.PlayAll();
  ASSERT_EQ(call.calls, 1);
  EXPECT_EQ(call.mode, 1);
  const AnalysisPass pass = ReadPass(PassFileForm::kShort);
  EXPECT_EQ(pass.population.SelectSex, (std::array<int16_t, 3>{0, 0, 1}));
  EXPECT_EQ(pass.population.g_PopulationCode, 1);
}

}  // namespace
}  // namespace calendar

namespace calendar {
namespace {

// The installation's own master list through the program's parse: the run
// rows and the tables of the run, the value stores and the pass file.  The
// list lies in a folder above the working folder, whose ".." holds the
// first "." of every path.
TEST(RunCheckerTest, TheSampleListChecksThroughTheParse) {
  SetUpScript run("type frmZaZi.txtAnalysis \"Sample\"\nclick frmZaZi.chkNonDietary\nfile \"../Sample.AGM\"\n"
                  "answer OK\nclick frmZaZi.cmdRun\nanswer Cancel\n");
  run.cx->scanTreatmentFile = ScanTreatmentScenarioFile;
  DriverCall call;
  StandInDriver(run, call, 0);
  const std::string transcript = run.PlayAll();
  ASSERT_EQ(call.calls, 1) << transcript;
  const AnalysisPass pass = ReadPass(PassFileForm::kFull);
  const std::string root = run.folder().path() + "/";
  ASSERT_EQ(pass.rows.size(), 5u);
  const std::pair<const char*, int16_t> rows[5] = {
      {"Lawn.RUD", 1}, {"Lawn.RUD", 2}, {"PetSpot.RUD", 2}, {"Indoor.RUD", 1}, {"Indoor.RUD", 3}};
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(files::FilePart(pass.rows[k].g_RunRUDNames), rows[k].first) << k;
    EXPECT_EQ(pass.rows[k].g_RunRUDRoute, rows[k].second) << k;
  }
  // PetSpot is linked to Lawn in the list (code 4, 40 percent).
  EXPECT_EQ(pass.rows[2].g_AGMLinkCode, "4");
  EXPECT_EQ(pass.rows[2].g_AGMLinkPercent, 40.0f);
  EXPECT_EQ(pass.sizes.g_ResidueRowsFound, 1);
  EXPECT_EQ(pass.edf.size(), 5u);
  EXPECT_EQ(run.cx->program.g_DistFilesReady, 1);
  EXPECT_TRUE(files::FileExists("tempedf.ran"));
}

}  // namespace
}  // namespace calendar

namespace calendar {
namespace {

// A run of the sample list from the settings window, up to its check's
// first box.
const char* const kSampleListRun =
    "type frmZaZi.txtAnalysis \"Sample\"\nclick frmZaZi.chkNonDietary\nfile \"../Sample.AGM\"\nanswer OK\n"
    "click frmZaZi.cmdRun\n";

// The check reads the treatment files with the program's own parse; the
// run driver is a stand-in that counts its calls.
void ParseForReal(SetUpScript& run, DriverCall& call) {
  run.cx->scanTreatmentFile = ScanTreatmentScenarioFile;
  StandInDriver(run, call, 0);
}

// A library that lacks a record a treatment file uses, or whose cumulative
// table cannot be a distribution, stops the check through the parse with
// its message: no pass file, and the run driver is never called.
TEST(RunCheckerTest, ADamagedLibraryOfTheSampleListStopsTheCheck) {
  const auto without = [](const std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.substr(0, at) + to + text.substr(at + from.size());
  };
  const std::string product = "9,8,1,2,0,\"Product of 1 and 2\",\"E\",\"\",0\r\n";
  const struct {
    const char* library;
    const char* from;  ///< the text of the library replaced
    const char* to;
    const char* title;
    const char* box;  ///< after "In file <Lawn.RUD> " for a missing record
  } cases[] = {
      {"Calendar.SCN", product.c_str(), "", "Reading RUD file",
       "the dermal exposure route uses contact record 9 at line 72, which contact library Calendar.SCN does not "
       "define."},
      // Cut at a line end: records 9 on are gone, and record 10 is the first the dermal route names.
      {"Calendar.SCN", product.c_str(), "\x1a", "Reading RUD file",
       "the dermal exposure route uses contact record 10 at line 70, which contact library Calendar.SCN does not "
       "define."},
      // Record 10 sums records 1, 2 and 3.
      {"Calendar.SCN", "1,0,.25,\"Hours outdoors TIME@OUT\",\"A\",\"S1\",2\r\n\"Measured once\"\r\n\"at the test site\"\r\n",
       "", "Reading RUD file",
       "the dermal exposure route uses contact record 10 at line 70, which names record 1, which contact library "
       "Calendar.SCN does not define."},
      {"Calendar.SRS", "8,7,1,3,0,1,.5,2.5,1,4,", "8,7,1,3,0,1,-1,2.5,1,4,", "Residue Function File",
       "Residue file Calendar.SRS is invalid at line 14, record 8: its cumulative probabilities leave 0 to 1 or fall.  "
       "Residue library was not completely loaded."},
      // Values the entry form refuses, and a record number used twice.
      {"Calendar.SCN", "1,0,.25,", "1,0,-.25,", "Contact Function File",
       "Contact file Calendar.SCN is invalid at line 4, record 1: a parameter is below 0 (parameters cannot be set to "
       "values < 0).  Contact library was not completely loaded."},
      {"Calendar.SCN", "6,5,5,", "5,0,99,\"Duplicate 5\",\"C\",\"S3\",0\r\n6,5,5,", "Contact Function File",
       "Contact file Calendar.SCN is invalid at line 11, record 5: record 5 is used already at line 10.  Contact "
       "library was not completely loaded."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    SetUpScript run(std::string(kSampleListRun) + "answer OK\n");
    DriverCall call;
    ParseForReal(run, call);
    std::string text = without(run.folder().Read(c.library), c.from, c.to);
    // "\x1a" marks a cut: the library ends where the replaced text began.
    if (const size_t cut = text.find('\x1a'); cut != std::string::npos) text.resize(cut);
    run.folder().Write(c.library, text);
    const std::string transcript = run.PlayAll();
    const bool record = std::string(c.title) == "Reading RUD file";
    const std::string box = record ? "In file " + run.folder().path() + "/work/../Lawn.RUD " + c.box : c.box;
    EXPECT_TRUE(HasBox(transcript, c.title, box)) << transcript;
    EXPECT_EQ(call.calls, 0);
    EXPECT_FALSE(files::FileExists(kAnalysisPassFileName));
  }
}

// The sample list's Lawn.RUD broken as the rows of the lawn table show
// (percentages, the self-application probability, a schedule's share or
// interval, the day and first-week shares, contact weeks, residue days, the
// decline): the check refuses it at its line, and nothing runs.
TEST(RunCheckerTest, ALawnFileOutsideTheTreatmentBoundsStopsTheCheck) {
  const std::vector<int> lines = {7, 8, 13, 16, 28, 35, 43, 60, 99};
  for (const testing_support::TreatmentBoundsCase& c : testing_support::TreatmentBoundsCases()) {
    if (std::string(c.file) != "Lawn.RUD" || std::find(lines.begin(), lines.end(), c.line) == lines.end()) continue;
    SCOPED_TRACE(c.refusal);
    SetUpScript run(std::string(kSampleListRun) + "answer OK\nanswer OK\n");
    DriverCall call;
    ParseForReal(run, call);
    run.folder().Write("Lawn.RUD", testing_support::BrokenText(run.folder().Read("Lawn.RUD"), c));
    const std::string transcript = run.PlayAll();
    const std::string name = run.folder().path() + "/work/../Lawn.RUD";
    EXPECT_TRUE(HasBox(transcript, "Reading RUD file", "In file " + name + " " + c.refusal)) << transcript;
    EXPECT_EQ(call.calls, 0);
  }
}

// A population count runs the population stages only.
TEST(RunCheckerTest, APopulationCountSkipsTheEarlierStages) {
  SetUpScript run("type frmZaZi.txtSeed \"0\"\nclick frmZaZi.cmdPopSize\n");
  DriverCall call;
  StandInDriver(run, call, 0);
  EXPECT_EQ(run.PlayAll(), "");
  EXPECT_EQ(call.calls, 1);
}

TEST(RunCheckerTest, ACheckListOrASaveLeavesThePassFileAndShowsNoProgress) {
  SetUpScript run(std::string(kList) + "click frmZaZi.cmdCheck\nanswer No\nclick frmZaZi.cmdSaveRun\nfile \"A.RP\"\n"
                  "answer OK\n");
  run.folder().Write(kAnalysisPassFileName, "last run");
  run.PlayAll();
  EXPECT_EQ(run.ProgramFile(kAnalysisPassFileName), "last run");
  EXPECT_FALSE(run.cx->progressForm.Loaded());
  EXPECT_TRUE(run.cx->analysis.zaziForm.Enabled());
}

TEST(RunCheckerTest, TheCheckListNeedsTheAnalysisName) {
  SetUpScript run("click frmZaZi.cmdCheck\nanswer OK\n");
  EXPECT_TRUE(HasBox(run.PlayAll(), kCheckerTitle, "You must name the analysis to be conducted."));
  EXPECT_EQ(run.ProgramFile(kCheckListFile), "");
}

TEST(RunCheckerTest, AnIndividualRunNeedsASeed) {
  SetUpScript run(std::string(kList) + "type frmZaZi.txtSeed \"0\"\nclick frmZaZi.cmdSingleInd\n"
                  "click frmIndividualRecs.cmdIndivCalcs\nanswer OK\n");
  DriverCall call;
  StandInDriver(run, call, 0);
  const std::string transcript = run.PlayAll();
  EXPECT_TRUE(HasBox(transcript, kCheckerTitle,
                     "You cannot reproduce individual records (or any Sorvane Analysis) when the Monte Carlo seed is "
                     "set to 0."))
      << transcript;
  EXPECT_FALSE(run.cx->analysis.individualForm.Visible());
  EXPECT_EQ(call.calls, 0);
}

// The value stores are set up once until an input changes: the stand-in
// driver notes whether the set-up's summary was written for its run.
TEST(RunCheckerTest, ASecondRunSkipsTheDistributionSetUp) {
  SetUpScript run(std::string(kList) + "click frmZaZi.cmdRun\nclick frmZaZi.cmdRun\nclick frmZaZi.chkNonDietary\n"
                  "click frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\nclick frmZaZi.cmdRun\n");
  std::vector<bool> setUp;
  run.cx->analysis.runExposureAnalysis = [&setUp](AnalysisSetUp& a, int32_t&, int16_t&, int16_t&, int16_t& status) {
    setUp.push_back(files::FileExists("RDFSum.tmp"));
    std::filesystem::remove("RDFSum.tmp");
    a.zaziForm.RestoreAfterRun();
    status = 0;
  };
  run.PlayAll();
  EXPECT_EQ(setUp, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace calendar

namespace calendar {
namespace {

// The run driver counts the population (the window's first choice: infants
// under one year) and shows the count in the viewer through the window.
TEST(RunCheckerTest, ThePopulationCountThroughTheRunDriver) {
  SetUpScript run("click frmZaZi.cmdPopSize\n");
  // The infants of the installation's survey, as it was generated.
  installation::Options options;
  options.persons = 20;
  int infants = 0;
  double weights = 0;
  for (const auto& file : installation::MakeSurvey(options, run.installation.catalogue()).files) {
    for (const installation::SurveyHousehold& h : file) {
      for (const installation::SurveyPerson& p : h.persons) {
        if (!p.hasIntake || p.person.AgeCode >= 1) continue;
        ++infants;
        weights += p.person.SampleWeight;
      }
    }
  }
  ASSERT_GT(infants, 0);
  EXPECT_EQ(run.PlayAll(), "");
  const std::string size = run.ProgramFile("PopSize.tmp");
  EXPECT_NE(size.find("Unweighted population size =  " + std::to_string(infants) + " "), std::string::npos) << size;
  EXPECT_NE(size.find("Weighted population size  =  " + std::to_string(static_cast<int64_t>(weights)) + " "),
            std::string::npos)
      << size;
  EXPECT_TRUE(run.cx->report3.Visible());
  EXPECT_EQ(run.cx->report3.Caption(), "Population Size Calculation");
  EXPECT_TRUE(run.cx->analysis.zaziForm.cmdPopSize.Enabled());
  EXPECT_TRUE(run.cx->analysis.zaziForm.Enabled());
}

}  // namespace
}  // namespace calendar

namespace calendar {
namespace {

// Start Analysis on the installation's master list, through the parse and
// the run driver: the report comes to the screen and the window back.
const char* const kSampleRun =
    "type frmZaZi.txtAnalysis \"Sample\"\nclick frmZaZi.chkNonDietary\nfile \"../Sample.AGM\"\n"
    "answer OK\nclick frmZaZi.cmdRun\nanswer Cancel\nanswer OK\n";

TEST(RunCheckerTest, AWholeRunThroughTheRunDriver) {
  SetUpScript run(kSampleRun);
  run.cx->scanTreatmentFile = ScanTreatmentScenarioFile;
  const std::string transcript = run.PlayAll();
  EXPECT_EQ(transcript.find("not completed"), std::string::npos) << transcript;
  EXPECT_NE(run.ProgramFile("sorvrept.tmp").find("Analysis for SAMPLE"), std::string::npos);
  EXPECT_TRUE(run.cx->report3.Visible());
  EXPECT_EQ(run.cx->report3.Caption(), "Last exposure report generated");
  EXPECT_TRUE(run.cx->analysis.zaziForm.Enabled());
  EXPECT_FALSE(run.cx->progressForm.Loaded());
}

// A report that cannot be written stops the run through the window: the
// run is not completed and the viewer shows nothing.
TEST(RunCheckerTest, AWholeRunWhoseReportCannotBeWrittenIsNotCompleted) {
  SetUpScript run(std::string(kSampleRun) + "answer OK\nanswer OK\n");
  run.cx->scanTreatmentFile = ScanTreatmentScenarioFile;
  std::filesystem::create_directory("sorvrept.tmp");  // refuses its replacement
  const std::string transcript = run.PlayAll();
  const size_t failed = transcript.find(
      "box \"Sorvane\" critical [OK]: Can't write the file sorvrept.tmp: sorvrept.tmp is a folder. Can't continue.\n");
  ASSERT_NE(failed, std::string::npos) << transcript;
  EXPECT_NE(transcript.find("box \"Sorvane\" exclamation [OK]: Exposure analysis was not completed.\n", failed),
            std::string::npos)
      << transcript;
  EXPECT_FALSE(run.cx->report3.Visible());
  EXPECT_TRUE(run.cx->analysis.zaziForm.Enabled());
  EXPECT_FALSE(run.cx->progressForm.Loaded());
}

}  // namespace
}  // namespace calendar

namespace calendar {
namespace {

// A check list that cannot be written is told, and the question of where
// to send it is not asked.
TEST(RunCheckerTest, ACheckListThatCannotBeWrittenIsToldNotOffered) {
  SetUpScript run(std::string(kList) + "click frmZaZi.cmdCheck\nanswer OK\n");
  std::filesystem::create_directory(kCheckListFile);  // refuses its replacement
  const std::string transcript = run.PlayAll();
  EXPECT_TRUE(HasBox(transcript, "Sorvane",
                     std::string("Can't write the file ") + kCheckListFile + ": " + kCheckListFile +
                         " is a folder. Can't continue."))
      << transcript;
  EXPECT_EQ(transcript.find("Generate Check List"), std::string::npos) << transcript;
  EXPECT_FALSE(run.cx->report3.Visible());
}

}  // namespace
}  // namespace calendar
