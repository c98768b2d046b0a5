/*
 * Checks the set-up window by script, from opening it to OK or Cancel, and compares the boxes
 * shown, the six-line setupsorv.txt and the settings in memory. What is typed stays in the
 * window's boxes until OK, which checks it, stores it and writes the file; Cancel drops it.
 * Several tests also make sure that the current folder stays the program folder, since the set-up
 * file is read and written there. An OK that is refused leaves the file alone but may already have
 * stored an earlier box.
 */
#include "calendar/shell/frmSetUp.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/calendar/shell/SorvScript.h"

namespace calendar {
namespace {

// The whole file with its CR LF line ends, so that empty lines at the end can be compared too.
std::string SetUpFile(const SorvScript& run) { return run.folder().Read("setupsorv.txt"); }

TEST(frmSetUpTest, OpensWithTheFileValuesAndOkWritesTheSixLines) {
  // The form is printed before anything is typed, so the listing shows the values from the file
  // and not the two new ones.
  SorvScript run("click frmStartUp.mnuSetup\nshowform frmSetUp\ntype frmSetUp.txtCompanyName \"Acme\"\n"
                 "type frmSetUp.txtPercentiles \"a\"\nclick frmSetUp.cmdOkay\n");
  // Values that reached memory but not the file are replaced at opening.
  run.cx->setup.g_CompanyName = "in memory only";
  const std::string work = run.Work();
  // Folders carry their closing separator in the box and in the file, which is why it belongs to
  // the expected text.
  const std::string consumption = run.folder() / "consumption/";
  EXPECT_EQ(run.Play(), "form frmSetUp \"Set up variables \"\n"
                        "  Frame1:\n"
                        "  lblHint: (For file directories use full path name, e.g. c:\\Sorv\\)\n"
                        "  lblResFiles: Working Files Path:\n"
                        "  txtResFiles: " + work + "\n"
                        "  cmdWorkingFiles: Change\n"
                        "  lblConsumptionFiles: NHANES Dietary Intake Data Files Path:\n"
                        "  txtConsumptionFiles: " + consumption + "\n"
                        "  cmdCSFIIPath: Change\n"
                        "  lblCompanyName: Company Name (for reports):\n"
                        "  txtCompanyName: Synthetic Installation Inc.\n"
                        "  lblSourceYN: Print sources in residue listing  (Y/N)?\n"
                        "  txtSourceYN: Y\n"
                        "  lblPercentiles: Percentiles Ascending or Descending (A/D)?\n"
                        "  txtPercentiles: D\n"
                        "  lblDMF: Default Dietary Matching File:\n"
                        "  txtDMF:\n"
                        "  cmdDMF: Change\n"
                        "  cmdOkay: &OK\n"
                        "  cmdCancel: Cancel\n");
  EXPECT_FALSE(run.cx->setUpForm.Loaded());
  // The lines are the working folder, the intake data folder, the company, the sources answer, the
  // percentile order and the default matching file, here empty. The typed "a" is stored as a
  // capital.
  EXPECT_EQ(SetUpFile(run), work + "\r\n" + consumption + "\r\nAcme\r\nY\r\nA\r\n\r\n");
  const SetUpSettings& s = run.cx->setup;
  EXPECT_EQ(s.g_PercentileOrder, "A");
  // The flag uses -1 for true, so a test for 1 would fail.
  EXPECT_EQ(s.g_PercentilesAscending, -1);
  // A stored working folder also becomes the folder for master lists and for water files.
  EXPECT_EQ(run.cx->program.g_AGMFolder, work);
  EXPECT_EQ(run.cx->program.g_WaterFolder, work);
}

TEST(frmSetUpTest, FoldersGetTheirSeparatorAndAnEmptyBoxKeepsTheFolder) {
  // The empty working folder box keeps the old folder, "  /tmp  " is trimmed and gets its "/", and
  // the emptied percentile box is accepted as it is.
  SorvScript run("click frmStartUp.mnuSetup\ntype frmSetUp.txtResFiles \"\"\n"
                 "type frmSetUp.txtConsumptionFiles \"  " + std::string("/tmp") + "  \"\n"
                 "type frmSetUp.txtPercentiles \"\"\nclick frmSetUp.cmdOkay\n");
  EXPECT_EQ(run.Play(), "");
  // The percentile order and the matching file are both empty, yet their lines are written, so the
  // file still has six lines and each value keeps its place.
  EXPECT_EQ(SetUpFile(run), run.Work() + "\r\n/tmp/\r\nSynthetic Installation Inc.\r\nY\r\n\r\n\r\n");
  // An empty order counts as descending.
  EXPECT_EQ(run.cx->setup.g_PercentilesAscending, 0);
  EXPECT_EQ(run.cx->program.g_AGMFolder, "");  // untouched by an empty working folder box
}

TEST(frmSetUpTest, ABareDriveBecomesItsRoot) {
  // On Windows "C:" alone means the current folder of that drive, not its root. The added
  // separator makes the name a fixed place.
  SorvScript run("click frmStartUp.mnuSetup\ntype frmSetUp.txtResFiles \"C:\"\nclick frmSetUp.cmdOkay\n");
  run.Play();
  EXPECT_EQ(run.cx->setup.g_WorkingFolder, "C:/");
  // Five characters cover "C:/" with its CR LF, so the line is shown to end right after the
  // separator.
  EXPECT_EQ(SetUpFile(run).substr(0, 5), "C:/\r\n");
  // Storing another working folder does not move the process there. The program's files are opened
  // by bare names and depend on this.
  EXPECT_EQ(std::filesystem::current_path().string(), run.folder().path());
}

TEST(frmSetUpTest, AFolderThatIsNoFolderKeepsTheWindowOpenAndWritesNothing) {
  // The first OK fails on the intake folder. The second has two bad folders but reports the
  // working folder alone, which shows that it is checked first and that the first failure ends the
  // check.
  SorvScript run("click frmStartUp.mnuSetup\ntype frmSetUp.txtConsumptionFiles \"c:\\no\\such\"\n"
                 "click frmSetUp.cmdOkay\nanswer OK\n"
                 "type frmSetUp.txtResFiles \"c:\\nowhere\"\nclick frmSetUp.cmdOkay\nanswer OK\n"
                 "show frmSetUp.txtResFiles\nclick frmSetUp.cmdCancel\n");
  const std::string before = SetUpFile(run);
  // The messages name the folders with the separator already added, while the box printed at the
  // end still shows the text as typed.
  EXPECT_EQ(run.Play(),
            Box("Warning", "information [OK]",
                "c:\\no\\such/ is not a valid directory for food consumption files. ") +
                Answer("OK") +
                Box("Warning", "information [OK]", "c:\\nowhere/ is not a valid directory for working files. ") +
                Answer("OK") + "frmSetUp.txtResFiles: c:\\nowhere\n");
  // Neither OK reached the writing of the file, because that comes after both folders have passed.
  EXPECT_EQ(SetUpFile(run), before);
  EXPECT_EQ(std::filesystem::current_path().string(), run.folder().path());
  // The first OK had stored the working folder before the second folder failed.
  EXPECT_EQ(run.cx->setup.g_WorkingFolder, run.Work());
  // The folder for master lists had followed the working folder during that first OK as well, and
  // Cancel does not take it back.
  EXPECT_EQ(run.cx->program.g_AGMFolder, run.Work());
}

// The set-up file quotes a name with a double quote into apostrophes: such
// a name is refused, and the file keeps what it held.
TEST(frmSetUpTest, ANameTheSetUpFileCannotStoreIsRefused) {
  // In the script a doubled quote stands for one quote inside the text. The working folder box is
  // emptied after the first refusal so that the old folder is kept and the second OK gets as far
  // as the matching file.
  SorvScript run("click frmStartUp.mnuSetup\ntype frmSetUp.txtResFiles \"/tmp/Ana \"\"best\"\"\"\n"
                 "click frmSetUp.cmdOkay\nanswer OK\ntype frmSetUp.txtResFiles \"\"\n"
                 "type frmSetUp.txtDMF \"Ana \"\"best\"\".DMFN\"\nclick frmSetUp.cmdOkay\nanswer OK\n"
                 "click frmSetUp.cmdCancel\n");
  const std::string before = SetUpFile(run);
  // The text is the same for a folder and for a file; just the name differs.
  const auto refusal = [](const std::string& name) {
    return Box("Warning", "information [OK]",
               "The name " + name +
                   " cannot be used: the program's files cannot store a name that holds a double quote (\") or a "
                   "character outside the Western European character set.") +
           Answer("OK");
  };
  // The folder is named without a closing separator and no box says that it does not exist, so
  // this check comes before the separator is added and before the folder is looked for.
  EXPECT_EQ(run.Play(), refusal("/tmp/Ana \"best\"") + refusal("Ana \"best\".DMFN"));
  EXPECT_EQ(SetUpFile(run), before);
}

// A box of one answer holds one valid letter of either case, or nothing.
TEST(frmSetUpTest, TheAnswerBoxesTakeOneValidLetter) {
  // "yes" is not one letter and leaves the box empty, "n" is kept as typed, and "x" is one letter
  // but no valid answer for the order. The show steps catch the state of the box right after each
  // entry.
  SorvScript run("click frmStartUp.mnuSetup\ntype frmSetUp.txtSourceYN \"yes\"\nshow frmSetUp.txtSourceYN\n"
                 "type frmSetUp.txtSourceYN \"n\"\nshow frmSetUp.txtSourceYN\ntype frmSetUp.txtPercentiles \"x\"\n"
                 "show frmSetUp.txtPercentiles\nclick frmSetUp.cmdOkay\n");
  EXPECT_EQ(run.Play(), "frmSetUp.txtSourceYN:\nfrmSetUp.txtSourceYN: n\nfrmSetUp.txtPercentiles:\n");
  // The capital is made when OK stores the answer, since the box still showed "n".
  EXPECT_EQ(run.cx->setup.g_PrintSourcesYN, "N");
  // The pattern is the sources line N, then an empty percentile line and an empty matching file
  // line.
  EXPECT_NE(SetUpFile(run).find("\r\nN\r\n\r\n\r\n"), std::string::npos);
}

TEST(frmSetUpTest, CancelWritesNothing) {
  SorvScript run("click frmStartUp.mnuSetup\ntype frmSetUp.txtCompanyName \"Other\"\nclick frmSetUp.cmdCancel\n");
  const std::string before = SetUpFile(run);
  run.Play();
  EXPECT_FALSE(run.cx->setUpForm.Loaded());
  EXPECT_EQ(SetUpFile(run), before);
  // The typed name has not reached the settings in memory either.
  EXPECT_EQ(run.cx->setup.g_CompanyName, "Synthetic Installation Inc.");
}

TEST(frmSetUpTest, TheFolderDialogsPutTheChosenFolderIntoTheBox) {
  // The first dialog is answered with a file and the second is cancelled. The chosen file serves
  // just to point at its folder; its own name is dropped.
  SorvScript run("click frmStartUp.mnuSetup\nclick frmSetUp.cmdWorkingFiles\nfile \"../residues/any.R08\"\n"
                 "click frmSetUp.cmdCSFIIPath\nfile cancel\nshow frmSetUp.txtResFiles\nclick frmSetUp.cmdCancel\n");
  const std::string consumption = run.folder() / "consumption/";
  // The answer is taken relative to the dialog's folder and kept with its "..": the box shows the
  // working folder followed by "../residues/". The second dialog starts in the intake data folder.
  EXPECT_EQ(run.Play(),
            Dialog("open", "Select path for Working Files ", run.Work(), "Click 'Open' to select path labeled 'look in'",
                   "Working Files path (*.R08;*.RUD)|*.R08;*.RUD") +
                File("../residues/any.R08") +
                Dialog("open", "Select path for NHANES Files ", consumption,
                       "Click 'Open' to select path labeled 'look in'", "NHANES Files path (Acut*.1)|Acut*.1") +
                "file cancel\nfrmSetUp.txtResFiles: " + run.Work() + "../residues/\n");
  // The dialogs change nothing until OK.
  EXPECT_EQ(run.cx->setup.g_WorkingFolder, run.Work());
  // Walking through folders in a dialog must not change the current folder.
  EXPECT_EQ(std::filesystem::current_path().string(), run.folder().path());
}

TEST(frmSetUpTest, TheMatchingFileDialogAsksUntilAnExistingMatchingFile) {
  // Three choices are made. notes.txt has the wrong extension, gone.DMFN does not exist, and
  // all.dmfn exists; its lower-case extension is accepted.
  SorvScript run("click frmStartUp.mnuSetup\nclick frmSetUp.cmdDMF\nfile \"notes.txt\"\nanswer OK\n"
                 "file \"gone.DMFN\"\nanswer Cancel\nfile \"work/all.dmfn\"\nshow frmSetUp.txtDMF\n"
                 "click frmSetUp.cmdOkay\n");
  // Created before Play, so that the last choice finds an existing file and the loop ends.
  run.WorkFile("all.dmfn");
  const std::string here = run.folder().path();
  const std::string filter = "DMFN file (*.DMFN)|*.DMFN";
  const std::string title = "Select Dietary Matching File (*.DMFN)";
  // Cancel in the path error box does not end the selection: the dialog comes back, this time
  // starting from the missing file's folder and name. After the wrong extension it came back just
  // as it was first shown.
  EXPECT_EQ(run.Play(),
            Dialog("open", title, here, "", filter) + File("notes.txt") +
                Box("Loading DMFN file", "information [OK]",
                    "File " + here + "/notes.txt is not a valid Dietary Matching File (must have extension 'DMFN'). "
                    "Can't use this file.") +
                Answer("OK") + Dialog("open", title, here, "", filter) + File("gone.DMFN") +
                Box("Path Error", "none [OK]/Cancel",
                    "Can't find file " + here + "/gone.DMFN. The pathname is probably incorrect. Press 'OK' to return "
                    "to dialog box and make sure that the path name and file name are correctly matched.") +
                Answer("Cancel") + Dialog("open", title, here + "/", here + "/gone.DMFN", filter) +
                File("work/all.dmfn") + "frmSetUp.txtDMF: " + run.Work() + "all.dmfn\n");
  // The full path reaches the settings through OK, not through the dialog.
  EXPECT_EQ(run.cx->setup.g_DefaultDMF, run.Work() + "all.dmfn");
}

}  // namespace
}  // namespace calendar
