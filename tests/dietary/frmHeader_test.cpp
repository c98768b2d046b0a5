/*
 * Tests the header window, where the chemical name, reference values and comment of a residue file
 * are edited. A script opens it from the editor's menu, types into the boxes and leaves with OK or
 * Cancel; the tests then compare the data set with what was typed or was there before. NewFile()
 * and the starting values must come before Play().
 */
#include "dietary/frmHeader.h"

#include <gtest/gtest.h>

#include "tests/dietary/EditorScript.h"

namespace dietary {
namespace {

// The first OK is refused because a name of blanks counts as empty. The window stays open, so the
// same script can go on typing and press OK again.
TEST(frmHeaderTest, BlankNameIsRefusedAndNumbersAreReadLeniently) {
  EditorScript run(2,
                   "click frmResidueNH.mnuHeader\n"
                   "type frmHeader.txtChemName \"   \"\n"
                   "click frmHeader.cmdOK\n"
                   "answer OK\n"
                   "type frmHeader.txtChemName \" Chlor \"\n"
                   "type frmHeader.txtRDC \"1,5\"\n"
                   "type frmHeader.txtRDA \"abc\"\n"
                   "type frmHeader.txtNoelC \"2 5\"\n"
                   "type frmHeader.txtNoelA \".125\"\n"
                   "type frmHeader.txtQStar \"3e-2\"\n"
                   "type frmHeader.txtComment \"say \"\"hi\"\"\"\n"
                   "click frmHeader.cmdOK\n");
  run.NewFile("x.R08", "");
  EXPECT_EQ(run.Play(), Box("Warning", "information [OK]",
                            "You must enter the chemical name before you can exit this screen.") +
                            "answer OK\n");
  const ResidueDataSet& d = run.data();
  EXPECT_EQ(d.g_ChemicalName, " Chlor ");  // blanks kept as typed
  EXPECT_EQ(d.g_RfDChronic, 1.0f);          // a comma ends the number
  // Text that does not start with a number gives 0 without any message.
  EXPECT_EQ(d.g_RfDAcute, 0.0f);
  EXPECT_EQ(d.g_NOELChronic, 25.0f);        // blanks are ignored
  EXPECT_EQ(d.g_NOELAcute, 0.125f);
  EXPECT_EQ(d.g_QStar, 0.03f);
  EXPECT_EQ(d.g_ResidueComment, "say \"hi\"");  // the writer makes the quotes apostrophes
  EXPECT_FALSE(run.context->headerForm.Loaded());
}

// OK is never pressed, so the typed name and number are dropped, yet g_FileSaved still goes from 1
// to 0.
TEST(frmHeaderTest, CancelStoresNothingButTheFileCountsAsChanged) {
  EditorScript run(2,
                   "click frmResidueNH.mnuHeader\n"
                   "show frmHeader.txtRDC\n"
                   "show frmHeader.txtNoelA\n"
                   "show frmHeader.txtQStar\n"
                   "type frmHeader.txtChemName \"Other\"\n"
                   "type frmHeader.txtRDC \"9\"\n"
                   "click frmHeader.cmdheadercancel\n");
  run.NewFile("x.R08", "Chlor");
  run.data().g_FileSaved = 1;
  run.data().g_RfDChronic = 12.5f;
  run.data().g_NOELAcute = 0.0000004f;  // below the sixth decimal
  run.data().g_QStar = 0.25f;
  // Values below 1 are shown without a leading zero. The first two boxes have six decimals, so
  // 0.0000004 shows as .000000; the last has four.
  EXPECT_EQ(run.Play(),
            "frmHeader.txtRDC: 12.500000\n"
            "frmHeader.txtNoelA: .000000\n"
            "frmHeader.txtQStar: .2500\n");
  EXPECT_EQ(run.data().g_ChemicalName, "Chlor");
  EXPECT_EQ(run.data().g_RfDChronic, 12.5f);
  EXPECT_EQ(run.data().g_FileSaved, 0);
  EXPECT_FALSE(run.context->headerForm.Loaded());
}

TEST(frmHeaderTest, ValuesWhoseBoxWasNotChangedKeepEveryDigit) {
  // The boxes show six and four decimals; a value the person did not touch
  // is stored as it was, a typed one as typed.
  EditorScript run(2,
                   "click frmResidueNH.mnuHeader\n"
                   "show frmHeader.txtRDC\n"
                   "show frmHeader.txtNoelC\n"
                   "type frmHeader.txtRDA \".0000125\"\n"
                   "type frmHeader.txtNoelA \".000013\"\n"
                   "click frmHeader.cmdOK\n");
  run.NewFile("x.R08", "Chlor");
  ResidueDataSet& d = run.data();
  // Shown with six decimals this is .000013. Reading the box back would store 0.000013, so the
  // original must be kept when the box was left alone.
  d.g_RfDChronic = 0.0000125f;
  d.g_RfDAcute = 0.5f;
  d.g_NOELChronic = 1.25e-7f;
  // Same start as the chronic reference value, but here .000013 is typed. The text equals what the
  // box already showed, so comparing texts alone could not tell the two cases apart.
  d.g_NOELAcute = 0.0000125f;
  // Four decimals would show only .0002 of this value.
  d.g_QStar = 0.000234f;
  EXPECT_EQ(run.Play(),
            "frmHeader.txtRDC: .000013\n"
            "frmHeader.txtNoelC: .000000\n");
  EXPECT_EQ(d.g_RfDChronic, 0.0000125f);
  EXPECT_EQ(d.g_RfDAcute, 0.0000125f);
  EXPECT_EQ(d.g_NOELChronic, 1.25e-7f);
  EXPECT_EQ(d.g_NOELAcute, 0.000013f);  // typed as the box showed it: stored as typed
  EXPECT_EQ(d.g_QStar, 0.000234f);
}

}  // namespace
}  // namespace dietary
