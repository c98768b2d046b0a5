/*
 * Saves run parameter files from the settings window and recalls them, checking the text on disk,
 * the controls and the run's own fields. Some files are saved by the script itself; others are
 * laid out by HandFile, altered with Replaced where a test needs a particular line changed, and
 * written into the working folder before PlayAll starts. A refused file costs the script one more
 * answer OK, for the box that reports it. After a refusal the tests look for a cleared window, not
 * for half of the file's values.
 */
#include "calendar/setup/RunParameterFile.h"

#include <gtest/gtest.h>

#include "tests/calendar/setup/SetUpFixture.h"

namespace calendar {
namespace {

// Entries are picked by a number that counts from 0: #4 is the fifth, shown as "5. N-Week Avg
// Exposure (Sequential Series)". The answer OK closes the box that follows the choice of the list.
const char* const kSettings =
    "type frmZaZi.txtAnalysis \"Weekly lawn\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n"
    "select frmZaZi.cmbType #4\ntype frmZaZi.txtWeek1 \"10\"\ntype frmZaZi.txtWeek2 \"20\"\n"
    "type frmZaZi.txtSlide \"3\"\ntype frmZaZi.txtNSIMS \"40\"\ntype frmZaZi.txtSeed \"12\"\n"
    "click frmZaZi.optMale\nclick frmZaZi.optTeens\nclick frmZaZi.chkRaceBlack\n"
    "type frmZaZi.txtComment \"first try\"\ntype frmZaZi.txtApplicatorAge \"21\"\n";

const char* const kRecall = "click frmZaZi.cmdRecallRun\nanswer Yes\nfile \"Hand.RP\"\n";

// The form is cleared between save and recall, so the values checked at the end can come only from
// Mine.RP, and Again.RP is written from what the recall put back.
TEST(RunParameterFileTest, ASavedFileRecallsTheSameSettings) {
  SetUpScript run(std::string(kSettings) +
                  "click frmZaZi.cmdSaveRun\nfile \"Mine.RP\"\nanswer OK\nclick frmZaZi.cmdClearForm\n"
                  "click frmZaZi.cmdRecallRun\nanswer Yes\nfile \"Mine.RP\"\n"
                  "click frmZaZi.cmdSaveRun\nfile \"Again.RP\"\nanswer OK\n");
  const std::string transcript = run.PlayAll();
  EXPECT_NE(transcript.find(Box("Run Parameter File Save", "information [OK]",
                                "Sorvane Run Parameters saved as file " + run.Work() + "Mine.RP")),
            std::string::npos);
  const std::string first = run.ProgramFile(run.Work() + "Mine.RP");
  EXPECT_EQ(first.substr(0, 24), "SORVANE RUN PARAMETERS\r\n");
  // The type 5, the weeks 10 and 20 and the slide 3 stand on one line, txtNSIMS 40 and the seed 12
  // on the next.
  EXPECT_NE(first.find("\r\n 5  10  20  3 \r\n 40  12 \r\n"), std::string::npos) << first;
  EXPECT_NE(first.find("\r\n 1  1  0  1 \r\n"), std::string::npos) << first;  // all races but black
  EXPECT_NE(first.find(" 1 \r\n\"first try\"\r\n"), std::string::npos) << first;
  EXPECT_EQ(run.ProgramFile(run.Work() + "Again.RP"), first);
  const frmZaZi& w = run.cx->analysis.zaziForm;
  EXPECT_EQ(w.cmbType.Text(), "5. N-Week Avg Exposure (Sequential Series)");
  EXPECT_EQ(w.txtSlide.Text(), "3");
  EXPECT_TRUE(w.optTeens.Value());
  EXPECT_TRUE(w.optMale.Value());
  EXPECT_EQ(w.chkRaceBlack.Value(), ui::vbUnchecked);
  // One race left out is enough to untick the box for all.
  EXPECT_EQ(w.chkRaceAll.Value(), ui::vbUnchecked);
  EXPECT_EQ(w.txtComment.Text(), "first try");
}

// Each recall puts the lines back with line breaks between them, so the
// next save holds the same lines: ten rounds change nothing.
TEST(RunParameterFileTest, SavesAndRecallsGiveBackTheSameCommentLines) {
  // The first recall reads the hand-made file; each round then saves what the window holds, clears
  // it and recalls the file just saved, so a line break gained or lost per round would add up by
  // Round10.
  std::string script = kRecall;
  for (int round = 1; round <= 10; ++round) {
    const std::string name = "Round" + std::to_string(round) + ".RP";
    script += "click frmZaZi.cmdSaveRun\nfile \"" + name + "\"\nanswer OK\nclick frmZaZi.cmdClearForm\n"
              "click frmZaZi.cmdRecallRun\nanswer Yes\nfile \"" + name + "\"\n";
  }
  SetUpScript run(script);
  run.WorkFile("Hand.RP", HandFile("SORVANE RUN PARAMETERS", run.Work(), 2));
  run.PlayAll();
  const std::string first = run.ProgramFile(run.Work() + "Round1.RP");
  // The box's two lines are stored as the count 2 and one quoted line each, with no empty third
  // line.
  EXPECT_NE(first.find("\r\n 2 \r\n\"note 1\"\r\n\"note 2\"\r\nN\r\n"), std::string::npos) << first;
  EXPECT_EQ(run.ProgramFile(run.Work() + "Round10.RP"), first);
  EXPECT_EQ(run.cx->analysis.zaziForm.txtComment.Text(), "note 1\r\nnote 2");
}

TEST(RunParameterFileTest, TheHeaderIsComparedTrimmedAndWithoutCase) {
  struct Case {
    const char* header;
    bool accepted;
  };
  // Blanks around the words and small letters are accepted, and so is the second heading with
  // SORVANE-VIVU; a different text is refused.
  for (const Case& c : {Case{"  sorvane run parameters ", true}, Case{"SORVANE-VIVU RUN PARAMETERS", true},
                        Case{"SORVANE PASS", false}}) {
    SCOPED_TRACE(c.header);
    // The name typed first gives the clearing something to remove. Only the refused header brings
    // a box, so only then does the script hold an answer for it.
    SetUpScript run(std::string("type frmZaZi.txtAnalysis \"Before\"\n") + kRecall + (c.accepted ? "" : "answer OK\n"));
    run.WorkFile("Hand.RP", HandFile(c.header, run.Work()));
    const std::string transcript = run.PlayAll();
    const frmZaZi& w = run.cx->analysis.zaziForm;
    if (c.accepted) {
      EXPECT_EQ(w.txtAnalysis.Text(), "Hand");
      EXPECT_TRUE(w.optTeens.Value());
      EXPECT_EQ(w.chkNonDietary.Value(), ui::vbChecked);
    } else {
      EXPECT_NE(transcript.find(Box("Load Run Parameters", "information [OK]",
                                    "File " + run.Work() + "Hand.RP" +
                                        " is not a valid run parameter file. Can't load parameters from this file "
                                        "into form")),
                std::string::npos)
          << transcript;
      EXPECT_EQ(w.txtAnalysis.Text(), "");  // cleared before the header was read
    }
  }
}

TEST(RunParameterFileTest, ShortAndOverlongFiles) {
  struct Case {
    const char* what;
    int comments;
    int cut;
    bool accepted;
  };
  // Ten comment lines are the most a file may hold. HandFile with one comment line has 34 lines:
  // cut 4 leaves 30, the last being the CEC group, and cut 10 leaves 24, the last being the sexes
  // and ages.
  for (const Case& c : {Case{"ten comment lines", 10, 0, true}, Case{"eleven comment lines", 11, 0, false},
                        Case{"ends after the CEC group", 1, 4, true},
                        Case{"ends inside the region flags", 1, 10, false}}) {
    SCOPED_TRACE(c.what);
    SetUpScript run(std::string(kRecall) + (c.accepted ? "" : "answer OK\n"));
    run.WorkFile("Hand.RP", HandFile("SORVANE RUN PARAMETERS", run.Work(), c.comments, " 100  100  100 ", 1, c.cut));
    const std::string transcript = run.PlayAll();
    const frmZaZi& w = run.cx->analysis.zaziForm;
    if (c.accepted) {
      EXPECT_EQ(w.txtAnalysis.Text(), "Hand");
      // The self-calibration flag is the last line but one, so a cut of 4 takes it away; the file
      // is still accepted and the box stays unticked.
      EXPECT_EQ(w.chkSelfCal.Value(), c.cut == 0 ? ui::vbChecked : ui::vbUnchecked);
    } else {
      EXPECT_NE(transcript.find(Box("Reading Existing Run Parameter file", "exclamation [OK]",
                                    "Indeterminate error reading the existing Run Parameter File " + run.Work() +
                                        "Hand.RP")),
                std::string::npos)
          << transcript;
      EXPECT_EQ(w.txtAnalysis.Text(), "");
    }
  }
}

TEST(RunParameterFileTest, WithoutSelfCalibrationTheEstimatesSelectTheirEntries) {
  SetUpScript run(kRecall);
  // With the flag 0 the stored estimates 0, .05 and 500 are not shown as they stand: the boxes
  // come back with the entries 100, 0.1 and 1000.
  run.WorkFile("Hand.RP", HandFile("SORVANE RUN PARAMETERS", run.Work(), 1, " 0  .05  500 ", 0));
  run.PlayAll();
  const frmZaZi& w = run.cx->analysis.zaziForm;
  EXPECT_EQ(w.chkSelfCal.Value(), ui::vbUnchecked);
  EXPECT_EQ(w.cmbMaxExpOral.Text(), "100");
  EXPECT_EQ(w.cmbMaxExpDermal.Text(), "0.1");
  EXPECT_EQ(w.cmbMaxExpInhal.Text(), "1000");
}

/// `text` with its first `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  // A pattern that HandFile no longer writes fails the test here; otherwise the script would run
  // on an unchanged file and prove nothing. Only the first match is replaced, so a short pattern
  // needs its neighbouring lines.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A dietary file brings "Use 2nd Dietary Adj Factor?" back as it stored it,
// and a saved file stores it as recalled.
TEST(RunParameterFileTest, TheSecondDietaryAdjustmentComesBackAsStored) {
  for (const char* second : {" 0 ", " 1 "}) {
    SetUpScript run(std::string(kRecall) + "click frmZaZi.cmdCheck\nanswer No\nclick frmZaZi.cmdSaveRun\n"
                    "file \"Again.RP\"\nanswer OK\n");
    const std::string residues = run.folder() / "residues/Sample.R08";
    // Turns the dietary flag below the name from N to Y and fills the empty line two below that
    // flag with the path of the residue file.
    std::string text = Replaced(HandFile("SORVANE RUN PARAMETERS", run.Work()), "\r\nHand\r\nN\r\nY\r\n\r\n",
                                "\r\nHand\r\nY\r\nY\r\n" + residues + "\r\n");
    // The flag under test is the first number on the line after the comments and an N; for " 0 "
    // this puts back the text HandFile wrote.
    run.WorkFile("Hand.RP", Replaced(text, "\r\nN\r\n 0             1 \r\n",
                                     "\r\nN\r\n" + std::string(second) + "            1 \r\n"));
    run.PlayAll();
    const frmZaZi& w = run.cx->analysis.zaziForm;
    EXPECT_EQ(w.chkDietary.Value(), ui::vbChecked);
    EXPECT_EQ(w.chkUseSecond.Value(), std::string(second) == " 1 " ? ui::vbChecked : ui::vbUnchecked) << second;
    EXPECT_NE(run.ProgramFile(run.Work() + "Again.RP").find("\r\nN\r\n" + std::string(second)), std::string::npos);
  }
}

// A report name saved for "Disk" comes back as it was typed, without the
// folder the check gave it; the box's path rule then has nothing to refuse.
TEST(RunParameterFileTest, ADiskReportNameComesBackWithoutItsFolder) {
  // The last two turns put the focus in txtSPD and then click elsewhere, which makes the box check
  // its name as it is left.
  SetUpScript run(std::string(kSettings) +
                  "select frmZaZi.cmbSPD \"Disk\"\ntype frmZaZi.txtSPD \"rep9\"\nclick frmZaZi.cmdSaveRun\n"
                  "file \"Mine.RP\"\nanswer OK\nclick frmZaZi.cmdClearForm\nclick frmZaZi.cmdRecallRun\nanswer Yes\n"
                  "file \"Mine.RP\"\nfocus frmZaZi.txtSPD\nclick frmZaZi.chkbw\n");
  const std::string transcript = run.PlayAll();
  // On disk the name has the working folder and .TXT; the window below shows rep9.TXT, the
  // extension kept and the folder gone.
  EXPECT_NE(run.ProgramFile(run.Work() + "Mine.RP").find("\r\n" + run.Work() + "rep9.TXT\r\n"), std::string::npos);
  const frmZaZi& w = run.cx->analysis.zaziForm;
  EXPECT_EQ(w.cmbSPD.Text(), "Disk");
  EXPECT_EQ(w.txtSPD.Text(), "rep9.TXT");
  EXPECT_EQ(transcript.find("Do not include a path"), std::string::npos) << transcript;
  EXPECT_EQ(w.chkbw.Value(), ui::vbUnchecked);  // the click was not lost to a refusal
}

// A recall that fails part-way (a file of the quarterly type 10 that ends
// inside the region flags), or a file of a type no analysis has, leaves
// the run as the cleared window shows it: type 1, the working folder as
// it was.
TEST(RunParameterFileTest, AFailedRecallLeavesTheRunTheWindowShows) {
  const struct {
    const char* what;
    const char* type;
    int cut;
  } cases[] = {{"type 10, cut short", " 10  0  0  0 ", 10}, {"type 11", " 11  0  0  0 ", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from the fourth entry shows that type 1 afterwards comes from the clearing and not
    // from a window that was left alone.
    SetUpScript run("select frmZaZi.cmbType #3\n" + std::string(kRecall) + "answer OK\n");
    // The file names another working folder, so a recall that took it over before failing would
    // show in g_WorkingFolder.
    const std::string other = run.folder() / "elsewhere/";
    run.WorkFile("Hand.RP", Replaced(HandFile("SORVANE RUN PARAMETERS", other, 1, " 100  100  100 ", 1, c.cut),
                                     " 1  0  0  0 ", c.type));
    const std::string transcript = run.PlayAll();
    EXPECT_TRUE(HasBox(transcript, "Reading Existing Run Parameter file",
                       "Indeterminate error reading the existing Run Parameter File " + run.Work() + "Hand.RP"))
        << transcript;
    const frmZaZi& w = run.cx->analysis.zaziForm;
    EXPECT_EQ(w.cmbType.Text(), "1. Single Day Exposure (Random Days)");
    EXPECT_EQ(run.cx->run.g_AnalysisType, 1);
    EXPECT_EQ(run.cx->setup.g_WorkingFolder, run.Work());
    EXPECT_EQ(w.txtAnalysis.Text(), "");
  }
}

// The analysis name goes through the file as typed: a name of blanks, or
// one with a double quote that the file cannot give back, is refused where
// it is checked; a comma is kept.
TEST(RunParameterFileTest, TheAnalysisNameComesBackAsTypedOrIsRefused) {
  SetUpScript run("type frmZaZi.txtAnalysis \"Lawn, spring\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\n"
                  "answer OK\nclick frmZaZi.cmdSaveRun\nfile \"Mine.RP\"\nanswer OK\nclick frmZaZi.cmdClearForm\n"
                  "click frmZaZi.cmdRecallRun\nanswer Yes\nfile \"Mine.RP\"\n");
  run.PlayAll();
  EXPECT_EQ(run.cx->analysis.zaziForm.txtAnalysis.Text(), "Lawn, spring");
  const struct {
    const char* typed;  // as the script spells it
    const char* title;
    std::string text;
  } refused[] = {
      {"   ", "Checking status of run parameters", "You must name the analysis to be conducted."},
      {"\"\"quoted\"\" name", "Checking status of run parameters",
       "The name \"quoted\" name cannot be used: the program's files cannot store a name that holds a double quote "
       "(\") or a character outside the Western European character set."},
  };
  for (const auto& c : refused) {
    // No file turn follows the save click: the last answer OK closes the refusal, which comes
    // before any dialog.
    SetUpScript bad("type frmZaZi.txtAnalysis \"" + std::string(c.typed) +
                    "\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\nclick frmZaZi.cmdSaveRun\n"
                    "answer OK\n");
    const std::string transcript = bad.PlayAll();
    EXPECT_TRUE(HasBox(transcript, c.title, c.text)) << transcript;
    EXPECT_EQ(transcript.find("save \""), std::string::npos) << transcript;  // no file is offered
  }
}

TEST(RunParameterFileTest, NoToTheOverwriteQuestionOffersTheDialogAgain) {
  SetUpScript run(std::string(kSettings) +
                  "click frmZaZi.cmdSaveRun\nfile \"Old.RP\"\nanswer No\nfile \"New\"\nanswer OK\n");
  // Old.RP has to exist before the script plays, or the overwrite question does not come.
  run.WorkFile("Old.RP", "keep");
  const std::string transcript = run.PlayAll();
  EXPECT_NE(transcript.find(Box("Warning!", "question Yes/[No]/Cancel",
                                "File " + run.Work() + "Old.RP already exists. Write over?")),
            std::string::npos)
      << transcript;
  EXPECT_EQ(run.ProgramFile(run.Work() + "Old.RP"), "keep");
  // A name without the extension is used as typed.
  EXPECT_EQ(run.ProgramFile(run.Work() + "New").substr(0, 22), "SORVANE RUN PARAMETERS");
}

// A population that no save writes is refused on recall, naming the file,
// the field and its line; the window stays cleared and the run as it was.
TEST(RunParameterFileTest, APopulationNoSaveWritesIsRefused) {
  const struct {
    const char* from;
    const char* to;
    std::string breach;
  } cases[] = {
      {"\r\n 5 \r\n", "\r\n 10 \r\n", "the population (age group) code 10 at line 29 lies outside 1 to 9."},
      {"\r\n 5 \r\n", "\r\n 0 \r\n", "the population (age group) code 0 at line 29 lies outside 1 to 9."},
      {" 1  0  13  19 ", " 1  0  50  20 ", "the high age 20 at line 24 lies below the low age 50."},
      {" 1  0  13  19 ", " 1  0 -1  19 ", "the low age -1 at line 24 lies outside 0 to 99."},
      {" 1  0  13  19 ", " 1  0  13  101 ", "the high age 101 at line 24 lies outside 0 to 100."},
      {" 1  0  13  19 ", " 0  0  13  19 ",
       "the males and females flags at line 24 are both 0: the population includes neither sex."},
      {" 1  0  13  19 ", " 1  2  13  19 ", "the females flag 2 at line 24 lies outside 0 to 1."},
      {"\r\n 0 \r\n 1 \r\n 0 \r\n", "\r\n 5 \r\n 1 \r\n 0 \r\n", "the female status 5 at line 32 lies outside 0 to 4."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.breach);
    SetUpScript run(std::string(kRecall) + "answer OK\n");
    run.WorkFile("Hand.RP", Replaced(HandFile("SORVANE RUN PARAMETERS", run.Work()), c.from, c.to));
    const std::string transcript = run.PlayAll();
    EXPECT_NE(transcript.find(Box("Reading Existing Run Parameter file", "exclamation [OK]",
                                  "In Run Parameter File " + run.Work() + "Hand.RP " + c.breach +
                                      " Can't load parameters from this file into form")),
              std::string::npos)
        << transcript;
    const frmZaZi& w = run.cx->analysis.zaziForm;
    EXPECT_EQ(w.txtAnalysis.Text(), "");
    EXPECT_NE(run.cx->run.g_AnalysisName, "Hand");
  }
}

}  // namespace
}  // namespace calendar
