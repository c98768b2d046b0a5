/*
 * Plays scripted sessions against the residue file editor and compares the recorded transcript,
 * the shared data fields and the files on disk with what is expected. An EditorScript takes a data
 * set number and a script; here 2 goes with the frmResidueNH form and .R08 files, 0 with
 * frmResidueORV and .R98 files. Tests prepare data or files after building it and before Play,
 * because the scripted commands run in Play. The transcript holds dialogs, boxes, their answers
 * and shown values, but not the clicks and typing. Some tests skip Play and call an editor method
 * directly, so the script then just supplies the answers.
 */
#include "dietary/frmResidue.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "tests/dietary/EditorScript.h"

namespace dietary {
namespace {

// The transcript repeats a dialog's filter text in full, so these strings must equal the form's
// own to the character, letter case included. New, Open and Save As each pass a different one.
const char* const kNhFilterNew = "Residue files (*.R08)|*.r08";
const char* const kNhFilterOpen = "Residue files (*.R08)|*.R08;*.r08";
const char* const kNhFilterSaveAs = "Residue files (*.R08)|*.R08;r08";

// Joins the box with the answer that dismisses it, since the transcript echoes the script's answer
// line straight after the box. A script that expects this text needs one "answer OK" at that
// point.
std::string Saved(const std::string& name) {
  return Box("File saved", "information [OK]", "Residue file saved as " + name) + "answer OK\n";
}

// Follows one file through its whole life: created, given a header, saved, closed and read back.
// The typed name "chlor..R08" becomes "chlor.R08", and the later steps use that shortened name.
TEST(frmResidueTest, NewHeaderSaveAndReopen) {
  EditorScript run(2,
                   "click frmResidueNH.mnuNew\n"
                   "file \"chlor..R08\"\n"
                   "click frmResidueNH.mnuHeader\n"
                   "show frmHeader.txtRDC\n"
                   "show frmHeader.txtQStar\n"
                   "type frmHeader.txtChemName \"Chlor\"\n"
                   "type frmHeader.txtRDC \"0.25\"\n"
                   "click frmHeader.cmdOK\n"
                   "click frmResidueNH.mnuSave\n"
                   "answer Yes\n"
                   "answer OK\n"
                   "click frmResidueNH.mnuClose\n"
                   "click frmResidueNH.mnuOpen\n"
                   "file \"chlor.R08\"\n"
                   "answer OK\n");
  // The folder text already ends in a separator, so file names are appended directly here and in
  // the other tests.
  const std::string res = run.Residues();
  const std::string file = res + "chlor.R08";
  // The two header fields are shown before anything is typed, which pins their zero formats: six
  // decimals for txtRDC and four for txtQStar. The overwrite question comes even at this first
  // save, so the script has to answer Yes before the saved box appears.
  EXPECT_EQ(run.Play(),
            SaveDialog("New residue file name", res, "", kNhFilterNew) + "file \"chlor..R08\"\n" +
                "frmHeader.txtRDC: .000000\n"
                "frmHeader.txtQStar: .0000\n" +
                Box("Warning!", "question [Yes]/No/Cancel", "Overwrite existing file? (" + file + ")") +
                "answer Yes\n" + Saved(file) + "open \"Open residue file\" folder \"" + res + "\" file \"" + file +
                "\" filter \"" + kNhFilterOpen + "\" index 1\nfile \"chlor.R08\"\n" +
                Box("Current Residue file:", "information [OK]",
                    "File name: " + file + "\\nChemical: Chlor\\nDate: 02-03-2001/04:05:06\\nThis file has no "
                    "commodities. It cannot be viewed in the 'View Included only' mode.") +
                "answer OK\n");
  // These checks describe the state after reopening, not after saving: the caption says
  // "existing", and g_NewFile is back to 0.
  EXPECT_EQ(run.editor().Caption(), "Editing existing file: " + file);
  EXPECT_EQ(run.data().g_FileOpen, 1);
  EXPECT_EQ(run.data().g_FileSaved, 1);
  EXPECT_EQ(run.data().g_NewFile, 0);
  // The value went from typed text to the file and back into a float. Exact comparison works
  // because 0.25 is a power of two and has an exact binary form.
  EXPECT_EQ(run.data().g_RfDChronic, 0.25f);
  EXPECT_EQ(run.data().g_ResidueFileFolder, res);
  // Matches the message in the last box: a file without commodities leaves nothing for the
  // included-only view, so its menu command must be off.
  EXPECT_FALSE(run.editor().mnuFoodViewInc.Enabled());
}

// Runs the commands in states where they must refuse. Header, Save and Close come first, with no
// file open; New and Open follow while file "a" is open; Save As and Close with Yes come last,
// while the header still lacks a chemical name. A refusal costs one "answer OK" in the script, so
// an added or dropped box shifts the answers after it.
TEST(frmResidueTest, RefusalsWithAndWithoutAnOpenFile) {
  EditorScript run(2,
                   "click frmResidueNH.mnuHeader\n"
                   "answer OK\n"
                   "click frmResidueNH.mnuSave\n"
                   "answer OK\n"
                   "click frmResidueNH.mnuClose\n"
                   "answer OK\n"
                   "click frmResidueNH.mnuNew\n"
                   "file \"a\"\n"
                   "click frmResidueNH.mnuNew\n"
                   "answer OK\n"
                   "click frmResidueNH.mnuOpen\n"
                   "answer OK\n"
                   "click frmResidueNH.mnuSaveAS\n"
                   "answer OK\n"
                   "click frmResidueNH.mnuClose\n"
                   "answer Yes\n"
                   "answer OK\n"
                   "click frmResidueNH.mnuClose\n"
                   "answer Cancel\n");
  // Expected twice below: once from Save As, which stops before showing its file dialog, and once
  // from Close after the answer Yes.
  const std::string blankName =
      Box("Warning", "information [OK]",
          "You can't save this file until you have entered at least the chemical name in the 'header' form.") +
      "answer OK\n";
  // The second closing question proves that the refused save also stopped the first Close. Had the
  // file been closed anyway, the last click would have brought the "No residue file is currently
  // open." box instead.
  EXPECT_EQ(run.Play(),
            Box("Warning", "information [OK]", "Can't start residue file until file is opened,") + "answer OK\n" +
                Box("Error", "information [OK]", "No file is currently open") + "answer OK\n" +
                Box("Attention!", "information [OK]", "No residue file is currently open.") + "answer OK\n" +
                SaveDialog("New residue file name", run.Residues(), "", kNhFilterNew) + "file \"a\"\n" +
                Box("Warning!", "information [OK]",
                    "Can't open new file until current file is closed. (Use 'File/Close'") +
                "answer OK\n" +
                Box("Warning!", "information [OK]", "Can't open file until current file is closed. (Use 'File/Close')") +
                "answer OK\n" + blankName +
                Box("Hold on a minute!", "question [Yes]/No/Cancel", "Do you want to save this file before closing it?") +
                "answer Yes\n" + blankName +
                Box("Hold on a minute!", "question [Yes]/No/Cancel", "Do you want to save this file before closing it?") +
                "answer Cancel\n");
  // A name without extension is taken as chosen; the file is still open.
  EXPECT_EQ(run.data().g_ResidueFileName, run.Residues() + "a");
  // No extension was added to "a" on New, unlike Save As, which completes a bare name with .R08.
  EXPECT_EQ(run.editor().Caption(), "Creating new file: " + run.Residues() + "a");
  EXPECT_EQ(run.data().g_FileOpen, 1);
  // Both attempts to save were refused, so the file must still count as unsaved; otherwise a later
  // close could drop its contents without asking.
  EXPECT_EQ(run.data().g_FileSaved, 0);
}

// Answering No discards the file: the editor returns to its neutral caption and nothing reaches
// the disk.
TEST(frmResidueTest, CloseAnsweredNoClosesWithoutWriting) {
  EditorScript run(2, "click frmResidueNH.mnuClose\nanswer No\n");
  // Opens a file without going through the New dialog, so the script can start at the command
  // under test. It must come before Play.
  run.NewFile("x.R08");
  run.Play();
  EXPECT_EQ(run.data().g_FileOpen, 0);
  // After closing, 1 means that no changes are waiting, not that something was written; the last
  // check shows there is no file.
  EXPECT_EQ(run.data().g_FileSaved, 1);
  EXPECT_EQ(run.data().g_ResidueFileFolder, run.Residues());
  EXPECT_EQ(run.editor().Caption(), "PELQ Residue File Editor");
  EXPECT_FALSE(std::filesystem::exists(run.Residues() + "x.R08"));
}

// Takes Save As through its outcomes: a wrong extension brings a box and the dialog again, a bare
// name gets .R08 and is saved, and an existing name needs consent. Refusing consent returns to the
// dialog, and cancelling there ends the command.
TEST(frmResidueTest, SaveAsChecksTheExtensionAndAsksBeforeReplacing) {
  EditorScript run(2,
                   "click frmResidueNH.mnuSaveAS\n"
                   "file \"my.file.R98\"\n"
                   "answer OK\n"
                   "file \"result\"\n"
                   "answer OK\n"
                   "click frmResidueNH.mnuSaveAS\n"
                   "file \"result\"\n"
                   "answer No\n"
                   "file cancel\n");
  run.NewFile("x.R08");
  const std::string res = run.Residues();
  const std::string result = res + "result.R08";
  // The proposed name changes between dialogs. It is the open file's name at first, empty after
  // the refused extension, and the new name once "result" has been saved. After the answer No it
  // is still the full path of result.R08.
  EXPECT_EQ(run.Play(),
            SaveDialog("Save residue file as", res, res + "x.R08", kNhFilterSaveAs) + "file \"my.file.R98\"\n" +
                Box("Warning", "none [OK]", "File name extension must be .R08") + "answer OK\n" +
                SaveDialog("Save residue file as", res, "", kNhFilterSaveAs) + "file \"result\"\n" +
                Saved(result) + SaveDialog("Save residue file as", res, result, kNhFilterSaveAs) +
                "file \"result\"\n" +
                Box("Warning", "question [Yes]/No/Cancel",
                    "Residue file already exists with the file name " + result +
                        ". Do you want to write over this file?") +
                "answer No\n" + SaveDialog("Save residue file as", res, result, kNhFilterSaveAs) + "file cancel\n");
  EXPECT_EQ(run.data().g_ResidueFileName, result);
  EXPECT_EQ(run.editor().Caption(), "Editing existing file: " + result);
  // Cancelling the second Save As must not undo the first: the file keeps its new name and still
  // counts as saved.
  EXPECT_EQ(run.data().g_FileSaved, 1);
  // The folder stays the one the file was created in.
  EXPECT_EQ(run.data().g_ResidueFileFolder, res);
  // The extension is checked before any writing, so the refused name leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(res + "my.file.R98"));
}

// The extension is what follows the name's last point: a point in the stem
// or in a folder is a name like any other.
TEST(frmResidueTest, SaveAsTakesANameWithAPointInItsStemOrFolder) {
  // In "v1.0 run.R08" the text after the last point is R08, so the name is accepted as it stands;
  // stopping at the first point would give "0 run.R08". In "Study 2.1/run" the only point belongs
  // to the folder, so the name counts as having no extension.
  for (const char* name : {"v1.0 run.R08", "Study 2.1/run"}) {
    SCOPED_TRACE(name);
    EditorScript run(2, "click frmResidueNH.mnuSaveAS\nfile \"" + std::string(name) + "\"\nanswer OK\n");
    run.NewFile("x.R08");
    const std::string res = run.Residues();
    // The folder has to exist before Play, because saving into a missing folder ends in the "File
    // not saved" box instead.
    std::filesystem::create_directories(res + "Study 2.1");
    // The first name is expected unchanged and the second with .R08 added. Its first letter is
    // enough to tell the two cases apart.
    const std::string saved = res + (name[0] == 'v' ? name : "Study 2.1/run.R08");
    EXPECT_EQ(run.Play(), SaveDialog("Save residue file as", res, res + "x.R08", kNhFilterSaveAs) + "file \"" + name +
                              "\"\n" + Saved(saved));
    EXPECT_TRUE(std::filesystem::exists(saved));
  }
}

// Save, Save As and Exit all meet a folder that does not exist. Exit's Yes goes on to ask for a
// file name, hence the file line after that answer. Neither the file name nor the flags may change
// on failure, or the user could lose the data still held in memory.
TEST(frmResidueTest, AFileThatCannotBeWrittenIsReportedAndNothingChanges) {
  EditorScript run(2,
                   "click frmResidueNH.mnuSave\n"
                   "answer Yes\n"
                   "answer OK\n"
                   "click frmResidueNH.mnuSaveAS\n"
                   "file \"" + std::string("/no/such/folder/y") + "\"\n"
                   "answer OK\n"
                   "click frmResidueNH.mnuExit2\n"
                   "answer Yes\n"
                   "file \"/no/such/folder/y\"\n"
                   "answer OK\n");
  run.NewFile("x.R08");
  // Replaced after NewFile, so the file is open in the normal way and only its path is unusable.
  // Save then fails while writing rather than being refused earlier.
  run.data().g_ResidueFileName = "/no/such/folder/x.R08";
  const std::string failed = Box("File not saved", "exclamation [OK]",
                                 "Residue file /no/such/folder/x.R08 could not be written. Nothing was saved: check "
                                 "that the folder exists and that the file may be written, then save again.");
  // Save As and Exit were given "y" without an extension; the message names y.R08, so the
  // extension is added before the write is tried.
  const std::string failedY = Box("File not saved", "exclamation [OK]",
                                  "Residue file /no/such/folder/y.R08 could not be written. Nothing was saved: "
                                  "check that the folder exists and that the file may be written, then save again.");
  const std::string transcript = run.Play();
  EXPECT_NE(transcript.find("answer Yes\n" + failed + "answer OK\n"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("file \"/no/such/folder/y\"\n" + failedY + "answer OK\n"), std::string::npos)
      << transcript;
  // Exit's save failed too: the editor stays, with its file open.
  EXPECT_TRUE(run.host->ScriptDone());
  // Still the old name, although y was tried twice: a new name is taken over only when its write
  // succeeds.
  EXPECT_EQ(run.data().g_ResidueFileName, "/no/such/folder/x.R08");
  EXPECT_EQ(run.data().g_FileSaved, 0);
  EXPECT_EQ(run.data().g_FileOpen, 1);
  EXPECT_TRUE(run.editor().Visible());
  EXPECT_EQ(run.editor().Caption(), "PELQ Residue File Editor");  // set by New, which this test skipped
}

// A missing name and an unreadable file are handled differently. After a missing name, OK brings
// the dialog back within the same command and Cancel ends it. After an invalid file the command is
// over, so the script has to click Open again.
TEST(frmResidueTest, OpenReportsAMissingNameAndAnInvalidFile) {
  EditorScript run(2,
                   "click frmResidueNH.mnuOpen\n"
                   "file \"none.R08\"\n"
                   "answer OK\n"
                   "file \"bad.R08\"\n"
                   "answer OK\n"
                   "click frmResidueNH.mnuOpen\n"
                   "file \"none.R08\"\n"
                   "answer Cancel\n");
  const std::string res = run.Residues();
  // The file exists, so it passes the path check and is turned down only when its content is read.
  run.installation.folder().Write("residues/bad.R08", "\"Chlor\"\r\nnot a number\r\n");
  auto pathError = [&res](const std::string& name) {
    return Box("Path Error", "information [OK]/Cancel",
               "Can't find file " + res + name +
                   ". The pathname is probably incorrect. Press 'OK' to return to dialog box and make sure that the "
                   "path name and file name are correctly matched, or press 'Cancel' to return to main menu.");
  };
  // The proposed name is the last one tried, even if it was rejected: empty at first, then
  // none.R08, then bad.R08 at the second Open.
  auto open = [&res](const std::string& proposed) {
    return "open \"Open residue file\" folder \"" + res + "\" file \"" + proposed + "\" filter \"" + kNhFilterOpen +
           "\" index 1\n";
  };
  EXPECT_EQ(run.Play(), open("") + "file \"none.R08\"\n" + pathError("none.R08") + "answer OK\n" +
                            open(res + "none.R08") + "file \"bad.R08\"\n" +
                            Box("Warning", "information [OK]",
                                "File " + res + "bad.R08 is not a valid residue file. Try another file name.") +
                            "answer OK\n" + open(res + "bad.R08") + "file \"none.R08\"\n" + pathError("none.R08") +
                            "answer Cancel\n");
  EXPECT_EQ(run.data().g_FileOpen, 0);
  EXPECT_EQ(run.editor().Caption(), "PELQ Residue File Editor");
}

// A residue outside 0 to 1000 makes the whole file invalid, and the message must lead the user to
// the line, the food form and the commodity.
TEST(frmResidueTest, AFileWithANegativeResidueIsNotOpened) {
  EditorScript run(2, "click frmResidueNH.mnuOpen\nfile \"Sample.R08\"\nanswer OK\n");
  std::string text = run.installation.folder().Read("residues/Sample.R08");
  const std::string row = "     201 \"Baked  Peeled\", .125  1.1  1 \"\"";
  // Must stop the test when the sample row is not found: replace with the position npos would
  // throw instead of reporting a failure.
  ASSERT_NE(text.find(row), std::string::npos);
  // Only the residue changes, from .125 to -2. The rest of the row stays valid, so the refusal can
  // come from nothing but the sign.
  text.replace(text.find(row), row.size(), "     201 \"Baked  Peeled\", -2  1.1  1 \"\"");
  run.installation.folder().Write("residues/Sample.R08", text);
  const std::string transcript = run.Play();
  EXPECT_NE(transcript.find(Box("Warning", "information [OK]",
                                "File " + run.Residues() +
                                    "Sample.R08 is not a valid residue file: line 9, food form 201 of commodity 1: the "
                                    "residue is -2; residues must be between 0 and 1000. Try another file name.") +
                            "answer OK\n"),
            std::string::npos)
      << transcript;
  EXPECT_EQ(run.data().g_FileOpen, 0);
}

// Two boxes report one failure: first the one about reading the R98 file, then the general one
// naming the file. The script therefore needs two answers for a single Open.
TEST(frmResidueTest, CsfiiFileWithAnUnknownTokenShowsBothMessages) {
  EditorScript run(0, "click frmResidueORV.mnuOpen\nfile \"abc.R98\"\nanswer OK\nanswer OK\n");
  run.installation.folder().Write("residues/abc.R98", "\"Chlor\"\r\n 0 \r\nABC, 0 \r\n");
  const std::string transcript = run.Play();
  EXPECT_NE(transcript.find(Box("Reading R98 file", "exclamation [OK]", "This is an invalid R98 file.") +
                            "answer OK\n" +
                            Box("Warning", "information [OK]",
                                "File " + run.Residues() + "abc.R98 is not a valid residue file. Try another file "
                                "name.")),
            std::string::npos)
      << transcript;
  EXPECT_EQ(run.data().g_FileOpen, 0);
}

// Sets up both water conflicts at once: 532 with 551 for direct water and 533 with 556 for
// indirect. Both boxes must appear in one save, so the first finding may not end the check.
TEST(frmResidueTest, CsfiiSaveIsRefusedForMixedWaterCommodities) {
  EditorScript run(0, "click frmResidueORV.mnuSave\nanswer OK\nanswer OK\n");
  run.NewFile("w.R98");
  run.data().g_CommodityResidue[532] = 0.1f;
  run.data().g_CommodityNFF[551] = 2;  // included food forms count as data
  run.data().g_CommodityResidue[533] = 0.1f;
  run.data().g_CommodityResidue[556] = 0.3f;
  EXPECT_EQ(run.Play(),
            Box("Warning!", "information [OK]",
                "Do not include 'WATER, DIRECT, ALL SOURCES' (86010000) with 'WATER, DIRECT, TAP' (86011000), "
                "'...BOTTLED' (86012000), '...OTHER' (86013000), ...SOURCE-NS' (86014000) in a single residue "
                "analysis file. File cannot be saved until this is corrected.") +
                "answer OK\n" +
                Box("Warning!", "information [OK]",
                    "Do not include 'WATER, INDIRECT, ALL SOURCES' (86020000) with 'WATER, INDIRECT, TAP' "
                    "(86021000), '...BOTTLED' (86022000), '...OTHER' (86023000), ...SOURCE-NS' (86024000) in a "
                    "single residue analysis file. File cannot be saved until this is corrected.") +
                "answer OK\n");
  // The refusal comes before writing, so there is no file and the changes still count as unsaved.
  EXPECT_FALSE(std::filesystem::exists(run.Residues() + "w.R98"));
  EXPECT_EQ(run.data().g_FileSaved, 0);
}

// Calls CheckWater directly to pin when a commodity counts as having data: a residue above zero or
// at least one food form. A conflict needs data on index 532 and on one of 549 to 552 together.
TEST(frmResidueTest, WhatCountsAsWaterData) {
  // Both lists hold pairs of commodity index and value, stored on top of what NewFile leaves. For
  // example, residue 1 at 549 and 3 food forms at 532 put data on both sides, so 1 is expected;
  // zeros at 532 and 552 give 0.
  struct Case {
    const char* what;
    std::vector<std::pair<int, float>> residues;
    std::vector<std::pair<int, int16_t>> foodforms;
    int16_t expected;
  };
  const Case cases[] = {
      {"sources alone", {{549, 1}, {550, 1}, {551, 1}, {552, 1}}, {}, 0},
      {"all sources alone", {{532, 1}}, {}, 0},
      {"zero residue, no food forms", {{532, 0}, {552, 0}}, {}, 0},
      {"all sources with one source", {{532, 0.5f}, {552, 1}}, {}, 1},
      {"food forms of the all-sources commodity", {{549, 1}}, {{532, 3}}, 1},
  };
  for (const Case& c : cases) {
    // The one answer is for the box that a conflict raises; cases without a conflict leave it
    // unused. A new editor per case keeps values from one case out of the next.
    EditorScript run(0, "answer OK\n");
    run.NewFile("w.R98");
    for (auto [index, value] : c.residues) run.data().g_CommodityResidue[index] = value;
    for (auto [index, count] : c.foodforms) run.data().g_CommodityNFF[index] = count;
    // Starts at a value that is neither result, so CheckWater has to set it in both outcomes for
    // the test to pass.
    int16_t Bu = -1;
    run.editor().CheckWater(Bu);
    EXPECT_EQ(Bu, c.expected) << c.what;
  }
}

// The same pair, 532 with 551, that blocks a save in data set 0 is saved here without a water box.
// CheckWater itself still reports the pair when it is called directly in this data set.
TEST(frmResidueTest, NhanesFileCommandsRunNoWaterCheck) {
  EditorScript run(2, "click frmResidueNH.mnuSave\nanswer Yes\nanswer OK\n");
  run.NewFile("w.R08");
  run.data().g_CommodityResidue[532] = 0.1f;
  run.data().g_CommodityResidue[551] = 0.2f;
  const std::string file = run.Residues() + "w.R08";
  EXPECT_EQ(run.Play(), Box("Warning!", "question [Yes]/No/Cancel", "Overwrite existing file? (" + file + ")") +
                            "answer Yes\n" + Saved(file));
  // The grid's Quick Save checks direct water in every data set.
  int16_t Bu = 0;
  EditorScript check(2, "answer OK\n");
  check.NewFile("w.R08");
  check.data().g_CommodityResidue[532] = 0.1f;
  check.data().g_CommodityResidue[551] = 0.2f;
  check.editor().CheckWater(Bu);
  EXPECT_EQ(Bu, 1);
}

// Cancel leaves the editor as it was, while No drops the file, hides the editor and shows the main
// form. Opening the editor again must start it without a file.
TEST(frmResidueTest, ExitAsksAndTheEditorComesBackWithoutAFile) {
  EditorScript run(2,
                   "click frmResidueNH.mnuExit2\n"
                   "answer Cancel\n"
                   "click frmResidueNH.mnuExit2\n"
                   "answer No\n"
                   "click frmStartUp.mnuEditor\n"
                   "click frmResidueNH.mnuExit2\n");
  run.NewFile("x.R08");
  const std::string question =
      Box("Exiting Residue File Editor", "question [Yes]/No/Cancel", "Save changes to this file?");
  // The script clicks Exit three times but only two questions are expected: the third finds no
  // open file and leaves at once.
  EXPECT_EQ(run.Play(), question + "answer Cancel\n" + question + "answer No\n");
  EXPECT_EQ(run.data().g_FileOpen, 0);
  EXPECT_EQ(run.data().g_FileSaved, 1);
  EXPECT_FALSE(run.editor().Visible());
  EXPECT_TRUE(run.context->startUpForm.Visible());
}

// SaveAs also picks the name for a report listing. It returns that name through its argument and
// must leave the open residue file's name alone, or the next Save would go to the listing.
TEST(frmResidueTest, ReportListingThroughSaveAsLeavesTheResidueFileName) {
  EditorScript run(2, "file \"listing\"\n");
  run.NewFile("x.R08");
  std::string name;
  // Set to 1 beforehand, so the 0 below shows that SaveAs itself reported success.
  int16_t Bu = 1;
  run.editor().SaveAs(name, kSaveReportListing, Bu);
  EXPECT_EQ(Bu, 0);
  EXPECT_EQ(name, run.Residues() + "listing.TXT");
  EXPECT_EQ(run.data().g_ResidueFileName, run.Residues() + "x.R08");
  EXPECT_EQ(run.host->Transcript(),
            SaveDialog("Save residue file report as", run.Residues(), "", "Report files (*.TXT)|*.TXT;*.txt") +
                "file \"listing\"\n");
}

// An existing file needs consent before its name is returned. After No the dialog comes back with
// the refused name, and the second choice is accepted with its lower-case extension unchanged.
TEST(frmResidueTest, RdlFileNameIsAskedForWithItsOwnFilter) {
  EditorScript run(2, "file \"list.RDL\"\nanswer No\nfile \"other.rdl\"\n");
  run.installation.folder().Write("residues/list.RDL", "old");
  // This earlier name is not offered: the first dialog expected below has an empty proposal.
  std::string name = "old.txt";
  int16_t cancelled = 1;
  AskSaveFileName(*run.context, name, 2, cancelled);
  const std::string res = run.Residues();
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(name, res + "other.rdl");
  EXPECT_EQ(run.host->Transcript(),
            SaveDialog("Residue distribution list (RDL) file name", res, "", "RDL files (*.RDL)|*.RDL") +
                "file \"list.RDL\"\n" +
                Box("Warning!", "question [Yes]/No/Cancel", "File " + res + "list.RDL already exists. Write over?") +
                "answer No\n" +
                SaveDialog("Residue distribution list (RDL) file name", res, res + "list.RDL",
                           "RDL files (*.RDL)|*.RDL") +
                "file \"other.rdl\"\n");
}

// Damage is found when New reads the master lists, and New must then give up without leaving a
// half-opened file.
TEST(frmResidueTest, DamagedFoodformListStopsNew) {
  EditorScript run(2, "click frmResidueNH.mnuNew\nfile \"n.R08\"\nanswer OK\n");
  files::RecordFile list;
  ASSERT_TRUE(list.Open("FFMaster.ran", 6, files::RecordMode::kReadWrite).ok());
  // One record is six bytes: a two-byte integer at offset 0 and a four-byte single at offset 2.
  // Only record 2 is overwritten, so the list keeps its other records.
  files::RecordBuilder record(6);
  record.SetInteger(0, 111).SetSingle(2, 0.0f);
  ASSERT_TRUE(list.Write(2, record.bytes()).ok());
  // Closed before Play, so the editor reads the changed record from a finished file.
  ASSERT_TRUE(list.Close().ok());
  const std::string transcript = run.Play();
  // The comparison stops at the opening bracket, which leaves the detail given there free to
  // change.
  EXPECT_NE(transcript.find("box \"Damaged master list\" information [OK]: The master lists of this "
                            "installation are damaged ("),
            std::string::npos)
      << transcript;
  EXPECT_EQ(run.data().g_FileOpen, 0);
  EXPECT_EQ(run.editor().Caption(), "PELQ Residue File Editor");
}

}  // namespace
}  // namespace dietary
