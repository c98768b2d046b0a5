// The residue assignment scenario on screen: loading, the two layouts of
// the residue grid and the switch between them, keys and the persistence
// box; on the sample's dermal route (residue library Sample.SRS, records 1
// to 8).
#include <gtest/gtest.h>

#include "tests/treatment/RouteWindow.h"

namespace treatment {
namespace {

// Both ends are included and every cell is followed by a bar, so an empty cell shows as two bars
// in a row: cells "0" and "" give "0||". The expected strings below depend on that trailing bar.
std::string Row(const ui::FlexGrid& g, int32_t row, int32_t from, int32_t to) {
  std::string s;
  for (int32_t c = from; c <= to; ++c) s += g.TextMatrix(row, c) + "|";
  return s;
}

TEST(frmContactResidueTest, AThroughDayScenarioShowsItsDaysAndIndices) {
  RouteWindow run("");
  TreatmentModel& m = run.model();
  const int16_t days[] = {0, 0, 7, 14, 30};
  // The model's day and index entries count from 1, so days[0] is only a filler that keeps j the
  // same on both sides.
  for (int j = 1; j <= 4; ++j) {
    m.g_ThroughDay[kDermal][1][j] = days[j];
    m.g_ResidueIndex[kDermal][1][1][j] = static_cast<int16_t>(j);
  }
  m.g_NumThroughDayRows[kDermal][1] = 4;
  run.Route(kDermal);
  const ui::FlexGrid& g = run.w().grdResPtr;
  EXPECT_EQ(g.Cols(), 102);
  EXPECT_EQ(Row(g, 0, 0, 2), "|Day of App|Post App|");
  // Column 5 lies past the fourth day and must be blank, which gives the doubled bar at the end of
  // both rows.
  EXPECT_EQ(Row(g, 1, 0, 5), "  Through Day:|0|7|14|30||");
  EXPECT_EQ(Row(g, 2, 0, 5), "Residue Index:|1|2|3|4||");
  EXPECT_FALSE(run.w().Label1.Visible());
  // Only the day of application: entry 2 is shown all the same.
  m.g_NumThroughDayRows[kDermal][1] = 1;
  // The count was changed behind the window's back, so the route has to be shown again before the
  // grid can reflect it.
  run.Revisit(kDermal);
  EXPECT_EQ(Row(g, 2, 1, 3), "1|2||");
}

TEST(frmContactResidueTest, ADegradationScenarioShowsItsFunction) {
  RouteWindow run("");
  TreatmentModel& m = run.model();
  m.g_PostAppMode[kDermal][1] = kModeDegradation;
  // In this mode entry 2 of the index list holds the degradation type, not a second residue index.
  // The 5 expected in column 0 below is the sample's own entry 1.
  m.g_ResidueIndex[kDermal][1][1][2] = 1;
  m.g_DegradParam[kDermal][1][1] = 2.5f;
  run.Route(kDermal);
  const ui::FlexGrid& g = run.w().grdResPtr;
  EXPECT_EQ(g.Cols(), 3);
  EXPECT_EQ(Row(g, 0, 0, 1), "Day of Applic|Post App|");
  EXPECT_EQ(Row(g, 1, 0, 2), "Residue Index|Degrad. Type|Degrad. Param|");
  EXPECT_EQ(Row(g, 2, 0, 2), "5|1|2.5|");
  EXPECT_TRUE(run.w().optFunction.Value());
  EXPECT_TRUE(run.w().Label1.Visible());
}

TEST(frmContactResidueTest, SwitchingTheModeKeepsTheDayOfApplicationIndex) {
  const std::string toFunction =
      Box("Confirmation", "question [Yes]/No",
          "Under Post Application Residue Assignment, if you change the schedule type from 'Use residue indices' to "
          "'Use degradation functions' all index assignments beyond the application day will be dropped.\\nAre you "
          "sure you want to do this?");
  // One answer for each of the three clicks below, in order: the refused switch, the accepted one,
  // and the switch back.
  RouteWindow run("answer No\nanswer Yes\nanswer Yes\n");
  run.Route(kDermal);
  frmContact& w = run.w();
  const ui::FlexGrid& g = w.grdResPtr;
  w.optFunction.UserClick();
  EXPECT_TRUE(w.optMap.Value());
  EXPECT_EQ(Row(g, 2, 1, 2), "5|6|");
  w.optFunction.UserClick();
  // Only the application day's index 5 survives; the 6 beside it is dropped. The kept value comes
  // back with a leading space, which the comparison must include.
  EXPECT_EQ(Row(g, 2, 0, 2), " 5|||");
  EXPECT_EQ(run.model().g_ScenarioModeOnForm[1], kModeDegradation);
  EXPECT_EQ(run.model().g_PostAppMode[kDermal][1], kModeThroughDays);  // stored only by storing
  w.optMap.UserClick();
  EXPECT_EQ(Row(g, 1, 1, 2), "0||");
  EXPECT_EQ(Row(g, 2, 1, 2), " 5||");
  const std::string t = run.host->Transcript();
  // Cutting at the first "box" leaves out whatever was logged before it. Without any box, find
  // gives npos and substr throws, so the test still fails.
  EXPECT_EQ(t.substr(t.find("box")), toFunction + "answer No\n" + toFunction + "answer Yes\n" +
                                         Box("Confirmation", "question [Yes]/No",
                                             "Under Residue Index Assigment, if you change schedule type from 'Use "
                                             "degradation functions' to 'Use residue indices' the degradation type "
                                             "and parameter will be dropped.\\nAre you sure you want to do this?") +
                                         "answer Yes\n");
}

TEST(frmContactResidueTest, ALongFileNameShowsItsEnd) {
  RouteWindow run("");
  // 3 + 48 + 9 characters make 60. The caption drops the first 10 and keeps 50, which with "RUD
  // File: " (10) and the dots (3) gives the 63 checked below.
  const std::string name = "/w/" + std::string(48, 'a') + "/LAWN.RUD";
  ASSERT_EQ(name.size(), 60u);
  run.state().g_TreatmentFileName = name;
  run.Route(kDermal);
  EXPECT_EQ(run.w().lblFileName.Caption(), "RUD File: ..." + name.substr(10));
  EXPECT_EQ(run.w().lblFileName.Caption().size(), 63u);
}

TEST(frmContactResidueTest, TabAndTheEditBox) {
  RouteWindow run("cell frmContact.grdResPtr 2 3\ncell frmContact.grdResPtr 2 3\ntype frmContact.txtEdit2 \"8\"\n"
                  "key frmContact.txtEdit2 Enter\n");
  run.Route(kDermal);
  ui::FlexGrid& g = run.w().grdResPtr;
  // The grid has 102 columns, so 101 is the last. Tab there goes on to the start of the next row,
  // but stays put in the last row; Shift+Tab stays put at row 1, column 1, and otherwise steps one
  // column left.
  const struct {
    int32_t row, col;
    bool shift;
    int32_t toRow, toCol;
  } kCases[] = {{1, 101, false, 2, 0}, {2, 101, false, 2, 101}, {1, 1, true, 1, 1}, {2, 5, true, 2, 4}};
  for (const auto& c : kCases) {
    g.SetRow(c.row);
    g.SetCol(c.col);
    g.UserKey(ui::vbKeyTab, c.shift ? ui::vbShiftMask : 0, ui::vbKeyTab);
    EXPECT_EQ(g.Row(), c.toRow) << c.row << "," << c.col;
    EXPECT_EQ(g.Col(), c.toCol) << c.row << "," << c.col;
  }
  // The script's cell, typing and Enter events run only now, after the Tab cases have moved the
  // current cell about.
  run.host->Play();
  EXPECT_EQ(g.TextMatrix(2, 3), "8");
}

TEST(frmContactResidueTest, ThePersistenceBoxWantsOneTo365Days) {
  for (const char* text : {"0", "366", "", "1", "365"}) {
    const bool refused = std::string(text) == "0" || std::string(text) == "366" || std::string(text).empty();
    RouteWindow run(refused ? "answer OK\n" : "");
    run.Route(kDermal);
    frmContact& w = run.w();
    // The box must have the focus first, because the range check is provoked by moving from it to
    // another box.
    w.txtMaxResPersist.SetFocus();
    w.txtMaxResPersist.SetText(text);
    w.txtApplicatorIndex.UserFocus();
    const std::string t = run.host->Transcript();
    EXPECT_EQ(t.find("box") != std::string::npos, refused) << text;
    if (refused) {
      EXPECT_NE(t.find(Box("Residue input parameters", "information [OK]",
                           "Maximum period of residue persistence must be between 1 and 365.")),
                std::string::npos);
      // A refusal brings the focus back, so the user can't leave the box with a bad value in it.
      EXPECT_TRUE(w.txtMaxResPersist.HasFocus());
    }
  }
}

}  // namespace
}  // namespace treatment
