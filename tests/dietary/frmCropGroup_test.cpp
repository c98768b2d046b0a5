/*
 * Plays scripted sessions against the crop-group window and checks both the transcript and the
 * residue data left behind. A test builds a CropGroupTool, which prepares a small catalogue and an
 * open new file, puts starting residues into the data set where it needs them, and then calls
 * Play(). The script opens the window from the add or drop menu of the residue editor, so the
 * starting data must be in place before Play(). Boxes and answers land in one transcript in the
 * order they happen, so an exact comparison also proves that no extra message appeared.
 */
#include "dietary/frmCropGroup.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "dietary/PelqContext.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace dietary {
namespace {

// Builds the transcript text of one message box. The answer is a separate transcript line, so
// expectations append "answer OK\n" or similar themselves.
std::string Box(const std::string& title, const std::string& iconAndButtons, const std::string& text) {
  return "box \"" + title + "\" " + iconAndButtons + ": " + text + "\n";
}

// Five commodities whose crop groups can be worked out by hand:
//
//  c  code        crop  name    food forms  CSFII groups  NHANES groups
//  1  01010000    1A    Carrot  1, 2        6, 7          2, 3
//  2  01020000    4A    Apple   3           13, 14        11, 12
//  3  01030000    O     Beef    none        1             1
//  4  01040000          Water   none        none          none
//  5  "0105000 "  13B   Rice    none        30, 32        37, 39
//
// CSFII crop-group names are "Crop Group k" (the check box shows "Group k"),
// NHANES names "(CODE) Group k".
struct CropGroupTool {
  // dataSet picks the group count and the naming: 0 gives "Crop Group k", other values "(CODE)
  // Group k". The script is only stored here and does not run until Play(), which leaves room for
  // a test to change the data first.
  CropGroupTool(int16_t dataSet, const std::string& script) : host(script), context(host) {
    previous = std::filesystem::current_path();
    // The working directory belongs to the whole process, so the old one is saved first and the
    // destructor puts it back. Without that, later tests would run inside this test's folder.
    std::filesystem::current_path(folder.path());
    common::SupportFileSettings& s = context.support;
    s.g_DataSetFlag = dataSet;
    s.g_NCommodities = s.g_NMasterCommodities = s.g_LastCommodityIndex = 5;
    s.g_NFoodforms = 3;
    context.setup.g_ResidueFolder = folder.path() + "/";
    common::Catalogue& k = context.catalogue;
    const int groups = common::CropGroupCount(dataSet);
    k.g_NCropGroups = static_cast<int16_t>(groups);
    // Slot 0 holds the entry for all groups and slots 1 to groups the real names, which leaves one
    // empty slot at the end.
    k.g_CropGroupName.assign(groups + 2, "");
    k.g_CropGroupName[0] = "All crop groups";
    for (int g = 1; g <= groups; ++g)
      k.g_CropGroupName[g] = dataSet == 0 ? "Crop Group " + std::to_string(g)
                                          : "(" + common::CropGroupCodeLabel(dataSet, g) + ") Group " + std::to_string(g);
    k.g_CropGroupInAll.assign(groups + 1, 1);
    // The catalogue vectors are 1-based with an unused slot 0, and the same index means the same
    // commodity in each of them. The Rice code keeps its trailing blank, so it is eight characters
    // long like the others; the saved list in the last test depends on that width.
    k.g_CommodityCode = {"", "01010000", "01020000", "01030000", "01040000", "0105000 "};
    k.g_CommodityCropGroup = {"", "1A", "4A", "O", "", "13B"};
    k.g_CommodityName = {"", "Carrot", "Apple", "Beef", "Water", "Rice"};
    // Count and first index together give a commodity's run of food forms: Carrot has 2 starting
    // at 1, so 1 and 2; Apple has 1 starting at 3. That uses up the 3 food forms set above.
    k.g_CommodityNFFMaster = {0, 2, 1, 0, 0, 0};
    k.g_CommodityFirstFF = {0, 1, 3, 0, 0, 0};
    // Has to follow the codes and crop groups above, because it counts members from them.
    common::CountCropGroupMembers(s, k);
    // The sizes match the 5 commodities and 3 food forms of the settings; the tests then write
    // residues straight into these tables by index.
    context.data.SizeTables(5, 3);
    context.data.g_FoodformCode = {0, 100, 121, 12};
    context.Editor().Show();  // its creation resets the file state
    // Set after Show(), since the reset would wipe them. They describe a new file that is open,
    // which is why the first test expects the caption "Creating new file: x.R98".
    context.data.g_FileOpen = 1;
    context.data.g_NewFile = 1;
    context.data.g_ResidueFileName = "x.R98";
  }
  // Runs before the members are destroyed, so the process has left the folder by the time the
  // folder object goes away.
  ~CropGroupTool() { std::filesystem::current_path(previous); }

  // Runs the whole script and returns what was logged. State a script relies on must be set before
  // this call, and results are read after it.
  const std::string& Play() {
    host.Play();
    return host.Transcript();
  }
  ResidueDataSet& data() { return context.data; }
  frmCropGroup& tool() { return context.CropGroupTool(); }

  // The declaration order matters: members are built top to bottom and destroyed bottom to top, so
  // the host exists before the context that is constructed from it and outlives it.
  testing_support::TempFolder folder;
  std::filesystem::path previous;
  ui::ScriptedHost host;
  PelqContext context;
};

// The closing message of a successful add, including its answer. Scripts that reach it need a
// matching "answer OK" step.
const std::string kSetToDefaults =
    Box("For your information", "information [OK]", "Residue values set to default values for selected crop groups.") +
    "answer OK\n";

// With no residue in the selected groups there is nothing to overwrite, so the replace question
// must not appear. Box indices are zero-based while groups count from 1: chkCategory(5) is group 6
// with Carrot, chkCategory(13) is group 14 with Apple.
TEST(frmCropGroupTest, AddSetsTheGroupDefaultWithoutAskingWhenNothingIsThere) {
  CropGroupTool run(0,
                    "click frmResidueORV.mnuCGAdd\n"
                    "show frmCropGroupORV.lblheader1\n"
                    "show frmCropGroupORV.lblShowFds(0)\n"
                    "show frmCropGroupORV.chkCategory(0)\n"
                    "click frmCropGroupORV.chkCategory(5)\n"
                    "show frmCropGroupORV.txtdefres(5)\n"
                    "type frmCropGroupORV.txtdefres(5) \"0.5\"\n"
                    "click frmCropGroupORV.chkCategory(13)\n"
                    "type frmCropGroupORV.txtdefres(13) \"2\"\n"
                    "click frmCropGroupORV.cmdcategoryok\n"
                    "answer OK\n");
  // A default reaches only food forms that count as included. Apple's single form is number 3, so
  // g_FoodformResidue[3] becomes 2, while Carrot's form 1 stays 0 although Carrot itself gets 0.5.
  run.data().g_CommodityNFF[2] = 1;  // Apple's food form is included, Carrot's are not
  run.data().g_FileSaved = 0;
  EXPECT_EQ(run.Play(), "frmCropGroupORV.lblheader1:      Add all commodities for selected Crop Groups\n"
                        "frmCropGroupORV.lblShowFds(0):   O\n"
                        "frmCropGroupORV.chkCategory(0): [ ] Group 1\n"
                        "frmCropGroupORV.txtdefres(5): .000000\n" +
                            kSetToDefaults);
  const ResidueDataSet& d = run.data();
  EXPECT_EQ(d.g_CommodityResidue[1], 0.5f);  // group 6, "1"
  EXPECT_EQ(d.g_FoodformResidue[1], 0.0f);
  EXPECT_EQ(d.g_CommodityResidue[2], 2.0f);  // group 14, "4A"
  EXPECT_EQ(d.g_FoodformResidue[3], 2.0f);
  EXPECT_EQ(d.g_CommodityResidue[3], 0.0f);
  // Carrot and Apple now have residues, so the count goes from 0 to 2 and the menu that views
  // included foods becomes available.
  EXPECT_EQ(d.g_NIncludedCommodities, 2);
  EXPECT_EQ(d.g_FileSaved, 0);
  EXPECT_TRUE(run.context.residueORV.mnuFoodViewInc.Enabled());
  EXPECT_FALSE(run.tool().Visible());
  EXPECT_TRUE(run.context.residueORV.Visible());
  EXPECT_EQ(run.tool().Caption(), "Creating new file: x.R98");
}

// One existing residue in a selected group is enough to bring up the question. Each answer runs in
// a fresh tool, because the first run would change the starting data of the next.
TEST(frmCropGroupTest, AddAsksWhetherToReplaceExistingResidues) {
  struct Case {
    const char* answer;
    float commodity, first, second;  // residues of Carrot and its two food forms afterwards
  };
  // Carrot starts with 0.1 for itself and its first form and 0 for the second. "No" fills only the
  // zero, giving 0.1, 0.1, 0.7; "Yes" overwrites all three with 0.7; "Cancel" leaves all three as
  // they were.
  for (const Case& c : {Case{"No", 0.1f, 0.1f, 0.7f}, Case{"Yes", 0.7f, 0.7f, 0.7f}, Case{"Cancel", 0.1f, 0.1f, 0}}) {
    // Box 6 is group 7, the second group that holds Carrot. Only "No" and "Yes" go on to the
    // closing message, so the script adds the extra "answer OK" for those two and not for
    // "Cancel".
    CropGroupTool run(0, std::string("click frmResidueORV.mnuCGAdd\n"
                                     "click frmCropGroupORV.chkCategory(6)\n"
                                     "type frmCropGroupORV.txtdefres(6) \"0.7\"\n"
                                     "click frmCropGroupORV.cmdcategoryok\n"
                                     "answer ") + c.answer + "\n" + (c.answer[0] == 'C' ? "" : "answer OK\n"));
    ResidueDataSet& d = run.data();
    d.g_CommodityResidue[1] = 0.1f;
    d.g_CommodityNFF[1] = 2;
    d.g_FoodformResidue[1] = 0.1f;
    const std::string transcript = run.Play();
    // Position 0 means the question is the very first entry, asked before anything was changed.
    EXPECT_EQ(transcript.find(Box("Your choice!", "question [Yes]/No/Cancel",
                                  "Do you want to replace existing (non-zero) residue values for commodities/foodforms "
                                  "with default value? If you answer 'No' then only commodities/foodforms with no "
                                  "residue values will be changed.")),
              0u)
        << transcript;
    EXPECT_EQ(d.g_CommodityResidue[1], c.commodity) << c.answer;
    EXPECT_EQ(d.g_FoodformResidue[1], c.first) << c.answer;
    EXPECT_EQ(d.g_FoodformResidue[2], c.second) << c.answer;
    // Cancelling the question returns to the window with the selection still open; the other
    // answers close it.
    EXPECT_EQ(run.tool().Visible(), c.answer[0] == 'C') << c.answer;
  }
}

// Walks through the refusals in order: no box checked, a checked box without a default, then bad
// values typed into the default box. The window stays open throughout, so one script can cover
// them all.
TEST(frmCropGroupTest, AddRefusesMissingDefaultsAndChecksTheBoxes) {
  CropGroupTool run(0,
                    "click frmResidueORV.mnuCGAdd\n"
                    "click frmCropGroupORV.cmdcategoryok\n"
                    "answer OK\n"
                    "click frmCropGroupORV.chkCategory(2)\n"
                    "click frmCropGroupORV.cmdcategoryok\n"
                    "answer OK\n"
                    "type frmCropGroupORV.txtdefres(2) \"0.0000001\"\n"
                    "answer OK\n"
                    "show frmCropGroupORV.txtdefres(2)\n"
                    "type frmCropGroupORV.txtdefres(2) \"1.1234567\"\n"
                    "answer OK\n"
                    "show frmCropGroupORV.txtdefres(2)\n"
                    "type frmCropGroupORV.txtdefres(2) \"12a\"\n"
                    "show frmCropGroupORV.txtdefres(2)\n"
                    "type frmCropGroupORV.txtdefres(2) \"1000\"\n"
                    "answer OK\n"
                    "show frmCropGroupORV.txtdefres(2)\n");
  // Each of the three value warnings takes back the last character: 0.0000001 becomes 0.000000,
  // 1.1234567 becomes 1.123456 (cut, not rounded to 1.123457) and 1000 becomes 100. The first
  // value breaks both the range and the six-digit limit, yet only the range message appears. A
  // letter gets a beep instead of a box and is dropped.
  EXPECT_EQ(run.Play(),
            Box("Notice!", "information [OK]", "No crop groups were selected.") + "answer OK\n" +
                Box("Warning!", "information [OK]", "Default residue value must be > 0.") + "answer OK\n" +
                Box("Warning", "information [OK]",
                    "Residue value must be greater than or equal to .000001 and less than 1000.") +
                "answer OK\n"
                "frmCropGroupORV.txtdefres(2): 0.000000\n" +
                Box("Warning", "information [OK]",
                    "Residue value cannot have more than six digits to the right of the decimal point.") +
                "answer OK\n"
                "frmCropGroupORV.txtdefres(2): 1.123456\n"
                "beep\n"
                "frmCropGroupORV.txtdefres(2): 12\n" +
                Box("Warning", "information [OK]",
                    "Residue value must be greater than or equal to .000001 and less than 1000.") +
                "answer OK\n"
                "frmCropGroupORV.txtdefres(2): 100\n");
  EXPECT_TRUE(run.tool().Visible());
  EXPECT_EQ(run.data().g_CommodityResidue[3], 0.0f);
}

// Beef and Rice are the only commodities with residues, and boxes 0 and 29 (groups 1 and 30) cover
// them both. After the confirmation come the result message and then a second one, because nothing
// is left in the file. Group 2 has no such commodity, so its box is disabled.
TEST(frmCropGroupTest, DroppingEveryCommodityShowsBothMessages) {
  CropGroupTool run(0,
                    "click frmResidueORV.mnuCGDrop\n"
                    "show frmCropGroupORV.lblheader1\n"
                    "show frmCropGroupORV.chkCategory(1)\n"
                    "show frmCropGroupORV.lblgreynote\n"
                    "click frmCropGroupORV.chkCategory(0)\n"
                    "click frmCropGroupORV.chkCategory(29)\n"
                    "click frmCropGroupORV.cmdcategoryok\n"
                    "answer OK\n"
                    "answer OK\n"
                    "answer OK\n");
  ResidueDataSet& d = run.data();
  d.g_CommodityResidue[3] = 0.5f;
  d.g_CommodityResidue[5] = 0.2f;
  d.g_CommodityNFF[5] = 1;
  // The editor was already shown by the constructor, so the included count and the menu state that
  // go with these residues are set by hand.
  d.g_NIncludedCommodities = 2;
  run.context.residueORV.mnuFoodViewInc.SetEnabled(true);
  EXPECT_EQ(run.Play(),
            "frmCropGroupORV.lblheader1:        Drop all commodities for selected Crop Groups\n"
            "frmCropGroupORV.chkCategory(1): [ ] Group 2 (disabled)\n"
            "frmCropGroupORV.lblgreynote:    Greyed crop groups are not          included in current residue file.\n" +
                Box("Last Chance!", "question [OK]/Cancel",
                    "Are you sure you want to set the residue values to 0 for commodities in these crop groups?") +
                "answer OK\n" +
                Box("For your information", "information [OK]",
                    "Residue values set to 0 for commodities in selected crop groups.") +
                "answer OK\n" +
                Box("For your information", "information [OK]",
                    "There are no commodities or foodforms with non-zero residues in the current residue file.") +
                "answer OK\n");
  EXPECT_EQ(d.g_CommodityResidue[3], 0.0f);
  EXPECT_EQ(d.g_CommodityResidue[5], 0.0f);
  EXPECT_EQ(d.g_CommodityNFF[5], 0);
  EXPECT_EQ(d.g_NIncludedCommodities, 0);
  EXPECT_FALSE(run.context.residueORV.mnuFoodViewInc.Enabled());
  EXPECT_FALSE(run.tool().Visible());
}

// Box 31 is the one checked, but after "Cancel" the focus goes to box 29, the first enabled one.
// Boxes before it are disabled and cannot take the focus.
TEST(frmCropGroupTest, CancelledDropFocusesTheFirstBoxThatCanTakeIt) {
  // Only Rice has a residue: groups 30 and 32 are the enabled boxes.
  CropGroupTool run(0,
                    "click frmResidueORV.mnuCGDrop\n"
                    "click frmCropGroupORV.chkCategory(31)\n"
                    "click frmCropGroupORV.cmdcategoryok\n"
                    "answer Cancel\n");
  run.data().g_CommodityResidue[5] = 0.2f;
  run.Play();
  EXPECT_EQ(run.tool().ActiveControl(), &run.tool().chkCategory(29));
  EXPECT_EQ(run.data().g_CommodityResidue[5], 0.2f);
  EXPECT_TRUE(run.tool().Visible());
  EXPECT_EQ(run.host.Transcript().find("error:"), std::string::npos) << run.host.Transcript();
}

// Box 38 is 13B. Checking it clears 39 (13C) and 41 (13E) but leaves 37 (13A) and 43 (13G), so
// only certain subgroups exclude each other. The rule works both ways: checking 39 again clears
// 38.
TEST(frmCropGroupTest, NhanesSubgroupRules) {
  // Rows 37..44 are 13A..13H; row 36 is 13.
  CropGroupTool run(2,
                    "click frmResidueNH.mnuCGAdd\n"
                    "show frmCropGroupNH.lblShowFds(0)\n"
                    "show frmCropGroupNH.chkCategory(38)\n"
                    "click frmCropGroupNH.chkCategory(37)\n"
                    "click frmCropGroupNH.chkCategory(39)\n"
                    "click frmCropGroupNH.chkCategory(41)\n"
                    "click frmCropGroupNH.chkCategory(43)\n"
                    "click frmCropGroupNH.chkCategory(38)\n"
                    "show frmCropGroupNH.chkCategory(37)\n"
                    "show frmCropGroupNH.chkCategory(39)\n"
                    "show frmCropGroupNH.chkCategory(41)\n"
                    "show frmCropGroupNH.chkCategory(43)\n"
                    "show frmCropGroupNH.txtdefres(39)\n"
                    "click frmCropGroupNH.chkCategory(39)\n"
                    "show frmCropGroupNH.chkCategory(38)\n");
  // Clearing a box also empties its default value, which is why txtdefres(39) shows no text.
  EXPECT_EQ(run.Play(), "frmCropGroupNH.lblShowFds(0): 'O'\n"
                        "frmCropGroupNH.chkCategory(38): [ ] Group 39\n"
                        "frmCropGroupNH.chkCategory(37): [x] Group 38\n"
                        "frmCropGroupNH.chkCategory(39): [ ] Group 40\n"
                        "frmCropGroupNH.chkCategory(41): [ ] Group 42\n"
                        "frmCropGroupNH.chkCategory(43): [x] Group 44\n"
                        "frmCropGroupNH.txtdefres(39):\n"
                        "frmCropGroupNH.chkCategory(38): [ ] Group 39\n");
}

// Clicking a group's label asks for a destination. Group 2 goes to the screen, group 1 to the
// printer twice, the second time with the printer off, and group 30 to a file. Escape leaves the
// report before the next label is clicked.
TEST(frmCropGroupTest, CropGroupListToScreenPrinterAndFile) {
  CropGroupTool run(0,
                    "click frmResidueORV.mnuCGDrop\n"
                    "click frmCropGroupORV.lblShowFds(1)\n"
                    "click frmSPD.cmdScreen\n"
                    "key frmReport2.rtbreport Escape\n"
                    "click frmCropGroupORV.lblShowFds(0)\n"
                    "click frmSPD.cmdPrinter\n"
                    "answer OK\n"
                    "printer off\n"
                    "click frmCropGroupORV.lblShowFds(0)\n"
                    "click frmSPD.cmdPrinter\n"
                    "answer OK\n"
                    "click frmCropGroupORV.lblShowFds(29)\n"
                    "click frmSPD.cmdDiskFile\n"
                    "file \"groups.CGL\"\n"
                    "answer OK\n");
  const std::string folder = run.folder.path();
  EXPECT_EQ(run.Play(),
            "print: font \"Courier New\" 10\n"
            "print: Commodities in Crop Group Crop Group 1\n"
            "print: \n"
            "print: 01030000    Beef\n"
            "print: end\n" +
                Box("Show Crop Group List", "information [OK]", "Crop Group List sent to printer") + "answer OK\n" +
                "print failed: Commodities in Crop Group Crop Group 1\n"
                "print failed: end\n" +
                Box("Printing failed", "exclamation [OK]",
                    "Crop Group List could not be sent to printer. Please check printer.") +
                "answer OK\n"
                "save \"Save Crop Group List as:\" folder \"" + folder + "/\" file \"\" filter \"Crop Group List "
                "(*.CGL)|*.CGL\" index 1\n"
                "file \"groups.CGL\"\n" +
                Box("Show Crop Group List", "information [OK]", "Crop Group List saved to file " + folder + "/groups.CGL") +
                "answer OK\n");
  // The empty group's list: its heading and an empty line.
  EXPECT_EQ(run.context.reportForm.Caption(), "Crop Group 2 (0 commodities)");
  // Only the first list went to the screen, so the report form still holds the text of group 2 at
  // the end.
  EXPECT_EQ(run.context.reportForm.rtbreport.Text(), "Commodities in Crop Group Crop Group 2\r\n\r\n");
  // A row is the eight-character code, four blanks and the name. With the blank at the end of
  // Rice's code that makes five blanks here, against four for Beef in the printed list.
  EXPECT_EQ(run.folder.Read("groups.CGL"), "Commodities in Crop Group Crop Group 30\r\n\r\n0105000     Rice\r\n");
  // The temporary file holds the last list produced, the same text as the file the user chose.
  EXPECT_EQ(run.folder.Read("cropgrp.tmp"), run.folder.Read("groups.CGL"));
}

}  // namespace
}  // namespace dietary
