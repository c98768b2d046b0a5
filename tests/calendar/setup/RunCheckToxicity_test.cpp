/*
 * Plays scripts of user actions against the settings window and checks how its run check treats
 * reference doses, the oral amount, iterations, seed and comment. A test builds a SetUpScript from
 * action lines, plays it with PlayAll, then searches the returned transcript for boxes and reads
 * the window or the stored run parameters. An answer line follows the action whose box it closes,
 * so the two must stay in step. State prepared outside the script has to be set before PlayAll.
 */
#include <gtest/gtest.h>

#include "tests/calendar/setup/SetUpFixture.h"

namespace calendar {
namespace {

const char* const kTitle = "Checking status of run parameters";
// Script start for the tests that click cmdCheck; the analysis name is typed first because the
// check refuses an unnamed analysis.
const char* const kList =
    "type frmZaZi.txtAnalysis \"Doses\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n";

// Amounts are passed as text in the order oral, inhalation, dermal, which differs from the run's
// route numbers (1 inhalation, 2 dermal, 3 oral).
std::string Doses(const char* basis, const char* oral, const char* inhalation, const char* dermal) {
  return std::string("select frmZaZi.cmbMOE \"") + basis + "\"\ntype frmZaZi.txtMOEOral \"" + oral +
         "\"\ntype frmZaZi.txtMOEInhal \"" + inhalation + "\"\ntype frmZaZi.txtMOEDerm \"" + dermal + "\"\n";
}

// Routes are combined only under one reference dose; a refusal unticks
// every route, so that the next check of a maximum type asks for them.
TEST(RunCheckToxicityTest, RoutesCombineUnderOneReferenceDose) {
  // The dermal 0.2 differs from the other two 0.1 amounts, so the first check is refused. Nothing
  // ticks the routes again before the second check, so its warning shows that the refusal's
  // unticking lasted.
  SetUpScript run(std::string(kList) + Doses("RfD", "0.1", "0.1", "0.2") + "click frmZaZi.cmdCheck\nanswer OK\n" +
                  "select frmZaZi.cmbType #7\ntype frmZaZi.txtWeek1 \"1\"\ntype frmZaZi.txtSlide \"2\"\n"
                  "click frmZaZi.cmdCheck\nanswer OK\n");
  const std::string transcript = run.PlayAll();
  EXPECT_TRUE(HasBox(transcript, "Exposure run parameters", "Sorry. You cannot combine exposure pathways using different RfD's."))
      << transcript;
  const frmZaZi& w = run.cx->analysis.zaziForm;
  for (const ui::CheckBox* box : {&w.chkIncludeOral, &w.chkIncludeInhal, &w.chkIncludeDermal})
    EXPECT_EQ(box->Value(), ui::vbUnchecked) << box->Name();
  EXPECT_NE(transcript.find("box \"Warning!\" information [OK]: When you are conducting an exposure analysis to find "
                            "the maximum daily or weekly exposure"),
            std::string::npos)
      << transcript;
}

TEST(RunCheckToxicityTest, AcceptedCombinations) {
  struct Case {
    std::string script;
    const char* what;
  };
  // The first case repeats the amounts refused above, but under NOEL, where they may differ. In
  // the second, the click unticks the oral route, so its 0.3 is not held against the 0.2 of the
  // other two.
  const Case cases[] = {
      {Doses("NOEL", "0.1", "0.1", "0.2"), "different NOELs"},
      {Doses("RfD", "0.3", "0.2", "0.2") + "click frmZaZi.chkIncludeOral\n", "equal doses of the routes included"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The No closes the check list question, which is reached only when the check has found
    // nothing to refuse.
    SetUpScript run(std::string(kList) + c.script + "click frmZaZi.cmdCheck\nanswer No\n");
    const std::string transcript = run.PlayAll();
    EXPECT_EQ(transcript.find("Exposure run parameters"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("Generate Check List"), std::string::npos) << transcript;
  }
}

TEST(RunCheckToxicityTest, TheOralAmountMustBePositive) {
  // Empty text and letters must end in the same refusal as zero and a negative amount.
  for (const char* oral : {"0", "", "abc", "-1"}) {
    SCOPED_TRACE(oral);
    SetUpScript run(std::string(kList) + "type frmZaZi.txtMOEOral \"" + oral + "\"\nclick frmZaZi.cmdCheck\nanswer OK\n");
    const std::string transcript = run.PlayAll();
    EXPECT_TRUE(HasBox(transcript, kTitle, "Oral NOEL or RfD value must be greater than zero. Use 1 if not needed."))
        << transcript;
    EXPECT_EQ(run.cx->analysis.zaziForm.ActiveControl(), &run.cx->analysis.zaziForm.txtMOEOral);
  }
}

TEST(RunCheckToxicityTest, IterationsSeedsAndComments) {
  struct Case {
    const char* iterations;
    const char* seed;
    int16_t storedIterations;
    int16_t storedSeed;
  };
  // Halves go to the even neighbour: 2.5 is stored as 2 but 3.5 as 4. The whole numbers include
  // both ends of the seed range, 0 and 1000, and the upper limit of 5000 iterations.
  for (const Case& c : {Case{"5000", "0", 5000, 0}, Case{"2.5", "1000", 2, 1000}, Case{"3.5", "7", 4, 7}}) {
    SCOPED_TRACE(std::string(c.iterations) + " " + c.seed);
    SetUpScript run(std::string(kList) + "type frmZaZi.txtNSIMS \"" + c.iterations + "\"\ntype frmZaZi.txtSeed \"" +
                    c.seed + "\"\ntype frmZaZi.txtComment \"say \"\"hi\"\"\"\nclick frmZaZi.cmdCheck\nanswer No\n");
    const std::string transcript = run.PlayAll();
    const RunParameters& p = run.cx->run;
    EXPECT_EQ(p.g_Iterations, c.storedIterations) << transcript;
    EXPECT_EQ(p.g_Seed, c.storedSeed);
    // Comment lines are stored from element 1, and the double quotes typed (doubled in the script)
    // are stored as single ones.
    EXPECT_EQ(p.g_AnalystComments[1], "say 'hi'");
  }
}

// The comment's lines are the box's, a lone LF or CR ending one.
TEST(RunCheckToxicityTest, CommentLinesAreTheLinesTheBoxShows) {
  SetUpScript run(std::string(kList) + "click frmZaZi.cmdCheck\nanswer No\n");
  // A script action ends with its line, so text with line breaks is put into the box directly,
  // before the check reads it. The CR LF pair must count as one break, giving four lines and not
  // five.
  run.cx->analysis.zaziForm.txtComment.SetText("one\ntwo\rthree\r\nfour");
  const std::string transcript = run.PlayAll();
  const RunParameters& p = run.cx->run;
  EXPECT_EQ(p.g_NCommentLines, 4) << transcript;
  EXPECT_EQ(std::vector<std::string>(p.g_AnalystComments.begin() + 1, p.g_AnalystComments.begin() + 5),
            (std::vector<std::string>{"one", "two", "three", "four"}));
}

// Each box checks its range as it is left and keeps the focus.
TEST(RunCheckToxicityTest, TheBoxesRefuseOutOfRangeValues) {
  struct Case {
    const char* box;
    const char* typed;
    const char* title;
    const char* message;
  };
  // Values lie one step outside each limit: 0 and 5001 for iterations, -1 and 1001 for the seed.
  const Case cases[] = {
      {"txtNSIMS", "5001", "Invalid Iterations Specification", "Number of MCA Iterations must be between 1 and 5000."},
      {"txtNSIMS", "0", "Invalid Iterations Specification", "Number of MCA Iterations must be between 1 and 5000."},
      {"txtSeed", "-1", "Invalid Seed", "Seed value for MCA must be between 0 and 1000."},
      {"txtSeed", "1001", "Invalid Seed", "Seed value for MCA must be between 0 and 1000."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    // Moving the focus away is what triggers the range check, so neither cmdCheck nor the list is
    // needed.
    SetUpScript run(std::string("type frmZaZi.") + c.box + " \"" + c.typed + "\"\nfocus frmZaZi.txtAnalysis\nanswer OK\n");
    const std::string transcript = run.PlayAll();
    EXPECT_TRUE(HasBox(transcript, c.title, c.message)) << transcript;
    const frmZaZi& w = run.cx->analysis.zaziForm;
    EXPECT_EQ(w.ActiveControl(), w.FindControl(c.box));
  }
}

TEST(RunCheckToxicityTest, ANonNumberInTheIterationsBoxBecomesTen) {
  // Leaving each box replaces the unreadable text with a number, 10 for iterations and 1 for the
  // seed, and the script has no answer line because no box is expected.
  SetUpScript run("type frmZaZi.txtNSIMS \"many\"\nfocus frmZaZi.txtSeed\ntype frmZaZi.txtSeed \"x\"\n"
                  "focus frmZaZi.txtAnalysis\n");
  run.PlayAll();
  EXPECT_EQ(run.cx->analysis.zaziForm.txtNSIMS.Text(), "10");
  EXPECT_EQ(run.cx->analysis.zaziForm.txtSeed.Text(), "1");
}

}  // namespace
}  // namespace calendar
