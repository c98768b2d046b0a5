// Export and import, Renum Pointers and Del Unused Rows of the list window.
#include <string>

#include <gtest/gtest.h>

#include "dietary/frmRDL.h"
#include "tests/dietary/RdlWindow.h"
#include "tests/dietary/ResGridFixture.h"

namespace dietary {
namespace {

const std::string kInfo = "information [OK]";

// Only the question itself; the tests append the answer they give.
const std::string kImportQuestion =
    RdlBox("Import RDL file", "question [Yes]/No",
           "Are you sure that you want to import a residue list file? This will overwrite the current list file "
           "displayed here. (You might want to save (export) the current list first.)");

// One complete import: confirm, choose the file, acknowledge the closing box. It suits files that
// load and files that are rejected, since both end in a box with OK.
std::string ImportScript(const std::string& file) {
  return "click frmRDL.cmdLoadLib\nanswer Yes\nfile \"" + file + "\"\nanswer OK\n";
}

// The export asks for a file first and for a documentation text second. The two rows have
// different types and leave gaps on purpose, to show how empty cells are written.
TEST(RdlExportTest, TheCheckedListGoesToTheChosenFile) {
  RdlWindow w("click frmRDL.cmdSaveLib\nfile \"list.RDL\"\ninput \"  Apples 2011 \"\nanswer OK\n");
  w.Open();
  w.Row(3, "4", "1.5", ".25", "", "normal");
  w.Row(7, "0", "2.5");
  const std::string path = w.folder.File("list.RDL");
  EXPECT_EQ(w.Play(), "save \"Residue distribution list (RDL) file name\" folder \"" + w.Folder() +
                          "\" file \"\" filter \"RDL files (*.RDL)|*.RDL\" index 1\nfile \"list.RDL\"\n"
                          "inputbox \"RDL Documentation\" default \"\": Enter optional documentation text here "
                          "first:\ninput \"  Apples 2011 \"\n" +
                          RdlBox("RDL file saved", kInfo, "RDL file was saved to file " + path) + "answer OK\n");
  // The documentation line is trimmed, START opens the rows and -1 ends them. The type decides how
  // many parameters a row has: type 4 writes three, with the empty one as 0, and type 0 writes
  // one. A missing comment becomes three blanks in quotes.
  EXPECT_EQ(w.folder.Read("list.RDL"), "Apples 2011\r\nSTART\r\n3,4,1.5,.25,0,\"normal\"\r\n7,0,2.5,\"   \"\r\n-1\r\n");
}

// Type 9 is outside 0-6. The script has no file step, and the transcript ends after the warning,
// so the save dialog was not opened; the focus goes back to the grid for correction.
TEST(RdlExportTest, AFailedCheckStopsBeforeTheDialog) {
  RdlWindow w("click frmRDL.cmdSaveLib\nanswer OK\n");
  w.Open();
  w.Row(2, "9");
  EXPECT_EQ(w.Play(), RdlBox("Warning", kInfo,
                             "In Residue Distribution List, index 2, a valid distribution type (0-6) must be "
                             "provided.") +
                          "answer OK\n");
  EXPECT_TRUE(w.grid().HasFocus());
}

// Window a exports and window b imports the same file, then all 500 slots are compared. The slots
// cover several types, a comment containing a comma, a negative parameter, type -1 with a value,
// an entry that names a file, and the last index, 500.
TEST(RdlImportTest, ARoundTripLeavesTheListAsItWas) {
  RdlWindow a("click frmRDL.cmdSaveLib\nfile \"list.RDL\"\ninput cancel\nanswer OK\n");
  a.folder.Write("apples.RDF", "1\r\n");
  a.Slot(1, 1, {0, 2, 6, 0}, "uniform, with a comma");
  a.Slot(2, 2, {0, 1, 0.5f, 3}, "pareto");
  a.Slot(3, 3, {0, 0.1f, 0.2f, 0.30000001f});
  a.Slot(40, 4, {0, 1.5f, 0.25f, 0}, "normal");
  a.Slot(41, 5, {0, 3, 1, -2}, "lognormal, negative cap");
  a.Slot(77, -1, {0, 2.5f, 0, 0});
  a.Slot(500, 6, {0, 0, 0, 0}, "file", "apples.RDF");
  a.Open();
  a.Play();
  ASSERT_TRUE(a.folder.Read("list.RDL").size() > 0);

  RdlWindow b(ImportScript(a.folder.File("list.RDL")));
  // Slot 500 refers to apples.RDF, which exists only in the folder of window a, so b has to look
  // there.
  b.context->data.g_ResidueFileFolder = a.Folder();
  // This slot is not in the imported file. It must be gone afterwards, or the comparison fails at
  // index 9.
  b.Slot(9, 1, {0, 1, 2, 0}, "replaced");
  b.Open();
  b.Play();
  int16_t status = 0;
  // Importing fills only the grid. ReadRDL() checks the grid and moves it to the stored list,
  // which is what the loop compares; status 0 means that the check passed.
  b.form().ReadRDL(status);
  ASSERT_EQ(status, 0) << b.host->Transcript();
  const ResidueDataSet& x = a.context->data;
  const ResidueDataSet& y = b.context->data;
  EXPECT_EQ(y.g_NRdlEntries, x.g_NRdlEntries);
  for (size_t i = 1; i <= 500; ++i) {
    EXPECT_EQ(y.g_RdlType[i], x.g_RdlType[i]) << i;
    EXPECT_EQ(y.g_RdlParam[i], x.g_RdlParam[i]) << i;
    EXPECT_EQ(y.g_RdlFileName[i], x.g_RdlFileName[i]) << i;
    EXPECT_EQ(y.g_RdlComment[i], x.g_RdlComment[i]) << i;
  }
  EXPECT_EQ(b.context->host.screen().MousePointer(), ui::vbDefault);
}

// After an import the grid and the stored list differ until the list is checked. The file's first
// line is empty, which shows that documentation is optional.
TEST(RdlImportTest, TheStoredListWaitsForTheCheck) {
  RdlWindow w(ImportScript("list.RDL"));
  w.folder.Write("list.RDL", "\r\nSTART\r\n2,0,7,\"seven\"\r\n-1\r\n");
  w.Slot(9, 1, {0, 1, 2, 0});
  w.Open();
  EXPECT_EQ(w.Play(), kImportQuestion + "answer Yes\nopen \"Available RDL files\" folder \"" + w.Folder() +
                          "\" file \"\" filter \"Residue Distribution List Files (*.RDL)|*.RDL;*.rdl\" index 1\n"
                          "file \"list.RDL\"\n" +
                          RdlBox("Residue Distribution File", kInfo,
                                 "Residue distribution list file " + w.folder.File("list.RDL") +
                                     " has been loaded into the current residue distribution list grid.") +
                          "answer OK\n");
  EXPECT_EQ(w.Cells(2), "0|7|||seven");
  EXPECT_EQ(w.Cells(9), "||||");  // the file replaces the list shown
  // The grid no longer shows row 9, but the stored entry is still there.
  EXPECT_EQ(w.context->data.g_RdlType[9], 1);
  EXPECT_EQ(w.context->data.g_RdlType[2], 0);
}

// Four attempts in one script: declining the question, a file that does not exist, an index beyond
// 500, and a row with a letter where a number belongs. The state left by one attempt is the start
// of the next.
TEST(RdlImportTest, QuestionMissingFilesAndFilesThatStopEarly) {
  RdlWindow w(
      "click frmRDL.cmdLoadLib\nanswer No\n"
      "click frmRDL.cmdLoadLib\nanswer Yes\nfile \"gone.RDL\"\nanswer OK\nfile \"gone.RDL\"\nanswer Cancel\n" +
      ImportScript("big.RDL") + ImportScript("part.RDL"));
  w.folder.Write("big.RDL", "doc\r\nSTART\r\n600,0,1,\"a\"\r\n-1\r\n");
  w.folder.Write("part.RDL", "doc\r\nSTART\r\n4,1,1,2,\"a\"\r\n5,1,x,2,\"b\"\r\n");
  w.Slot(9, 1, {0, 1, 2, 0});
  w.Open();
  const std::string& t = w.Play();
  const std::string missing = RdlBox("Path Error", "information [OK]/Cancel",
                                     "Can't find file " + w.folder.File("gone.RDL") +
                                         ". Press 'OK' to return to dialog box and make sure that the path name "
                                         "and file name are correctly matched, or press 'Cancel' to return to "
                                         "residue distribution list grid.");
  EXPECT_EQ(t.rfind(kImportQuestion + "answer No\n", 0), 0u);
  // "OK" on the path error opens the file dialog again, so the script names a file a second time;
  // "Cancel" goes back to the grid.
  EXPECT_NE(t.find(missing + "answer OK\nopen"), std::string::npos) << t;
  EXPECT_NE(t.find(missing + "answer Cancel\n"), std::string::npos);
  EXPECT_NE(t.find("is invalid. Last valid Function index number was600  Residue distribution list was not "
                   "completely loaded."),
            std::string::npos);
  EXPECT_NE(t.find(w.folder.File("part.RDL") + " is invalid at index number5  Residue distribution list was not "
                                               "completely loaded."),
            std::string::npos);
  EXPECT_EQ(w.Cells(4), "1|1|2||a");  // the row before the failure stays
  EXPECT_EQ(w.Cells(9), "||||");      // part.RDL replaced the list, big.RDL did not
}

// ------------------------------------------------------------ pointers

struct PointerWindow : GridFixture {
  // Gives commodity 1 a residue of 2 so that it has a row in the grid, and shows two pointer
  // columns, as the tests use two pointers for it.
  explicit PointerWindow(const std::string& script) : GridFixture(script) {
    Include(1, 2.0f);
    d.g_NPointerColumns = d.g_NPointerColumnsShown = 2;
  }
  // The assignment grid is shown first because the list window is opened modeless with it as
  // owner. Both stay available, so a test can check that pointer changes reach the grid.
  std::string Play() {
    Show();
    context.data.g_RdlFormOpen = 1;
    context.rdlForm.Show(ui::vbModeless, &grid);
    host.Play();
    return host.Transcript();
  }
  frmRDL& rdl() { return context.rdlForm; }
};

// The first click only brings up the From and To boxes. 501 is refused as above 500; From is then
// corrected to 3 while To keeps its 12, and the confirmed change runs.
TEST(RdlRenumberTest, ReplacesOnePointerValueEverywhere) {
  PointerWindow w(
      "click frmRDL.cmdRenumber\n"
      "type frmRDL.txtFrom \"501\"\ntype frmRDL.txtTo \"12\"\nclick frmRDL.cmdRenumber\nanswer OK\n"
      "type frmRDL.txtFrom \"3\"\nclick frmRDL.cmdRenumber\nanswer Yes\nanswer OK\n");
  w.DefineSlots({3, 12});
  // Pointer slots count from 1, so slot 0 is unused. Both pointers hold 3 to show that each column
  // is searched, not just the first.
  w.d.g_CommodityRdlPointer[1] = {0, 3, 3, 0, 0, 0};
  w.d.g_CommodityRdlRatio[1] = {0, 0.5f, 0.5f, 0, 0, 0};
  w.d.g_CommodityRdlPointer[2] = {0, 3, 0, 0, 0, 0};  // residue 0: untouched
  const std::string t = w.Play();
  EXPECT_EQ(t, Box("Warning!", "information", "[OK]", "From and To values must be between 0 and 500.") + "answer OK\n" +
                   Box("Confirmation", "question", "[Yes]/No",
                       "Are you sure you want to change all distribution pointers in the Residue Assignment Grid "
                       "from 3 to 12?") +
                   "answer Yes\n" +
                   Box("Change completed!", "information", "[OK]", "All RDF pointers changed from from 3 to 12.") +
                   "answer OK\n");
  EXPECT_EQ(w.d.g_CommodityRdlPointer[1][1], 12);
  EXPECT_EQ(w.d.g_CommodityRdlPointer[1][2], 12);
  EXPECT_EQ(w.d.g_CommodityRdlPointer[2][1], 3);
  // Columns 8 and 10 show the first and second pointer; the grid must follow the data without
  // being reopened.
  EXPECT_EQ(w.Cell(1, 8), "12");
  EXPECT_EQ(w.Cell(1, 10), "12");
  // After a change the boxes are emptied and hidden again, and the close-up button they had
  // replaced comes back.
  EXPECT_FALSE(w.rdl().txtFrom.Visible());
  EXPECT_EQ(w.rdl().txtFrom.Text(), "");
  EXPECT_TRUE(w.rdl().cmdCloseUp.Visible());
  EXPECT_TRUE(w.grid.Enabled());
}

// The same button opens and closes the renumbering. A second click with both boxes blank means
// there is nothing to do, so it restores the normal buttons without a question.
TEST(RdlRenumberTest, BlankBoxesOpenAndCloseTheRenumbering) {
  PointerWindow w("click frmRDL.cmdRenumber\n");
  w.Play();
  EXPECT_TRUE(w.rdl().txtFrom.Visible());
  EXPECT_TRUE(w.rdl().lblTo.Visible());
  EXPECT_FALSE(w.rdl().cmdCloseUp.Visible());
  EXPECT_TRUE(w.rdl().txtFrom.HasFocus());
  w.rdl().cmdRenumber.UserClick();
  EXPECT_FALSE(w.rdl().txtFrom.Visible());
  EXPECT_TRUE(w.rdl().cmdCloseUp.Visible());
}

// Used slots 1, 2, 5 and 9 become 1, 2, 3 and 4, and pointers move along: 5 turns into 3 and 9
// into 4, while 2 stays. Pointer 7 named an unused slot and becomes -1.
TEST(RdlCloseUpTest, SlotsOneTwoFiveAndNineCloseUpWithTheirPointers) {
  PointerWindow w("click frmRDL.cmdCloseUp\nanswer Yes\n");
  for (int i : {1, 2, 5, 9}) w.context.data.g_RdlType[static_cast<size_t>(i)] = 1;
  // The second parameter repeats the old slot number, so a row's origin can be read after the
  // move: "1|1|9||" in row 4 came from slot 9.
  for (int i : {1, 2, 5, 9}) w.context.data.g_RdlParam[static_cast<size_t>(i)] = {0, 1, static_cast<float>(i), 0};
  w.d.g_NRdlEntries = 4;
  w.d.g_CommodityRdlPointer[1] = {0, 5, 9, 0, 0, 0};
  w.d.g_CommodityRdlRatio[1] = {0, 0.5f, 0.5f, 0, 0, 0};
  // Commodity 3 has no residue and no grid row, but its pointers must still be adjusted, or they
  // would name the wrong slots. Renumbering a single value, by contrast, leaves such commodities
  // alone.
  w.d.g_CommodityRdlPointer[3] = {0, 7, 2, 0, 0, 0};  // not in the grid's view
  const std::string t = w.Play();
  EXPECT_EQ(t.rfind("box \"Confirmation\" information [Yes]/No: Deleting unused rows from this list will reindex", 0),
            0u)
      << t;
  frmRDL& rdl = w.rdl();
  const auto cells = [&](int row) {
    std::string text;
    for (int col = 1; col <= 5; ++col) text += (col > 1 ? "|" : "") + rdl.grdExposLib.TextMatrix(row, col);
    return text;
  };
  EXPECT_EQ(cells(3), "1|1|5||");
  EXPECT_EQ(cells(4), "1|1|9||");
  for (int row = 5; row <= 9; ++row) EXPECT_EQ(cells(row), "||||") << row;
  // The pointers in the data have already changed while the stored list has not. Leaving without
  // storing the list would separate the two, so cancelling is switched off.
  EXPECT_EQ(rdl.cmdCancel.Caption(), "Can't cancel");
  EXPECT_FALSE(rdl.cmdCancel.Enabled());
  EXPECT_EQ(w.Cell(1, 8), "3");
  EXPECT_EQ(w.Cell(1, 10), "4");
  EXPECT_EQ(w.d.g_CommodityRdlPointer[1][1], 3);
  EXPECT_EQ(w.d.g_CommodityRdlPointer[3][1], -1);
  EXPECT_EQ(w.d.g_CommodityRdlPointer[3][2], 2);
  // The stored list follows when the window is closed.
  EXPECT_EQ(w.d.g_RdlType[9], 1);
  // Leaving through this button stores the closed-up list: old slot 9 is emptied and its
  // parameters are found in slot 4. The number of entries stays 4, because rows only moved.
  rdl.cmdExit.UserClick();
  EXPECT_EQ(w.d.g_RdlType[9], 0);
  EXPECT_EQ(w.d.g_RdlParam[4][2], 9);
  EXPECT_EQ(w.d.g_NRdlEntries, 4);
}

// Rows 1 and 2 follow each other without a gap, so only a notice appears. No pointer was changed,
// and cancelling therefore stays possible.
TEST(RdlCloseUpTest, NoGapNothingToDo) {
  RdlWindow w("click frmRDL.cmdCloseUp\nanswer OK\n");
  w.Slot(1, 1, {0, 1, 2, 0});
  w.Slot(2, -1, {0, 1, 0, 0});
  w.Open();
  EXPECT_EQ(w.Play(), RdlBox("Residue Distribution List", kInfo,
                             "There are no empty rows to close up in the residue distribution list.") +
                          "answer OK\n");
  EXPECT_TRUE(w.form().cmdCancel.Enabled());
}

}  // namespace
}  // namespace dietary
