/*
 * Runs the manager's file commands from start to exit: choosing the file type, New, Open, Save,
 * Save As, Close and Exit. Some tests give ShelvoScript one script in which clicks and dialog
 * answers alternate, and compare the transcript it returns. Others build a ShelvoContext on a
 * ScriptedHost, where the script holds only the answers, so that they can read or set library
 * fields between commands. In the transcripts the temporary folder is shown as @, which keeps the
 * expected text the same on every run.
 */
#include "library/frmShelvo.h"

#include <gtest/gtest.h>

#include "library/ShelvoContext.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/library/ShelvoScript.h"
#include "tests/support/FileSizeLimit.h"

namespace library {
namespace {

// The dialog as it first appears, with no file name suggested. Tests in which the dialog comes
// back after a rejected file write that second text out, because its file name can differ.
const std::string kOpenMaster =
    "open \"Open Existing Contact Master Library File\" folder \"@/\" file \"\" filter \"Contact Library Files "
    "(*.MCN)|*.MCN\" index 1\n";
const std::string kNewMaster =
    "open \"Open New Contact Master Library File\" folder \"@/\" file \"\" filter \"Contact Library Files "
    "(*.MCN)|*.MCN\" index 1\n";

// Cancelling either dialog must leave everything as it was: no library is open and the menu
// caption is unchanged.
TEST(frmShelvoTest, WithoutProjectFileTheMasterDialogsStartInTheProgramFolder) {
  ShelvoScript s;
  const ui::ScriptedRun run = s.Run(
      "show frmShelvo.lblFileType2\n"
      "click frmShelvo.mnuNew\nfile cancel\n"
      "click frmShelvo.mnuOpenMaster\nfile cancel\n"
      "show frmShelvo.mnuOpen\nshow frmShelvo.lblCFName\n");
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_EQ(run.transcript, "frmShelvo.lblFileType2: Contact\n" + kNewMaster + "file cancel\n" + kOpenMaster +
                                "file cancel\n"
                                "frmShelvo.mnuOpen: &Open\n"
                                "frmShelvo.lblCFName: No File Open\n"
                                "end of script\n");
}

TEST(frmShelvoTest, TheProjectFileNamesTheProjectFolder) {
  ShelvoScript s;
  // Writing a file into it is what makes the folder exist before the project file names it.
  s.folder().Write("projects/one/keep.txt", "");
  // The project file holds the folder as a quoted line. The path ends in a slash, and the dialog
  // shows it in just that form.
  s.folder().Write("setupsorv.fil", "\"" + s.folder().path() + "/projects/one/\"\r\n");
  const ui::ScriptedRun run = s.Run("click frmShelvo.mnuOpenMaster\nfile cancel\n");
  EXPECT_EQ(run.transcript,
            "open \"Open Existing Contact Master Library File\" folder \"@/projects/one/\" file \"\" filter "
            "\"Contact Library Files (*.MCN)|*.MCN\" index 1\nfile cancel\nend of script\n");
}

// Once a library is open its kind is fixed, so the script's click on the other file type is
// reported as disabled and has no effect.
TEST(frmShelvoTest, OpenShowsTheLibraryAndLocksTheKind) {
  ShelvoScript s;
  const ui::ScriptedRun run = s.Run(
      "click frmShelvo.mnuOpenMaster\nfile \"Sample.MCN\"\n"
      "show frmShelvo.lblCFName\nshow frmShelvo.lblFileType2\nshow frmShelvo.lblHighestRec\n"
      "show frmShelvo.fraQuickFind\nshow frmShelvo.cmdXAll\n"
      "click frmShelvo.mnuResidue\n");
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_EQ(run.transcript, kOpenMaster +
                                "file \"Sample.MCN\"\n"
                                "frmShelvo.lblCFName: @/Sample.MCN\n"
                                "frmShelvo.lblFileType2: Master Contact\n"
                                "frmShelvo.lblHighestRec: 19\n"
                                "frmShelvo.fraQuickFind: Quick Find:\n"
                                "frmShelvo.cmdXAll: X On All\n"
                                "disabled: click frmShelvo.mnuResidue\n"
                                "end of script\n");
}

TEST(frmShelvoTest, SetFileTypeWithALibraryOpenIsRefused) {
  testing_support::TempInstallation installation;
  ui::ScriptedHost host("answer OK\n");
  ShelvoContext cx(host);
  StartShelvo(cx);
  // Setting the flag is enough to make the handler believe a library is open; no file has to be
  // read.
  cx.lib.g_LibOpen = 1;
  cx.shelvo.mnuResidue.Click();  // the handler itself, behind its disabled menu
  EXPECT_EQ(host.Transcript(),
            "box \"Select File Type\" exclamation [OK]: You must close the current file before designating a new "
            "file type.\nanswer OK\n");
  // The refusal must come before any change, so the kind is still the one the form started with.
  EXPECT_EQ(cx.lib.g_LibKind, kContact);
}

// Switching the kind has to change everything that names it: the title, the extensions in the
// menus, the check marks, the button caption and the list of types. Switching back must restore
// the contact texts, so nothing may be set in one direction only.
TEST(frmShelvoTest, SetFileTypeFollowsTheKind) {
  testing_support::TempInstallation installation;
  ui::ScriptedHost host("");
  ShelvoContext cx(host);
  StartShelvo(cx);
  frmShelvo& w = cx.shelvo;
  w.mnuResidue.UserClick();
  EXPECT_EQ(w.Caption(), "Sorvane Library Manager (ver. 9.01) - Residue Functions");
  EXPECT_EQ(w.lblFileType2.Caption(), "Residue");
  EXPECT_EQ(w.mnuOpenSubset.Caption(), "&Subset (*.SRS)");
  EXPECT_EQ(w.mnuAppendMaster.Caption(), "&Master (*.MRS)");
  EXPECT_FALSE(w.mnuAppendCumDist.Visible());
  EXPECT_TRUE(w.mnuResidue.Checked());
  EXPECT_FALSE(w.mnuContact.Checked());
  EXPECT_EQ(w.cmdShowRDF.Caption(), "Show Available RDF/EDFs");
  // These are the types 0 to 16, with the type number as the list index; entry 6 is the one whose
  // wording depends on the kind.
  EXPECT_EQ(w.cmbDistType.ListCount(), 17);
  EXPECT_EQ(w.cmbDistType.List(6), "6 - RDF/EDF File");
  w.mnuContact.UserClick();
  EXPECT_EQ(w.cmbDistType.List(6), "6 - CDF File");
  EXPECT_TRUE(w.mnuAppendContact.Visible());
  EXPECT_EQ(w.Caption(), "Sorvane Library Manager (ver. 9.01) - Contact Functions");
  // With no library open the change goes through without a message.
  EXPECT_EQ(host.Transcript(), "");
}

// A wrong extension is refused and the dialog returns with its name field empty. A name without an
// extension is accepted and completed, so plain becomes plain.MCN, and the window then shows that
// name.
TEST(frmShelvoTest, SaveAsChecksTheExtension) {
  ShelvoScript s;
  const ui::ScriptedRun run = s.Run(
      "click frmShelvo.mnuNew\nfile \"first.MCN\"\n"
      "click frmShelvo.mnuSaveAs\nfile \"x.SCN\"\nanswer OK\nfile \"plain\"\nanswer OK\n"
      "show frmShelvo.lblCFName\n");
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_EQ(run.transcript,
            kNewMaster +
                "file \"first.MCN\"\n"
                "save \"Save As\" folder \"@/\" file \"@/first.MCN\" filter \"Master Contact File (*.MCN)|*.MCN\" "
                "index 1\n"
                "file \"x.SCN\"\n"
                "box \"Warning\" none [OK]: File name extension must be .MCN\n"
                "answer OK\n"
                "save \"Save As\" folder \"@/\" file \"\" filter \"Master Contact File (*.MCN)|*.MCN\" index 1\n"
                "file \"plain\"\n"
                "box \"Save Library File\" information [OK]: Master Contact Library file saved as @/plain.MCN\n"
                "answer OK\n"
                "frmShelvo.lblCFName: @/plain.MCN\n"
                "end of script\n");
  // An empty library is written as its heading line alone.
  EXPECT_EQ(s.folder().Read("plain.MCN"), "CONTACTMASTER\r\n");
}

// A point in the stem leaves the name a name; only a name without a stem
// is refused.
TEST(frmShelvoTest, SaveAsTakesANameWithAPointInItsStem) {
  ShelvoScript s;
  const ui::ScriptedRun run = s.Run(
      "click frmShelvo.mnuNew\nfile \"first.MCN\"\n"
      "click frmShelvo.mnuSaveAs\nfile \".MCN\"\nanswer OK\nfile \"v1.0 run.mcn\"\nanswer OK\n");
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_NE(run.transcript.find("file \".MCN\"\nbox \"Warning\" none [OK]: No valid file name has been entered for the "
                                "residue file name.\n"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("Master Contact Library file saved as @/v1.0 run.mcn\n"), std::string::npos)
      << run.transcript;
  EXPECT_EQ(s.folder().Read("v1.0 run.mcn"), "CONTACTMASTER\r\n");
}

TEST(frmShelvoTest, SaveAsWritesTheLibraryAsItWasRead) {
  ShelvoScript s;
  const ui::ScriptedRun run = s.Run(
      "click frmShelvo.mnuOpenMaster\nfile \"Sample.MCN\"\n"
      "click frmShelvo.mnuSaveAs\nfile \"copy.MCN\"\nanswer OK\n"
      "click frmShelvo.mnuSaveAs\nfile \"copy.MCN\"\nanswer No\nfile cancel\n");
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_NE(run.transcript.find("box \"Warning\" none [Yes]/No/Cancel: Master Library file already exists with the "
                                "file name @/copy.MCN. Do you want to write over this file?\nanswer No\n"),
            std::string::npos)
      << run.transcript;
  // Reading and writing must be exact inverses: the copy is compared with the sample character by
  // character.
  EXPECT_EQ(s.folder().Read("copy.MCN"), s.folder().Read("Sample.MCN"));
}

// The three clicks on Close cover its three outcomes: Cancel keeps the library open, No closes it
// without saving, and with nothing open there is only a message.
TEST(frmShelvoTest, NewMasterThenCloseAsksToSave) {
  ShelvoScript s;
  const ui::ScriptedRun run = s.Run(
      "click frmShelvo.mnuNew\nfile \"n.MCN\"\n"
      "click frmShelvo.mnuClose\nanswer Cancel\nshow frmShelvo.lblCFName\n"
      "click frmShelvo.mnuClose\nanswer No\nshow frmShelvo.lblCFName\nshow frmShelvo.mnuOpen\n"
      "click frmShelvo.mnuClose\nanswer OK\n");
  const std::string question =
      "box \"Save Current Library File\" question [Yes]/No/Cancel: Do you want to save this file first?\n";
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_EQ(run.transcript, kNewMaster + "file \"n.MCN\"\n" + question +
                                "answer Cancel\n"
                                "frmShelvo.lblCFName: @/n.MCN\n" +
                                question +
                                "answer No\n"
                                "frmShelvo.lblCFName: No File Open\n"
                                "frmShelvo.mnuOpen: &Open\n"
                                "box \"Close Current File\" information [OK]: There is no open file.\n"
                                "answer OK\n"
                                "end of script\n");
  // New only gives the library its name. After No to saving, nothing has been put into the file.
  EXPECT_FALSE(s.folder().Read("n.MCN").size());
}

// A cancelled Save As after Yes keeps the library open: its edits are not
// lost without a further question.
TEST(frmShelvoTest, CloseAndExitGoOnOnlyWhenTheSaveWrote) {
  // Yes alone is not enough to go on: when the file dialog is cancelled, both Close and Exit stop
  // and the name is still shown. Only the last attempt, through the window's close box, gives a
  // file name and so ends the program.
  ShelvoScript s;
  const ui::ScriptedRun run = s.Run(
      "click frmShelvo.mnuNew\nfile \"n.MCN\"\n"
      "click frmShelvo.mnuClose\nanswer Yes\nfile cancel\nshow frmShelvo.lblCFName\n"
      "click frmShelvo.mnuExit\nanswer Yes\nfile cancel\nshow frmShelvo.lblCFName\n"
      "click frmShelvo.mnuExit\nanswer Cancel\n"
      "close frmShelvo\nanswer Yes\nfile \"n.MCN\"\nanswer OK\n");
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_NE(run.transcript.find("file cancel\nfrmShelvo.lblCFName: @/n.MCN\n"
                                "box \"Exit Library Manager\" question [Yes]/No/Cancel: Do you want to save the "
                                "current file before exiting?\nanswer Yes\n"),
            std::string::npos)
      << run.transcript;
  // The transcript ends in end because the program itself finished. Where a script runs out with
  // the window still open, it reads end of script.
  EXPECT_TRUE(run.transcript.ends_with("Master Contact Library file saved as @/n.MCN\nanswer OK\nend\n"))
      << run.transcript;
}

TEST(frmShelvoTest, RejectedFiles) {
  ShelvoScript s;
  // The heading is right, but record 1 has type 17, one above the highest allowed. The file is
  // therefore recognised first and rejected while its records are read.
  s.folder().Write("bad.MCN", "CONTACTMASTER\r\n1,17,1,\"\",\"\",\"\",0\r\n");
  const ui::ScriptedRun run = s.Run(
      "click frmShelvo.mnuOpenMaster\nfile \"bad.MCN\"\nanswer OK\nanswer OK\nfile cancel\n"
      "click frmShelvo.mnuOpenMaster\nfile \"Sample.MRS\"\nanswer OK\n"
      "click frmShelvo.mnuOpenMaster\nfile \"none.MCN\"\nanswer Cancel\n"
      "show frmShelvo.lblCFName\n");
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  // Three kinds of rejection behave differently. A file with a bad record gives two boxes, and the
  // dialog returns with its name filled in. A residue file gives one box and an empty name. A
  // missing file offers a choice, and Cancel leaves the command. None of them leaves a library
  // open.
  EXPECT_EQ(run.transcript,
            kOpenMaster +
                "file \"bad.MCN\"\n"
                "box \"Reading  Contact File\" information [OK]: Contact  file @/bad.MCN is invalid. Distribution "
                "type for Record number 1 must be between 0 and 16.   Contact  library was not completely loaded.\n"
                "answer OK\n"
                "box \"Warning\" exclamation [OK]: File @/bad.MCN is not a valid Contact Library file. Try another "
                "file name.\n"
                "answer OK\n"
                "open \"Open Existing Contact Master Library File\" folder \"@/\" file \"@/bad.MCN\" filter "
                "\"Contact Library Files (*.MCN)|*.MCN\" index 1\n"
                "file cancel\n" +
                kOpenMaster +
                "file \"Sample.MRS\"\n"
                "box \"Warning\" none [OK]: @/Sample.MRS is not a valid Contact Library file.\n"
                "answer OK\n"
                "open \"Open Existing Contact Master Library File\" folder \"@/\" file \"\" filter \"Contact "
                "Library Files (*.MCN)|*.MCN\" index 1\n"
                "file \"none.MCN\"\n"
                "box \"Open Existing Contact File\" information [OK]/Cancel: Can't find file @/none.MCN. Press 'OK' to "
                "return to dialog box and make sure that the path name and file name are correctly matched, or press "
                "'Cancel' to start over.\n"
                "answer Cancel\n"
                "frmShelvo.lblCFName: No File Open\n"
                "end of script\n");
}

TEST(frmShelvoTest, AFailedSaveKeepsTheOldFileAndCountsUnsaved) {
  testing_support::TempInstallation installation;
  // Taken before the failing save, to show that the file on disk keeps its full old content and is
  // not cut short.
  const std::string before = installation.folder().Read("Sample.MCN");
  ui::ScriptedHost host(
      "file \"Sample.MCN\"\n"
      "answer OK\n"
      "answer Cancel\n");
  ShelvoContext cx(host);
  StartShelvo(cx);
  cx.shelvo.mnuOpenMaster.UserClick();
  // Starts from saved, so the 0 found afterwards can only come from the failed save.
  cx.lib.g_LibFileSaved = 1;
  {
    // The limit is too small for the library, which makes the write fail. The inner block keeps it
    // to this one save.
    testing_support::FileSizeLimit limit(100);
    cx.shelvo.mnuSave.UserClick();
  }
  EXPECT_EQ(cx.lib.g_LibFileSaved, 0);
  EXPECT_EQ(installation.folder().Read("Sample.MCN"), before);
  // Since the save failed, Close must ask; had the flag stayed at saved, the edits could be lost
  // without a question. The script's Cancel answers it.
  cx.shelvo.mnuClose.UserClick();  // asks again
  const std::string transcript = WithFolderAsAt(host.Transcript(), installation.folder().path());
  EXPECT_NE(transcript.find("box \"Save Library File\" critical [OK]: The library file @/Sample.MCN could not be "
                            "written. The file on disk has not been changed.\nanswer OK\n"
                            "box \"Save Current Library File\" question"),
            std::string::npos)
      << transcript;
}

TEST(frmShelvoTest, SaveRefusesTemporaryNames) {
  ShelvoScript s;
  // The name merely contains the temporary name, in capitals and with text on both sides, and Save
  // still refuses it. So the comparison ignores case and looks anywhere in the name.
  const ui::ScriptedRun run = s.Run(
      "click frmShelvo.mnuNew\nfile \"MYTEMPCONT.SCN.MCN\"\n"
      "click frmShelvo.mnuSave\nanswer OK\n");
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_NE(run.transcript.find("box \"Can't save with temporary filename for Contact Function Library\" information "
                                "[OK]: You must change the temporary contact library file name (TempCont.SCN) to a "
                                "permanent file name. Use the 'Save As' menu option.\n"),
            std::string::npos)
      << run.transcript;
}

// Here the manager runs inside an editor, which it reaches through the hooks. Exit must report the
// saved name and hand control back instead of ending the program, and the editor's side then
// unloads the manager.
TEST(frmShelvoTest, TheEmbeddedRevisionGoesBackToTheEditor) {
  testing_support::TempInstallation installation;
  ui::ScriptedHost host(
      "file \"sub.MCN\"\n"
      "answer Yes\n"
      "file \"sub.MCN\"\n");
  // The hooks hold references to these locals, so they are declared before the context and outlive
  // it.
  std::string savedAs;
  int returns = 0;
  bool exiting = false;
  EditorHooks hooks;
  hooks.SavedAs = [&](const std::string& name) { savedAs = name; };
  hooks.ExitingEditor = [&] { return exiting; };
  // The hook needs the context, but the context takes the hooks when it is built. The pointer
  // breaks the circle and must be set before a command can call the hook.
  ShelvoContext* context = nullptr;
  hooks.ReturnToEditor = [&] {
    ++returns;
    // The hook reports that the editor is exiting only while the manager is being unloaded, and
    // false again afterwards.
    exiting = true;
    context->UnloadManager();
    exiting = false;
  };
  ShelvoContext cx(host, true, hooks);
  context = &cx;
  // These steps set up the form by hand instead of through StartShelvo, because this revision has
  // its own version number. With it there are 15 type names, where the standalone list has 17
  // entries.
  InitTables(cx.lib, "9.02");
  EXPECT_EQ(cx.lib.g_DistTypeNames.size(), 15u);
  cx.shelvo.Show();
  cx.lib.g_ProjectFolder = installation.folder().path() + "/";
  cx.shelvo.mnuNew.UserClick();
  ASSERT_EQ(cx.lib.g_LibOpen, 1);
  cx.shelvo.mnuExit.UserClick();  // Yes to the save question: Save As, no confirmation
  // Save As was offered the current name and took it again. The hook receives the full path, not
  // just the name typed in the dialog.
  EXPECT_EQ(savedAs, installation.folder() / "sub.MCN");
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(cx.shelvo.Loaded());
  // The transcript ends with the chosen file: unlike the standalone manager, this one shows no box
  // to say that the library was saved, so the script has no OK for it.
  EXPECT_EQ(WithFolderAsAt(host.Transcript(), installation.folder().path()),
            "open \"Open New Contact Master Library File\" folder \"@/\" file \"\" filter \"Contact Library "
            "Files (*.MCN)|*.MCN\" index 1\n"
            "file \"sub.MCN\"\n"
            "box \"Save Current Library File\" question [Yes]/No/Cancel: Do you want to save the current file "
            "before exiting?\n"
            "answer Yes\n"
            "save \"Save As\" folder \"@/\" file \"@/sub.MCN\" filter \"Master Contact File (*.MCN)|*.MCN\" "
            "index 1\n"
            "file \"sub.MCN\"\n");
}

}  // namespace
}  // namespace library
