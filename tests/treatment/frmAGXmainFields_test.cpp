// The main window's header fields, readmain and checkapps.
#include <gtest/gtest.h>

#include "tests/treatment/VarnelScript.h"
#include "treatment/frmAGXmain.h"

namespace treatment {
namespace {

// The editor started with a file named and a header that readmain takes.
struct NamedFile : VarnelScript {
  // Sets the state by hand instead of opening a file through the menu. g_TreatmentSaved is set
  // last, after the boxes are filled, so a test that later finds it 0 knows that its own edits
  // cleared it.
  explicit NamedFile(const std::string& script) : VarnelScript(script) {
    state().g_TreatmentFileNamed = 1;
    state().g_TreatmentFileName = Work() + "T.RUD";
    InitTreatmentModel(model(), 6);
    FillHeader("100");
    // The spaces around the name are deliberate: readmain must trim them both in the model and in
    // the box.
    main().cmbTreatment.SetText("  Pet ");
    state().g_TreatmentSaved = 1;
  }
  // readmain reports through its reference argument: 0 means the header was taken, 1 that a check
  // refused it. A saveFlag of 1 adds the check of the schedules' residue scenarios.
  int16_t Readmain(int16_t saveFlag = 0) {
    int16_t error = 0;
    main().readmain(saveFlag, error);
    return error;
  }
};

TEST(frmAGXmainFieldsTest, ReadmainStoresTheHeader) {
  NamedFile run("");
  frmAGXmain& w = run.main();
  w.txtComment.SetText("  a comment");
  w.optPAModel2.SetValue(true);
  w.txtRegionProb(4).SetText("5");  // hidden behind the U.S. figure: the U.S. figure wins
  std::string twelve;
  for (int i = 1; i <= 12; ++i) twelve += "line " + std::to_string(i) + "\r\n";
  w.txtDoc.SetText(twelve);
  EXPECT_EQ(run.Readmain(), 0);
  // A reference, so the checks after each later Readmain call see the newly stored values.
  const TreatmentModel& m = run.model();
  EXPECT_EQ(m.g_TreatmentType, "Pet");
  EXPECT_EQ(w.cmbTreatment.Text(), "Pet");
  EXPECT_EQ(m.g_Comment, "a comment");
  // Entry 0 is the U.S. figure, filled in by the fixture. Because it is above 0, the 5 typed for
  // region 4 is stored as 0.
  EXPECT_EQ(m.g_TreatProb[0], 10);
  EXPECT_EQ(m.g_TreatProb[4], 0);
  EXPECT_EQ(m.g_PopIncluded, (std::array<int16_t, 7>{0, 0, 0, 0, 0, 0, 1}));
  // The box holds a percentage and the model a fraction, so 100 is stored as 1.
  EXPECT_EQ(m.g_ProbSelfApp, 1);
  EXPECT_EQ(m.g_Schedules[kSA].Model, 1);
  EXPECT_EQ(m.g_Schedules[kSA].AppTimeUnits, 2);
  EXPECT_EQ(m.g_Schedules[kPA].Model, 2);
  EXPECT_EQ(m.g_DocLines[10], "line 10");  // twelve lines store ten
  // A final line break gives one more, empty line.
  w.txtDoc.SetText("a\r\nb\r\nc\r\n");
  EXPECT_EQ(run.Readmain(), 0);
  EXPECT_EQ(m.g_DocLines[3], "c");
  EXPECT_EQ(m.g_DocLines[4], "");
  // A lone LF or CR ends a line as the box shows it; nothing is lost.
  w.txtDoc.SetText("ab\nQ\rW\r\ncd");
  EXPECT_EQ(run.Readmain(), 0);
  EXPECT_EQ(std::vector<std::string>(m.g_DocLines.begin() + 1, m.g_DocLines.begin() + 6),
            (std::vector<std::string>{"ab", "Q", "W", "cd", ""}));
}

TEST(frmAGXmainFieldsTest, ReadmainStopsAtTheFirstFieldItCannotTake) {
  const struct {
    void (*edit)(frmAGXmain&);
    const char* title;
    const char* message;
  } cases[] = {
      {[](frmAGXmain& w) { w.cmbTreatment.SetText("   "); }, "Warning!", "Can't proceed without treatment name."},
      {[](frmAGXmain& w) { w.txtChemName.SetText(""); }, "Warning!", "Can't proceed without chemical name."},
      {[](frmAGXmain& w) { w.txtRegionProb(0).SetText("abc"); },
       "Warning!", "Can't proceed without setting at least one regional usage to a probability greater than 0."},
      {[](frmAGXmain& w) { w.chkPop(5).SetValue(ui::vbUnchecked); },
       "Warning!", "Can't proceed without choosing at least one population type (age group)."},
      {[](frmAGXmain& w) {
         // Neither share gives a number here, one being text and the other empty.
         w.txtPrSA.SetText("abc");
         w.txtPrPA.SetText("");
       },
       "Warning",
       "You must specify self- and professional-application probabilities before setting up contact/exposure "
       "schedules. Use 'Edit Application Schedules' menu item to display this data form."},
  };
  // Each case starts from a fresh, valid header, so only its own edit can cause the refusal. The
  // whole transcript is compared, so a second message from a later check would fail the test.
  for (const auto& c : cases) {
    NamedFile run("answer OK\n");
    c.edit(run.main());
    EXPECT_EQ(run.Readmain(), 1) << c.message;
    EXPECT_EQ(run.host->Transcript(), Box(c.title, "none [OK]", c.message) + "answer OK\n");
  }
  // What came before the failing check is stored.
  NamedFile run("answer OK\n");
  run.main().txtChemName.SetText("");
  run.Readmain();
  // The treatment name is read before the chemical name is checked, so it is already in the model
  // when readmain stops. The focus goes to the box that was refused.
  EXPECT_EQ(run.model().g_TreatmentType, "Pet");
  EXPECT_EQ(run.main().ActiveControl(), &run.main().txtChemName);
}

// A value the box would have refused when left is not saved as typed.
TEST(frmAGXmainFieldsTest, ReadmainAppliesTheBoxesRangeRules) {
  NamedFile run("");
  frmAGXmain& w = run.main();
  w.txtPrSA.SetText("150");
  // The U.S. figure must be empty here, or it would win and all regions would be stored as 0.
  w.txtRegionProb(0).SetText("");
  w.txtRegionProb(2).SetText("250");
  w.txtRegionProb(3).SetText("-4");
  // The one usable region. Without it no usage would be above 0 and readmain would refuse the
  // header.
  w.txtRegionProb(7).SetText("30");
  EXPECT_EQ(run.Readmain(), 0);
  EXPECT_EQ(run.model().g_ProbSelfApp, 1);
  EXPECT_EQ(w.txtPrSA.Text(), "100");
  // Unlike the share, where 150 becomes 100, a region outside the range is not moved to the
  // nearest limit: 250 empties the box and is stored as 0.
  EXPECT_EQ(run.model().g_TreatProb[2], 0);
  EXPECT_EQ(run.model().g_TreatProb[3], 0);
  EXPECT_EQ(run.model().g_TreatProb[7], 30);
  EXPECT_EQ(w.txtRegionProb(2).Text(), "");
}

TEST(frmAGXmainFieldsTest, SavingNeedsAScenarioForEverySchedule) {
  NamedFile run("answer OK\n");
  TreatmentModel& m = run.model();
  run.main().txtPrSA.SetText("50");
  // Inhalation is the only route marked done, with one residue scenario, which is assigned to
  // self-application alone.
  m.g_RouteDone[kInhalation] = 1;
  m.g_NumResidueScenarios[kInhalation] = 1;
  m.g_NumAssigned[kSA][kInhalation][1] = 1;
  m.g_Assigned[kSA][kInhalation][1][1] = -1;  // every SA schedule
  // A schedule probability above 0 makes a schedule need a scenario. Self-application schedule 3
  // is covered by the -1 above; professional schedules 2 and 5 have nothing assigned, so the
  // message lists just these two.
  m.g_Schedules[kSA].SchedProb[3] = .5f;
  m.g_Schedules[kPA].SchedProb[2] = .5f;
  m.g_Schedules[kPA].SchedProb[5] = .5f;
  // The same model passes with flag 0, as the assignments are checked only for a save.
  EXPECT_EQ(run.Readmain(0), 0);
  EXPECT_EQ(run.Readmain(1), 1);
  EXPECT_EQ(run.host->Transcript(),
            Box("Warning", "exclamation [OK]",
                "\\nWith route Inhalation the following Professional Application Schedules do not have assigned "
                "Residue Assignment Scenarios:  2 5\\n\\nUse the 'Application Schedules' menu item above to view "
                "assigned Self-Application and Professional-Application schedules.\\n\\nUse the 'Exposure "
                "Scenarios' menu item to g_Assign the residue scenarios to the appropriate application "
                "schedules.\\n\\nCan't save until all application schedules have assigned residue scenarios.") +
                "answer OK\n");
}

TEST(frmAGXmainFieldsTest, CheckappsAddsTheDayProbabilities) {
  // One answer for each of the three refusals; the two calls that pass show no box.
  NamedFile run("answer OK\nanswer OK\nanswer OK\n");
  TreatmentModel& m = run.model();
  auto check = [&] {
    int16_t error = 0;
    run.main().checkapps(error);
    return error;
  };
  m.g_ProbSelfApp = 1;
  EXPECT_EQ(check(), 1);  // no self-application schedule
  m.g_Schedules[kSA].NumSchedules = 1;
  m.g_Schedules[kSA].DayProb = {0, .5f, .49995f, 0, 0, 0, 0, 0};
  EXPECT_EQ(check(), 0);  // 0.99995: within the tolerance; PA not asked for
  // The sum is now 0.5 + 0.4998 = 0.9998, short by 0.0002 and refused, while the shortfall of
  // 0.00005 above passed. The tolerance lies between the two.
  m.g_Schedules[kSA].DayProb[2] = .4998f;
  EXPECT_EQ(check(), 1);
  // The self-application days still add up to 0.9998, yet the message is about the missing
  // professional schedule: a share of 0 skips that side's checks.
  m.g_ProbSelfApp = 0;  // the PA checks now, the SA ones not
  EXPECT_EQ(check(), 1);
  EXPECT_EQ(run.host->Transcript(),
            Box("Warning", "none [OK]",
                "Since Probability of Self-Application is > 0, you must complete at least one Self-Application "
                "Schedule before saving this file.") +
                "answer OK\n" +
                Box("Warning", "none [OK]", "Application day of week probabilities for Self-Application do not add to 100%") +
                "answer OK\n" +
                Box("Warning", "none [OK]",
                    "Since Probability of Prof-Application is > 0, you must complete at least one Prof-Application "
                    "Schedule before saving this file.") +
                "answer OK\n");
}

TEST(frmAGXmainFieldsTest, PercentageBoxesKeepTheirTotalAt100) {
  // The three scripts here are the same sequence cut off at different points, the longest first.
  // Typing alone does not settle a box; leaving it or pressing Enter does. In full: 150 becomes
  // 100 and the other box 0, then 33.3 makes the first 66.7, then emptying the first makes the
  // second 100.
  NamedFile run("type frmAGXmain.txtPrSA \"150\"\nfocus frmAGXmain.txtPrPA\n"
                "type frmAGXmain.txtPrPA \"33.3\"\nkey frmAGXmain.txtPrPA Enter\n"
                "type frmAGXmain.txtPrSA \"\"\nfocus frmAGXmain.txtChemName\n");
  frmAGXmain& w = run.main();
  run.host->Play();
  EXPECT_EQ(w.txtPrSA.Text(), "");
  EXPECT_EQ(w.txtPrPA.Text(), "100");
  // A side without a share has its frame and its schedule menu item disabled, while the other
  // side's options stay usable.
  EXPECT_FALSE(w.fraSelfApp.Enabled());
  EXPECT_FALSE(w.mnuAppScenSA.Enabled());
  EXPECT_TRUE(w.optPAModel1.Enabled());
  EXPECT_EQ(run.state().g_TreatmentSaved, 0);
  NamedFile again("type frmAGXmain.txtPrSA \"150\"\nfocus frmAGXmain.txtPrPA\n"
                  "type frmAGXmain.txtPrPA \"33.3\"\nkey frmAGXmain.txtPrPA Enter\n");
  again.host->Play();
  // 100 - 33.3 = 66.7. Enter applies the rule but leaves the focus in the box.
  EXPECT_EQ(again.main().txtPrSA.Text(), "66.7");
  EXPECT_EQ(again.main().ActiveControl(), &again.main().txtPrPA);
  NamedFile clamp("type frmAGXmain.txtPrSA \"150\"\nfocus frmAGXmain.txtPrPA\n");
  clamp.host->Play();
  EXPECT_EQ(clamp.main().txtPrSA.Text(), "100");
  EXPECT_EQ(clamp.main().txtPrPA.Text(), "0");
  EXPECT_FALSE(clamp.main().fraProfApp.Enabled());
}

TEST(frmAGXmainFieldsTest, RegionBoxesExcludeTheUsFigure) {
  NamedFile run("click frmAGXmain.optByRegion\ntype frmAGXmain.txtRegionProb(1) \"150\"\n"
                "key frmAGXmain.txtRegionProb(1) Enter\ntype frmAGXmain.txtRegionProb(2) \"20\"\n"
                "focus frmAGXmain.txtRegionProb(9)\nkey frmAGXmain.txtRegionProb(9) Enter\n");
  frmAGXmain& w = run.main();
  // The U.S. option is chosen before the script plays, so the click on optByRegion is a real
  // switch from one view to the other.
  w.optUSOverall.SetValue(true);
  run.host->Play();
  // 150 is out of range, so Enter empties the box; the 20 in box 2 is accepted when the focus
  // moves on.
  EXPECT_EQ(w.txtRegionProb(1).Text(), "");
  EXPECT_EQ(w.txtRegionProb(2).Text(), "20");
  EXPECT_EQ(w.txtRegionProb(0).Text(), "");  // a region above 0 empties the U.S. box
  EXPECT_EQ(w.ActiveControl(), &w.txtRegionProb(1));  // Enter in box 9 goes round to box 1
  EXPECT_TRUE(w.fraRegions.Visible());
  EXPECT_FALSE(w.txtRegionProb(0).Visible());
}

TEST(frmAGXmainFieldsTest, TheTreatmentListKeepsATypedTextFirst) {
  NamedFile run("");
  frmAGXmain& w = run.main();
  w.cmbTreatment.SetText("crack and crevice");
  w.cmbTreatment.UserDropDown();
  // The typed text counts as one of the list's 13 entries, so nothing is added, and the box keeps
  // the spelling as typed.
  EXPECT_EQ(w.cmbTreatment.ListCount(), 13);
  EXPECT_EQ(w.cmbTreatment.Text(), "crack and crevice");
  w.cmbTreatment.SetText("Sandbox");
  w.cmbTreatment.UserDropDown();
  // A text the list does not have is put in at index 0, which makes 14 entries and moves the last
  // one to index 13.
  EXPECT_EQ(w.cmbTreatment.ListCount(), 14);
  EXPECT_EQ(w.cmbTreatment.List(0), "Sandbox");
  EXPECT_EQ(w.cmbTreatment.List(13), "Pick Your Own Crops");
}

}  // namespace
}  // namespace treatment
