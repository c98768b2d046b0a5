/*
 * Plays scripted sessions on the set-up windows and checks how the CEC boundaries and the CEC file
 * name are accepted, refused or completed. A script of clicks, typed texts and answers goes into
 * SetUpScript, any work files are written, and PlayAll then runs it and returns the transcript.
 * The checks read the boxes from that transcript and the resulting state from run.cx. The answers
 * in a script have to match the boxes that come up, so refused and accepted cases end differently.
 */
#include <gtest/gtest.h>

#include "tests/calendar/setup/SetUpFixture.h"

namespace calendar {
namespace {

// The title of the refusal boxes; an accepted check must leave it out of the transcript
// altogether.
const char* const kTitle = "Checking status of run parameters";

/// A recalled analysis with "CEC Analysis" ticked and the boundaries as
/// the file holds them, then Print Check List.
std::string CECGroup(int kind, const std::string& low, const std::string& high) {
  // The tick, the file name and the kind stand on lines of their own, and the two boundaries share
  // the last one. The caller's HandFile puts the group into the recalled file.
  return " 1 \r\njan.CEC\r\n " + std::to_string(kind) + " \r\n " + low + "             " + high + " ";
}

TEST(RunCheckCECTest, TheBoundariesOfEachKind) {
  struct Case {
    int kind;
    const char* low;
    const char* high;
    const char* refusal;  ///< "" accepted
  };
  // Kind 2 gives percentiles and kind 1 exposures. Low percentile 50 and high percentile 100 are
  // still accepted, 49 and 150 are not, and equal boundaries are refused for both kinds.
  const Case cases[] = {
      {2, "95", "100", ""},
      {2, "50", "99", ""},
      {2, "49", "99", "In CEC setup, Low Percentile for CEC Analysis must be >=50 and <100."},
      {2, "99", "99",
       "In CEC setup, High Percentile for CEC Analysis must be greater than Low Exposure Percentile and <= 100%."},
      {2, "95", "150",
       "In CEC setup, High Percentile for CEC Analysis must be greater than Low Exposure Percentile and <= 100%."},
      {1, ".001", ".5", ""},
      {1, ".5", ".5",
       "In CEC setup, High Exposure value for CEC Analysis must be greater than Low Exposure value."},
      {1, "0", ".5", "In CEC setup, Low Exposure Value for CEC Analysis must be greater than 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.low + " " + c.high);
    const bool refused = *c.refusal != 0;
    SetUpScript run(std::string("click frmZaZi.cmdRecallRun\nanswer Yes\nfile \"Hand.RP\"\nclick frmZaZi.cmdCheck\n") +
                    (refused ? "answer OK\n" : "answer No\n"));
    run.WorkFile("Hand.RP",
                 HandFile("SORVANE RUN PARAMETERS", run.Work(), 1, " 100  100  100 ", 1, 0, CECGroup(c.kind, c.low, c.high)));
    const std::string transcript = run.PlayAll();
    const AnalysisSetUp& a = run.cx->analysis;
    // The tick is checked in refused cases too, which shows that the group was read from the file.
    EXPECT_EQ(a.zaziForm.chkCEC.Value(), ui::vbChecked);
    if (refused) {
      EXPECT_NE(transcript.find(Box(kTitle, "exclamation [OK]", c.refusal)), std::string::npos) << transcript;
      // A refusal opens the CEC window for correction and keeps the main window disabled
      // meanwhile.
      EXPECT_TRUE(a.cecForm.Visible());
      EXPECT_FALSE(a.zaziForm.Enabled());
    } else {
      EXPECT_EQ(transcript.find(kTitle), std::string::npos) << transcript;
      const RunParameters& p = run.cx->run;
      EXPECT_EQ(p.g_CECFile, "jan.CEC");
      EXPECT_EQ(p.g_CECBoundKind, c.kind);
      if (c.kind == 2) {
        EXPECT_EQ(p.g_CECPctLow, std::stof(c.low));
        EXPECT_EQ(p.g_CECPctHigh, std::stof(c.high));
      } else {
        EXPECT_EQ(p.g_CECExpLow, std::stof(c.low));
        EXPECT_EQ(p.g_CECExpHigh, std::stof(c.high));
      }
    }
  }
}

// Another extension is replaced and a missing one added. The lone dot of "jan." counts as part of
// the name, hence "jan..CEC", and an extension that differs only in case stays as typed.
TEST(RunCheckCECTest, TheNameBoxCompletesTheExtension) {
  struct Case {
    const char* typed;
    const char* completed;
  };
  for (const Case& c : {Case{"jan.csv", "jan.CEC"}, Case{"jan", "jan.CEC"}, Case{"jan.", "jan..CEC"},
                        Case{"Feb.cec", "Feb.cec"}}) {
    SCOPED_TRACE(c.typed);
    SetUpScript run(std::string("click frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n"
                                "click frmZaZi.chkCEC\nclick frmZaZi.cmdCEC\ntype frmCEC.txtCECFlName \"") +
                    c.typed + "\"\nkey frmCEC.txtCECFlName Enter\n");
    run.PlayAll();
    EXPECT_EQ(run.cx->analysis.cecForm.txtCECFlName.Text(), c.completed);
  }
}

TEST(RunCheckCECTest, TheWindowKeepsItsOwnRangesAtOkExit) {
  // The window's low percentile starts at 95, above the 50 that the check accepts from a file. The
  // first exit is refused and leaves the window open, so that 96 can be typed; the second one
  // closes it.
  SetUpScript run(
      "click frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\nclick frmZaZi.chkCEC\nclick frmZaZi.cmdCEC\n"
      "type frmCEC.txtHighPctl \"99\"\nclick frmCEC.cmdExit\nanswer OK\n"
      "type frmCEC.txtLowPctl \"96\"\nclick frmCEC.cmdExit\n");
  const std::string transcript = run.PlayAll();
  EXPECT_NE(transcript.find(Box("Illegal entry", "information [OK]", "Low percentile must be between 95 and 99.9 %")),
            std::string::npos)
      << transcript;
  const AnalysisSetUp& a = run.cx->analysis;
  EXPECT_FALSE(a.cecForm.Visible());
  EXPECT_TRUE(a.zaziForm.Enabled());
}

}  // namespace
}  // namespace calendar
