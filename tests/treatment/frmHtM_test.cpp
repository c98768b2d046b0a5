// The hand-to-mouth window of the sample's dermal route: populations 1, 2,
// 4 and 6 included; infants by contact record 3, young children 12.5 %.
#include "treatment/frmHtM.h"

#include <gtest/gtest.h>

#include "tests/treatment/RouteWindow.h"

namespace treatment {
namespace {

// Drives the hand-to-mouth window through scripted clicks and typing, then compares its fields,
// the message transcript and the treatment model. The fixture opens the dermal route and clicks
// its hand-to-mouth button, so each test starts with that window loaded over a disabled route
// window. Answers in the script are used in the order the questions and warnings come up. Edits
// stay in the fields until Ok stores them row by row.
struct HtM : RouteWindow {
  explicit HtM(const std::string& script) : RouteWindow(script) {
    Route(kDermal);
    w().cmdHtM.UserClick();
  }
  frmHtM& h() { return cx->htm; }
  /// Types into a field and leaves it for the Ok button's neighbour.
  void Enter(ui::TextBox& box, const std::string& text) {
    // Return moves the focus on, and leaving the field is what sets off its checks; SetText alone
    // puts text in without them.
    box.UserType(text);
    box.UserKey(ui::vbKeyReturn, 0, ui::vbKeyReturn);
  }
  // Take the transcript's size before a step and pass it here to get only what that step added.
  std::string Since(size_t from) { return host->Transcript().substr(from); }
};

TEST(frmHtMTest, OpensWithTheIncludedPopulations) {
  HtM run("");
  frmHtM& h = run.h();
  ASSERT_TRUE(h.Visible());
  EXPECT_FALSE(run.w().Enabled());
  EXPECT_EQ(h.txtHTMIndex(0).Text(), "3");
  // Field i belongs to population i + 1. A population with an index shows an empty percent, while
  // one without an index shows its percent, even 0.
  EXPECT_EQ(h.txtHTMPerc(0).Text(), "");
  EXPECT_EQ(h.txtHTMPerc(1).Text(), "12.5");
  EXPECT_EQ(h.txtHTMPerc(3).Text(), "0");
  EXPECT_EQ(h.txtHTMPerc(5).Text(), "0");
  for (int16_t i : {2, 4}) {
    EXPECT_FALSE(h.txtHTMPerc(i).Enabled());
    EXPECT_FALSE(h.txtHTMIndex(i).Enabled());
    EXPECT_FALSE(h.lblHTMPop(i).Enabled());
    EXPECT_EQ(h.txtHTMPerc(i).Text(), "");
  }
  EXPECT_EQ(h.Caption(), "Hand-to-Mouth Residue Transfer as Percent ");
}

TEST(frmHtMTest, APercentOrAnIndexNeverBoth) {
  const std::string ask = Box("Confirmation", "question [Yes]/No",
                              "Entering an Index for Child 7-12 will delete the Percentage Value in the left column. "
                              "Continue?");
  HtM run("answer No\nanswer Yes\n");
  frmHtM& h = run.h();
  run.Enter(h.txtHTMIndex(3), "25");
  EXPECT_EQ(h.txtHTMIndex(3).Text(), "");
  EXPECT_EQ(h.txtHTMPerc(3).Text(), "0");
  run.Enter(h.txtHTMIndex(3), "25");
  EXPECT_EQ(h.txtHTMIndex(3).Text(), "25");
  EXPECT_EQ(h.txtHTMPerc(3).Text(), "");
  // Cutting at the first "box" drops whatever the transcript holds before the first question.
  EXPECT_EQ(run.host->Transcript().substr(run.host->Transcript().find("box")),
            ask + "answer No\n" + ask + "answer Yes\n");
  // An index of 0 or beyond 1000 goes without a question; letters too.
  for (const char* index : {"0", "2000", "abc"}) {
    // SetText plants the bad index without its own leaving check, so the percent typed next has to
    // clear it.
    h.txtHTMIndex(5).SetText(index);
    run.Enter(h.txtHTMPerc(5), "40");
    EXPECT_EQ(h.txtHTMIndex(5).Text(), "") << index;
    EXPECT_EQ(h.txtHTMPerc(5).Text(), "40");
  }
  run.Enter(h.txtHTMPerc(5), "forty");
  EXPECT_EQ(h.txtHTMPerc(5).Text(), "");
}

TEST(frmHtMTest, LimitsWarnWhenAFieldIsLeft) {
  HtM run("answer OK\nanswer OK\nanswer OK\n");
  frmHtM& h = run.h();
  size_t from = run.host->Transcript().size();
  run.Enter(h.txtHTMIndex(0), "1500");
  EXPECT_EQ(run.Since(from), Box("Hand-to-mouth Contact Index", "information [OK]",
                                 "Contact Index value cannot be set larger than 1000.") +
                                 "answer OK\n");
  EXPECT_EQ(h.txtHTMIndex(0).Text(), "1500");
  EXPECT_TRUE(h.txtHTMIndex(0).HasFocus());
  // A valid index goes back first, as the two answers left are for the two percents.
  h.txtHTMIndex(0).SetText("3");
  for (const char* percent : {"150", "-5"}) {
    from = run.host->Transcript().size();
    run.Enter(h.txtHTMPerc(1), percent);
    EXPECT_EQ(run.Since(from), Box("Hand-to-mouth Percentage", "information [OK]",
                                   "Percentage value must be between 0 and 100.") +
                                   "answer OK\n");
  }
}

TEST(frmHtMTest, OkStoresEveryRowItAccepts) {
  HtM run("answer OK\nanswer OK\n");
  run.Library(1, {1, 2, 3, 13});
  frmHtM& h = run.h();
  h.txtHTMIndex(1).SetText("7");  // not in the library
  h.txtHTMPerc(1).SetText("");
  // 12.6 lies between records and is rounded to 13, which the library holds.
  h.txtHTMIndex(3).SetText("12.6");
  h.txtHTMPerc(3).SetText("");
  TreatmentModel& m = run.model();
  // 55 is a marker: Ok stops at population 2, so population 6 must still hold it, and only the
  // accepted Ok replaces it with 0.
  m.g_HtMPercent[6] = 55;
  h.cmdClose.UserClick();
  EXPECT_NE(run.host->Transcript().find(
                Box("Hand-to-mouth Contact Index", "information [OK]",
                    "There is no distribution record in the current contact library with index number 7.")),
            std::string::npos);
  EXPECT_TRUE(h.Visible());
  EXPECT_TRUE(h.txtHTMIndex(1).HasFocus());
  EXPECT_EQ(m.g_HtMIndex[1], 3);  // the row above is stored
  EXPECT_EQ(m.g_HtMPercent[6], 55);
  // A percent outside 0..100 is refused at Ok as well.
  h.txtHTMIndex(1).SetText("");
  // Set without leaving the field, so the refusal comes from Ok's own check and the model keeps
  // 12.5.
  h.txtHTMPerc(1).SetText("150");
  h.cmdClose.UserClick();
  EXPECT_TRUE(h.Visible());
  EXPECT_EQ(m.g_HtMPercent[2], 12.5f);
  h.txtHTMPerc(1).SetText("20");
  h.txtHTMPerc(5).SetText("");
  h.cmdClose.UserClick();
  EXPECT_FALSE(h.Loaded());
  EXPECT_TRUE(run.w().Enabled());
  EXPECT_EQ(m.g_HtMIndex[4], 13);  // 12.6 is record 13
  EXPECT_EQ(m.g_HtMPercent[4], 0);
  EXPECT_EQ(m.g_HtMPercent[2], 20);
  EXPECT_EQ(m.g_HtMPercent[6], 0);  // an empty row stores 0
  EXPECT_EQ(m.g_HtMIndex[3], 0);    // a row not included too
}

TEST(frmHtMTest, CancelAndTheCloseBoxLeaveTheModelAlone) {
  HtM run("answer No\nanswer Cancel\nanswer Yes\n");
  frmHtM& h = run.h();
  // An unsaved 99 shows whether either the model or the reopened window picks up a cancelled edit.
  h.txtHTMPerc(1).SetText("99");
  h.cmdCancel.UserClick();
  h.cmdCancel.UserClick();
  EXPECT_TRUE(h.Visible());
  h.cmdCancel.UserClick();
  EXPECT_FALSE(h.Loaded());
  EXPECT_EQ(run.model().g_HtMPercent[2], 12.5f);
  EXPECT_TRUE(run.w().Enabled());
  run.w().cmdHtM.UserClick();
  EXPECT_EQ(h.txtHTMPerc(1).Text(), "12.5");  // a fresh window
  // The close box must also enable the route window again, or it would stay locked with nothing
  // open over it.
  h.UserClose();
  EXPECT_TRUE(run.w().Enabled());
}

}  // namespace
}  // namespace treatment
