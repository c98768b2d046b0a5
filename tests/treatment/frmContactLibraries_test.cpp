// The route's libraries in the route scenario window: Load Existing Lib,
// and Create New Library and Edit Current Library with the embedded
// library manager and the road back; on the sample's dermal route, whose
// contact library is Dermal.SCN (records 1 to 3).
#include <gtest/gtest.h>

#include "tests/treatment/RouteWindow.h"
#include "treatment/frmHtM.h"

namespace treatment {
namespace {

struct Libraries : RouteWindow {
  explicit Libraries(const std::string& script) : RouteWindow(script) { Route(kDermal); }
  // What the transcript gained after position from. Tests note the length just before the action
  // they check, so earlier boxes stay out of the comparison.
  std::string Since(size_t from) { return host->Transcript().substr(from); }
  library::frmShelvo& manager() { return cx->shelvo.shelvo; }
  /// What the route has of its library of the kind: the name, the label,
  /// the grid and the record numbers that the table holds.
  std::string Side(int16_t kind) {
    // Everything is joined into one string so that a single comparison before and after a refused
    // load covers the name, the label, the grid and the table together.
    const ui::FlexGrid& grid = w().LibraryGrid(kind);
    std::string s = (kind == 1 ? model().g_ContactLibFile : model().g_ResidueLibFile)[kDermal] + "|" +
                    w().LibraryLabel(kind).Caption() + "|";
    for (int32_t r = 0; r < grid.Rows(); ++r)
      for (int32_t c = 0; c < grid.Cols(); ++c) s += grid.TextMatrix(r, c) + ",";
    const LibraryTable& t = model().Library(kind);
    s += "|" + std::to_string(t.Count) + " up to " + std::to_string(t.MaxRec) + ":";
    // RowOfRec maps a record number to its table row, with 0 for a number not held. The loop runs
    // to the limit and not just to MaxRec, so a leftover above the highest number shows up: record
    // 50 left at row 3 would add " 50@3".
    for (int n = 0; n <= kMaxLibRecords; ++n)
      if (t.RowOfRec[n] != 0) s += " " + std::to_string(n) + "@" + std::to_string(t.RowOfRec[n]);
    return s;
  }
};

const char* const kLoadQuestion =
    "If you load a contact function library, the distributions in this grid will be replaced with the distributions "
    "in the selected library. Are you sure you want to load a new contact function library file?";

TEST(frmContactLibrariesTest, LoadExistingLibReplacesTheSide) {
  // The replies follow the road of the load: Yes to the question, a file that does not exist, OK
  // to go back to the dialog, then a file that does.
  Libraries run("answer Yes\nfile \"Missing.SCN\"\nanswer OK\nfile \"Sample.SCN\"\n");
  // An assignment is entered before the load, to show at the end that replacing the library does
  // not touch it.
  run.w().grdConPtr.SetTextMatrix(3, 1, "3");
  const size_t from = run.host->Transcript().size();
  run.w().cmdLoadContactLib.UserClick();
  // The dialog appears twice with the same text. The failed attempt must not change the proposed
  // name, which is still that of the current library.
  const std::string dialog = Dialog("open", "", run.Work(), "Dermal.SCN", "Contact Function Library Files (*.SCN)|*.SCN");
  EXPECT_EQ(run.Since(from),
            Box("Warning", "none [Yes]/No", kLoadQuestion) + "answer Yes\n" + dialog + "file \"Missing.SCN\"\n" +
                Box("Path Error", "none [OK]/Cancel",
                    "Can't find file " + run.Work() +
                        "Missing.SCN. Press 'OK' to return to dialog box and make sure that the path name and file "
                        "name are correctly matched, or press 'Cancel' to return to Contact Function Library.") +
                "answer OK\n" + dialog + "file \"Sample.SCN\"\n");
  // One heading row and nine records.
  EXPECT_EQ(run.w().grdContactLib.Rows(), 10);
  EXPECT_EQ(run.w().lblContactFileName2.Caption(), run.Work() + "Sample.SCN");
  // The chosen file is kept with its full path, while the sample's own library is held by its bare
  // name, Dermal.SCN.
  EXPECT_EQ(run.model().g_ContactLibFile[kDermal], run.Work() + "Sample.SCN");
  EXPECT_EQ(run.w().grdConPtr.TextMatrix(3, 1), "3");  // the assignments stay
}

TEST(frmContactLibrariesTest, AMasterLibraryIsRefusedAndKeepsThePreviousLibrary) {
  Libraries run("answer Yes\nfile \"Master.SCN\"\nanswer OK\n");
  // The master's content is written under the extension .SCN, so the name fits the dialog's filter
  // and the refusal has to come from what the file holds.
  run.folder().Write("work/Master.SCN", run.folder().Read("Sample.MCN"));
  const std::string before = run.Side(1);
  const size_t from = run.host->Transcript().size();
  run.w().cmdLoadContactLib.UserClick();
  const std::string t = run.Since(from);
  // The search for the box starts after the "file" reply, which skips the opening question and the
  // dialog.
  EXPECT_EQ(t.substr(t.find("box", t.find("file"))),
            Box("Warning: Master Library File", "information [OK]",
                run.Work() +
                    "Master.SCN is a Master Contact Function Library file. You cannot import master contact files "
                    "into an RUD file because library files are subject to further editing in the RUD file editor. "
                    "Master files should only be edited in the Library Manager module of Sorvane. Use the Library "
                    "Manager to create a subset library file from the master file.") +
                "answer OK\n");
  EXPECT_EQ(run.Side(1), before);
}

// A library whose record number comes twice stops the checking pass after
// the records before it: the route keeps its library whole, and an index
// of the refused file is refused where it is stored.
TEST(frmContactLibrariesTest, AFailedLoadLeavesTheRouteItsPreviousLibrary) {
  // The part of a record line that follows its number, the same for all records, so that just the
  // numbers can be at fault.
  const std::string records = "0,.5,\"d\",\"\",\"\",0\r\n";
  auto library = [&](const std::string& keyword, std::initializer_list<int> numbers) {
    std::string text = keyword + "\r\n";
    for (int n : numbers) text += std::to_string(n) + "," + records;
    return text;
  };
  {
    // The first two OKs close the two boxes of the failed load. The third answers the refusal of
    // index 50 when the assignments are stored.
    Libraries run("answer Yes\nfile \"Twice.SRS\"\nanswer OK\nanswer OK\nanswer OK\n");
    run.folder().Write("work/Twice.SRS", library("RESIDUESUBSET", {1, 2, 50, 50}));
    const std::string before = run.Side(2);
    run.w().cmdLoadResidueLib.UserClick();
    const std::string t = run.host->Transcript();
    EXPECT_NE(t.find("Twice.SRS is invalid at line 5, record 50: record 50 is used already at line 4.  Residue "
                     "library was not completely loaded."),
              std::string::npos);
    EXPECT_NE(t.find("Twice.SRS is not a valid Residue Function Library file. Try another file name."),
              std::string::npos);
    // Records 1, 2 and 50 were read before the repeat was found, so an equal Side means that none
    // of them stayed in the table.
    EXPECT_EQ(run.Side(2), before);
    // Record 50 occurs in the refused file. If its entry had survived in the table, this index
    // would be accepted instead of refused.
    run.ResidueRow(2, {"50"});
    EXPECT_EQ(run.Store(),
              Box("Warning", "information [OK]",
                  "Under Post Application Residue Assignments, the residue index 50 is invalid. There is no "
                  "corresponding distribution in the Residue Function Library") +
                  "answer OK\n");
  }
  {
    Libraries run("answer Yes\nfile \"Twice.SCN\"\nanswer OK\nanswer OK\nanswer Yes\nanswer OK\n");
    run.folder().Write("work/Twice.SCN", library("CONTACTSUBSET", {1, 2, 3, 4, 4}));
    const std::string before = run.Side(1);
    run.w().cmdLoadContactLib.UserClick();
    EXPECT_NE(run.host->Transcript().find("Twice.SCN is invalid at line 6, record 4: record 4 is used already at line "
                                          "5.  Contact library was not completely loaded."),
              std::string::npos);
    EXPECT_EQ(run.Side(1), before);
    run.w().cmdHtM.UserClick();
    frmHtM& h = run.cx->htm;
    // The same check from another window: 4 is found in the refused file, while the route's
    // library ends at 3. Return completes the entry before Close tests it.
    h.txtHTMIndex(1).UserType("4");
    h.txtHTMIndex(1).UserKey(ui::vbKeyReturn, 0, ui::vbKeyReturn);
    const size_t from = run.host->Transcript().size();
    h.cmdClose.UserClick();
    EXPECT_EQ(run.Since(from),
              Box("Hand-to-mouth Contact Index", "information [OK]",
                  "There is no distribution record in the current contact library with index number 4.") +
                  "answer OK\n");
    // The refused index keeps the window open.
    EXPECT_TRUE(h.Visible());
  }
}

TEST(frmContactLibrariesTest, CreateNewThenLeaveWithoutSaving) {
  // The first No belongs to the first click, which ends there. Yes and the file name open the
  // manager on the second click, and the last No declines to save on leaving it.
  Libraries run("answer No\nanswer Yes\nfile \"New.SCN\"\nanswer No\n");
  run.w().cmdNewConLib.UserClick();  // No to the question
  // Declining the question moves the focus to the help button, and so does the return from the
  // manager further down.
  EXPECT_TRUE(run.w().cmdHelpContactLib.HasFocus());
  EXPECT_FALSE(run.manager().Visible());
  run.w().cmdNewConLib.UserClick();
  ASSERT_TRUE(run.manager().Visible());
  EXPECT_EQ(run.manager().Caption(), "Sorvane Library Manager - Contact Functions");
  EXPECT_EQ(run.manager().lblFileType2.Caption(), "Subset Contact");
  // The manager was opened for one library of the route, so Open is disabled while Quick Save is
  // offered.
  EXPECT_FALSE(run.manager().mnuOpen.Enabled());
  EXPECT_TRUE(run.manager().cmdQuickSave.Visible());
  // The label shows the new name as soon as the manager opens, before anything is saved. The exit
  // without saving has to set it back.
  EXPECT_EQ(run.w().lblContactFileName2.Caption(), run.Work() + "New.SCN");
  // The manager's folder is kept without the closing slash that Work() has.
  EXPECT_EQ(run.cx->lib().g_LibraryFolder + "/", run.Work());
  EXPECT_EQ(run.state().g_NewFileMode, 1);
  run.manager().mnuExit.UserClick();
  EXPECT_FALSE(run.manager().Loaded());
  EXPECT_EQ(run.w().lblContactFileName2.Caption(), "Dermal.SCN");
  EXPECT_EQ(run.model().g_ContactLibFile[kDermal], "Dermal.SCN");
  EXPECT_TRUE(run.w().cmdHelpContactLib.HasFocus());
  // The heading and three records: the grid was not emptied for a library that was never saved.
  EXPECT_EQ(run.w().grdContactLib.Rows(), 4);  // still the library from before
  EXPECT_NE(run.host->Transcript().find(
                Box("Create New Contact Distribution Library", "exclamation [Yes]/No",
                    "If you start a new Contact Function Library, the contact distributions displayed on this form "
                    "will be replaced with the distributions from the new library.\\n\\n\\nAre you sure you want "
                    "to create a new Contact Function Library?")),
            std::string::npos);
}

// While the manager opened from the dermal route is open, neither another
// route nor the route's own leaving commands take the window: its return
// then acts on the dermal route's contact side, where it came from.
TEST(frmContactLibrariesTest, TheRouteStaysWhileTheManagerIsOpen) {
  const std::string refusal =
      Box("Library Manager", "information [OK]",
          "The Library Manager is open for a library of this route. Exit the Library Manager first.") +
      "answer OK\n";
  // Seven OKs for the seven commands tried below, then No to saving on the manager's exit. Another
  // command added to the list needs another OK here.
  Libraries run("answer Yes\nfile \"New.SCN\"\nanswer OK\nanswer OK\nanswer OK\nanswer OK\nanswer OK\nanswer OK\n"
                "answer OK\nanswer No\n");
  // The oral route's name is noted so that the end of the test can show that the manager's return
  // did not write to the wrong route.
  const std::string oral = run.model().g_ContactLibFile[kOral];
  run.w().cmdNewConLib.UserClick();
  ASSERT_TRUE(run.manager().Visible());
  const size_t from = run.host->Transcript().size();
  run.main().mnuOral.UserClick();
  run.w().cmdExit.UserClick();
  run.w().cmdCancel.UserClick();
  // Nor do the file commands that would take the file from under them.
  run.main().mnuClose.UserClick();
  run.main().mnuNew.UserClick();
  run.main().mnuOpen.UserClick();
  run.main().mnuAppend.Click();
  // Seven refusals in a row with nothing between them: no command got as far as a question or a
  // dialog of its own.
  EXPECT_EQ(run.Since(from), refusal + refusal + refusal + refusal + refusal + refusal + refusal);
  EXPECT_EQ(run.state().g_CurrentRoute, kDermal);
  // Close, New and Open would each have given up the named file; the flag shows that it is still
  // the current one.
  EXPECT_EQ(run.state().g_TreatmentFileNamed, 1);
  run.manager().mnuExit.UserClick();  // No to saving the new library
  EXPECT_EQ(run.model().g_ContactLibFile[kDermal], "Dermal.SCN");
  EXPECT_EQ(run.model().g_ContactLibFile[kOral], oral);
  EXPECT_TRUE(run.w().Visible());
}

// The editor's Exit waits for the manager, which holds an entered record
// that its library does not hold yet: nothing closes, nothing is lost.
TEST(frmContactLibrariesTest, ExitOfTheEditorWaitsForTheManagersUnsavedLibrary) {
  Libraries run("answer OK\n");
  run.w().cmdEditContactLib.UserClick();
  ASSERT_TRUE(run.manager().Visible());
  library::frmShelvo& m = run.manager();
  // The click has to succeed before the typing means anything, as it selects the record whose
  // description is changed.
  ASSERT_EQ(m.grdLib.UserCellClick(2, 1), ui::UserResult::Done);
  m.txtDocSF.UserType("changed");
  // Enter puts the text into the manager's library in memory. It has not been saved to the file,
  // so closing now would lose it.
  m.cmdEnter.UserClick();
  const size_t from = run.host->Transcript().size();
  run.main().mnuExit.UserClick();
  EXPECT_EQ(run.Since(from),
            Box("Library Manager", "information [OK]",
                "The Library Manager is open for a library of this route. Exit the Library Manager first.") +
                "answer OK\n");
  EXPECT_TRUE(m.Visible());
  EXPECT_TRUE(run.main().Loaded());
  // The entered description is still in the manager's table after the refusal, so the user can go
  // back and save it.
  EXPECT_EQ(run.cx->lib().g_LibDesc[2], "changed");
}

TEST(frmContactLibrariesTest, EditSavedUnderANewNameIsImportedAgain) {
  // The one reply is for Save As. Edit asks nothing beforehand, and Exit finds nothing left to
  // save.
  Libraries run("file \"Copy.SCN\"\n");
  run.w().cmdEditContactLib.UserClick();
  ASSERT_TRUE(run.manager().Visible());
  // The route holds the bare name Dermal.SCN, but the manager shows the full path of the file it
  // opened.
  EXPECT_EQ(run.manager().lblCFName.Caption(), run.Work() + "Dermal.SCN");
  run.manager().mnuSaveAs.UserClick();
  // Save As already gives the route the new name, before the manager is left. The exit then reads
  // the library from that file, as the label and the grid below show.
  EXPECT_EQ(run.model().g_ContactLibFile[kDermal], run.Work() + "Copy.SCN");
  run.manager().mnuExit.UserClick();
  EXPECT_FALSE(run.manager().Loaded());
  EXPECT_TRUE(run.w().Visible());
  EXPECT_EQ(run.w().lblContactFileName2.Caption(), run.Work() + "Copy.SCN");
  EXPECT_EQ(run.w().grdContactLib.Rows(), 4);
  EXPECT_EQ(run.w().grdContactLib.TextMatrix(3, 1), "Binary contact");
}

TEST(frmContactLibrariesTest, AnEmptyLibrarySavedLeavesTheSideEmpty) {
  Libraries run("answer Yes\nfile \"Empty.SCN\"\nanswer OK\nanswer OK\n");
  run.w().cmdNewConLib.UserClick();
  // Saving without entering a record leaves a file with no distributions. The exit tries to import
  // it, fails, and reports this in two boxes, one for each OK in the script.
  run.manager().mnuSave.UserClick();
  const size_t from = run.host->Transcript().size();
  run.manager().mnuExit.UserClick();
  const std::string name = run.Work() + "Empty.SCN";
  EXPECT_EQ(run.Since(from),
            Box("Warning", "none [OK]", name + " is not a valid Contact Function Library file. It has no contact "
                                               "distributions.") +
                "answer OK\n" +
                Box("Warning", "exclamation [OK]",
                    "File " + name + " is not a valid Contact Function Library file. Try another file name.") +
                "answer OK\n");
  // Unlike an exit without saving, the earlier library does not come back: the route keeps the new
  // file's name although its import failed. Only the heading row is left in the grid, the label is
  // blank and the table is empty.
  EXPECT_EQ(run.model().g_ContactLibFile[kDermal], name);
  EXPECT_EQ(run.w().grdContactLib.Rows(), 1);
  EXPECT_EQ(run.w().lblContactFileName2.Caption(), "");
  EXPECT_EQ(run.model().g_ConLib.Count, 0);
}

TEST(frmContactLibrariesTest, HelpOfTheFourAreas) {
  Libraries run("answer Yes\nanswer OK\nanswer OK\nanswer No\n");
  run.Revisit(kOral);
  run.w().cmdHelpContactLib.UserClick();
  run.w().cmdHelpResidueLib.UserClick();
  run.w().cmdHelpResidueIndex.UserClick();
  const std::string t = run.host->Transcript();
  // Line breaks inside a box's text are written to the transcript as a backslash and an n. The
  // real line end right after the colon therefore means that the contact help has no text here, on
  // the oral route.
  EXPECT_NE(t.find("box \"Contact Library Help\" information [OK]: \n"), std::string::npos);
  EXPECT_NE(t.find("box \"Residue Library Help\" information [OK]: Create New Library: opens the Sorvane Library "
                   "editor with a blank residue library file"),
            std::string::npos);
  // The text runs straight into the answer, so this sentence must be the last one of its box.
  EXPECT_NE(t.find("This will replace the existing library, if any.\nanswer OK\n"), std::string::npos);
  EXPECT_NE(t.find("For each Scenario:\\nMax period of residue persistance (up to 365 days). Note that no exposure "
                   "will be calculated for the corresponding application after this period.\\nApplicator exposure"),
            std::string::npos);
}

}  // namespace
}  // namespace treatment
