/*
 * Plays scripted user actions against the chronic analysis window and compares the resulting
 * transcript with the expected text. A ChronicFixture first lays out an installation for one
 * survey; a ChronicScript or RunTarroScript then carries the actions and the answers to the boxes
 * they raise. Most tests call Play() and compare its text, then read the form or the context for
 * state that the transcript does not show, such as focus or stored PAD values. The fixture has to
 * be built before the script, because the window reads the installation as it starts.
 */
#include "chronic/frmChronic.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/files/Paths.h"
#include "tests/chronic/ChronicScript.h"

namespace chronic {
namespace {

// Names count from 1 while the check boxes count from 0, so Populations(20) puts "Population 1" on
// chkStandard(0) and "Population 20" on chkStandard(19). A count of 0 gives an empty list.
std::vector<std::string> Populations(int count) {
  std::vector<std::string> names;
  for (int p = 1; p <= count; ++p) names.push_back("Population " + std::to_string(p));
  return names;
}

// Plain substring search, used where only part of a transcript matters. An empty part is found in
// any text, so pass a real one.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// ------------------------------------------------------------ start-up

TEST(frmChronicTest, StartsWithItsCaptionAndOneBoxPerPopulation) {
  // The first argument selects the survey: 2 gives the NHANES caption checked here, 0 the CSFII
  // caption further down.
  ChronicFixture fixture(2, Populations(20));
  // Boxes 0 and 19 are the first and the last of the twenty, so both ends of the control array are
  // covered. The boxes carry their captions from the start, though they stay hidden.
  ChronicScript run("show frmChronic.chkStandard(0)\nshow frmChronic.chkStandard(19)\nshow frmChronic.mnuStart\n"
                    "show frmChronic.lblDefault\n");
  EXPECT_EQ(run.Play(),
            "frmChronic.chkStandard(0): [ ] Population 1 (hidden)\n"
            "frmChronic.chkStandard(19): [ ] Population 20 (hidden)\n"
            "frmChronic.mnuStart: &Chronic Analysis (disabled)\n"
            "frmChronic.lblDefault: " + fixture.Residues() + " (hidden)\n");
  // The caption check below includes a trailing space, which has to stay in the expected text.
  frmChronic& f = run.form();
  EXPECT_EQ(f.Caption(), "Pelq-VIVU Chronic Analysis NHANES 2003-2008 2-day analysis (ver. 3.16, 05-10-a) ");
  // Sixteen boxes in the first column, the rest 3000 twips to the right.
  EXPECT_EQ(f.chkStandard(15).Top(), 360 + 280 * 15);
  // Box 16 opens the second column, so its top goes back to that of box 0: 360 rather than 360 +
  // 280 * 16 = 4840.
  EXPECT_EQ(f.chkStandard(16).Top(), 360);
  EXPECT_EQ(f.chkStandard(16).Left(), f.chkStandard(0).Left() + 3000);
  // Tabbing follows the box index and does not restart in the second column.
  EXPECT_EQ(f.chkStandard(19).TabIndex(), f.chkStandard(0).TabIndex() + 19);
  EXPECT_EQ(run.context->pad.g_PadFirstPopulation, 6);
  // Twenty populations need 21 elements, because the population number itself is the index and
  // counts from 1; g_PopulationColumn[20] below is read the same way.
  EXPECT_EQ(run.context->pad.g_PadValue.size(), 21u);
  EXPECT_EQ(run.context->g_PopulationColumn[20], 20);

  // The same checks for survey value 0: the caption, the first PAD population (14 instead of 6)
  // and the row count must all change with the survey.
  ChronicFixture csfii(0);
  // The script is empty and Play() is not called, so these values have to be in place as soon as
  // the window has been constructed.
  ChronicScript csfiiRun("");
  EXPECT_EQ(csfiiRun.form().Caption(), "Pelq-VIVU Chronic Analysis for CSFII 1994-96, 1998 (ver. 3.16, VIVU 1998) ");
  EXPECT_EQ(csfiiRun.context->pad.g_PadFirstPopulation, 14);
  EXPECT_EQ(csfiiRun.context->pad.g_PadRowCount, 20);
}

// Three answers are given to the folder question: "pelq" is refused for lack of a drive, the
// second names a folder that does not exist, and the third is the real installation. Each refusal
// shows its own box and then asks the same question again.
TEST(frmChronicTest, AsksForTheProgramFolderUntilItHasOne) {
  ChronicFixture fixture(2);
  testing_support::TempFolder elsewhere;
  // The fixture leaves the working directory in its installation folder, so the move to an empty
  // folder has to come after it. Without the move the support file would be found at once and no
  // question asked.
  std::filesystem::current_path(elsewhere.path());
  const ui::ScriptedRun run = RunTarroScript("input \"pelq\"\nanswer OK\ninput \"c:\\no\\such\\folder\"\nanswer OK\ninput \"" +
                                             fixture.installation.folder().path() + "\"\nshow frmChronic.lblStart\n");
  const std::string question =
      "inputbox \"Directory problem\" default \"c:\\PELQ\\\": Can't find file PelqSupport.txt in default directory. "
      "Enter directory location of ZEVURUDU or press cancel to end.\n";
  // Boxes and script lines alternate in the transcript, which fixes the order of the checks as
  // well as their texts. The last input is followed directly by the start label, showing that the
  // real folder raised no further box.
  EXPECT_EQ(run.transcript, question + "input \"pelq\"\n" +
                                Box("Directory path error", "exclamation [OK]",
                                    "Please include drive with PELQ directory path (e.g., d:\\PELQ)") +
                                "answer OK\n" + question + "input \"c:\\no\\such\\folder\"\n" +
                                Box("Error", "information [OK]", "Invalid directory") + "answer OK\n" + question +
                                "input \"" + fixture.installation.folder().path() + "\"\n" +
                                "frmChronic.lblStart:   Start by opening a residue file.  \nend of script\n");
}

TEST(frmChronicTest, StartUpEndsOnMissingOrDamagedInstallationFiles) {
  // One way of damaging the installation, with the box it must lead to. The box text is compared
  // with the start of the transcript only, so a case may give just the beginning of a long
  // message, as the names file case does.
  struct Case {
    const char* what;
    // Runs on a complete installation, after the fixture is built and before the program starts.
    std::function<void(ChronicFixture&)> damage;
    std::string box;
  };
  const Case cases[] = {
      {"data files",
       [](ChronicFixture& f) {
         // Two files are removed together, because the program must list all missing files in one
         // box rather than stop at the first.
         std::filesystem::remove(f.support.g_SortIndexFileName);
         std::filesystem::remove(f.support.g_FoodformMeanFileName);
       },
       Box("Fatal error!", "critical [OK]",
           "The following support file(s) are missing from the PELQ directory:  RacSort.ran FFMean.ran.   Can't "
           "continue.")},
      {"set-up file", [](ChronicFixture&) { std::filesystem::remove("SetupPELQNH.txt"); },
       Box("Missing Set Up File", "information [OK]",
           "Can't find file SetupPELQNH.txtin ZEVURUDU folder. Run ZEVURUDU and use File|Setup feature to create "
           "this file.")},
      {"garbled set-up file",
       [](ChronicFixture& f) { f.installation.folder().Write("SetupPELQNH.txt", "<html>\r\n<body>\r\n"); },
       Box("Fatal error!", "critical [OK]",
           "The set-up file SetupPELQNH.txt cannot be used: SetupPELQNH.txt ends before its line 9.   Can't "
           "continue.")},
      {"set-up file of garbage folders",
       [](ChronicFixture& f) {
         f.installation.folder().Write("SetupPELQNH.txt", "qwe rty\r\n60\r\nD\r\nCo\r\nc\\\r\n\r\nN\r\n\r\n\r\n");
       },
       Box("Fatal error!", "critical [OK]",
           "The set-up file SetupPELQNH.txt cannot be used: line 1 of SetupPELQNH.txt holds no folder name "
           "ending in \\ or /.   Can't continue.")},
      {"too many populations",
       [](ChronicFixture& f) {
         // One more than the 24 that the consumption files hold. The name list gets 26 elements
         // because element 0 is not a population, and WriteSupport comes last so that both changes
         // reach the file.
         f.support.g_NStdPopulations = 25;
         f.support.g_StdPopulationName.resize(26, "more");
         f.WriteSupport();
       },
       Box("Fatal error!", "critical [OK]",
           "The support file PelqSupport.txt names 25 populations; the mean consumption files hold 24.   Can't "
           "continue.")},
      {"names file", [](ChronicFixture& f) { f.installation.folder().Write(f.support.g_NamesFileName, "\"x\", 99\r\n"); },
       "box \"Fatal error!\" critical [OK]: The installation data are damaged: Pelqnames.txt"},
  };
  for (const Case& c : cases) {
    // A fresh installation for each case keeps the damage of one from showing up in the next.
    ChronicFixture fixture(2);
    c.damage(fixture);
    // One answer is enough: each kind of damage leads to a single box, after which the program
    // ends by itself.
    const ui::ScriptedRun run = RunTarroScript("answer OK\n");
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the transcript begins with the box.
    EXPECT_EQ(run.transcript.rfind(c.box, 0), 0u) << c.what << "\n" << run.transcript;
    // A bare "end" right after the answer means that the program stopped itself. Had the window
    // opened, the script would have run out and left "end of script" instead.
    EXPECT_TRUE(Contains(run.transcript, "answer OK\nend\n")) << c.what;
  }
}

// ------------------------------------------------------------ options

TEST(frmChronicTest, EndpointInterlocks) {
  ChronicFixture fixture(2);
  // Ticking chkMOE4 ticks chkMOE2 with it and brings up the PAD button. After chkMOE1 and chkMOE3
  // are clicked, boxes 1, 2 and 4 are all clear and the button is hidden again. In the last pair
  // of clicks chkMOE4 ticks both boxes, so the click on chkMOE2 clears it, and chkMOE4 must go
  // with it.
  ChronicScript run("click frmChronic.chkMOE4\nshow frmChronic.chkMOE2\nshow frmChronic.cmdPAD\n"
                    "click frmChronic.chkMOE1\nclick frmChronic.chkMOE3\nshow frmChronic.chkMOE1\n"
                    "show frmChronic.chkMOE2\nshow frmChronic.chkMOE4\nshow frmChronic.cmdPAD\n"
                    "click frmChronic.chkMOE4\nclick frmChronic.chkMOE2\nshow frmChronic.chkMOE4\n");
  EXPECT_EQ(run.Play(),
            "frmChronic.chkMOE2: [x] \nfrmChronic.cmdPAD: Edit &PADs\n"
            "frmChronic.chkMOE1: [ ] \nfrmChronic.chkMOE2: [ ] \nfrmChronic.chkMOE4: [ ] \n"
            "frmChronic.cmdPAD: Edit &PADs (hidden)\n"
            "frmChronic.chkMOE4: [ ] \n");
}

TEST(frmChronicTest, ValueAndReportNameBoxesAreCheckedOnLeaving) {
  ChronicFixture fixture(2);
  // Three boxes are left in turn. "0.05abc" is refused when the focus moves on, the blank txtMOE2
  // passes on Enter without a message, and "x" in txtMOE3 is refused as a Q* value. That makes two
  // answers for three boxes; a message for the blank one would upset the script.
  ChronicScript run("type frmChronic.txtMOE1 \"0.05abc\"\nfocus frmChronic.txtMOE2\nanswer OK\n"
                    "type frmChronic.txtMOE1 \"0.05\"\ntype frmChronic.txtMOE2 \"  \"\nkey frmChronic.txtMOE2 Enter\n"
                    "type frmChronic.txtMOE3 \"x\"\nfocus frmChronic.txtComment\nanswer OK\n");
  EXPECT_EQ(run.Play(), Box("Chronic Analysis", "information [OK]", "Invalid NOEL value.") + "answer OK\n" +
                            Box("Chronic Analysis", "information [OK]", "Invalid Q* value.") + "answer OK\n");
  // A refused value pulls the focus back to its own box, although the script had moved on to
  // txtComment.
  EXPECT_EQ(run.form().ActiveControl(), &run.form().txtMOE3);
  EXPECT_EQ(run.form().txtMOE3.Text(), "x");  // the text stays as typed
}

TEST(frmChronicTest, CommodityOptionsShowTheirFields) {
  ChronicFixture fixture(2);
  // The subpopulation frame is shared by the two options and stays while either is ticked, whereas
  // txtCrit1 belongs to chkCritical alone. So the second click on chkCritical hides txtCrit1 but
  // not the frame, which goes only when chkComplete is cleared as well.
  ChronicScript run("click frmChronic.chkCritical\nshow frmChronic.frmSubPop\nshow frmChronic.txtCrit1\n"
                    "show frmChronic.mnuCommodity\nclick frmChronic.chkComplete\nclick frmChronic.chkCritical\n"
                    "show frmChronic.frmSubPop\nshow frmChronic.txtCrit1\nclick frmChronic.chkComplete\n"
                    "show frmChronic.frmSubPop\n");
  EXPECT_EQ(run.Play(),
            "frmChronic.frmSubPop: Standard Subpopulations for Commodity Analysis\n"
            "frmChronic.txtCrit1:\n"
            "frmChronic.mnuCommodity: Co&mmodity Analysis (disabled)\n"  // no residue file open yet
            "frmChronic.frmSubPop: Standard Subpopulations for Commodity Analysis\n"
            "frmChronic.txtCrit1: (hidden)\n"
            "frmChronic.frmSubPop: Standard Subpopulations for Commodity Analysis (hidden)\n");
}

TEST(frmChronicTest, ClearFormKeepsThePadValues) {
  ChronicFixture fixture(2, Populations(24));
  // The clear button is used twice. After No the 1 in txtMOE2 must survive; after Yes the box is
  // empty, chkMOE4 is unticked and the PAD button is hidden.
  ChronicScript run("click frmChronic.chkMOE4\nclick frmChronic.cmdPAD\ntype frmPAD.txtPAD(0) \".5\"\n"
                    "click frmPAD.cmdExit\ntype frmChronic.txtMOE2 \"1\"\nclick frmChronic.cmdClear\nanswer No\n"
                    "show frmChronic.txtMOE2\nclick frmChronic.cmdClear\nanswer Yes\nshow frmChronic.txtMOE2\n"
                    "show frmChronic.chkMOE4\nshow frmChronic.cmdPAD\n");
  const std::string question = Box("Confirmation", "question [Yes]/No",
                                   "Are you sure you want to clear this form? Note: Use File/Close to clear residue "
                                   "file name and information.");
  EXPECT_EQ(run.Play(), question + "answer No\nfrmChronic.txtMOE2: 1\n" + question +
                            "answer Yes\nfrmChronic.txtMOE2:\nfrmChronic.chkMOE4: [ ] \n"
                            "frmChronic.cmdPAD: Edit &PADs (hidden)\n");
  // txtPAD(0) belongs to the first PAD population, number 6, so the typed ".5" is stored in
  // element 6. It outlives the clearing even though the button leading to it is gone.
  EXPECT_EQ(run.context->pad.g_PadValue[6], 0.5f);
}

TEST(frmChronicTest, HelpShowsUpToThreeBoxes) {
  ChronicFixture fixture(2);
  ChronicScript run("click frmChronic.mnuHelp\nanswer Yes\nanswer Yes\nanswer OK\nclick frmChronic.mnuHelp\nanswer No\n");
  const std::string& transcript = run.Play();
  // Eight lines: the first round gives three boxes with an answer each, the second one box and its
  // No. The count works because line breaks inside a box are written out as \n and so do not add
  // lines.
  EXPECT_EQ(std::count(transcript.begin(), transcript.end(), '\n'), 8);
  EXPECT_TRUE(Contains(transcript, "box \"PELQ-VIVU Chronic Module -- Help\" information [Yes]/No: To start, click on"));
  EXPECT_TRUE(Contains(transcript, "\\n\\n                        Do you want to see more help messages?\nanswer Yes\n"));
  EXPECT_TRUE(Contains(transcript, "information [OK]: Click on the toxicology endpoints"));
}

// ------------------------------------------------------------ residue file

TEST(frmChronicTest, OpeningAResidueFileFillsTheWindow) {
  ChronicFixture fixture(2);
  const std::string file = fixture.WriteResidueFile("hand.R08", {{2, 0.5f}}, 0.05f, "", "From the file");
  // The second click on mnuOpenRes comes while hand.R08 is still open, so it must give the warning
  // and no file dialog.
  ChronicScript run(OpenLines("hand.R08") + "show frmChronic.lblResfl2\nshow frmChronic.lblChemName2\n"
                    "show frmChronic.txtMOE1\nshow frmChronic.txtMOE2\nshow frmChronic.txtMOE3\n"
                    "show frmChronic.txtComment\nshow frmChronic.frmParam\nshow frmChronic.mnuStart\n"
                    "show frmChronic.lblStart\nclick frmChronic.mnuOpenRes\nanswer OK\n");
  EXPECT_EQ(run.Play(), OpenDialog(fixture.Residues()) + "file \"hand.R08\"\n"
                            "frmChronic.lblResfl2: hand.R08\nfrmChronic.lblChemName2: Handchlor\n"
                            "frmChronic.txtMOE1: 0.5\nfrmChronic.txtMOE2: 0.05\nfrmChronic.txtMOE3: 0.05\n"
                            "frmChronic.txtComment: From the file\n"
                            "frmChronic.frmParam: Chronic Analysis Parameters\n"
                            "frmChronic.mnuStart: &Chronic Analysis\n"
                            "frmChronic.lblStart:   Start by opening a residue file.   (hidden)\n" +
                            Box("Warning", "information [OK]",
                                "Can't open new residue file before you close the current residue file.") +
                            "answer OK\n");
  // The file is written anew on each run, so its date cannot stand as fixed text; the label is
  // compared with the date read from the file itself.
  EXPECT_EQ(run.form().lblDate2.Caption(), files::FileGeneralDateTime(file));
  EXPECT_EQ(run.context->residue.g_ResidueFileOpen, 1);
}

TEST(frmChronicTest, AMissingFileAsksAgainAndARefusedFileLeavesNoneOpen) {
  ChronicFixture fixture(2);
  // This stamp gets the file refused after it has been found. The message quotes it as 04-01-a,
  // without the NH2 at its end.
  fixture.WriteResidueFile("old.R08", {{2, 0.5f}}, 0.05f, "04-01-aNH2");
  const std::string pathError =
      "box \"Path Error\" information [OK]/Cancel: Can't find file " + fixture.Residues() +
      "none.R08. The pathname is probably incorrect. Press 'OK' to return to dialog box and make sure that the path "
      "name and file name are correctly matched, or press 'Cancel' to return to main menu.\n";
  // OK in the path error box brings the file dialog back, while Cancel returns to the main window,
  // so the next dialog needs a new click on the menu.
  ChronicScript run(OpenLines("none.R08") + "answer OK\nfile \"none.R08\"\nanswer Cancel\n" + OpenLines("old.R08") +
                    "answer OK\nshow frmChronic.mnuStart\nshow frmChronic.fraResFile\nclick frmChronic.mnuOpenRes\n"
                    "file cancel\n");
  // From the second dialog on, the path tried last is offered again, after Cancel as well. The
  // final dialog matters most: it appears instead of the warning to close the current file, which
  // shows that the refused old.R08 was not left open.
  EXPECT_EQ(run.Play(),
            OpenDialog(fixture.Residues()) + "file \"none.R08\"\n" + pathError + "answer OK\n" +
                OpenDialog(fixture.Residues(), fixture.Residues() + "none.R08") + "file \"none.R08\"\n" + pathError +
                "answer Cancel\n" + OpenDialog(fixture.Residues(), fixture.Residues() + "none.R08") +
                "file \"old.R08\"\n" +
                Box("Reading Residue File", "information [OK]",
                    "This residue file was saved with the set of RAC and Foodforms at version 04-01-a. Please load "
                    "this file into the PELQ residue file editor and resave it before you use it to perform a "
                    "dietary exposure assessment.  Review RAC/FF additions since that version. Can't use this file "
                    "until this is done.") +
                "answer OK\nfrmChronic.mnuStart: &Chronic Analysis (disabled)\n"
                "frmChronic.fraResFile: Residue File: (hidden)\n" +
                OpenDialog(fixture.Residues(), fixture.Residues() + "old.R08") + "file cancel\n");
}

TEST(frmChronicTest, CloseEmptiesTheFrameButKeepsTheOptions) {
  ChronicFixture fixture(2);
  fixture.WriteResidueFile("hand.R08", {{2, 0.5f}});
  // The click on mnuStart at the end falls on a disabled menu, which the transcript records as a
  // "disabled:" line; no analysis starts. chkMOE2 is ticked before the close and must still be
  // ticked after it.
  ChronicScript run(OpenLines("hand.R08") + "click frmChronic.chkMOE2\nclick frmChronic.mnuClose\n"
                    "show frmChronic.fraResFile\nshow frmChronic.cmdPrintResFl\nshow frmChronic.chkSaveRpt\n"
                    "show frmChronic.mnuStart\nshow frmChronic.chkMOE2\nclick frmChronic.mnuStart\n");
  const std::string& transcript = run.Play();
  EXPECT_TRUE(Contains(transcript, "frmChronic.fraResFile: Residue File: (hidden)\n"
                                   "frmChronic.cmdPrintResFl: Show &Res File (hidden)\n"
                                   "frmChronic.chkSaveRpt: [ ] Save Reports to File (hidden)\n"
                                   "frmChronic.mnuStart: &Chronic Analysis (disabled)\n"
                                   "frmChronic.chkMOE2: [x] \n"
                                   "disabled: click frmChronic.mnuStart\n"))
      << transcript;
  // The name is cleared along with the frame, so nothing later can take the closed file for the
  // current one.
  EXPECT_EQ(run.context->residue.g_ResidueFileName, "");
}

// ------------------------------------------------------------ checkstart

TEST(frmChronicTest, CheckstartRefusesOneProblemAtATime) {
  ChronicFixture fixture(2, Populations(24));
  fixture.WriteResidueFile("hand.R08", {{2, 0.5f}});
  const std::string info = "information [OK]";
  // Each problem is put right before the next click on the menu, so every attempt gets one check
  // further. Ticking chkMOE4 also ticks chkMOE2, hence the three clicks that leave no endpoint
  // ticked before the third attempt. The last attempt goes through mnuCommodity, because only a
  // commodity analysis is told here to pick a population.
  ChronicScript run(OpenLines("hand.R08") +
                    "type frmChronic.txtMOE1 \"0\"\nclick frmChronic.chkMOE1\nclick frmChronic.mnuStart\nanswer OK\n"
                    "type frmChronic.txtMOE1 \"1\"\nclick frmChronic.chkMOE4\nclick frmChronic.mnuStart\nanswer OK\n"
                    "click frmChronic.chkMOE4\nclick frmChronic.chkMOE2\nclick frmChronic.chkMOE1\n"
                    "click frmChronic.mnuStart\nanswer OK\n"
                    "click frmChronic.chkMOE2\nclick frmChronic.chkCritical\ntype frmChronic.txtCrit1 \"x\"\n"
                    "click frmChronic.mnuStart\nanswer OK\ntype frmChronic.txtCrit1 \"5\"\n"
                    "type frmChronic.txtCrit2 \"99.5\"\nclick frmChronic.mnuStart\nanswer OK\n"
                    "type frmChronic.txtCrit2 \"10\"\nclick frmChronic.mnuCommodity\nanswer OK\n");
  EXPECT_EQ(run.Play(), OpenDialog(fixture.Residues()) + "file \"hand.R08\"\n" +
                            Box("Chronic Analysis", info, "NOEL is checked but value is not specified.") +
                            "answer OK\n" +
                            Box("No PAD values available", info,
                                "PAD is checked but no PAD values are entered. Use Edit PAD button to show PAD data "
                                "entry form.") +
                            "answer OK\n" +
                            Box("Warning", info,
                                "At least one toxicology endpoint must be checked and have a value greater than "
                                "zero.") +
                            "answer OK\n" +
                            Box("Chronic Analysis", info, "Please enter a valid critical value for Foods/Foodforms") +
                            "answer OK\n" +
                            Box("Chronic Analysis", info, "Please enter a valid critical value for Crop Groups") +
                            "answer OK\n" +
                            Box("Chronic Analysis", info,
                                "You must check at least one population before you perform a commodity analysis") +
                            "answer OK\n");
  frmChronic& f = run.form();
  // The refusal over the populations moves the focus to the box with index 1, which is the second
  // one.
  EXPECT_EQ(f.ActiveControl(), &f.chkStandard(1));
  EXPECT_EQ(run.context->run.g_EndpointCode, "R");  // set before the later steps stopped
  // The "5" accepted for txtCrit1 stays stored although the run was refused by a later check.
  EXPECT_EQ(run.context->run.g_CriticalFoodPercent, 5.0f);
}

TEST(frmChronicTest, WithoutAnOpenFileNoRunStarts) {
  ChronicFixture fixture(2);
  ChronicScript run("answer OK\n");
  // The menu is disabled while no file is open, so a click could not reach this check; checkstart
  // is called directly. The script serves only to answer the box, and the transcript is therefore
  // taken from the host rather than from Play().
  run.form().checkstart(1);
  EXPECT_EQ(run.host->Transcript(),
            Box("Warning", "information [OK]", "You must open a residue file before you can begin the analysis.") +
                "answer OK\n");
}

}  // namespace
}  // namespace chronic
