/*
 * Plays scripts of clicks, file picks and answers against the window that turns a CSV of dated
 * water residues into a PE1 header file and a PE2 value file. The tests put their input into the
 * working folder first, because Play then runs the whole script at once and returns the
 * transcript. Dialogs, message boxes and shown controls appear there in the order they happened,
 * so one comparison checks wording and sequence together. What the transcript can't show, such as
 * written files, the remembered folder and whether the form is still loaded, is checked after
 * Play.
 */
#include "calendar/shell/frmTier5Water.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/files/Paths.h"
#include "tests/calendar/shell/SorvScript.h"

namespace calendar {
namespace {

// Heads the boxes about a missing file and a second open. Other boxes of the same window carry
// titles of their own, which their tests spell out.
const char* const kTitle = "Tier 5 Water File Conversion";
const char* const kOpenFilter = "PRZM-EXAMS Residue File (*.CSV)|*.CSV";
const char* const kSaveFilter = "Tier 5 files (*.PE1)|*.PE1";

// The installation's series (three years, 2004 with its February 29),
// copied into the working folder.
std::string CopySeries(const SorvScript& run, const std::string& name = "run1.csv") {
  // The source sits in the installation folder and the copy in the working folder under a new
  // name. The name matters beyond opening: run1.csv is what makes the save dialog propose
  // run1.PE1.
  return run.WorkFile(name, run.folder().Read("Przm1.CSV"));
}

// The full path without a refusal: open, read, document, convert, summarise.
TEST(frmTier5WaterTest, OpensChecksConvertsAndSummarises) {
  SorvScript run("click frmStartUp.mnuTier5\nclick frmTier5Water.mnuOpen\nfile \"run1.csv\"\n"
                 "click frmTier5Water.cmdRead\ntype frmTier5Water.txtDoc \"  first try  \"\n"
                 "click frmTier5Water.cmdConvert\nfile \"run1.PE1\"\nshowform frmTier5Water\n"
                 "click frmTier5Water.cmdSummary\nshowform frmReport3\nclose frmReport3\n");
  CopySeries(run);
  const std::string work = run.Work();
  const std::string t = run.Play();
  // Cutting at the form's dump leaves just what came before it. Equality with the two dialogs
  // therefore also proves that reading and converting raised no message box.
  EXPECT_EQ(t.substr(0, t.find("form frmTier5Water")),
            Dialog("open", "", work, "", kOpenFilter) + File("run1.csv") +
                Dialog("save", "", work, work + "run1.PE1", kSaveFilter) + File("run1.PE1"));
  const std::string form = t.substr(t.find("form frmTier5Water"));
  // The comparison stops at the menu lines. A control in its normal state prints without a suffix,
  // so a stray "(hidden)" or "(disabled)" would fail here. The text box still shows the typed
  // spaces, although the header file gets the trimmed text.
  EXPECT_EQ(form.substr(0, form.find("  mnuFile")),
            "form frmTier5Water \"PRZM-EXAMS Water Residue File Conversion Utility\"\n"
            "  LBLFileName: File Name:\n"
            "  lblFileName2: " + work + "run1.csv\n"
            "  lblFileDate: File Date:\n"
            "  lblFileDate2: " + files::FileGeneralDateTime(work + "run1.csv") + "\n"
            "  cmdRead: Read and Check File\n"
            "  lblStatus: File Status:\n"
            "  lblStatus2: OK\n"
            "  lblNYears: Number of Years\n"
            "  lblNYears2: 3\n"
            "  lblFirstYear: First Year:\n"
            "  lblFirstYear2: 2004\n"
            "  lblLastYear: Last Year:\n"
            "  lblLastYear2: 2006\n"
            "  lblLeapYear: File contains leap year residues which will be dropped.\n"
            "  lblDoc: Optional Documentation\n"
            "  txtDoc:   first try  \n"
            "  cmdConvert: Convert File for Sorvane\n"
            "  lblComplete: File conversion complete. Files saved as " + work + "run1.PE1 and " + work + "run1.PE2\n"
            "  cmdSummary: Show File Summary\n");
  // The header's last line is the documentation, trimmed; the value file
  // holds 365 days a year.
  EXPECT_NE(run.folder().Read("work/run1.PE1").find("\r\n\"first try\"\r\n"), std::string::npos);
  // 3 x 365 x 4 = 4380 bytes, four for each day's value. Had February 29, 2004 been kept, the file
  // would be 4384 bytes long.
  EXPECT_EQ(std::filesystem::file_size(work + "run1.PE2"), 3u * 365u * 4u);
  EXPECT_NE(t.find("form frmReport3 \"PRZM-EXAMS File Summary\"\n"), std::string::npos);
  // The folder is remembered with its trailing separator, as Work returns it.
  EXPECT_EQ(run.cx->program.g_WaterFolder, work);
  // Picking files in the working folder must leave the process's current directory at the
  // installation folder.
  EXPECT_EQ(std::filesystem::current_path().string(), run.folder().path());
}

TEST(frmTier5WaterTest, ASeriesThatFailsItsCheckShowsFailed) {
  SorvScript run("click frmStartUp.mnuTier5\nclick frmTier5Water.mnuOpen\nfile \"bad.csv\"\n"
                 "click frmTier5Water.cmdRead\nanswer OK\nshow frmTier5Water.lblStatus2\nshow frmTier5Water.cmdConvert\n"
                 "show frmTier5Water.lblNYears\n");
  // The single row is dated January 2, so the series neither starts with the year nor covers one.
  run.WorkFile("bad.csv", "01/02/2004,1\r\n");
  const std::string t = run.Play();
  // Starting the match at the answer shows that a box came before the status; its wording is not
  // compared. A failed check leaves Convert disabled and the year count hidden, so nothing can be
  // converted from such a series.
  EXPECT_NE(t.find("answer OK\nfrmTier5Water.lblStatus2: Failed\n"
                   "frmTier5Water.cmdConvert: Convert File for Sorvane (disabled)\n"
                   "frmTier5Water.lblNYears: Number of Years (hidden)\n"),
            std::string::npos)
      << t;
}

// Two refusals in one run. After OK the open dialog returns with the missing name filled in. The
// second click on Open gets a box and no dialog, and the Read button stays enabled because the
// first file is still open.
TEST(frmTier5WaterTest, OpenAsksAgainForAMissingFileAndRefusesASecondFile) {
  SorvScript run("click frmStartUp.mnuTier5\nclick frmTier5Water.mnuOpen\nfile \"gone.CSV\"\nanswer OK\n"
                 "file \"run1.csv\"\nclick frmTier5Water.mnuOpen\nanswer OK\nshow frmTier5Water.cmdRead\n");
  CopySeries(run);
  const std::string work = run.Work();
  EXPECT_EQ(run.Play(),
            Dialog("open", "", work, "", kOpenFilter) + File("gone.CSV") +
                Box(kTitle, "information [OK]/Cancel",
                    "Can't find file " + work + "gone.CSV. The pathname is probably incorrect. Press 'OK' to return "
                    "to dialog box and make sure that the path name and file name are correctly matched, or press "
                    "'Cancel' to return to main menu.") +
                Answer("OK") + Dialog("open", "", work, work + "gone.CSV", kOpenFilter) + File("run1.csv") +
                Box(kTitle, "information [OK]", "Can't open file until current file is closed. (Use 'File/Close')") +
                Answer("OK") + "frmTier5Water.cmdRead: Read and Check File\n");
}

// Covers the three answers in one run. No goes back to the save dialog, Cancel gives up the
// conversion and leaves Summary disabled, and Yes writes the files and enables it.
TEST(frmTier5WaterTest, AnExistingHeaderIsWrittenOverOnlyAfterYes) {
  SorvScript run("click frmStartUp.mnuTier5\nclick frmTier5Water.mnuOpen\nfile \"run1.csv\"\n"
                 "click frmTier5Water.cmdRead\nclick frmTier5Water.cmdConvert\nfile \"old.PE1\"\nanswer No\n"
                 "file \"old.PE1\"\nanswer Cancel\nshow frmTier5Water.cmdSummary\n"
                 "click frmTier5Water.cmdConvert\nfile \"old.PE1\"\nanswer Yes\nshow frmTier5Water.cmdSummary\n");
  CopySeries(run);
  run.WorkFile("old.PE1", "old");
  const std::string work = run.Work();
  const std::string question =
      Box(kTitle, "question [Yes]/No/Cancel", "File " + work + "old.PE1 already exists. Write over?");
  // This block is expected three times. The dialog proposes run1.PE1 each time, taken from the
  // series name, even after old.PE1 was picked and turned down.
  const std::string save = Dialog("save", "", work, work + "run1.PE1", kSaveFilter) + File("old.PE1");
  EXPECT_EQ(run.Play(), Dialog("open", "", work, "", kOpenFilter) + File("run1.csv") + save + question +
                            Answer("No") + save + question + Answer("Cancel") +
                            "frmTier5Water.cmdSummary: Show File Summary (disabled)\n" + save + question +
                            Answer("Yes") + "frmTier5Water.cmdSummary: Show File Summary\n");
  // Yes must really replace the content, not just move the window on.
  EXPECT_NE(run.folder().Read("work/old.PE1"), "old");
}

TEST(frmTier5WaterTest, ASeriesNameWithoutAPointCannotBeConverted) {
  SorvScript run("click frmStartUp.mnuTier5\nclick frmTier5Water.mnuOpen\nfile \"series\"\n"
                 "click frmTier5Water.cmdRead\nclick frmTier5Water.cmdConvert\nanswer OK\n"
                 "show frmTier5Water.cmdSummary\n");
  // The content is the same as in the successful runs, so the name alone makes the difference. The
  // script supplies no file for a save dialog, since the error box comes before one would open.
  run.WorkFile("series", run.folder().Read("Przm1.CSV"));
  const std::string t = run.Play();
  EXPECT_NE(t.find(Box("Sorvane", "none [OK]", "Error @ 2") + Answer("OK") +
                   "frmTier5Water.cmdSummary: Show File Summary (disabled)\n"),
            std::string::npos)
      << t;
}

// The script tries the close box twice. With a file open it is refused with a message; after
// File/Close the same action unloads the form.
TEST(frmTier5WaterTest, CloseEmptiesTheWindowAndTheCloseBoxWaitsForIt) {
  SorvScript run("click frmStartUp.mnuTier5\nclick frmTier5Water.mnuOpen\nfile \"run1.csv\"\n"
                 "click frmTier5Water.cmdRead\ntype frmTier5Water.txtDoc \"kept\"\nclose frmTier5Water\nanswer OK\n"
                 "click frmTier5Water.mnuClose\nshow frmTier5Water.lblFileName2\nshow frmTier5Water.lblStatus2\n"
                 "show frmTier5Water.txtDoc\nshow frmTier5Water.cmdRead\nclose frmTier5Water\n");
  CopySeries(run);
  const std::string t = run.Play();
  // File/Close clears the file name and hides the status, but the documentation keeps its text and
  // is merely hidden and disabled. A change that empties the box there would break this
  // expectation.
  EXPECT_NE(t.find(Box("PRZM-EXAMS File Conversion", "information [OK]",
                       "When a PRZM-EXAMS file is open you can only exit this form by clicking on 'File|Exit to Main "
                       "Menu'") +
                   Answer("OK") + "frmTier5Water.lblFileName2:\nfrmTier5Water.lblStatus2: (hidden)\n"
                   "frmTier5Water.txtDoc: kept (hidden) (disabled)\n"
                   "frmTier5Water.cmdRead: Read and Check File (disabled)\n"),
            std::string::npos)
      << t;
  EXPECT_FALSE(run.cx->tier5WaterForm.Loaded());
}

// Unlike the close box, the Exit menu item asks nothing: the script has no answer after it, and
// the form must be gone although run1.csv was never closed.
TEST(frmTier5WaterTest, ExitToTheMainMenuLeavesWithAFileOpenAndHelpSaysTheFormat) {
  SorvScript run("click frmStartUp.mnuTier5\nclick frmTier5Water.mnuHelp\nanswer OK\nclick frmTier5Water.mnuOpen\n"
                 "file \"run1.csv\"\nclick frmTier5Water.mnuExit\n");
  CopySeries(run);
  const std::string t = run.Play();
  // The transcript writes a line break inside a box as a backslash and an n, hence the doubled
  // backslashes. The first paragraph is compared exactly, the rest of the help by the two samples
  // below.
  EXPECT_EQ(t.substr(0, t.find("\\n\\nPRZM-EXAMS files")),
            "box \"Sorvane PRZM-EXAMS File Conversion Utility\" information [OK]: Use this utility to convert an ASCII "
            "file (*.CSV) of PRZM-EXAMS water residue data to the file format required for Sorvane-VIVU Analaysis. "
            "(A *.CSV file can be directly output from an Excel-type spreadsheet.)");
  EXPECT_NE(t.find("in the format \"MM/DD/YYYY, amount\" , where amount"), std::string::npos);
  EXPECT_NE(t.find("(e.g., 1/1/2000 is acceptable). \nanswer OK\n"), std::string::npos);
  EXPECT_FALSE(run.cx->tier5WaterForm.Loaded());
}

}  // namespace
}  // namespace calendar
