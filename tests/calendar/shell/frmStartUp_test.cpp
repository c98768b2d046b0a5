/*
 * Checks how the program starts, what its main menu does and how it ends. A script may leave the
 * start to the test, which can then remove or damage files before it calls StartSorv. A missing
 * support file or missing intake data ends the program through ui::ProgramEnded, while a missing
 * or unreadable set-up file leads to a warning and the menu, so that the settings can be made.
 * Exit first asks whether an open window has unfinished work, and a refusal there leaves the
 * windows as they were.
 */
#include "calendar/shell/frmStartUp.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/calendar/shell/SorvScript.h"

namespace calendar {
namespace {

// Text for a set-up file that is not there. One that exists but cannot be read gets a message with
// the reason instead.
const char* const kSetUpNeeded =
    "File setupsorv.txt is missing.  You should immediately go to Files|SetUp and complete the setup form before "
    "proceeding to a Sorvane analysis.";

// The expected box for missing intake data. The names follow on one line, two blanks before each,
// with the folder directly in front, so the folder needs its closing separator. An empty folder
// gives the bare names.
std::string MissingIntake(const std::string& folder) {
  std::string text =
      "Can't find the following files needed to run analysis: (These should be located in the directory designated "
      "for the NHANES dietary consumption files in the setup form.)";
  for (const char* name : {"exp4n1.ran", "exp4n2.ran", "exp4n3.ran"}) text += "  " + folder + name;
  return Box("Sorvane Computational Module", "information [OK]", text);
}

TEST(frmStartUpTest, StartsWithTheVersionLineTheSetUpValuesAndTheMenu) {
  // No Shelvo9 file is in the folder, so its menu item comes out disabled.
  SorvScript run("show frmStartUp.Label12\nshow frmStartUp.mnuShelvo\n");
  EXPECT_EQ(run.Play(), "frmStartUp.Label12:  Ver.9.14, 05-10-a\nfrmStartUp.mnuShelvo: &Sorvane Library Manager (disabled)\n");
  const SorvContext& cx = *run.cx;
  EXPECT_TRUE(cx.startUpForm.Visible());
  EXPECT_EQ(cx.startUpForm.Caption(), "Main Sorvane-VIVU Menu");
  EXPECT_FALSE(run.cx->startUpForm.Label2.Visible());
  // The program remembers the folder it was started in, which is where its own files are looked
  // for.
  EXPECT_EQ(cx.program.g_StartFolder, run.folder().path());
  EXPECT_EQ(cx.program.g_VersionText, "9.14");
  EXPECT_EQ(cx.program.g_PrintFontName, "Courier New");
  // The start does not fill the folder for master lists, even though the working folder is known.
  // The set-up window's OK does that.
  EXPECT_EQ(cx.program.g_AGMFolder, "");
  EXPECT_EQ(cx.setup.g_WorkingFolder, run.Work());
  EXPECT_EQ(cx.setup.g_CompanyName, "Synthetic Installation Inc.");
  EXPECT_EQ(cx.setup.g_PercentilesAscending, 0);
  EXPECT_EQ(cx.support.g_TitleSuffix, "-VIVU");
}

TEST(frmStartUpTest, WithoutTheSupportFileTheProgramEnds) {
  // With false the script does not start the program itself, which leaves time to remove a file
  // first.
  SorvScript run("answer OK\n", false);
  // A bare name is enough, because the current folder is the run's program folder.
  std::filesystem::remove("SorvSupport.txt");
  // The end of the program arrives as an exception, so the test process goes on and can look at
  // the transcript.
  EXPECT_THROW(StartSorv(*run.cx), ui::ProgramEnded);
  EXPECT_EQ(run.Transcript(),
            Box("Initializing Sorvane", "information [OK]",
                "File SorvSupport.txt is not in the current directory ( " + run.folder().path() +
                    ").  Please make sure that this file is in the Sorvane folder with the Sorv program and that this "
                    "is the current directory. Can't continuue.") +
                Answer("OK"));
  // The check comes before the menu is shown.
  EXPECT_FALSE(run.cx->startUpForm.Visible());
}

// The intake data files are looked for in the set-up file's folder; when
// they are missing there the program ends before its menu shows.
TEST(frmStartUpTest, MissingIntakeDataFilesEndTheStartUp) {
  // One answer is enough: the program ends at the first box and does not get as far as a set-up
  // warning.
  SorvScript run("answer OK\n", false);
  std::filesystem::remove_all("consumption");
  EXPECT_THROW(StartSorv(*run.cx), ui::ProgramEnded);
  EXPECT_EQ(run.Transcript(), MissingIntake(run.folder().path() + "/consumption/") + Answer("OK"));
  EXPECT_FALSE(run.cx->startUpForm.Visible());
}

// Without a set-up file the intake folder is not known: the check looks in
// the program folder, and the start-up goes on to the set-up warning with
// the menu shown, so that the set-up window can name the folder.
TEST(frmStartUpTest, WithoutTheSetUpFileTheMenuComesUpAndWarns) {
  // Two boxes are expected here, the missing intake files and then the missing set-up file, so the
  // first one does not end the program as it does when the folder is known.
  SorvScript run("answer OK\nanswer OK\n", false);
  std::filesystem::remove("setupsorv.txt");
  // The extension is in capitals on purpose: the item is enabled below, so the program's file is
  // found whatever the case of its name.
  WriteProgramFile(run.folder(), "Shelvo9.EXE");
  bool shownAtWarning = false;
  StartSorv(*run.cx);
  shownAtWarning = run.cx->startUpForm.Visible();
  // The empty folder gives the bare file names, which stand for files in the program folder.
  EXPECT_EQ(run.Transcript(), MissingIntake("") + Answer("OK") +
                                  Box("SetUp File needed", "none [OK]", kSetUpNeeded) + Answer("OK"));
  EXPECT_TRUE(shownAtWarning);
  EXPECT_TRUE(run.cx->startUpForm.mnuShelvo.Enabled());
  // Nothing is invented for a missing file: the working folder stays empty until the set-up window
  // stores one.
  EXPECT_EQ(run.cx->setup.g_WorkingFolder, "");
  EXPECT_EQ(run.cx->program.g_PrintFontName, "Courier New");
}

// A set-up file that is there but cannot be read is named with the reason,
// in place of the missing-file warning; no intake folder is looked in, no
// value of it is taken, and the menu comes up for the set-up window.
TEST(frmStartUpTest, ADamagedSetUpFileIsNamedAndTheMenuComesUp) {
  // An empty file, one with characters that are not text, and one whose second line is no folder.
  // The second text is given with its length because it holds a zero byte, at which a plain C
  // string would end.
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"", "setupsorv.txt is empty"},
      {std::string("\x8b\x02\xff\x00\x13 garbage", 11), "line 1 of setupsorv.txt holds characters that are not text"},
      {"/work/\r\nrandom words\r\nCo\r\nY\r\nD\r\n\r\n",
       "line 2 of setupsorv.txt holds no folder name ending in \\ or /"},
  };
  for (const auto& c : cases) {
    // A single answer is given, so a further box about missing intake files would not match the
    // expected transcript.
    SorvScript run("answer OK\n", false);
    run.folder().Write("setupsorv.txt", c.text);
    StartSorv(*run.cx);
    EXPECT_EQ(run.Transcript(),
              Box("SetUp File needed", "exclamation [OK]",
                  "The set-up file setupsorv.txt cannot be read: " + c.reason +
                      ".  You should immediately go to Files|SetUp and complete the setup form before proceeding "
                      "to a Sorvane analysis.") +
                  Answer("OK"));
    EXPECT_TRUE(run.cx->startUpForm.Visible());
    // In the third case the first line is a valid folder, yet it is not stored. The file is taken
    // as a whole or not at all.
    EXPECT_EQ(run.cx->setup.g_WorkingFolder, "");
    EXPECT_EQ(run.cx->setup.g_ConsumptionFolder, "");
  }
}

TEST(frmStartUpTest, TheSuitesProgramsStartOnlyWhenTheirFilesAreThere) {
  // The same three clicks need no answers when the programs are present, since starting one shows
  // no box.
  const std::string script =
      "click frmStartUp.mnuRUD\nclick frmStartUp.mnuShelvo\nclick frmStartUp.mnuMenumatch\n";
  {
    SorvScript run(script, false);
    // The files have to exist before the start, because the Library Manager's item is enabled or
    // disabled at that point. The names differ in case from the ones that are started.
    for (const char* name : {"VARNEL9", "shelvo9.exe", "menumatch2"}) WriteProgramFile(run.folder(), name);
    StartSorv(*run.cx);
    EXPECT_EQ(run.Play(), "start varnel9.exe\nstart Shelvo9\nstart menumatch2.exe\n");
  }
  SorvScript run("click frmStartUp.mnuRUD\nanswer OK\nclick frmStartUp.mnuShelvo\nanswer OK\n"
                 "click frmStartUp.mnuMenumatch\nanswer OK\n",
                 false);
  // Present at the start so that its menu item is enabled; a disabled item could not be clicked to
  // reach the message.
  WriteProgramFile(run.folder(), "shelvo9.exe");
  StartSorv(*run.cx);
  // The click looks for the file again, and that second check is what brings the box.
  std::filesystem::remove("shelvo9.exe");  // the item stays enabled for the run
  const std::string here = run.folder().path();
  const std::string missing =
      Box("Sorvane-VIVU", "information [OK]",
          "The Sorvane RUD file building program (VARNEL9.EXE) is not installed in the current directory (" + here +
              ")).") +
      Answer("OK") +
      Box("Sorvane-VIVU", "information [OK]",
          "The Sorvane Library Manager (Shelvo9.exe) is not installed in the current directory (" + here + ").") +
      Answer("OK") +
      Box("Run Menumatch", "information [OK]", "Menumatch2.exe is not available in the Sorvane folder.") + Answer("OK");
  // Three boxes and no "start" line: a program whose file is missing is not launched.
  EXPECT_EQ(run.Play(), missing);
}

TEST(frmStartUpTest, TheNoticeHelpAndAboutBoxes) {
  SorvScript run("click frmStartUp.mnuR89\nanswer OK\nclick frmStartUp.mnuAboutSorvane\nanswer OK\n"
                 "click frmStartUp.mnuHelp\nanswer OK\n");
  const std::string t = run.Play();
  // The transcript is split at the help box. The two boxes before it are compared in full, the
  // long help text below just at its beginning and its end.
  EXPECT_EQ(t.substr(0, t.find("box \"Sorvane Help")),
            Box("Pelq Dietary Residue Files", "information [OK]",
                "Use the Pelq-VIVU Program to create the residue files needed for dietary analysis in the Sorvane-VIVU "
                "program.") +
                Answer("OK") +
                Box("Sorvane-VIVU", "information [OK]",
                    "Notice: The Sorvane-VIVU program is intended for use in estimating cumulative and aggregate "
                    "exposure by individuals in the United States to one or more chemicals used in a variety of "
                    "treatment procedures, both dietary and non-dietary (e.g., crack and crevice, turf, pet, "
                    "termiticide, etc.)") +
                Answer("OK"));
  const std::string help = t.substr(t.find("box \"Sorvane Help"));
  // Compared up to the first mention of "File|Create". The items described after that can change
  // without breaking this test.
  EXPECT_EQ(help.substr(0, help.find("Use 'File|Create")),
            "box \"Sorvane Help for Main Menu\" information [OK]: Main menu features:\\n\\nUse 'File|Set Up' to "
            "establish directories for saving and retrieving working files and for accessing the NHANES data "
            "files.\\n\\n");
  EXPECT_NE(help.find("related to this program.\\n\\nUse 'File|Exit' to Quit.\nanswer OK\n"), std::string::npos);
}

TEST(frmStartUpTest, TheAnalysisItemChecksTheRequiredFilesFirst) {
  SorvScript run("click frmStartUp.mnuCompute\n");
  // Set by hand so that a reset can be seen: the click turns 1 into 0 when the intake files are
  // there.
  run.cx->program.g_DistFilesReady = 1;
  EXPECT_EQ(run.Play(), "");
  EXPECT_EQ(run.cx->program.g_DistFilesReady, 0);

  SorvScript missing("click frmStartUp.mnuCompute\nanswer OK\n");
  // Removed after the start, since the start-up itself would have ended the program without these
  // files.
  std::filesystem::remove_all("consumption");
  missing.cx->program.g_DistFilesReady = 1;
  EXPECT_EQ(missing.Play(), MissingIntake(missing.folder().path() + "/consumption/") + Answer("OK"));
  // The flag keeps its 1, so the click stopped at the file check before it reset anything.
  EXPECT_EQ(missing.cx->program.g_DistFilesReady, 1);
}

TEST(frmStartUpTest, ExitUnloadsEveryWindowAndEnds) {
  // Both windows are open but hold neither a list nor a series, so neither of them objects to the
  // exit.
  SorvScript run("click frmStartUp.mnuAGM\nclick frmStartUp.mnuTier5\nclick frmStartUp.mnuExit\n");
  // Play does not return here, so the windows and the transcript are looked at afterwards through
  // the run itself.
  EXPECT_THROW(run.Play(), ui::ProgramEnded);
  EXPECT_FALSE(run.cx->agmForm.Loaded());
  EXPECT_FALSE(run.cx->tier5WaterForm.Loaded());
  EXPECT_FALSE(run.cx->startUpForm.Loaded());
  // No box and no question on the way out.
  EXPECT_EQ(run.Transcript(), "");
}

TEST(frmStartUpTest, TheCloseBoxEndsTheProgramToo) {
  // The window's close box takes the same way out as the menu's Exit, again without a box.
  SorvScript run("close frmStartUp\n");
  EXPECT_THROW(run.Play(), ui::ProgramEnded);
  EXPECT_EQ(run.Transcript(), "");
}

// A master list with unsaved changes, or a series open in the conversion
// window, keeps the program running, so that the window's own Exit can
// finish its work.
TEST(frmStartUpTest, AnOpenListWithChangesKeepsTheProgramRunning) {
  // New alone makes the list count as changed, without any typing in the grid.
  SorvScript run("click frmStartUp.mnuAGM\nclick frmAGM.mnuNew\nfile \"new.AGM\"\nclick frmStartUp.mnuExit\n"
                 "answer OK\n");
  // Play returns normally, so the exit was called off and no ProgramEnded was thrown.
  run.Play();
  EXPECT_TRUE(run.cx->startUpForm.Visible());
  EXPECT_TRUE(run.cx->agmForm.Visible());
  const std::string refusal =
      Box("AGM File Editor", "information [OK]",
          "When a AGM file is open you can only exit this form by clicking on 'File|Exit to Main Menu'") +
      Answer("OK");
  // Searched for and not compared in full, because the transcript also holds the dialog that New
  // opened.
  EXPECT_NE(run.Transcript().find(refusal), std::string::npos);

  // Called off before any window has closed: the settings window keeps
  // what was typed into it, the conversion window stays open.
  SorvScript settings("click frmStartUp.mnuCompute\ntype frmZaZi.txtAnalysis \"Kept\"\n"
                      "type frmZaZi.txtComment \"kept too\"\nclick frmStartUp.mnuTier5\nclick frmStartUp.mnuAGM\n"
                      "click frmAGM.mnuNew\nfile \"X.AGM\"\nclick frmStartUp.mnuExit\nanswer OK\n");
  // The list that refuses sits in the window opened last. The settings and conversion windows,
  // opened earlier, must still be there, so the question is put before the first window is
  // unloaded.
  settings.Play();
  const frmZaZi& zazi = settings.cx->analysis.zaziForm;
  EXPECT_TRUE(zazi.Loaded() && zazi.Visible());
  // The typed text shows that the window was not closed and loaded afresh, which a check of Loaded
  // alone could miss.
  EXPECT_EQ(zazi.txtAnalysis.Text(), "Kept");
  EXPECT_EQ(zazi.txtComment.Text(), "kept too");
  EXPECT_TRUE(settings.cx->tier5WaterForm.Loaded() && settings.cx->tier5WaterForm.Visible());
  EXPECT_TRUE(settings.cx->agmForm.Visible());
  EXPECT_NE(settings.Transcript().find(refusal), std::string::npos) << settings.Transcript();
}

TEST(frmStartUpTest, AnOpenSeriesKeepsTheProgramRunning) {
  // Shared by both runs below: text typed into the settings window, then a series opened in the
  // conversion window. The two runs differ in how they leave.
  const std::string open = "click frmStartUp.mnuCompute\ntype frmZaZi.txtAnalysis \"Typed name\"\n"
                           "click frmStartUp.mnuTier5\nclick frmTier5Water.mnuOpen\nfile \"../Przm1.CSV\"\n";
  const std::string refusal = Box("PRZM-EXAMS File Conversion", "information [OK]",
                                  "When a PRZM-EXAMS file is open you can only exit this form by clicking on "
                                  "'File|Exit to Main Menu'") +
                              Answer("OK");
  SorvScript water(open + "click frmStartUp.mnuExit\nanswer OK\n");
  const std::string transcript = water.Play();
  // Skips the dialog and compares from the first box on. If no box appeared, find returns npos,
  // and std::min turns that into the length, so the comparison fails with the transcript shown
  // instead of substr throwing.
  EXPECT_EQ(transcript.substr(std::min(transcript.find("box"), transcript.size())), refusal) << transcript;
  const SorvContext& cx = *water.cx;
  EXPECT_TRUE(cx.startUpForm.Visible());
  EXPECT_TRUE(cx.analysis.zaziForm.Visible());
  EXPECT_EQ(cx.analysis.zaziForm.txtAnalysis.Text(), "Typed name");
  EXPECT_TRUE(cx.tier5WaterForm.Visible());
  // The series is still open, not just the window: its file name is shown and reading it remains
  // possible.
  EXPECT_TRUE(cx.tier5WaterForm.HasOpenFile());
  EXPECT_EQ(cx.tier5WaterForm.lblFileName2.Caption(), cx.tier5WaterForm.g_WaterSourceFile);
  EXPECT_TRUE(cx.tier5WaterForm.cmdRead.Enabled());

  // Once the series is let go through the window's own Exit, the program's
  // Exit ends it without a word.
  SorvScript done(open + "click frmTier5Water.mnuExit\nclick frmStartUp.mnuExit\n");
  // The window's own Exit comes first and lets the series go. The program's Exit then finds
  // nothing to object to and ends the program.
  EXPECT_THROW(done.Play(), ui::ProgramEnded);
  EXPECT_EQ(done.Transcript().find("box"), std::string::npos) << done.Transcript();
}

}  // namespace
}  // namespace calendar
