/*
 * Plays scripted set-up sessions and checks the names of the files a run writes: the report, the
 * plot summary with its margins of exposure, the Max File and the data dump. Names are typed into
 * the form, completed or refused there, and given their folder only when they go into the run
 * parameters or the pass file. The tests therefore compare the box text and the stored path
 * separately.
 */
#include <gtest/gtest.h>

#include "calendar/run/AnalysisPassFile.h"
#include "tests/calendar/setup/SetUpFixture.h"

namespace calendar {
namespace {

const char* const kTitle = "Checking status of run parameters";
// The opening steps of most scripts: a non-dietary analysis on List.AGM, whose box is closed with
// OK.
const char* const kList =
    "type frmZaZi.txtAnalysis \"Outputs\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n";

// A bare report name gets the working folder in the run parameters only; an
// existing report is asked about.
TEST(RunCheckOutputsTest, TheReportFileOnDisk) {
  // The first check ends at the No, with the report kept. The second gets Yes and goes on to one
  // more question, which takes the last No.
  SetUpScript run(std::string(kList) + "select frmZaZi.cmbSPD \"Disk\"\ntype frmZaZi.txtSPD \"run1\"\n"
                  "click frmZaZi.cmdCheck\nanswer No\nclick frmZaZi.cmdCheck\nanswer Yes\nanswer No\n");
  run.WorkFile("run1.TXT");
  const std::string transcript = run.PlayAll();
  const std::string question =
      Box(kTitle, "question [Yes]/No",
          "Report file already exists under the file name " + run.Work() +
              "run1.TXT.  Do you want to write over this file?");
  EXPECT_NE(transcript.find(question + Answer("No")), std::string::npos) << transcript;
  EXPECT_NE(transcript.find(question + Answer("Yes")), std::string::npos) << transcript;
  EXPECT_EQ(run.cx->analysis.zaziForm.txtSPD.Text(), "run1.TXT");
  EXPECT_EQ(run.cx->run.g_ReportFile, run.Work() + "run1.TXT");
  EXPECT_EQ(run.cx->run.g_OutputDevice, "D");
}

// The name is checked when the focus leaves the box, and the refused text stays there for the user
// to correct.
TEST(RunCheckOutputsTest, ANameBoxRefusesPathsAndIllegalCharacters) {
  SetUpScript run("select frmZaZi.cmbSPD \"Disk\"\ntype frmZaZi.txtSPD \"run|1\"\nfocus frmZaZi.txtAnalysis\n"
                  "answer OK\n");
  const std::string transcript = run.PlayAll();
  EXPECT_NE(transcript.find(Box("Illegal filename", "information [OK]",
                                "Illegal character in filename run|1  Do not use the following characters: ?*/<>|\"")),
            std::string::npos)
      << transcript;
  EXPECT_EQ(run.cx->analysis.zaziForm.txtSPD.Text(), "run|1");
}

// Types 3, 5, 6 and 7 save the summary and its margins of exposure.
TEST(RunCheckOutputsTest, TheSummaryFilesOfASeries) {
  // The list counts from 0, so #4 is type 5: weeks 1 to 5, with 2 combined.
  SetUpScript run(std::string(kList) + "select frmZaZi.cmbType #4\ntype frmZaZi.txtWeek1 \"1\"\n"
                  "type frmZaZi.txtWeek2 \"5\"\ntype frmZaZi.txtSlide \"2\"\nclick frmZaZi.chkSavePlot\n"
                  "type frmZaZi.txtPlotFN \"Jan\"\nclick frmZaZi.cmdRun\n");
  run.cx->analysis.runExposureAnalysis = [](AnalysisSetUp&, int32_t&, int16_t&, int16_t&, int16_t& status) {
    status = 0;
  };
  const std::string transcript = run.PlayAll();
  EXPECT_EQ(run.cx->analysis.zaziForm.txtPlotFN.Text(), "Jan.CSV");
  AnalysisPass pass;
  // The paths are read back from the pass file that the run button wrote.
  ASSERT_FALSE(ReadAnalysisPassFile(kAnalysisPassFileName, PassFileForm::kFull, "-VIVU", pass).failed())
      << transcript;
  EXPECT_EQ(pass.PlotFileName, run.Work() + "Jan.CSV");
  // The second file takes its name from the first, with MOE put before the extension.
  EXPECT_EQ(pass.CSVFileName, run.Work() + "JanMOE.CSV");
}

TEST(RunCheckOutputsTest, TheMaxFileOfTypesEightAndNine) {
  // #7 is type 8. The Max File is ticked but not named, so the box is followed by the focus moving
  // to the name box.
  SetUpScript run(std::string(kList) + "select frmZaZi.cmbType #7\ntype frmZaZi.txtWeek1 \"1\"\n"
                  "type frmZaZi.txtSlide \"4\"\nclick frmZaZi.chkMaxFile\nclick frmZaZi.cmdCheck\nanswer OK\n");
  EXPECT_NE(run.PlayAll().find(Box("Sorvane Run Parameters", "information [OK]",
                                   "You still need a filename for the Max File.")),
            std::string::npos);
  EXPECT_EQ(run.cx->analysis.zaziForm.ActiveControl(), &run.cx->analysis.zaziForm.txtMaxFileName);
}

TEST(RunCheckOutputsTest, ADataDumpNeedsAName) {
  // Typing an empty text clears whatever name the box holds once the dump is ticked.
  SetUpScript run(std::string(kList) + "click frmZaZi.chkDataDump\ntype frmZaZi.txtDataDump \"\"\n"
                  "click frmZaZi.cmdCheck\nanswer OK\n");
  EXPECT_NE(run.PlayAll().find(Box(kTitle, "information [OK]",
                                   "If you want to generate a data dump with this analysis, you must provide a file "
                                   "name")),
            std::string::npos);
}

}  // namespace
}  // namespace calendar
