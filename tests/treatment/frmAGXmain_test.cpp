/*
 * Plays scripts of clicks, typing and dialog answers against the main window, from program start
 * through naming, opening and closing a file. Play returns a transcript of the dialogs and boxes
 * with their answers, which is compared with text built by Box and Dialog; the controls, the
 * shared state and the folder on disk are then read directly. Files a test needs are written after
 * the script object is built but before Play or Show, since that is when the program reads them.
 * Two state flags run through the tests: one tells whether a file is named, the other whether
 * there is anything unsaved.
 */
#include "treatment/frmAGXmain.h"

#include <gtest/gtest.h>

#include "tests/treatment/TreatmentFixture.h"
#include "tests/treatment/VarnelScript.h"

namespace treatment {
namespace {

const char* const kNamedFirst =
    "Can't create/edit RUD file until file name is specified. Use menu 'File/New' or 'File/Open' to name file.";

// An empty script still starts the program, so this pins the state that the other tests set out
// from. The program folder is the test folder itself, while the project folder is the working
// folder below it.
TEST(frmAGXmainTest, StartsInTheCalendarFolderWithItsWorkingFolder) {
  VarnelScript run("");
  EXPECT_EQ(run.Play(), "");
  EXPECT_EQ(run.main().Caption(), "RUD File Editor (version 9.02)");
  EXPECT_EQ(run.cx->lib().g_ProjectFolder, run.Work());
  EXPECT_EQ(run.cx->lib().g_ProgramFolder, run.folder().path());
  EXPECT_EQ(run.cx->lib().g_VersionText, "9.02");
  EXPECT_EQ(run.state().g_TreatmentFileNamed, 0);
  // Nothing has been entered yet, so nothing counts as unsaved even though no file is named.
  EXPECT_EQ(run.state().g_TreatmentSaved, 1);
  EXPECT_EQ(run.state().g_PopulationNames[5], "Adult 18+");
  EXPECT_TRUE(run.main().lblStartMsg.Visible());
  EXPECT_FALSE(run.main().mnuAppend.Enabled());
  EXPECT_EQ(run.main().lblFileName2.Caption(), "(not yet assigned)");
}

// Two ways to lack the first item: the file exists but has nothing before its first comma, or it
// does not exist. Both lead to the same box.
TEST(frmAGXmainTest, ASetUpFileWithoutItsFirstItemEndsTheProgram) {
  for (const char* setup : std::initializer_list<const char*>{"", nullptr}) {
    VarnelScript run("answer OK\n", false);
    // The pointer merely selects the case: the empty string is not what is written. The line
    // written has its first item empty and a folder in the second.
    if (setup) run.folder().Write(installation::kCalendarSetupFile, ",C:\\data\\\r\n");
    else std::filesystem::remove(run.folder() / installation::kCalendarSetupFile);
    // The test calls Show itself, so that the set-up file can be changed first and the end of the
    // program caught as an exception. The transcript stays readable afterwards through the host.
    EXPECT_THROW(run.main().Show(), ui::ProgramEnded);
    EXPECT_EQ(run.host->Transcript(),
              Box("VARNEL9", "none [OK]",
                  "The SetUpSorv.txt setup file is not located in the the SORV9 folder.  This file is created and "
                  "used by the SORV9 program.  Can't continue without this file.") +
                  "answer OK\n");
  }
}

// A set-up file whose first line is garbage, or holds no text, is named
// with the reason, and the program ends.
TEST(frmAGXmainTest, ADamagedSetUpFileIsNamedAndEndsTheProgram) {
  // These files exist but their first line cannot be used, so the box gives a reason instead of
  // saying that the file is not located. A file of no bytes belongs here, whereas a line with an
  // empty first item is reported as not located by the test above.
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"garbage in place of a folder\r\n", "line 1 of setupsorv.txt holds no folder name ending in \\ or /"},
      {std::string("\x7f\x45\x4c\x46\x02\x01", 6), "line 1 of setupsorv.txt holds characters that are not text"},
      {"", "setupsorv.txt is empty"},
  };
  for (const auto& c : cases) {
    VarnelScript run("answer OK\n", false);
    run.folder().Write(installation::kCalendarSetupFile, c.text);
    EXPECT_THROW(run.main().Show(), ui::ProgramEnded);
    EXPECT_EQ(run.host->Transcript(), Box("VARNEL9", "none [OK]",
                                          "The set-up file setupsorv.txt in the SORV9 folder cannot be read: " +
                                              c.reason + ".  Can't continue without this file.") +
                                          "answer OK\n");
  }
}

// A text box, a population tick, the schedules menu and a region box are clicked in turn, and each
// is refused by the same message.
TEST(frmAGXmainTest, FieldsRefuseUntilAFileIsNamed) {
  VarnelScript run("click frmAGXmain.txtChemName\nanswer OK\nclick frmAGXmain.chkPop(2)\nanswer OK\n"
                   "click frmAGXmain.mnuScheds\nanswer OK\nclick frmAGXmain.txtRegionProb(3)\nanswer OK\n"
                   "type frmAGXmain.txtRegionProb(3) \"7\"\n");
  const std::string m1 = Box("Warning", "critical [OK]", kNamedFirst) + "answer OK\n";
  // The whole transcript is compared, so exactly four refusals are allowed: a box raised by the
  // typing in the fifth step would fail here.
  EXPECT_EQ(run.Play(), m1 + m1 + m1 + m1);
  // Region boxes take typing without a named file.
  EXPECT_EQ(run.main().txtRegionProb(3).Text(), "7");
  EXPECT_EQ(run.main().chkPop(2).Value(), ui::vbChecked);  // the tick is not undone
}

// The name is given with a drive and backslashes and is kept as /WORK/LAWN.RUD: the drive goes and
// the separators are turned. The path label shows the folder without its closing slash.
TEST(frmAGXmainTest, NewNamesTheFileAndWritesNothing) {
  VarnelScript run("click frmAGXmain.mnufile\nclick frmAGXmain.mnuNew\nfile \"C:\\WORK\\LAWN.RUD\"\n");
  run.folder().Write("work/tempcon0.scn", "x");
  run.folder().Write("work/TempRes0.SRS", "x");
  // The digit in the name is the route. This file belongs to route 1, so it has to survive the
  // clearing for route 0.
  run.folder().Write("work/tempcon1.scn", "x");
  run.folder().Write("tempcon0.scn", "x");
  EXPECT_EQ(run.Play(), Dialog("save", "New RUD file name", run.Work(), "", "RUD files (*.RUD)|*.RUD") +
                            "file \"C:\\WORK\\LAWN.RUD\"\n");
  EXPECT_EQ(run.main().lblFileName2.Caption(), "LAWN.RUD");
  EXPECT_EQ(run.main().lblPath2.Caption(), "/WORK");
  EXPECT_EQ(run.state().g_TreatmentFileName, "/WORK/LAWN.RUD");
  EXPECT_EQ(run.state().g_TreatmentFileNamed, 1);
  EXPECT_EQ(run.state().g_NewFileMode, 1);
  // Naming a file is not an edit, so there is nothing to save yet.
  EXPECT_EQ(run.state().g_TreatmentSaved, 1);
  EXPECT_FALSE(run.main().lblStartMsg.Visible());
  EXPECT_FALSE(std::filesystem::exists("/WORK/LAWN.RUD"));
  // The temporary libraries of the route edited last (none yet: 0) go from
  // the project folder, where a conversion writes them; a file of that name
  // in the program folder is not theirs.
  EXPECT_FALSE(std::filesystem::exists(run.folder() / "work/tempcon0.scn"));
  EXPECT_FALSE(std::filesystem::exists(run.folder() / "work/TempRes0.SRS"));
  EXPECT_TRUE(std::filesystem::exists(run.folder() / "work/tempcon1.scn"));
  EXPECT_TRUE(std::filesystem::exists(run.folder() / "tempcon0.scn"));
}

// X.TXT is not on disk either, yet it is refused for its type, so the extension is checked before
// the file is looked for. The lower-case none.rud passes that check and fails as missing. The
// first refusal ends the command and the script has to click Open again; OK on the second returns
// to the dialog.
TEST(frmAGXmainTest, OpenRefusesANameThatIsNotAnRudFile) {
  VarnelScript run("click frmAGXmain.mnuOpen\nfile \"X.TXT\"\nanswer OK\n"
                   "click frmAGXmain.mnuOpen\nfile \"none.rud\"\nanswer OK\nfile cancel\n");
  // This dialog starts without a name. The one shown after the missing file starts with the full
  // path just refused, so it is built separately below.
  const std::string dialog =
      Dialog("open", "Open Existing RUD File", run.Work(), "", "Residue files (*.RUD)|*.RUD");
  EXPECT_EQ(run.Play(),
            dialog + "file \"X.TXT\"\n" +
                Box("Reading RUD file", "exclamation [OK]", "File " + run.Work() + "X.TXT is not an RUD file. Can't use this file.") +
                "answer OK\n" + dialog + "file \"none.rud\"\n" +
                Box("Path Error", "none [OK]/Cancel",
                    "Can't find file " + run.Work() +
                        "none.rud. The pathname is probably incorrect. Press 'OK' to return to dialog box and make "
                        "sure that the path name and file name are correctly matched, or press 'Cancel' to return to "
                        "main menu.") +
                "answer OK\n" +
                Dialog("open", "Open Existing RUD File", run.Work(), run.Work() + "none.rud",
                       "Residue files (*.RUD)|*.RUD") +
                "file cancel\n");
  EXPECT_EQ(run.state().g_TreatmentFileNamed, 0);
}

// Follows one file into the places it fills: the state, the header controls, the route marks and
// the library tables. Append stays disabled because the sample is not in the older format.
TEST(frmAGXmainTest, OpenFillsTheWindowAndLoadsTheRouteLibraries) {
  VarnelScript run("click frmAGXmain.mnuOpen\nfile \"Sample.RUD\"\n");
  run.Play();
  frmAGXmain& w = run.main();
  EXPECT_EQ(run.state().g_TreatmentFileNamed, 1);
  // Filling the boxes must not count as typing, or closing a file that was merely opened would ask
  // whether to save it.
  EXPECT_EQ(run.state().g_TreatmentSaved, 1);
  EXPECT_EQ(w.lblFileName2.Caption(), "Sample.RUD");
  EXPECT_EQ(w.cmbTreatment.Text(), "Residential Lawns");
  EXPECT_EQ(w.txtChemName.Text(), "Sampleazine");
  // Region box 0 holds the figure for the whole U.S., which goes with the option checked next.
  EXPECT_EQ(w.txtRegionProb(0).Text(), "12.5");
  EXPECT_TRUE(w.optUSOverall.Value());
  EXPECT_EQ(w.txtPrSA.Text(), "75");
  EXPECT_EQ(w.txtPrPA.Text(), "25");
  EXPECT_TRUE(w.optPAModel2.Value());
  EXPECT_EQ(w.chkPop(3).Value(), ui::vbChecked);
  EXPECT_EQ(run.state().g_AdultsIncluded, 1);
  EXPECT_EQ(w.txtDoc.Text(), "Sample treatment scenario\r\nof a synthetic installation\r\n");
  EXPECT_EQ(w.lblInhalation.Caption(), " X");
  EXPECT_EQ(w.lblOral.Caption(), " X");
  EXPECT_FALSE(w.mnuAppend.Enabled());
  EXPECT_NE(w.lblDate2.Caption(), "(not yet saved)");
  // The tables hold the last route's libraries: the shared contact library
  // and the residue library.
  EXPECT_EQ(run.model().g_ConLib.Count, 9);
  EXPECT_EQ(run.model().g_ResLib.Count, 8);
  EXPECT_EQ(run.model().g_ConLib.CumPct[1][3], 1);
  EXPECT_EQ(run.cx->lib().g_ProjectFolder, run.Work());
}

// The dermal file of version 6.05 as a 6.5 file, with its libraries, in the
// working folder.
std::string WriteOldDermalFile(const VarnelScript& run, const std::string& name = "old.RUD") {
  std::string text = Fixture("rud/v605_dermal.rud");
  // 12 is the length of "Version 6.05", so the whole marker is exchanged. If the fixture lacked
  // it, find would return npos and replace would throw, so a changed fixture cannot pass
  // unnoticed.
  text.replace(text.find("Version 6.05"), 12, "Version 6.5");
  // One record in each library is enough. The numbers differ, 1 for contact and 5 for residue, so
  // a test can tell which library a table was loaded from.
  run.folder().Write("work/Old.SCN", "CONTACTSUBSET\r\n1,0,1,\"one\",\"\",\"\",0\r\n");
  run.folder().Write("work/Old.SRS", "RESIDUESUBSET\r\n5,0,1,\"five\",\"\",\"\",0\r\n");
  return run.folder().Write("work/" + name, text);
}

const char* const kOldFormatBox =
    "box \"Loading RUD file\" information [OK]: Warning! This is an older RUD file format in which residue values "
    "were entered separately by age group and contact values may have been differentiated by application "
    "schedule. \\n\\n\\nBe sure to check the current status of residue and contact values under 'Exposure "
    "Scenarios'.\n";

// An older file brings the warning box and enables Append; closing the file disables it again.
TEST(frmAGXmainTest, AppendOldRudFollowsTheOpenFilesVersion) {
  VarnelScript run("click frmAGXmain.mnuOpen\nfile \"old.RUD\"\nanswer OK\n");
  // The file and its two libraries have to be in the working folder before Play answers the dialog
  // with this name.
  WriteOldDermalFile(run);
  EXPECT_EQ(run.Play(), Dialog("open", "Open Existing RUD File", run.Work(), "", "Residue files (*.RUD)|*.RUD") +
                            "file \"old.RUD\"\n" + kOldFormatBox + "answer OK\n");
  EXPECT_TRUE(run.main().mnuAppend.Enabled());
  EXPECT_EQ(run.main().lblDermal.Caption(), " X");
  // 6.5 has an exact float value, so comparing for equality is sound here.
  EXPECT_EQ(run.model().g_TreatmentFileVersion, 6.5f);
  // 5 is the record number in Old.SRS, which shows that the residue library beside the file was
  // loaded.
  EXPECT_EQ(run.model().g_ResLib.RecNo[1], 5);
  // The script has no answer left: nothing was edited, so closing is expected to ask nothing.
  run.main().mnuClose.UserClick();
  EXPECT_FALSE(run.main().mnuAppend.Enabled());
  EXPECT_TRUE(run.main().lblStartMsg.Visible());
  EXPECT_EQ(run.main().lblDermal.Caption(), "");
}

}  // namespace
}  // namespace treatment
