// The Application Schedules menu: the checks before a window opens and
// what it puts into the window of the kind's model.
#include <gtest/gtest.h>

#include "tests/treatment/VarnelScript.h"
#include "treatment/frmAGXmain.h"

namespace treatment {
namespace {

// A named file with a header readmain takes; self-application share given.
struct Menus : VarnelScript {
  // Sets the state directly instead of playing File/New, so the script passed in holds nothing but
  // answers to boxes. The tests click the controls themselves.
  explicit Menus(const std::string& script, const std::string& selfShare = "50") : VarnelScript(script) {
    state().g_TreatmentFileNamed = 1;
    state().g_TreatmentFileName = Work() + "LAWN.RUD";
    InitTreatmentModel(model(), 6);
    FillHeader(selfShare);
  }
  // A reference into the model, so a test can seed the schedules before the menu click and read
  // what the window stored afterwards.
  ApplicationSchedules& kind(int16_t k) { return model().g_Schedules[k]; }
};

// A kind whose share is 0 is refused with a box, its window is not loaded and the focus goes to
// the share to be corrected. A self-application share of 100 leaves 0 for the professional kind,
// which is the first half of the test.
TEST(frmAGXmainSchedulesTest, AKindWithoutShareOpensNoWindow) {
  // Self-application typed as 100 and its box not left: the professional
  // item is still enabled.
  Menus run("answer OK\n", "0");
  run.main().txtPrSA.SetText("100");
  run.main().mnuAppScenPA.UserClick();
  EXPECT_EQ(run.host->Transcript(),
            Box("Warning!", "none [OK]",
                "Can't set up Prof-Application treatment Schedules while probability of prof-application is set to "
                "0.") +
                "answer OK\n");
  EXPECT_TRUE(run.main().txtPrPA.HasFocus());
  EXPECT_FALSE(run.cx->apps1.Loaded());
  // The second half takes the share of 0 as given and asks for self-application, so the other
  // message and the other box are met.
  Menus none("answer OK\n", "0");
  none.main().mnuAppScenSA.UserClick();
  EXPECT_NE(none.host->Transcript().find("Can't set up Self-Application Schedules while probability of "
                                         "self-application is set to 0."),
            std::string::npos);
  EXPECT_TRUE(none.main().txtPrSA.HasFocus());
}

// Schedule j belongs in grid row j + 1, below two heading rows. Schedules 1, 3 and 5 therefore
// fill rows 2, 4 and 6, and the gap at 2 leaves row 3 blank instead of moving the later ones up.
// Stored fractions are shown as percent: .25 becomes 25, and .25 + .25 + .5 gives the total of
// 100.
TEST(frmAGXmainSchedulesTest, ModelOneRowsOfTheSchedulesThatExist) {
  Menus run("");
  ApplicationSchedules& s = run.kind(kSA);
  const struct {
    int j;
    int16_t weeks;
    float prob;
  } kSchedules[] = {{1, 4, .25f}, {3, 13, .25f}, {5, 26, .5f}};
  for (const auto& k : kSchedules) {
    s.AppsN[k.j] = k.weeks;
    s.SchedProb[k.j] = k.prob;
  }
  s.SchedName[1] = "Monthly";
  // Days count from 1 in the model and from 0 in the window, so element 1 appears in txtAppday(0).
  // The two halves at 1 and 7 make up the 100 of the label.
  s.DayProb = {0, .5f, 0, 0, 0, 0, 0, .5f};
  run.main().mnuAppScenSA.UserClick();
  frmApps1& w = run.cx->apps1;
  ASSERT_TRUE(w.Visible());
  EXPECT_EQ(run.state().g_EditingSA, 1);
  EXPECT_EQ(run.state().g_TreatmentSaved, 0);
  ui::FlexGrid& g = w.grdModel1;
  EXPECT_EQ(g.TextMatrix(2, 1), "Monthly");
  EXPECT_EQ(g.TextMatrix(2, 2), "4");
  EXPECT_EQ(g.TextMatrix(2, 3), "25");
  EXPECT_EQ(g.TextMatrix(3, 2), "");
  EXPECT_EQ(g.TextMatrix(4, 3), "25");
  EXPECT_EQ(g.TextMatrix(6, 3), "50");
  EXPECT_EQ(w.lblProbTotal2.Caption(), " 100");
  EXPECT_EQ(w.days.txtAppday(0).Text(), " 50");
  EXPECT_EQ(w.days.txtAppday(1).Text(), " 0");
  EXPECT_EQ(w.days.lblTotal.Caption(), " 100");
  EXPECT_EQ(w.heading.lblFileName2.Caption(), "LAWN.RUD");
  EXPECT_EQ(w.heading.lblTreatName2.Caption(), "Pet");
  EXPECT_EQ(w.heading.lblProforSelf.Caption(), "Self-application Schedules");
  // The professional item while the window is open: emptied, filled for
  // the other kind, and stored there.
  run.main().mnuAppScenPA.UserClick();
  // Self-application had 4 in this cell. The professional kind has no schedules yet, so a leftover
  // value here would end up stored under the wrong kind.
  EXPECT_EQ(g.TextMatrix(2, 2), "");
  EXPECT_EQ(w.Kind(), kPA);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_EQ(w.heading.lblProforSelf.Caption(), "Professional-Application Schedules");
  g.SetTextMatrix(2, 2, "52");
  g.SetTextMatrix(2, 3, "100");
  // Returning is refused unless the days add up to 100, so one day takes the whole share.
  for (int16_t i = 0; i < 7; ++i) w.days.txtAppday(i).SetText(i == 3 ? "100" : "0");
  w.cmdReturn.UserClick();
  // The return wrote to the professional kind; the 4 weeks of self-application are untouched.
  EXPECT_EQ(run.kind(kPA).AppsN[1], 52);
  EXPECT_EQ(run.kind(kSA).AppsN[1], 4);
}

// Runs once for each kind. The model option has to be set before the menu item is clicked, because
// it decides which of the two windows opens.
TEST(frmAGXmainSchedulesTest, ModelTwoRowsAndTheWeekTable) {
  for (int16_t k : {kSA, kPA}) {
    Menus run("");
    (k == kSA ? run.main().optSAModel2 : run.main().optPAModel2).SetValue(true);
    ApplicationSchedules& s = run.kind(k);
    // Three applications are the initial one and two follow-ons. Application k is shown in column
    // k + 2, so the intervals 10 and 20 of applications 2 and 3 appear in columns 4 and 5.
    s.AppsN[2] = 3;
    s.SchedProb[2] = 1;
    s.FollowOn[2][2] = 10;
    s.FollowOn[2][3] = 20;
    s.FollowOn[2][4] = 99;  // beyond N: not shown
    // 1 stands for days and 2 for weeks; the window shows it as the option button and in the
    // column headings.
    s.AppTimeUnits = 1;
    s.WeekTableRows = 2;
    const int16_t thru[] = {0, 13, 26, 52};
    const float cum[] = {0, .5f, 1, 1};
    // Row r of the table goes to grid row r + 1. Rows 2 and 3 both hold 100 %, which is what tells
    // the two kinds apart below.
    for (int r = 1; r <= 3; ++r) {
      s.WeekTableThru[r] = thru[r];
      s.WeekTableCumPct[r] = cum[r];
    }
    (k == kSA ? run.main().mnuAppScenSA : run.main().mnuAppScenPA).UserClick();
    frmApps2& w = run.cx->apps2;
    ASSERT_TRUE(w.Visible());
    EXPECT_EQ(w.grdModel2.TextMatrix(3, 2), "100");
    EXPECT_EQ(w.grdModel2.TextMatrix(3, 3), "3");
    EXPECT_EQ(w.grdModel2.TextMatrix(3, 4), "10");
    EXPECT_EQ(w.grdModel2.TextMatrix(3, 5), "20");
    EXPECT_EQ(w.grdModel2.TextMatrix(3, 6), "");
    EXPECT_TRUE(w.optDays.Value());
    EXPECT_EQ(w.grdModel2.TextMatrix(0, 4), "Days to");
    EXPECT_EQ(w.chkWeekProbSame.Value(), ui::vbUnchecked);
    EXPECT_EQ(w.grdWeekProb.TextMatrix(3, 0), "26");
    EXPECT_EQ(w.grdWeekProb.TextMatrix(3, 1), "100");
    // The professional table ends on its first row of 100 %.
    EXPECT_EQ(w.grdWeekProb.TextMatrix(4, 0), k == kSA ? "52" : "") << k;
    EXPECT_EQ(w.grdWeekProb.Row(), 2);
    EXPECT_EQ(w.grdWeekProb.Col(), 0);
    // Equal weeks for the other kind: the table controls go.
    const int16_t other = k == kSA ? kPA : kSA;
    (other == kSA ? run.main().optSAModel2 : run.main().optPAModel2).SetValue(true);
    (other == kSA ? run.main().mnuAppScenSA : run.main().mnuAppScenPA).UserClick();
    EXPECT_EQ(w.chkWeekProbSame.Value(), ui::vbChecked);
    EXPECT_FALSE(w.grdWeekProb.Visible());
    EXPECT_FALSE(w.cmdCalendar.Visible());
    EXPECT_EQ(w.grdModel2.TextMatrix(3, 4), "");
  }
}

}  // namespace
}  // namespace treatment
