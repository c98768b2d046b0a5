/*
 * Runs the whole program from start-up with a script and checks its transcript, its status and
 * sometimes the files it writes. A TempInstallation builds a data folder for the given data set
 * and makes it the current folder, which is why tests can damage or remove files by bare name
 * before the run. Such changes must come first, as the program examines its folder while starting.
 * A transcript ending in "end" means the program ended itself; "end of script" means the script
 * ran out while the program was still going.
 */
#include "dietary/frmStartUp.h"

#include <filesystem>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "dietary/PelqContext.h"
#include "platform/ui/ProgramRunner.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace dietary {
namespace {

using testing_support::TempFolder;
using testing_support::TempInstallation;

// One call is one complete program run, so state inside the program does not carry over; tests
// that need several steps put them in one script.
ui::ScriptedRun RunPelqScript(const std::string& script) { return ui::RunScriptText(script, RunPelq); }

// Writes a small shell script that ends at once with success. Mode 0755 adds the execute
// permission, so the program can find and start it like a real one.
void MakeProgramFile(const TempFolder& folder, const std::string& name) {
  folder.Write(name, "#!/bin/sh\nexit 0\n");
  chmod(folder.File(name).c_str(), 0755);
}

// Nothing has been added beside the data files, so both menu items that start other programs are
// expected to be disabled. The tests that call MakeProgramFile show the opposite case.
TEST(frmStartUpTest, StartsInItsFolderAndShowsTheVersionLine) {
  TempInstallation folder(2);
  const ui::ScriptedRun run = RunPelqScript(
      "show frmStartUp.Label12\n"
      "show frmStartUp.Label11\n"
      "show frmStartUp.mnuDistview\n"
      "show frmStartUp.mnuExp4\n");
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_EQ(run.transcript,
            "frmStartUp.Label12:  Ver. 3.16, 05-10-a\n"
            "frmStartUp.Label11: Based on NHANES 2-day food consumption data for 2003-2008\n"
            "frmStartUp.mnuDistview: &Distview (disabled)\n"
            "frmStartUp.mnuExp4: Run &Acute... (disabled)\n"
            "end of script\n");
}

// The folder question repeats until a folder is usable. "pelq" fails for lack of a drive,
// "c:\no\such\folder" gets past that check but does not exist, and the real installation path is
// accepted, after which start-up goes on normally.
TEST(frmStartUpTest, AsksForTheProgramFolderUntilItHasOne) {
  TempInstallation installation(2);
  TempFolder elsewhere;
  // Has to follow the building of the installation, which sets the current folder itself. The
  // program then starts in a folder without PelqSupport.txt.
  std::filesystem::current_path(elsewhere.path());
  const ui::ScriptedRun run = RunPelqScript(
      "input \"pelq\"\n"
      "answer OK\n"
      "input \"c:\\no\\such\\folder\"\n"
      "answer OK\n"
      "input \"" + installation.folder().path() + "\"\n"
      "show frmStartUp.Label12\n");
  // The default stays c:\pelq each time; a rejected entry is not offered again.
  const std::string question =
      "inputbox \"Directory problem\" default \"c:\\pelq\": File PelqSupport.txt is not in the PELQ-VIVU "
      "directory (folder). Enter directory location of PELQ and its supporting files or press cancel to end.\n";
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_EQ(run.transcript,
            question + "input \"pelq\"\n"
            "box \"Directory path error\" information [OK]: Please include drive with PELQ directory path (e.g.,\\PELQ)\n"
            "answer OK\n" +
            question + "input \"c:\\no\\such\\folder\"\n"
            "box \"Error\" information [OK]: Invalid directory\n"
            "answer OK\n" +
            question + "input \"" + installation.folder().path() + "\"\n"
            "frmStartUp.Label12:  Ver. 3.16, 05-10-a\n"
            "end of script\n");
}

TEST(frmStartUpTest, CancelledFolderQuestionEndsTheProgram) {
  TempFolder elsewhere;
  // Kept so that the working folder can be put back after the run; later tests should not begin in
  // a temporary folder that may be gone.
  const std::string previous = std::filesystem::current_path();
  std::filesystem::current_path(elsewhere.path());
  const ui::ScriptedRun run = RunPelqScript("input cancel\n");
  std::filesystem::current_path(previous);
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_NE(run.transcript.find("input cancel\nend\n"), std::string::npos) << run.transcript;
}

// Both missing files must be named in one box, so the user can put them all back before trying
// again. After the answer the program ends without showing its main form's values.
TEST(frmStartUpTest, MissingDataFilesAreFatal) {
  TempInstallation folder(0);
  std::filesystem::remove("RacSort.ran");
  std::filesystem::remove("FFMean.ran");
  const ui::ScriptedRun run = RunPelqScript("answer OK\n");
  EXPECT_EQ(run.transcript,
            "box \"Fatal error!\" critical [OK]: The following support file(s) are missing from the PELQ "
            "directory:  RacSort.ran FFMean.ran.   Can't continue.\n"
            "answer OK\n"
            "end\n");
}

// The file is present, so it is not listed as missing; having no content is reported with a reason
// of its own.
TEST(frmStartUpTest, AnEmptySupportFileIsFatalAndSaysItIsEmpty) {
  TempInstallation folder(2);
  std::filesystem::resize_file("PelqSupport.txt", 0);
  const ui::ScriptedRun run = RunPelqScript("answer OK\n");
  EXPECT_EQ(run.transcript,
            "box \"Fatal error!\" critical [OK]: The support file PelqSupport.txt cannot be used: the file is "
            "empty.   Can't continue.\n"
            "answer OK\n"
            "end\n");
}

TEST(frmStartUpTest, DamagedMasterListIsFatalAndNamesTheFile) {
  TempInstallation folder(2);
  // Leaves 620 bytes, so the file is neither missing nor empty and the damage has to be found from
  // its size or content.
  std::filesystem::resize_file("RacMaster.ran", 62 * 10);
  const ui::ScriptedRun run = RunPelqScript("answer OK\n");
  // Only the start of the message, up to the file name, is fixed here; the detail after it may
  // vary.
  EXPECT_NE(run.transcript.find("box \"Fatal error!\" critical [OK]: The installation data are damaged: "
                                "RacMaster.ran"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("answer OK\nend\n"), std::string::npos);
}

// A set-up file that is there but cannot be read is named with the reason;
// the program goes on with no value of it, so that its set-up panel can
// write it anew.
TEST(frmStartUpTest, ADamagedSetUpFileIsNamedAndTheProgramGoesOn) {
  TempInstallation folder(2);
  // The explicit length is needed because the text contains a zero byte, which would end an
  // ordinary C string after three characters. With 11 the bytes after it are written too.
  folder.folder().Write("SetupPELQNH.txt", std::string("\x8b\x02\xff\x00\x13 garbage", 11));
  const ui::ScriptedRun run = RunPelqScript("answer OK\nshow frmStartUp.Label12\n");
  // An unreadable file brings an exclamation box with the reason, while an absent one gets just an
  // information box. In both cases the shown label proves that start-up went on after the answer.
  EXPECT_EQ(run.transcript,
            "box \"PELQ VIVU\" exclamation [OK]: The set-up file SetupPELQNH.txt cannot be read: line 1 of "
            "SetupPELQNH.txt holds characters that are not text. Use the 'File|Setup' tab in the main menu to write "
            "it anew.\n"
            "answer OK\n"
            "frmStartUp.Label12:  Ver. 3.16, 05-10-a\n"
            "end of script\n");
}

TEST(frmStartUpTest, WithoutSetUpFileItSaysSoAndGoesOn) {
  TempInstallation folder(2);
  std::filesystem::remove("SetupPELQNH.txt");
  const ui::ScriptedRun run = RunPelqScript("answer OK\nshow frmStartUp.Label12\n");
  EXPECT_EQ(run.transcript,
            "box \"PELQ VIVU\" information [OK]: There is no setup file (SetupNH.fil) available in the current "
            "PELQ-VIVU folder. The first thing you should do is create this file by using the 'File|Setup' tab "
            "in the main menu.\n"
            "answer OK\n"
            "frmStartUp.Label12:  Ver. 3.16, 05-10-a\n"
            "end of script\n");
}

// Drives the set-up panel through refused and accepted input. Lines per page must lie between 50
// and 70: 49 is too low, 100000 is too high, and 70 passes as the upper limit itself. The value
// 100000 also exceeds a 16-bit integer and must still end in the normal warning.
TEST(frmStartUpTest, SetUpPanelChecksLinesPerPageAndWritesTheFile) {
  TempInstallation folder(2);
  const ui::ScriptedRun run = RunPelqScript(
      "click frmStartUp.mnudefaultdir\n"
      "show frmStartUp.mnuEditor\n"
      "type frmStartUp.txtNLines \"49\"\n"
      "click frmStartUp.cmdOkay\n"
      "answer OK\n"
      "type frmStartUp.txtNLines \"100000\"\n"
      "click frmStartUp.cmdOkay\n"
      "answer OK\n"
      "type frmStartUp.txtPgBrk \"q\"\n"
      "show frmStartUp.txtPgBrk\n"
      "type frmStartUp.txtPgBrk \"n\"\n"
      "type frmStartUp.txtNLines \"70\"\n"
      "type frmStartUp.txtCompanyName \"  Acme  \"\n"
      "click frmStartUp.cmdOkay\n"
      "show frmStartUp.fraSetUp\n"
      "show frmStartUp.mnuEditor\n");
  const std::string lines = "box \"Warning\" information [OK]: Lines per page for reports must be between 50 and 70.\n"
                            "answer OK\n";
  // The editor command is disabled while the panel is open and comes back once the values are
  // accepted. The empty txtPgBrk line shows that the typed "q" was not taken.
  EXPECT_EQ(run.transcript,
            "frmStartUp.mnuEditor: &Residue File Editor... (disabled)\n" + lines + lines +
                "frmStartUp.txtPgBrk:\n"
                "frmStartUp.fraSetUp: Setup variables: (hidden)\n"
                "frmStartUp.mnuEditor: &Residue File Editor...\n"
                "end of script\n");
  // The exact bytes matter, because the file is read back line by line at the next start. Lines
  // end in CR LF, empty settings keep their own line, the number has a space on each side, and "
  // Acme  " is stored without its outer spaces.
  const std::string written = folder.folder().Read("SetupPELQNH.txt");
  EXPECT_EQ(written, folder.folder().path() + "/residues/\r\n 70 \r\nD\r\nAcme\r\n" + folder.folder().path() +
                         "/consumption/\r\n\r\nN\r\n\r\n\r\nY\r\n");
}

// With the program file present the command is enabled and starts it. Clicking a disabled item
// does not fail the script; it leaves a "disabled:" line in the transcript.
TEST(frmStartUpTest, RunAcuteStartsTheAcuteProgramWhenItIsThere) {
  TempInstallation folder(2);
  MakeProgramFile(folder.folder(), "kavrin31");
  const ui::ScriptedRun run = RunPelqScript("click frmStartUp.mnuExp4\nclick frmStartUp.mnuExp1\n");
  EXPECT_EQ(run.transcript, "start kavrin31\ndisabled: click frmStartUp.mnuExp1\nend of script\n");
}

TEST(frmStartUpTest, DistviewPresentAtStartUpEnablesItsMenu) {
  TempInstallation folder(2);
  MakeProgramFile(folder.folder(), "distview3");
  const ui::ScriptedRun run = RunPelqScript(
      "show frmStartUp.mnuDistview\n"
      "click frmStartUp.mnuHelp\n"
      "answer OK\n");
  // The line break directly after the caption matters: a disabled item would have " (disabled)"
  // there, and the search would fail.
  EXPECT_NE(run.transcript.find("frmStartUp.mnuDistview: &Distview\n"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("box \"Help for Main Menu\" information [OK]: Main menu features:\\nUse 'File-Set "
                                "Up'"),
            std::string::npos)
      << run.transcript;
}

// Data set 1 has its own extension and survey years, so both texts must follow the installation
// rather than being fixed.
TEST(frmStartUpTest, AboutNamesTheDataSetsExtension) {
  TempInstallation folder(1);
  const ui::ScriptedRun run = RunPelqScript("click frmStartUp.mnuAboutPelq\nanswer OK\nshow frmStartUp.Label11\n");
  EXPECT_NE(run.transcript.find("(extension = '.R1D')"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("Based on NHANES 1-day food consumption data for 1999-2008"), std::string::npos);
}

// With no file open there is nothing to ask, so the transcript holds the single line "end", and
// ending this way still counts as a successful script.
TEST(frmStartUpTest, ExitEndsTheProgram) {
  TempInstallation folder(2);
  const ui::ScriptedRun run = RunPelqScript("click frmStartUp.mnuExit\n");
  EXPECT_EQ(run.transcript, "end\n");
  EXPECT_EQ(run.status, ui::kScriptOk);
}

// Offers Cancel, unlike the grid's question below, where No is the way to stay.
const std::string kExitQuestion =
    "box \"Exiting PELQ-VIVU\" question [Yes]/No/Cancel: Save changes to this file?\n";
const std::string kGridQuestion =
    "box \"Closing Residue Data Screen\" question [Yes]/No: If you close this screen by clicking the X in the upper "
    "right corner, changes made since the last time the screen was redrawn will not be checked or saved "
    "internally. Are you sure you want to do this?\n";

// The size check must come first. The sizes are unsigned, so a text of 3 characters and an end of
// 5 would give a huge start position, and compare would throw.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Tries the three answers in turn on a new file without a header. Cancel keeps the program
// running, and Yes does too, because the save is refused for lack of a chemical name. Only No ends
// it and gives up the changes.
TEST(frmStartUpTest, ExitAsksToSaveAFileWithChanges) {
  TempInstallation folder(2);
  const ui::ScriptedRun run = RunPelqScript(
      "click frmStartUp.mnuEditor\nclick frmResidueNH.mnuNew\nfile \"chem.R08\"\n"
      "click frmStartUp.mnuExit\nanswer Cancel\n"
      "click frmStartUp.mnuExit\nanswer Yes\nanswer OK\n"
      "click frmStartUp.mnuExit\nanswer No\n");
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_TRUE(EndsWith(run.transcript,
                       kExitQuestion + "answer Cancel\n" + kExitQuestion + "answer Yes\n" +
                           "box \"Warning\" information [OK]: You can't save this file until you have entered at "
                           "least the chemical name in the 'header' form.\nanswer OK\n" +
                           kExitQuestion + "answer No\nend\n"))
      << run.transcript;
}

TEST(frmStartUpTest, TheEditorCommandAgainKeepsAnOpenFilesChanges) {
  // The main window stays usable beside the editor: its editor command
  // brings the editor forward and forgets no change of the open file.
  TempInstallation folder(2);
  // If the second editor command had marked the file as saved, the editor's Exit would ask nothing
  // and the expected question would be missing. After No the file is gone, so the main Exit ends
  // without a question of its own.
  const ui::ScriptedRun run = RunPelqScript(
      "click frmStartUp.mnuEditor\nclick frmResidueNH.mnuNew\nfile \"chem.R08\"\n"
      "click frmStartUp.mnuEditor\n"
      "click frmResidueNH.mnuExit2\nanswer No\n"
      "click frmStartUp.mnuExit\n");
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_TRUE(EndsWith(run.transcript, "box \"Exiting Residue File Editor\" question [Yes]/No/Cancel: Save changes to "
                                       "this file?\nanswer No\nend\n"))
      << run.transcript;
}

// Exit closes the open windows before it asks about the file. The distribution list goes without a
// question, while the grid asks its own: No stops the exit and leaves the grid open, as the shown
// button proves, and Yes leads on to the file question.
TEST(frmStartUpTest, ExitClosesTheDistributionListAndTheGridAsksItsQuestion) {
  TempInstallation folder(2);
  const ui::ScriptedRun run = RunPelqScript(
      "click frmStartUp.mnuEditor\nclick frmResidueNH.mnuNew\nfile \"chem.R08\"\n"
      "click frmResidueNH.mnuFoodSelTAS\nclick frmResGrid.cmdShowDist\n"
      "click frmStartUp.mnuExit\nanswer No\nshow frmResGrid.cmdOkay\n"
      "click frmStartUp.mnuExit\nanswer Yes\nanswer No\n");
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_TRUE(EndsWith(run.transcript, kGridQuestion + "answer No\nfrmResGrid.cmdOkay: &Close (Exit)\n" +
                                           kGridQuestion + "answer Yes\n" + kExitQuestion + "answer No\nend\n"))
      << run.transcript;
}

}  // namespace
}  // namespace dietary
