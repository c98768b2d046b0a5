#include "calendar/setup/frmIndividualRecs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/calendar/setup/SetUpFixture.h"

namespace calendar {
namespace {

const char* const kTitle = "Individual Exposure Computation";
const char* const kOpen =
    "type frmZaZi.txtAnalysis \"One\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\nclick frmZaZi.cmdSingleInd\n";

/// The SEQN the participant index gives `pid`: the first 4 bytes of its
/// 18-byte record.
int32_t SeqnOf(const std::string& indexFile, int32_t pid) {
  std::ifstream in(indexFile, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(pid - 1) * 18);
  unsigned char bytes[4] = {};
  in.read(reinterpret_cast<char*>(bytes), 4);
  return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

/// A stand-in run driver and report writer: the run notes the person and
/// iteration; the writer leaves "IndRec.tmp".
struct StandIns {
  int32_t person = 0;
  int16_t iteration = 0;
  int runs = 0;
  void Install(SetUpScript& run) {
    run.cx->analysis.runExposureAnalysis = [this](AnalysisSetUp&, int32_t& p, int16_t& i, int16_t&, int16_t& status) {
      person = p;
      iteration = i;
      ++runs;
      status = 0;
    };
    run.cx->analysis.writeIndividualRecordReport = [](AnalysisSetUp&, int16_t& status) {
      std::ofstream("IndRec.tmp") << "individual report\r\n";
      status = 0;
    };
  }
};

TEST(frmIndividualRecsTest, APersonsRecordsAreComputedSavedAndShown) {
  SetUpScript run(std::string(kOpen) + "type frmIndividualRecs.txtPID \"17\"\ntype frmIndividualRecs.txtIteration \"3\"\n"
                  "click frmIndividualRecs.chkSaveFile\ntype frmIndividualRecs.txtFileName \"mine.txt\"\n"
                  "click frmIndividualRecs.cmdIndivCalcs\nanswer OK\n");
  StandIns stand;
  stand.Install(run);
  const std::string transcript = run.PlayAll();
  const frmIndividualRecs& f = run.cx->analysis.individualForm;
  EXPECT_EQ(stand.runs, 1);
  EXPECT_EQ(stand.person, 17);
  EXPECT_EQ(stand.iteration, 3);
  const int32_t seqn = SeqnOf(installation::kParticipantIndexFile, 17);
  EXPECT_GE(seqn, installation::kFirstSeqn);
  EXPECT_EQ(f.txtHHID.Text(), std::to_string(seqn));
  EXPECT_EQ(f.txtFileName.Text(), "mine.CLC");
  EXPECT_NE(transcript.find(Box(kTitle, "information [OK]", "Individual Exposure File saved as " + run.Work() + "mine.CLC")),
            std::string::npos)
      << transcript;
  EXPECT_EQ(run.ProgramFile(run.Work() + "mine.CLC"), "individual report\r\n");
  EXPECT_TRUE(run.cx->report3.Visible());
  EXPECT_EQ(run.cx->report3.Caption(), "Last Individual Exposure Computation Report generated");
}

TEST(frmIndividualRecsTest, TheWindowsOwnRefusals) {
  struct Case {
    const char* script;
    std::string message;
    const char* focus;  ///< nullptr: not checked
  };
  const Case cases[] = {
      {"click frmIndividualRecs.chkScreen\n", "You must check at least one output device (screen, printer, file)",
       nullptr},
      {"type frmIndividualRecs.txtIteration \"0\"\n", "Iteration number is not valid (must be between 1 and 5000).",
       "txtIteration"},
      {"type frmIndividualRecs.txtIteration \"5001\"\n",
       "Iteration number is not valid (must be between 1 and 5000).", "txtIteration"},
      {"type frmIndividualRecs.txtPID \"999999\"\n", "PID", "txtPID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    SetUpScript run(std::string(kOpen) + c.script + "click frmIndividualRecs.cmdIndivCalcs\nanswer OK\n");
    StandIns stand;
    stand.Install(run);
    const std::string transcript = run.PlayAll();
    std::string message = c.message;
    if (message == "PID")
      message = "PID is not valid (must be between " + std::to_string(run.cx->support.g_FirstPIDNHANES) + " and " +
                std::to_string(run.cx->support.g_LastPIDNHANES) + ").";
    EXPECT_NE(transcript.find(Box(kTitle, "information [OK]", message)), std::string::npos) << transcript;
    EXPECT_EQ(stand.runs, 0);
    const frmIndividualRecs& f = run.cx->analysis.individualForm;
    if (c.focus != nullptr) {
      EXPECT_EQ(f.ActiveControl(), f.FindControl(c.focus));
    }
  }
}

TEST(frmIndividualRecsTest, TheReportNameTakesTheExtension) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  for (const Case& c : {Case{"rep", "rep.CLC"}, Case{"rep.txt", "rep.CLC"}, Case{"rep.clc", "rep.clc"},
                        Case{"my.dir\\rep", "my.dir\\rep.CLC"}}) {
    SCOPED_TRACE(c.typed);
    SetUpScript run(std::string(kOpen) + "click frmIndividualRecs.chkSaveFile\ntype frmIndividualRecs.txtFileName \"" +
                    c.typed + "\"\ntype frmIndividualRecs.txtIteration \"0\"\nclick frmIndividualRecs.cmdIndivCalcs\n"
                    "answer OK\n");
    run.PlayAll();
    EXPECT_EQ(run.cx->analysis.individualForm.txtFileName.Text(), c.shown);
  }
}

TEST(frmIndividualRecsTest, NoPersonDoesNothing) {
  SetUpScript run(std::string(kOpen) + "type frmIndividualRecs.txtPID \"0\"\nclick frmIndividualRecs.cmdIndivCalcs\n");
  StandIns stand;
  stand.Install(run);
  const std::string transcript = run.PlayAll();
  EXPECT_EQ(transcript.find("box", transcript.find("box") + 1), std::string::npos) << transcript;  // the list's only
  EXPECT_EQ(stand.runs, 0);
}

}  // namespace
}  // namespace calendar
