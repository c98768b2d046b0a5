/*
 * Drives the batch file editor through its menus and text boxes and checks what the user would see
 * and what reaches the disk. An Editor starts the program with a script of answers and opens the
 * window. The test then presses menu items, and the dialogs and message boxes they raise take the
 * script's lines in order. The transcript of boxes and answers is compared as text, and the saved
 * file is read back with its line ends. The script must therefore list its answers in the order
 * the boxes come up.
 */
#include "acute/frmBatchEdit.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/acute/AcuteProgram.h"

namespace acute {
namespace {

// The dialogs for New and Save As carry this filter, while the open dialog has a shorter text of
// its own, spelled out in the tests that need it.
const char* const kNamedFilter = "PELQ-VIVU Batch files (*.B08)|*.B08";

// Builds the transcript's line for a save dialog, line end included, so that the scripted file
// line can follow directly. An empty `file` stands for a dialog that proposes no name, as New
// does. Save As proposes the full path of the current file.
std::string SaveDialog(const std::string& title, const std::string& folder, const std::string& file) {
  return "save \"" + title + "\" folder \"" + folder + "\" file \"" + file + "\" filter \"" + kNamedFilter +
         "\" index 1\n";
}

// The editor shown from the main window's menu, with the answers of
// `script` for what the test then does.
struct Editor : AcuteProgram {
  // The base must have the script before the menu is pressed. The press returns with the window
  // open, so the test can go on working with its controls.
  explicit Editor(const std::string& script) : AcuteProgram(script) {
    context->acuteForm.mnuBatchEdit.UserClick();
  }
  frmBatchEdit& form() { return context->batchEditForm; }
  // The tests compare this with an empty string to show that nothing was saved under the name.
  std::string Saved(const std::string& name) const { return installation.folder().Read("residues/" + name); }
};

TEST(frmBatchEditTest, TheTextBoxesWantAFileFirst) {
  Editor e("click frmBatchEdit.txtFileList\nanswer OK\nshow frmBatchEdit.lblResFileType\n");
  // Checked before Play runs the script, so that the scripted click is the first thing to reach a
  // text box.
  EXPECT_TRUE(e.form().cmdCancel.HasFocus());
  EXPECT_EQ(e.Play(), Box("Warning", "information [OK]",
                          "You must open an existing file or start a new file before entering data into this form.") +
                          "answer OK\nfrmBatchEdit.lblResFileType: R08 Files\n");
}

TEST(frmBatchEditTest, ANewFileIsCheckedAndSavedWithItsCount) {
  Editor e("file \"Mine.B08\"\nanswer OK\n");
  frmBatchEdit& f = e.form();
  // New takes the script's file name at once. Save then writes under that name without a second
  // dialog and only confirms, which uses up the OK.
  f.mnuNewFile.UserClick();
  f.txtDoc.SetText("Notes of May");
  // An empty line, a line without a comma and a short last piece are no
  // entries; a point in a residue name's stem is a name like any other.
  f.txtFileList.SetText("A.R08 , a\r\n\r\nno comma here\r\nv1.0 b.R08,b\r\nxy,z");
  f.mnuSave.UserClick();
  const std::string name = e.Residues() + "Mine.B08";
  EXPECT_EQ(e.Transcript(), SaveDialog("New file name", e.Residues(), "") + "file \"Mine.B08\"\n" +
                                Box("Confirmation", "none [OK]", "Batch file saved as " + name) + "answer OK\n");
  // Two of the five lines typed are entries, so the count is 2. Blanks around the comma are evened
  // out: "A.R08 , a" is written as "A.R08, a" and "v1.0 b.R08,b" as "v1.0 b.R08, b". The notes had
  // no line end and get one before START.
  EXPECT_EQ(e.Saved("Mine.B08"), "Notes of May\r\nSTART\r\n 2 \r\nA.R08, a\r\nv1.0 b.R08, b\r\n");
  EXPECT_EQ(f.lblFileName2.Caption(), name);
}

// Each list breaks one rule of the check that Save makes before writing. The message must be the
// one for that rule, and no text may reach the file.
TEST(frmBatchEditTest, CheckMessages) {
  struct Case {
    const char* list;
    // The box alone. The loop adds the dialog of New before it and the answer after it.
    std::string box;
  };
  // The last row also fixes how entries are numbered: pairs count, lines do not. "c.R08, LAWN "
  // stands on the fourth line, after an empty one, and is reported as entry 3. Its name is shown
  // trimmed but in the case it was typed.
  const Case cases[] = {
      {"a.R08, a\r\nb.R98, b\r\n",
       Box("Warning", "information [OK]", "All residue filenames in the current batch file must include the extension R08.")},
      // The batch file's reader would refuse a name that only ends in the
      // extension's letters.
      {"a.R08, a\r\nbR08, b\r\n",
       Box("Warning", "information [OK]", "All residue filenames in the current batch file must include the extension R08.")},
      // A second comma on a line is the fault, whatever the names look like.
      {"a.R08, a\r\nLawn, v2.R08, Lawn\r\n",
       Box("Warning", "information [OK]",
           "File names in a batch file cannot contain a comma: each line holds a residue file name, one comma and a "
           "report file name (Lawn, v2.R08, Lawn).")},
      {"a.R08, a, b\r\n",
       Box("Warning", "information [OK]",
           "File names in a batch file cannot contain a comma: each line holds a residue file name, one comma and a "
           "report file name (a.R08, a, b).")},
      {"a.R08, a.x\r\n", Box("Warning", "information [OK]", "The common report file name cannot have an extension (or a '.').")},
      {"no pairs\r\n", Box("Warning", "information [OK]",
                           "Can't save this batch file until at least one residue file name and a corresponding "
                           "report file name is specified.")},
      {"a.R08, a\r\nc:\\b.R08, b\r\n",
       Box("Batch file error", "none [OK]", "Do not include path with residue file names and report file names.")},
      {"a.R08, a\r\nb.R08, out/b\r\n",
       Box("Batch file error", "none [OK]", "Do not include path with residue file names and report file names.")},      // Two pairs of one report name, in any case: the second's reports would
      // replace the first's.
      {"a.R08, Lawn\r\nb.R08, Deck\r\n\r\nc.R08, LAWN \r\n",
       Box("Warning", "information [OK]",
           "Entries 1 (a.R08, Lawn) and 3 (c.R08, LAWN) both name the report file LAWN: the reports of entry 3 "
           "would replace those of entry 1. Each entry needs a report file name of its own.")},
  };
  for (const Case& c : cases) {
    // A fresh program for each list, so that no open file or text is left over from the case
    // before.
    Editor e("file \"Mine.B08\"\nanswer OK\n");
    frmBatchEdit& f = e.form();
    f.mnuNewFile.UserClick();
    f.txtFileList.SetText(c.list);
    f.mnuSave.UserClick();
    EXPECT_EQ(e.Transcript(),
              SaveDialog("New file name", e.Residues(), "") + "file \"Mine.B08\"\n" + c.box + "answer OK\n")
        << c.list;
    // New has only chosen the name by now. After the refused save there is still nothing to read
    // under it.
    EXPECT_EQ(e.Saved("Mine.B08"), "") << c.list;
  }
}

// A lone LF or CR in either box ends a line as the box shows it: each name
// pair is its own line of the file, and the file opens again as saved.
TEST(frmBatchEditTest, LinesTheBoxesShowAreTheFilesLinesAndTheFileOpensAgain) {
  // The first name answers New, the OK answers the confirmation of Save, and the second name
  // answers Open Existing after the file is closed.
  Editor e("file \"Two.B08\"\nanswer OK\nfile \"Two.B08\"\n");
  frmBatchEdit& f = e.form();
  f.mnuNewFile.UserClick();
  f.txtDoc.SetText("May\nJune\rJuly");
  // One line end of each kind: LF after ra, CR after rb and CR LF after rc. If a lone LF or CR
  // were not a line end, the count in the file would be less than 3.
  f.txtFileList.SetText("a.R08, ra\nb.R08, rb\rc.R08, rc\r\n");
  f.mnuSave.UserClick();
  EXPECT_EQ(e.Saved("Two.B08"), "May\r\nJune\r\nJuly\r\nSTART\r\n 3 \r\na.R08, ra\r\nb.R08, rb\r\nc.R08, rc\r\n");
  // The save has left nothing unsaved, so Close asks no question. The script has no answer for
  // one, and its next line belongs to the open dialog.
  f.mnuClose.UserClick();
  f.mnuOpenExisting.UserClick();
  // The text comes back with a line end after July that was not typed: the file holds whole lines,
  // and they are read back as such.
  EXPECT_EQ(f.txtDoc.Text(), "May\r\nJune\r\nJuly\r\n");
  EXPECT_EQ(f.txtFileList.Text(), "a.R08, ra\r\nb.R08, rb\r\nc.R08, rc\r\n");
  // Shows that the second file name was used, so Open Existing did reach its dialog after Close.
  EXPECT_TRUE(e.host->ScriptDone());
}

TEST(frmBatchEditTest, AnOldStyleFileLosesItsMclNamesAfterOneNotice) {
  Editor e("file \"Old.B08\"\nanswer OK\nfile cancel\n");
  // Written before the menu is pressed, as the dialog's answer must name a file that exists. Its
  // lines hold three names instead of two, with the one to be dropped in the middle, once in
  // capitals and once in small letters.
  e.WriteResidueFolderFile("Old.B08", "made in 1999\r\nSTART\r\n 2 \r\na.R08, a.MCL, ra\r\nb.R08, b.mcl, rb\r\n");
  frmBatchEdit& f = e.form();
  f.mnuOpenExisting.UserClick();
  EXPECT_EQ(e.Transcript(),
            OpenDialog("", e.Residues(), "", "Batch files (*.B08)|*.B08") + "file \"Old.B08\"\n" +
                Box("Warning", "exclamation [OK]",
                    "This is an old-style PELQ batch file with MCL file names. The MCL filenames will be dropped. "
                    "Use the 'SaveAs' menu command to change the filename of this new file format unless you want "
                    "to write over the old file.") +
                "answer OK\n");
  // The lines before START go to the notes box. START and the count are not shown in either box.
  EXPECT_EQ(f.txtDoc.Text(), "made in 1999\r\n");
  EXPECT_EQ(f.txtFileList.Text(), "a.R08, ra\r\nb.R08, rb\r\n");
  EXPECT_EQ(f.lblFileName2.Caption(), e.Residues() + "Old.B08");
  // Opened and not changed: Close asks nothing, and another file may be
  // opened.
  f.mnuClose.UserClick();
  EXPECT_EQ(f.lblFileName2.Caption(), "");
  EXPECT_EQ(f.txtFileList.Text(), "");
  f.mnuOpenExisting.UserClick();
  // The script's last line cancels a file dialog. It is used up only if the second Open Existing
  // shows its dialog instead of refusing because a file is still open.
  EXPECT_TRUE(e.host->ScriptDone());
}

TEST(frmBatchEditTest, AMissingFileReturnsToTheDialogOrTheEditor) {
  // OK leads back to the dialog, so a second file name must follow it. Cancel ends the attempt.
  Editor e("file \"None.B08\"\nanswer OK\nfile \"None.B08\"\nanswer Cancel\n");
  e.form().mnuOpenExisting.UserClick();
  const std::string name = e.Residues() + "None.B08";
  const std::string missing =
      Box("Path Error", "none [OK]/Cancel",
          "Can't find file " + name +
              ". The pathname is probably incorrect. Press 'OK' to return to dialog box and make sure that the path "
              "name and file name are correctly matched, or press 'Cancel' to return to Batch Editor.");
  const std::string filter = "Batch files (*.B08)|*.B08";
  // The second dialog proposes the full path that was not found, where the first proposed nothing.
  EXPECT_EQ(e.Transcript(), OpenDialog("", e.Residues(), "", filter) + "file \"None.B08\"\n" + missing +
                                "answer OK\n" + OpenDialog("", e.Residues(), name, filter) +
                                "file \"None.B08\"\n" + missing + "answer Cancel\n");
  EXPECT_EQ(e.form().lblFileName2.Caption(), "");
}

TEST(frmBatchEditTest, AFileWithoutTheKeywordIsNotOpened) {
  Editor e("file \"NoKey.B08\"\nanswer OK\n");
  e.WriteResidueFolderFile("NoKey.B08", "just notes\r\na.R08, a\r\n");
  frmBatchEdit& f = e.form();
  f.mnuOpenExisting.UserClick();
  // Looks for the box anywhere in the transcript, since the open dialog comes before it. Finding
  // it means a position other than npos.
  EXPECT_NE(e.Transcript().find(Box("Warning", "information [OK]",
                                    "Batch file " + e.Residues() + "NoKey.B08 has no line START. It cannot be opened.")),
            std::string::npos)
      << e.Transcript();
  // The notes line was in the file before the fault could be known, yet neither it nor the file
  // name may stay in the window.
  EXPECT_EQ(f.txtDoc.Text(), "");
  EXPECT_EQ(f.lblFileName2.Caption(), "");
}

TEST(frmBatchEditTest, SaveAsGivesTheBatchExtensionAndAsksBeforeWritingOver) {
  // Mine.B08 answers New. Other.txt and an OK serve the first Save As, with no question since the
  // file is new. The second Save As takes Other, the Yes to writing over and the OK of the
  // confirmation.
  Editor e("file \"Mine.B08\"\nfile \"Other.txt\"\nanswer OK\nfile \"Other\"\nanswer Yes\nanswer OK\n");
  frmBatchEdit& f = e.form();
  f.mnuNewFile.UserClick();
  f.txtFileList.SetText("a.R08, a\r\n");
  f.mnuSaveAs.UserClick();
  // The chosen Other.txt is saved as Other.B08.
  EXPECT_EQ(e.Saved("Other.B08"), "START\r\n 1 \r\na.R08, a\r\n");
  f.txtFileList.SetText("a.R08, a\r\nb.R08, b\r\n");
  f.mnuSaveAs.UserClick();
  const std::string other = e.Residues() + "Other.B08";
  // The dialog proposes Other.B08, so the first Save As made it the current file. The question
  // names Other.B08 although Other was chosen: the extension is added before the check for an
  // existing file, or that file would be replaced unasked.
  EXPECT_NE(e.Transcript().find(SaveDialog("New file name", e.Residues(), other) + "file \"Other\"\n" +
                                Box("Warning!", "question Yes/[No]/Cancel", "File " + other +
                                                                              " already exists. Write over?") +
                                "answer Yes\n"),
            std::string::npos)
      << e.Transcript();
  EXPECT_EQ(e.Saved("Other.B08"), "START\r\n 2 \r\na.R08, a\r\nb.R08, b\r\n");
}

TEST(frmBatchEditTest, CloseWithChangesKeepsTheFileWhenTheSaveIsCancelled) {
  // Yes to the question of the first Close leads to a file dialog, which is cancelled. The No is
  // for the second Close.
  Editor e("file \"Mine.B08\"\nanswer Yes\nfile cancel\nanswer No\n");
  frmBatchEdit& f = e.form();
  f.mnuNewFile.UserClick();
  f.txtFileList.SetText("a.R08, a\r\n");
  f.mnuClose.UserClick();
  // A cancelled save must also cancel the closing, or the typed list would be lost after the user
  // had asked to keep it.
  EXPECT_EQ(f.lblFileName2.Caption(), e.Residues() + "Mine.B08");
  EXPECT_EQ(f.txtFileList.Text(), "a.R08, a\r\n");
  EXPECT_NE(e.Transcript().find(Box("Confirmation", "question [Yes]/No/Cancel",
                                    "Do you want to save this Batch file before closing it.")),
            std::string::npos);
  // Answered No, this Close drops the changes and leaves no file open.
  f.mnuClose.UserClick();
  EXPECT_EQ(f.lblFileName2.Caption(), "");
  EXPECT_TRUE(e.host->ScriptDone());
}

TEST(frmBatchEditTest, CancelAndExitAskBeforeLosingChanges) {
  Editor e("file \"Mine.B08\"\nanswer No\nanswer No\nanswer Yes\n");
  frmBatchEdit& f = e.form();
  f.mnuNewFile.UserClick();
  // Nothing has been typed since New, and the question is asked all the same. No keeps the window,
  // and only the last answer, Yes, unloads it.
  f.cmdCancel.UserClick();
  EXPECT_TRUE(f.Loaded());
  f.mnuExit.UserClick();
  EXPECT_TRUE(f.Loaded());
  f.cmdCancel.UserClick();
  EXPECT_FALSE(f.Loaded());
  const std::string cancel = Box("Confirmation", "question [Yes]/No",
                                 "Are you sure you want to cancel? You will loose any changes you have made to the "
                                 "current file since the last save.");
  EXPECT_EQ(e.Transcript(), SaveDialog("New file name", e.Residues(), "") + "file \"Mine.B08\"\n" + cancel +
                                "answer No\n" +
                                Box("Confirmation", "question [Yes]/No",
                                    "Do you want to exit without saving the current file?") +
                                "answer No\n" + cancel + "answer Yes\n");
}

TEST(frmBatchEditTest, SecondOpensAndSavesWithoutAFileAreRefused) {
  Editor e("answer OK\nfile \"Mine.B08\"\nanswer OK\nanswer OK\n");
  frmBatchEdit& f = e.form();
  // With no file open, Save gives a message and shows no dialog.
  f.mnuSave.UserClick();
  f.mnuNewFile.UserClick();
  // Refused before a dialog is shown: the transcript has one save dialog for the two presses of
  // New.
  f.mnuNewFile.UserClick();
  f.mnuHelpBatch.UserClick();
  // The transcript writes a line break inside a box as a backslash and an n, so that a box stays
  // on one line. This is an empty line in that form.
  const std::string gap = "\\n\\n";
  EXPECT_EQ(e.Transcript(),
            Box("Sorry.", "information [OK]", "No batch file is currently open.") + "answer OK\n" +
                SaveDialog("New file name", e.Residues(), "") + "file \"Mine.B08\"\n" +
                Box("Warning", "information [OK]",
                    "You cannot open a batch file until you close the current batch file.") +
                "answer OK\n" +
                Box("Batch File Help", "information [OK]",
                    "Batch file names have the extension B08" + gap +
                        "Click on 'File' to open a new batch file or edit an existing batch file and to save and "
                        "close batch files." +
                        gap + "You must close a currently open batch file before you can open a new batch file." +
                        gap + "A comma must separate the residue file name from the report file name" + gap +
                        "Report file names must not include an extension. These will be provided by the program "
                        "('.AC8' for Acute Analysis Report, .PLT for plot file.)" +
                        gap +
                        "Use 'Exit' to return to main Acute menu;  Cancel will exit without saving work since last "
                        "save.") +
                "answer OK\n");
}

// The number given to SplitBoxLines is the least length of a last piece without a line end. With
// 7, "short!" (6 characters) is dropped and "longer!" (7) is kept. Lines that have their line end
// are kept even at one character, like "a".
TEST(BatchEditTextTest, LinesOfATextBoxAndTheSavedName) {
  EXPECT_EQ(SplitBoxLines("a\r\nb\rc\r\n", 7), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(SplitBoxLines("a\nb\rcd\r\n", 7), (std::vector<std::string>{"a", "b", "cd"}));
  EXPECT_EQ(SplitBoxLines("a\r\nshort!", 7), (std::vector<std::string>{"a"}));
  EXPECT_EQ(SplitBoxLines("a\r\nlonger!", 7), (std::vector<std::string>{"a", "longer!"}));
  EXPECT_EQ(SplitBoxLines("x", 2), (std::vector<std::string>{}));
  EXPECT_EQ(SplitBoxLines("xy", 2), (std::vector<std::string>{"xy"}));
  struct Case {
    const char* chosen;
    const char* saved;
  };
  // The extension is what follows the last point of the file name itself: "a.b.c" becomes
  // "a.b.B08" and "Mine." becomes "Mine.B08". A point in a folder's name does not count, with
  // either kind of slash, so "/home/u.v/Mine" gets the extension added at its end.
  for (const Case& c : {Case{"/r/Mine.txt", "/r/Mine.B08"}, Case{"/r/Mine", "/r/Mine.B08"},
                        Case{"/r/Mine.", "/r/Mine.B08"}, Case{"/r/a.b.c", "/r/a.b.B08"},
                        Case{"/r/v1.0 run.B08", "/r/v1.0 run.B08"},
                        Case{"/home/u.v/Mine", "/home/u.v/Mine.B08"}, Case{"c:\\r.s\\Mine.x", "c:\\r.s\\Mine.B08"}})
    EXPECT_EQ(WithBatchExtension(c.chosen, "B08"), c.saved) << c.chosen;
}

}  // namespace
}  // namespace acute
