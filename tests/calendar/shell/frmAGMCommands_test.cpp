// The master list editor's file commands.
#include <filesystem>

#include <gtest/gtest.h>

#include "calendar/shell/frmAGM.h"
#include "tests/calendar/shell/AGMEditorFixture.h"

namespace calendar {
namespace {

// The save dialogs of New and Save As show this filter and the Open dialog the next one. The
// transcripts are compared as whole text, so both must match the editor's wording to the letter.
const char* const kFilter = "AGM files (*.AGM)|*.AGM";
const char* const kOpenFilter = "Master AGM files (*.AGM)|*.AGM";

// Four rows that cover the link cases: LAWN has no link and uneven factors, PET has code 2 with 40
// percent, and INDOOR and SHED share the letter A, which carries no percentage. Several tests
// count on this order, such as PET in row 2. Entries given without factors get 1, 1, 1.
AGMFile SampleList() {
  AGMFile list;
  list.docLines = {"Lawn and pets", "second line"};
  list.entries = {Entry("LAWN.RUD", "", 0, {1, .5f, 0}), Entry("PET.RUD", "2", 40, {2, 1, 1}),
                  Entry("INDOOR.RUD", "A"), Entry("SHED.RUD", "A")};
  return list;
}

TEST(frmAGMCommandsTest, NewStartsAnUnsavedEmptyListAndWritesNothing) {
  // No to the overwrite question brings the dialog back with the refused name filled in, and Yes
  // takes the name. The second New comes while the list is open, so it ends in a message instead
  // of a dialog.
  SorvScript run("click frmStartUp.mnuAGM\nclick frmAGM.mnuNew\nfile \"old.AGM\"\nanswer No\nfile \"old.AGM\"\n"
                 "answer Yes\nshow frmAGM.lblFileName2\nshow frmAGM.lblFileDate2\nshow frmAGM.lblInstructions\n"
                 "click frmAGM.mnuNew\nanswer OK\n");
  run.WorkFile("old.AGM", "kept");
  const std::string work = run.Work();
  const std::string exists =
      Box(kEditorTitle, "information [Yes]/No/Cancel", "File " + work + "old.AGM already exists. Write over?");
  EXPECT_EQ(run.Play(), Dialog("save", "New file name", work, "", kFilter) + File("old.AGM") + exists + Answer("No") +
                            Dialog("save", "New file name", work, work + "old.AGM", kFilter) + File("old.AGM") +
                            exists + Answer("Yes") + "frmAGM.lblFileName2: " + work + "old.AGM\nfrmAGM.lblFileDate2:\n" +
                            "frmAGM.lblInstructions: Begin by clicking on 'File|New' to start a new AGM file or "
                            "'File|Open' to open an existing AGM file. (hidden)\n" +
                            Box(kEditorTitle, "information [OK]",
                                "Can't open new file until current file is closed. (Use 'File/Close')") +
                            Answer("OK"));
  // Yes to "Write over?" settles the name and nothing more: the old content stays on disk until a
  // save.
  EXPECT_EQ(run.folder().Read("work/old.AGM"), "kept");
  EXPECT_EQ(run.cx->agmForm.state().g_AGMEditorOpen, 1);
  EXPECT_EQ(run.cx->agmForm.state().g_AGMEditorSaved, 0);
  EXPECT_EQ(run.cx->program.g_AGMFolder, work);
}

TEST(frmAGMCommandsTest, OpenFillsTheGridMarksTheRoutesAndShowsTheDocumentation) {
  // Both controls are shown before Close, because Close empties them.
  SorvScript run(OpenList() + "show frmAGM.grdAGM\nshow frmAGM.txtDoc\nclick frmAGM.mnuClose\n");
  WriteList(run, SampleList());
  run.scans.Set("LAWN.RUD", Routes(1, 1, 0, 1));  // dermal with hand-to-mouth: oral too
  run.scans.Set("PET.RUD", Routes(0, 0, 1));
  run.scans.Set("INDOOR.RUD", Routes(0, 0, 1, 1));  // hand-to-mouth counts only with the dermal route
  const std::string work = run.Work();
  const std::string t = run.Play();
  EXPECT_EQ(t.substr(0, t.find("frmAGM.grdAGM")), Dialog("open", "Open an AGM file", work, "", kOpenFilter) + File("l.AGM"));
  const std::string grid = After(t, "frmAGM.grdAGM");
  // The text is cut at row 5, the first empty one, so the blank rows below need not be spelled
  // out. A percentage of 0 shows as an empty cell, while factors keep the leading blank of a
  // formatted number: 1 becomes " 1" and .5 becomes " .5".
  EXPECT_EQ(grid.substr(0, grid.find("  | 5")),
            "  | File #\tRUD File Names\tLink Code\tLink Perc.\tPotency Factor (Inhal.)\tPotency Factor (Dermal)\t"
            "Potency Factor (Oral)\n"
            "  | 1\tLAWN.RUD\t\t\t 1\t .5\t 0\n"
            "  | 2\tPET.RUD\t2\t 40\t 2\t 1\t 1\n"
            "  | 3\tINDOOR.RUD\tA\t\t 1\t 1\t 1\n"
            "  | 4\tSHED.RUD\tA\t\t 1\t 1\t 1\n");
  // Opening turns the documentation into upper case, so "Lawn and pets" comes back as LAWN AND
  // PETS.
  EXPECT_NE(t.find("frmAGM.txtDoc:\n  | LAWN AND PETS\n  | SECOND LINE\n  | \n"), std::string::npos) << t;
  // Closing right after Open asks nothing.
  EXPECT_EQ(After(t, "  | SECOND LINE"), "  | \n");
  const frmAGM& w = run.cx->agmForm;
  EXPECT_EQ(w.state().g_AGMEditorOpen, 0);
  // Every listed file was probed, each into its own row, bare names in the list's folder.
  ASSERT_EQ(run.scans.calls.size(), 4u);
  // The recorded calls count from 0 and the rows from 1, so call 1 is PET.RUD in row 2.
  EXPECT_EQ(run.scans.calls[1].path, "PET.RUD");
  EXPECT_EQ(run.scans.calls[1].row, 2);
  EXPECT_EQ(run.scans.calls[1].route, -1);
  EXPECT_EQ(run.cx->program.g_AGMFolder, work);
  EXPECT_EQ(run.cx->agm.g_AGMLinkPercent[2], 40);
}

TEST(frmAGMCommandsTest, TheYellowCellsAreTheActiveRoutes) {
  SorvScript run(OpenList());
  WriteList(run, SampleList());
  run.scans.Set("LAWN.RUD", Routes(1, 1, 0, 1));
  run.scans.Set("INDOOR.RUD", Routes(0, 0, 1, 1));
  run.Play();
  const frmAGM& w = run.cx->agmForm;
  // The second index is the route, 1 inhalation, 2 dermal and 3 oral, and the matching grid column
  // is the route plus 3. LAWN has flags 1, 1, 0 with hand-to-mouth and dermal, which gives 1, 1,
  // 1; INDOOR has no dermal route, so its 0, 0, 1 stays as it is.
  const DimArray<int16_t, 2>& active = w.state().g_AGMEditorRouteActive;
  EXPECT_EQ((std::array<int16_t, 3>{active(1, 1), active(1, 2), active(1, 3)}), (std::array<int16_t, 3>{1, 1, 1}));
  EXPECT_EQ((std::array<int16_t, 3>{active(3, 1), active(3, 2), active(3, 3)}), (std::array<int16_t, 3>{0, 0, 1}));
  EXPECT_EQ(w.grdAGM.BackColorAt(1, 6), frmAGM::kRouteColor);
  // The file name column is no route cell, so its colour stands for the plain background without
  // naming a value.
  EXPECT_EQ(w.grdAGM.BackColorAt(3, 4), w.grdAGM.BackColorAt(3, 1));
  EXPECT_EQ(w.grdAGM.BackColorAt(3, 6), frmAGM::kRouteColor);
  // After an open the grid must hold the focus at its first cell, so that keys typed next go
  // there.
  EXPECT_EQ(w.grdAGM.Row(), 1);
  EXPECT_EQ(w.grdAGM.Col(), 1);
  EXPECT_TRUE(w.grdAGM.HasFocus());
  EXPECT_TRUE(w.lblYellowCells.Visible());
}

TEST(frmAGMCommandsTest, AListedFileThatIsRefusedEndsTheOpen) {
  SorvScript run(OpenList() + "answer OK\nanswer OK\nshow frmAGM.lblFileName2\nshow frmAGM.txtDoc\n");
  AGMFile list = SampleList();
  WriteList(run, list);
  // The removal must follow WriteList and come before Play, so that the list still names the file
  // when the open looks for it.
  std::filesystem::remove(run.Work() + "PET.RUD");
  const std::string t = After(run.Play(), "file \"l.AGM\"");
  // Two boxes appear for one bad file: the scan says what is wrong and the editor then gives up
  // the open. The documentation has been read by then and stays on view, although no list is open
  // and the grid is empty.
  EXPECT_EQ(t, Box("Warning", "none [OK]", "Can't find file " + run.Work() + "PET.RUD") + Answer("OK") +
                   Box("Warning", "exclamation [OK]",
                       "RUD file PET.RUD does not have a currently valid RUD file format. Can't continue.") +
                   Answer("OK") + "frmAGM.lblFileName2: " + run.Work() + "l.AGM (hidden)\n" +
                   "frmAGM.txtDoc:\n  | LAWN AND PETS\n  | SECOND LINE\n  | \n");
  EXPECT_EQ(run.scans.calls.size(), 2u);  // no later file
  EXPECT_EQ(run.cx->agmForm.state().g_AGMEditorOpen, 0);
  EXPECT_EQ(run.cx->agmForm.grdAGM.TextMatrix(1, 1), "");
}

TEST(frmAGMCommandsTest, OpenAsksAgainForAMissingListAndRefusesWhatIsNoList) {
  // A missing list answered OK leads back to the dialog within the same command. A wrong extension
  // or bad content ends the command, so the script must click Open again after notes.txt and
  // bad.agm. Cancel on the missing list ends it as well.
  SorvScript run("click frmStartUp.mnuAGM\nclick frmAGM.mnuOpen\nfile \"gone.AGM\"\nanswer OK\nfile \"notes.txt\"\n"
                 "answer OK\nclick frmAGM.mnuOpen\nfile \"bad.agm\"\nanswer OK\nclick frmAGM.mnuOpen\nfile \"gone.AGM\"\n"
                 "answer Cancel\n");
  run.WorkFile("notes.txt");
  run.WorkFile("bad.agm", "\"no marker\"\r\n");
  const std::string work = run.Work();
  const std::string missing =
      Box(kEditorTitle, "information [OK]/Cancel",
          "Can't find file " + work + "gone.AGM. The pathname is probably incorrect. Press 'OK' to return to dialog "
          "box and make sure that the path name and file name are correctly matched, or press 'Cancel' to return to "
          "main menu.");
  const std::string open = Dialog("open", "Open an AGM file", work, "", kOpenFilter);
  // The retry dialog starts with the missing path filled in, while each new Open starts with an
  // empty name. The file bad.agm gets past the extension test in lower case and fails on its
  // content, which has no START line.
  EXPECT_EQ(run.Play(),
            open + File("gone.AGM") + missing + Answer("OK") +
                Dialog("open", "Open an AGM file", work, work + "gone.AGM", kOpenFilter) + File("notes.txt") +
                Box(kEditorTitle, "exclamation [OK]",
                    work + "notes.txt is not an AGM file. AGM files must have the extension 'AGM'.") +
                Answer("OK") + open + File("bad.agm") +
                Box(kEditorTitle, "information [OK]", "File " + work + "bad.agm is not a valid AGM file. Try another file name.") +
                Answer("OK") + open + File("gone.AGM") + missing + Answer("Cancel"));
  EXPECT_EQ(run.cx->agmForm.state().g_AGMEditorOpen, 0);
}

TEST(frmAGMCommandsTest, SaveWritesTheListWithoutAsking) {
  SorvScript run(OpenList() + "click frmAGM.mnusave\nanswer OK\n");
  WriteList(run, SampleList());
  // An old file time makes the change visible: the date label must move away from 2020 once the
  // save has rewritten the file.
  testing_support::SetLocalModifiedTime(run.Work() + "l.AGM", 2020, 5, 6, 7, 8, 9);
  const std::string t = After(run.Play(), "file \"l.AGM\"");
  EXPECT_EQ(t, Box("Sorvane AGM File Editor", "information [OK]", "AGM file saved as " + run.Work() + "l.AGM") +
                   Answer("OK"));
  // The documentation lines come first in quotes, then the START7 marker, then one line per file
  // with name, link code, percentage and three factors. An empty percentage cell is written as 0,
  // and the blanks that pad numbers in the grid are gone. The capitals come from the open, not
  // from the save.
  EXPECT_EQ(run.folder().Read("work/l.AGM"),
            "\"LAWN AND PETS\"\r\n\"SECOND LINE\"\r\nSTART7\r\n\"LAWN.RUD\",\"\",0,1,.5,0\r\n"
            "\"PET.RUD\",\"2\",40,2,1,1\r\n\"INDOOR.RUD\",\"A\",0,1,1,1\r\n\"SHED.RUD\",\"A\",0,1,1,1\r\n");
  EXPECT_NE(run.cx->agmForm.lblFileDate2.Caption(), "5/6/2020 7:08:09 AM");
  EXPECT_EQ(run.cx->agmForm.lblFileDate2.Caption(), files::FileGeneralDateTime(run.Work() + "l.AGM"));
}

// Save As answered Cancel to "Write over?" keeps the editor's file name, so a
// later Save writes to the old file.
TEST(frmAGMCommandsTest, SaveAsCancelledKeepsTheFileName) {
  SorvScript run(OpenList() + "click frmAGM.mnuSaveAs\nfile \"other.AGM\"\nanswer Cancel\nshow frmAGM.lblFileName2\n"
                 "click frmAGM.mnuSaveAs\nfile \"copy.agm\"\nanswer OK\n");
  WriteList(run, SampleList());
  run.WorkFile("other.AGM", "other");
  const std::string work = run.Work();
  // The second dialog offers l.AGM again and not other.AGM, which shows that the cancelled name
  // was dropped. The name copy.agm is not yet taken, so no overwrite question comes between the
  // dialog and the save.
  EXPECT_EQ(After(run.Play(), "file \"l.AGM\""),
            Dialog("save", "Save this AGM file as", work, work + "l.AGM", kFilter) + File("other.AGM") +
                Box(kEditorTitle, "question [Yes]/No/Cancel", "File " + work + "other.AGM already exists. Write over?") +
                Answer("Cancel") + "frmAGM.lblFileName2: " + work + "l.AGM\n" +
                Dialog("save", "Save this AGM file as", work, work + "l.AGM", kFilter) + File("copy.agm") +
                Box("Sorvane AGM File Editor", "information [OK]", "AGM file saved as " + work + "copy.agm") +
                Answer("OK"));
  EXPECT_EQ(run.folder().Read("work/other.AGM"), "other");
  // The 38 characters reach just to the marker: 15 and 13 for the quoted lines, 4 for their two
  // line ends and 6 for START7.
  EXPECT_EQ(run.folder().Read("work/copy.agm").substr(0, 38), "\"LAWN AND PETS\"\r\n\"SECOND LINE\"\r\nSTART7");
  // A Save As that goes through does move the editor to the new name, so later saves go to the
  // copy.
  EXPECT_EQ(run.cx->agmForm.state().g_AGMEditorFileName, work + "copy.agm");
}

TEST(frmAGMCommandsTest, CloseWithChangesAsksAndYesSavesAndStaysOpen) {
  // Yes goes through the Save As dialog and its overwrite question, even for the list's own name.
  // The list stays open after the save, so a second Close is needed, and it finds no change left
  // to ask about.
  SorvScript run(OpenList() + "type frmAGM.txtDoc \"changed\"\nclick frmAGM.mnuClose\nanswer Yes\nfile \"l.AGM\"\n"
                 "answer Yes\nclick frmAGM.mnuClose\n");
  WriteList(run, SampleList());
  const std::string work = run.Work();
  EXPECT_EQ(After(run.Play(), "file \"l.AGM\""),
            Box(kEditorTitle, "question [Yes]/No/Cancel", "Do you want to save this file before closing it.") +
                Answer("Yes") + Dialog("save", "Save this AGM file as", work, work + "l.AGM", kFilter) + File("l.AGM") +
                Box(kEditorTitle, "question [Yes]/No/Cancel", "File " + work + "l.AGM already exists. Write over?") +
                Answer("Yes"));
  // Nine characters for the quoted word and one for the carriage return. The typed text keeps its
  // lower case, since capitals are made on opening.
  EXPECT_EQ(run.folder().Read("work/l.AGM").substr(0, 10), "\"changed\"\r");
  EXPECT_EQ(run.cx->agmForm.state().g_AGMEditorOpen, 0);  // the second Close asked nothing
  EXPECT_EQ(run.cx->agmForm.txtDoc.Text(), "");
}

TEST(frmAGMCommandsTest, CloseWithChangesAndNoDropsThem) {
  // After No the list is closed at once. The Close, Save and Save As that follow each find nothing
  // open and stop at a message; the wording of Close differs from that of the other two.
  SorvScript run(OpenList() + "type frmAGM.txtDoc \"changed\"\nclick frmAGM.mnuClose\nanswer No\n"
                 "show frmAGM.lblInstructions\nclick frmAGM.mnuClose\nanswer OK\nclick frmAGM.mnusave\nanswer OK\n"
                 "click frmAGM.mnuSaveAs\nanswer OK\n");
  WriteList(run, SampleList());
  // The content is taken after WriteList and before Play, so the later comparison shows that none
  // of the commands wrote to the file.
  const std::string before = run.folder().Read("work/l.AGM");
  const std::string t = After(run.Play(), "answer No");
  EXPECT_EQ(t, "frmAGM.lblInstructions: Begin by clicking on 'File|New' to start a new AGM file or 'File|Open' to "
               "open an existing AGM file.\n" +
                   Box(kEditorTitle, "information [OK]", "No AGM file is currently open.") + Answer("OK") +
                   Box(kEditorTitle, "information [OK]", "No file is currently open") + Answer("OK") +
                   Box(kEditorTitle, "information [OK]", "No file is currently open") + Answer("OK"));
  EXPECT_EQ(run.folder().Read("work/l.AGM"), before);
  EXPECT_EQ(run.cx->agmForm.grdAGM.TextMatrix(1, 1), "");
  // Dropping the list must clear the route colours too, or the next list would start with yellow
  // cells of the old one.
  EXPECT_EQ(run.cx->agmForm.grdAGM.BackColorAt(1, 4), run.cx->agmForm.grdAGM.BackColorAt(1, 1));
}

TEST(frmAGMCommandsTest, TheListingGoesToTheViewerOrThePrinter) {
  SorvScript run(OpenList() + "click frmAGM.mnuScreen\nshowform frmReport3\nclick frmAGM.mnuPrinter\nanswer OK\n");
  AGMFile list;
  // With no documentation lines the listing starts at the marker, which keeps the expected text
  // short.
  list.entries = {Entry("A.RUD")};
  WriteList(run, list);
  const std::string t = After(run.Play(), "file \"l.AGM\"");
  const std::string name = run.Work() + "l.AGM";
  // The viewer and the printer get the same lines, and just the printer adds the title as text,
  // followed by a blank line. In the viewer the title is the form's caption.
  EXPECT_EQ(t, "form frmReport3 \"Contents of AGM file: " + name + "\"\n"
               "  rtbreport:\n    | START7\n    | \"A.RUD\",\"\",0,1,1,1\n    | \n"
               "print: font \"Courier New\" 8\n"
               "print: Contents of AGM file: " + name + "\n"
               "print: \n"
               "print: START7\n"
               "print: \"A.RUD\",\"\",0,1,1,1\n"
               "print: end\n" +
                   Box(kEditorTitle, "information [OK]", "File listing sent to printer") + Answer("OK"));
  EXPECT_EQ(run.host->LastDocName(), "Contents of AGM file: " + name);
  // The listing goes through a work file in the program's folder, not in the list's.
  EXPECT_EQ(run.folder().Read("TempAGM.fil"), "START7\r\n\"A.RUD\",\"\",0,1,1,1\r\n");
  // Writing that work file must leave the editor's own name alone, or the next Save would go to
  // TempAGM.fil.
  EXPECT_EQ(run.cx->agmForm.state().g_AGMEditorFileName, name);
}

}  // namespace
}  // namespace calendar
