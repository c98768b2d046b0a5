/*
 * Drives the PAD entry form through scripted and direct user input, and checks the boxes it shows
 * and the table it leaves behind. PadForm builds a table, a host and a form that share references;
 * a test sets values in the table, then shows the form, which fills its boxes from it. Closing the
 * form writes the boxes back, so results are read from the table after Run returns.
 */
#include "common/frmPAD.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/ScriptedHost.h"

namespace common {
namespace {

// Index 0 holds an empty name so that a population's number is its index, matching g_PadValue.
std::vector<std::string> Names(int count) {
  std::vector<std::string> names{""};
  for (int p = 1; p <= count; ++p) names.push_back("Population " + std::to_string(p));
  return names;
}

// The chronic program's form over P populations of a data set.
struct PadForm {
  PadForm(int16_t dataSet, int populations, const std::string& script)
      : names(Names(populations)), host(script) {
    // One element more than the populations, because index 0 is unused: 24 populations need 25
    // values.
    pad.g_PadValue.assign(static_cast<size_t>(populations) + 1, 0.0f);
    SetPadRows(dataSet, pad);
  }
  /// Shows the form modally; the script's actions run until it closes.
  const std::string& Run() {
    form.Show(ui::vbModal);
    return host.Transcript();
  }

  // Members are built in this order, and form takes references to the three above it, so it must
  // stay last.
  std::vector<std::string> names;
  PadTable pad;
  ui::ScriptedHost host;
  frmPAD form{host, pad, names, {"Chronic", "cmdClear"}};
};

TEST(frmPADTest, RowsByDataSetShowTheirPopulationsAndValues) {
  PadForm nhanes(2, 24,
                 "show frmPAD.lblPop(0)\nshow frmPAD.lblPop(18)\nshow frmPAD.txtPAD(0)\nshow frmPAD.txtPAD(1)\n"
                 "show frmPAD.cmdClear\nclick frmPAD.cmdExit\n");
  // Set after the form was constructed but before it is shown, yet the box shows it: values are
  // read on showing. Box 0 is population 6 in data set 2, so box 18 is 24. A value of 0 appears as
  // an empty box.
  nhanes.pad.g_PadValue[6] = 0.05f;
  EXPECT_EQ(nhanes.Run(),
            "frmPAD.lblPop(0): Population 6\n"
            "frmPAD.lblPop(18): Population 24\n"
            "frmPAD.txtPAD(0): 0.05\n"
            "frmPAD.txtPAD(1):\n"
            "frmPAD.cmdClear: Clear \n");
  EXPECT_EQ(nhanes.form.RowsShown(), 19);
  EXPECT_EQ(nhanes.form.Caption(), "Chronic PAD Values");
  EXPECT_EQ(nhanes.form.txtPAD(13).Top() - nhanes.form.txtPAD(12).Top(), 380);  // the gap before row 14
  // Exit has stored the box's text back by now, so 0.05 must survive the trip through text
  // unchanged.
  EXPECT_EQ(nhanes.pad.g_PadValue[6], 0.05f);

  PadForm csfii(0, 33, "show frmPAD.lblPop(0)\nshow frmPAD.lblPop(19)\nclick frmPAD.cmdExit\n");
  EXPECT_EQ(csfii.Run(), "frmPAD.lblPop(0): Population 14\nfrmPAD.lblPop(19): Population 33\n");
  EXPECT_EQ(csfii.form.RowsShown(), 20);
}

TEST(frmPADTest, PopulationsTheProgramDoesNotHaveGetNoRow) {
  PadForm few(0, 15, "click frmPAD.cmdExit\n");
  few.Run();
  // Data set 0 starts at population 14, so 15 populations leave 15 - 14 + 1 = 2 rows.
  EXPECT_EQ(few.form.RowsShown(), 2);  // populations 14 and 15
  EXPECT_EQ(few.pad.g_PadValue.size(), 16u);
}

TEST(frmPADTest, ArrowsAndEnterMoveRoundTheRows) {
  PadForm run(2, 24, "");
  run.form.Show();
  frmPAD& f = run.form;
  // Down from the last of the 19 rows wraps to the first, and Up from the first wraps back.
  f.txtPAD(18).UserKey(ui::vbKeyDown, 0, 0);
  EXPECT_EQ(f.ActiveControl(), &f.txtPAD(0));
  f.txtPAD(0).UserKey(ui::vbKeyUp, 0, 0);
  EXPECT_EQ(f.ActiveControl(), &f.txtPAD(18));
  f.txtPAD(3).UserType("2");
  f.txtPAD(3).UserKey(ui::vbKeyReturn, 0, 13);
  EXPECT_EQ(f.ActiveControl(), &f.txtPAD(4));
  EXPECT_EQ(f.txtPAD(3).Text(), "2");
}

TEST(frmPADTest, NegativeOrNonNumericEntriesAreEmptiedAndKeepTheFocus) {
  PadForm run(2, 24, "");
  run.form.Show();
  frmPAD& f = run.form;
  for (const char* typed : {"-1", "abc", "1.5.2"}) {
    f.txtPAD(2).UserType(typed);
    f.txtPAD(2).UserKey(ui::vbKeyReturn, 0, 13);
    EXPECT_EQ(f.txtPAD(2).Text(), "") << typed;
    EXPECT_EQ(f.ActiveControl(), &f.txtPAD(2)) << typed;
  }
  // Blanks alone count as no entry, so the focus may move on.
  f.txtPAD(2).UserType("  ");
  f.txtPAD(2).UserKey(ui::vbKeyDown, 0, 0);
  EXPECT_EQ(f.ActiveControl(), &f.txtPAD(3));
}

TEST(frmPADTest, ExitStoresEachBoxsLeadingNumber) {
  PadForm run(2, 24,
              "type frmPAD.txtPAD(0) \"0.05abc\"\ntype frmPAD.txtPAD(1) \"\"\ntype frmPAD.txtPAD(2) \"-3\"\n"
              "click frmPAD.cmdExit\n");
  run.pad.g_PadValue[7] = 9.0f;
  run.Run();
  // Only the leading number is kept, and an empty box stores 0 over the earlier 9.
  EXPECT_EQ(run.pad.g_PadValue[6], 0.05f);
  EXPECT_EQ(run.pad.g_PadValue[7], 0.0f);
  EXPECT_EQ(run.pad.g_PadValue[8], -3.0f);  // left without Enter: stored unchecked
  EXPECT_FALSE(run.form.Loaded());
}

TEST(frmPADTest, ClearAsksAndTheCloseBoxStores) {
  PadForm run(2, 24,
              "click frmPAD.cmdClear\nanswer No\nshow frmPAD.txtPAD(0)\n"
              "click frmPAD.cmdClear\nanswer Yes\nshow frmPAD.txtPAD(0)\nclose frmPAD\n");
  run.pad.g_PadValue[6] = 0.5f;
  run.pad.g_PadValue[24] = 2.0f;
  const std::string box =
      "box \"Confirmation\" question [Yes]/No: Are you sure that you want to clear all entries in this form?\n";
  EXPECT_EQ(run.Run(), box + "answer No\nfrmPAD.txtPAD(0): 0.5\n" + box + "answer Yes\nfrmPAD.txtPAD(0):\n");
  // The emptied boxes are stored as zeros on closing, from the first row's population 6 to the
  // last row's 24.
  for (int p = 6; p <= 24; ++p) EXPECT_EQ(run.pad.g_PadValue[p], 0.0f) << p;
}

TEST(frmPADTest, TheAcuteFormHasItsOwnCaptionAndClearButton) {
  std::vector<std::string> names = Names(24);
  PadTable pad;
  pad.g_PadValue.assign(25, 0.0f);
  SetPadRows(2, pad);
  ui::ScriptedHost host("click frmPAD.Command1\nanswer No\nclick frmPAD.cmdExit\n");
  frmPAD form(host, pad, names, {"Acute", "Command1"});
  form.Show(ui::vbModal);
  EXPECT_EQ(form.Caption(), "Acute PAD Values");
}

}  // namespace
}  // namespace common
