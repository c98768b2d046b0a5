// The route scenario window: its set-up for a route, Exit, Cancel and
// Delete this Route, on the sample treatment file.
#include "treatment/frmContact.h"

#include <gtest/gtest.h>

#include "tests/treatment/RouteWindow.h"

namespace treatment {
namespace {

const char* const kNoSchedule =
    "You must set up at least one self-application or professional-application schedule before you can g_Assign "
    "contact/residue schedules to those Schedules.";

std::vector<std::string> Items(const ui::ComboBox& c) {
  std::vector<std::string> items;
  for (int16_t i = 0; i < c.ListCount(); ++i) items.push_back(c.List(i));
  return items;
}

TEST(frmContactTest, ADoneRouteComesOnScreenWithItsFirstScenario) {
  RouteWindow run("");
  run.model().g_NumResidueScenarios[kInhalation] = 3;
  // A path short enough to be shown by its bare name, wherever the
  // scratch folder lies.
  run.state().g_TreatmentFileName = "/w/Sample.RUD";
  run.Route(kInhalation);
  frmContact& w = run.w();
  ASSERT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption(), "Contact and Residue Index Assignments: Exposure Route = Inhalation");
  EXPECT_EQ(Items(w.cmbSchedule),
            (std::vector<std::string>{"Residue Scenario #1", "Residue Scenario #2", "Residue Scenario #3"}));
  EXPECT_EQ(w.lblSched2.Caption(), "Scenario #1 of 3");
  EXPECT_EQ(w.lblContactFileName2.Caption(), "Sample.SCN");
  EXPECT_EQ(w.grdContactLib.Rows(), 10);
  EXPECT_EQ(w.grdExposLib.TextMatrix(8, 3), "Sample.MRS");
  EXPECT_EQ(w.lblFileName.Caption(), "RUD File: Sample.RUD");
  EXPECT_EQ(run.state().g_TreatmentSaved, 0);
  // Scenario 1 serves SA schedules 1 and 3 by through-days 7 and 30.
  for (int16_t i : {1, 3}) EXPECT_EQ(w.chkScenSA(i).Value(), ui::vbChecked);
  EXPECT_EQ(w.chkScenSA(2).Enabled(), false);
  EXPECT_EQ(w.chkScenPA(2).Enabled(), true);
  EXPECT_TRUE(w.optMap.Value());
  const ui::FlexGrid& r = w.grdResPtr;
  EXPECT_EQ(r.TextMatrix(1, 1) + "," + r.TextMatrix(1, 2) + "," + r.TextMatrix(1, 3), "0,7,30");
  EXPECT_EQ(r.TextMatrix(2, 1) + "," + r.TextMatrix(2, 2) + "," + r.TextMatrix(2, 3), "1,2,3");
  EXPECT_EQ(w.txtMaxResPersist.Text(), "30");
  EXPECT_EQ(w.txtApplicatorIndex.Text(), "7");
  // Weekday and weekend sets: the weekday set on screen.
  EXPECT_TRUE(w.optContactWeekend.Value());
  EXPECT_TRUE(w.cmdContactWeekend.Visible());
  EXPECT_EQ(w.cmdContactWeekend.Caption(), "Show Weekends");
  EXPECT_EQ(w.lblWeekend.Caption(), "Week Days Only");
  const ui::FlexGrid& c = w.grdConPtr;
  EXPECT_EQ(c.TextMatrix(1, 1) + "," + c.TextMatrix(1, 2), "26,52");
  EXPECT_EQ(c.TextMatrix(3, 0), "Infants");
  EXPECT_EQ(c.TextMatrix(5, 0), "");  // Children 4-6 are not included
  EXPECT_EQ(c.TextMatrix(9, 0), "Applicator");
  EXPECT_EQ(c.TextMatrix(9, 2), "5");
  EXPECT_FALSE(w.cmdHtM.Enabled());
  EXPECT_EQ(w.chkNormalize.Caption(), "Contact Amt based on Ratio of average BR to resting BR");
  // The oral route: no normalisation box.
  run.Revisit(kOral);
  EXPECT_FALSE(w.chkNormalize.Visible());
  EXPECT_EQ(Items(w.cmbSchedule).size(), 1u);
  EXPECT_TRUE(w.optFunction.Value());
  EXPECT_EQ(w.grdResPtr.TextMatrix(2, 2), "45");
}

// What was typed in the open window stays: choosing its route again
// brings it forward as it is, and another route waits until it is closed.
TEST(frmContactTest, ChoosingARouteAgainKeepsWhatWasTyped) {
  RouteWindow run("answer OK\n");
  run.Route(kDermal);
  run.ThruWeeks({"2"});
  const size_t from = run.host->Transcript().size();
  run.Route(kDermal);
  EXPECT_EQ(run.host->Transcript().substr(from), "");
  EXPECT_EQ(run.w().grdConPtr.TextMatrix(1, 1), "2");
  run.Route(kOral);
  EXPECT_EQ(run.host->Transcript().substr(from),
            Box("Exposure Scenarios", "information [OK]",
                "The route window of Dermal is open over this file. Close it first ('Exit to RUD Menu' or 'Cancel "
                "Changes').") +
                "answer OK\n");
  EXPECT_EQ(run.state().g_CurrentRoute, kDermal);
  EXPECT_EQ(run.w().Caption(), "Contact and Residue Index Assignments: Exposure Route = Dermal");
  EXPECT_TRUE(run.w().cmdHtM.Enabled());
  EXPECT_EQ(run.w().grdConPtr.TextMatrix(1, 1), "2");
}

TEST(frmContactTest, ATreatmentWithoutSchedulesOpensNoWindow) {
  VarnelScript fresh("answer OK\n");
  fresh.state().g_TreatmentFileNamed = 1;
  InitTreatmentModel(fresh.model(), 6);
  fresh.FillHeader("50");
  fresh.main().mnuDermal.UserClick();
  EXPECT_EQ(fresh.host->Transcript(), Box("Warning", "none [OK]", kNoSchedule) + "answer OK\n");
  EXPECT_FALSE(fresh.cx->contact.Visible());
}

// A library of a done route that fails at set-up: the table keeps no
// record number the checking pass read before it stopped, and after a
// failed contact library the residue library is only checked.
TEST(frmContactTest, ALibraryThatFailsAtSetUpLeavesItsTableNoRecord) {
  auto records = [](const LibraryTable& t) {
    std::vector<int> held;
    for (int n = 0; n <= kMaxLibRecords; ++n)
      if (t.RowOfRec[n] != 0) held.push_back(n);
    return std::make_pair(t.Count, held);
  };
  const std::pair<int16_t, std::vector<int>> none{0, {}};
  const std::string record = ",0,.5,\"d\",\"\",\"\",0\r\n";
  for (int16_t kind : {1, 2}) {
    RouteWindow run(kind == 1 ? "answer OK\n" : "answer OK\nanswer OK\n");
    const std::string name = kind == 1 ? "Twice.SCN" : "Twice.SRS";
    run.folder().Write("work/" + name, std::string(kind == 1 ? "CONTACTSUBSET" : "RESIDUESUBSET") + "\r\n1" +
                                           record + "2" + record + "50" + record + "50" + record);
    (kind == 1 ? run.model().g_ContactLibFile : run.model().g_ResidueLibFile)[kDermal] = name;
    run.Route(kDermal);
    EXPECT_NE(run.host->Transcript().find(name + " is invalid at line 5, record 50: record 50 is used already at line 4."),
              std::string::npos);
    EXPECT_EQ(records(run.model().g_ResLib), none) << kind;
    EXPECT_EQ(run.w().grdExposLib.Rows(), 1);
    if (kind == 1) {
      EXPECT_EQ(records(run.model().g_ConLib), none);
      continue;
    }
    EXPECT_EQ(records(run.model().g_ConLib), std::make_pair(int16_t{3}, std::vector<int>{1, 2, 3}));
    run.ResidueRow(2, {"50"});
    EXPECT_EQ(run.Store(), Box("Warning", "information [OK]",
                               "Under Post Application Residue Assignments, the residue index 50 is invalid. There "
                               "is no corresponding distribution in the Residue Function Library") +
                               "answer OK\n");
  }
}

TEST(frmContactTest, WithSelfApplicationOnlyThePABoxesAreDisabled) {
  RouteWindow run("");
  run.main().txtPrSA.SetText("100");
  run.Route(kDermal);
  for (int16_t i = 0; i <= kMaxSchedules; ++i) EXPECT_FALSE(run.w().chkScenPA(i).Enabled()) << i;
  EXPECT_TRUE(run.w().chkScenSA(0).Enabled());
  // The dermal scenario serves all SA schedules: "All" and the enabled boxes.
  EXPECT_EQ(run.w().chkScenSA(0).Value(), ui::vbChecked);
  EXPECT_EQ(run.w().chkScenSA(3).Value(), ui::vbChecked);
  EXPECT_EQ(run.w().chkScenSA(2).Value(), ui::vbUnchecked);
}

TEST(frmContactTest, ExitStoresAndMarksTheRouteDone) {
  RouteWindow run("");
  run.Route(kDermal);
  run.w().txtMaxResPersist.SetText("120");
  run.state().g_NumScenariosOnForm = 1;
  run.w().cmdExit.UserClick();
  EXPECT_FALSE(run.w().Visible());
  EXPECT_EQ(run.model().g_MaxPersistDays[kDermal][1], 120);
  EXPECT_EQ(run.model().g_RouteDone[kDermal], 1);
  EXPECT_EQ(run.main().lblDermal.Caption(), " X");
  EXPECT_EQ(run.w().lblContactFileName2.Caption(), "");
  EXPECT_EQ(run.w().grdExposLib.Rows(), 1);
  EXPECT_EQ(run.w().grdResPtr.TextMatrix(2, 1), "");
  EXPECT_EQ(run.w().chkScenSA(1).Value(), ui::vbUnchecked);
}

TEST(frmContactTest, ExitWithoutThruWeeksStopsAtTheContactGrid) {
  RouteWindow run("answer OK\n");
  run.Route(kOral);
  run.ThruWeeks({"", ""});
  run.ResidueRow(2, {""}, 0);  // an empty day-of-application index is not reached
  run.model().g_RouteDone[kOral] = 0;
  run.w().cmdExit.UserClick();
  const std::string t = run.host->Transcript();
  EXPECT_NE(t.find("box \"Invalid Contact periods\""), std::string::npos);
  EXPECT_EQ(t.find("Residue Function Library"), std::string::npos);
  EXPECT_TRUE(run.w().Visible());
  EXPECT_EQ(run.model().g_RouteDone[kOral], 0);
  EXPECT_EQ(run.w().Caption(), "Contact and Residue Index Assignments: Exposure Route = Oral");
  EXPECT_FALSE(run.cx->shelvo.standBy.Visible());
}

TEST(frmContactTest, CancelLeavesWithoutStoring) {
  RouteWindow run("answer No\nanswer Yes\n");
  run.Route(kOral);
  run.w().txtMaxResPersist.SetText("120");
  run.w().cmdCancel.UserClick();
  EXPECT_TRUE(run.w().Visible());
  run.w().cmdCancel.UserClick();
  EXPECT_FALSE(run.w().Visible());
  EXPECT_EQ(run.model().g_MaxPersistDays[kOral][1], 90);
  EXPECT_EQ(run.main().lblOral.Caption(), " X");
  EXPECT_NE(run.host->Transcript().find("When you cancel this form, all information added since this form was "
                                        "displayed will be lost.\\nDo you want to cancel?"),
            std::string::npos);
}

// A store that its checks refuse leaves nothing of itself in the model,
// and Cancel puts the route back as it was when the window opened: the
// save then writes the file as it was.
TEST(frmContactTest, ARefusedStoreThenCancelSavesTheRouteAsItWas) {
  RouteWindow run("answer OK\nanswer Yes\nanswer OK\n");
  const std::string before = run.folder().Read("work/Sample.RUD");
  run.Route(kDermal);
  run.ThruWeeks({"2", "20", "10"});
  run.w().cmdExit.UserClick();
  EXPECT_NE(run.host->Transcript().find("Each subsequent week must have a value greater than the week before."),
            std::string::npos);
  EXPECT_EQ(run.model().g_ContactThruWeek[kDermal][1][3], 0);  // nothing of the refused grid
  run.w().cmdCancel.UserClick();
  run.main().mnuSave.UserClick();
  EXPECT_EQ(run.folder().Read("work/Sample.RUD"), before);
}

// What a visit stored on the way (a scenario left, a contact set switched)
// goes with Cancel too.
TEST(frmContactTest, CancelTakesBackWhatTheVisitStored) {
  RouteWindow run("answer Yes\n");
  run.Route(kDermal);
  const int16_t days = run.model().g_MaxPersistDays[kDermal][1];
  run.w().txtMaxResPersist.SetText("20");
  run.w().cmdNewSched.UserClick();  // stores scenario 1 with 20 days
  ASSERT_EQ(run.model().g_MaxPersistDays[kDermal][1], 20);
  run.w().cmdCancel.UserClick();
  EXPECT_EQ(run.model().g_MaxPersistDays[kDermal][1], days);
  EXPECT_EQ(run.model().g_NumResidueScenarios[kDermal], 1);
  EXPECT_EQ(run.main().lblDermal.Caption(), " X");
}

TEST(frmContactTest, ADeletedRouteIsNotSavedAndComesBackWithOneScenario) {
  RouteWindow run("answer No\nanswer Yes\nanswer OK\n");
  run.Route(kInhalation);
  run.w().cmdDeleteRoute.UserClick();
  EXPECT_TRUE(run.w().Visible());
  run.w().cmdDeleteRoute.UserClick();
  EXPECT_NE(run.host->Transcript().find(
                Box("Warning", "question [Yes]/No", "Are you sure you want to delete this route (Inhalation)?")),
            std::string::npos);
  EXPECT_FALSE(run.w().Visible());
  EXPECT_EQ(run.main().lblInhalation.Caption(), "");
  const TreatmentModel& m = run.model();
  EXPECT_EQ(m.g_RouteDone[kInhalation], 0);
  EXPECT_EQ(m.g_NumResidueScenarios[kInhalation], 0);
  EXPECT_EQ(m.g_ContactLibFile[kInhalation], "");
  EXPECT_EQ(m.g_NumContactPeriods[kInhalation][1], 0);
  EXPECT_EQ(m.g_NumContactPeriods[kInhalation][2], 1);  // the weekend set stays
  EXPECT_EQ(m.g_PostAppMode[kInhalation][2], 0);
  // Saved: no block for the route; the schedules it served are served by
  // the other routes.
  run.main().mnuSave.UserClick();
  const std::string saved = run.folder().Read("work/Sample.RUD");
  EXPECT_EQ(saved.find("ROUTE: Inhalation"), std::string::npos);
  EXPECT_NE(saved.find("ROUTE: Dermal"), std::string::npos);
  run.Route(kInhalation);
  EXPECT_EQ(run.w().cmbSchedule.ListCount(), 1);
  EXPECT_EQ(run.w().grdContactLib.Rows(), 1);
  EXPECT_EQ(run.w().lblContactFileName2.Caption(), "");
}

TEST(frmContactTest, ThePageButtonsShowTheOtherTenBoxes) {
  RouteWindow run("");
  run.Route(kDermal);
  frmContact& w = run.w();
  w.cmdSA1120.UserClick();
  EXPECT_FALSE(w.FraSA110.Visible());
  EXPECT_TRUE(w.fraSA1120.Visible());
  EXPECT_EQ(w.fraSA1120.Top(), 800);
  EXPECT_EQ(w.fraSA1120.Left(), 120);
  w.cmdpa1120.UserClick();
  EXPECT_EQ(w.fraPA1120.Top(), 1600);
  // A new visit starts on pages 1-10.
  run.Revisit(kDermal);
  EXPECT_TRUE(w.FraSA110.Visible());
  EXPECT_TRUE(w.fraPA110.Visible());
  EXPECT_FALSE(w.fraPA1120.Visible());
}

}  // namespace
}  // namespace treatment
