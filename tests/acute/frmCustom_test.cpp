// Custom subpopulations: opening a definition from the main window, the
// definition window's boxes and checks, and deleting a population by
// blanking its name.
#include "acute/frmCustom.h"

#include <gtest/gtest.h>

#include "tests/acute/AcuteProgram.h"

namespace acute {
namespace {

// The main window with a residue file open; population 1 named Kids.
struct Custom : AcuteProgram {
  // Data set 0 goes with a .R98 file and the others with .R08. The file name is put before the
  // test's own script because the constructor opens the file first.
  explicit Custom(const std::string& script, int dataSet = 2)
      : AcuteProgram("file \"Sample" + std::string(dataSet == 0 ? ".R98" : ".R08") + "\"\n" + script, dataSet),
        f(context->acuteForm), w(context->customForm) {
    f.mnuOpenRes.UserClick();
    f.txtCustomName(0).UserType("Kids");
    // Taken last, so that Shown leaves out the dialog of opening the file and a test compares only
    // its own boxes.
    mark = Transcript().size();
  }
  // Rows on the main window count from 0, so row 0 is population 1.
  void Open(int16_t index = 0) { f.lblCustomIndex(index).UserClick(); }
  std::string Shown() const { return Transcript().substr(mark); }
  /// Male, all races, both nursing statuses, then Definition Complete.
  void CompleteAMaleOfAnyRace() {
    // Leaves the ages alone, so the caller sets them first or gets the range the window starts
    // with. These boxes also toggle: after a refused completion the test must press cmdComplete
    // itself, as a second call would uncheck them.
    w.chkMale.UserClick();
    w.chkRaceAll.UserClick();
    w.chkInfantsAll.UserClick();
    w.cmdComplete.UserClick();
  }
  // Populations count from 1 here and in g_CustomPad, but from 0 in g_CustomDefined. The rows read
  // by the tests are 1 seasons, 2 regions, 3 races, 4 sex with female status, 5 nursing status and
  // 6 ages.
  const std::array<std::array<int16_t, 10>, 7>& Choices(int p = 1) const { return context->custom.g_CustomChoice[p]; }
  frmAcute& f;
  frmCustom& w;
  size_t mark = 0;
};

// The text from InfoBox already ends with the answer OK, so it is compared as it is. Expected
// texts made with Box add that line themselves.
std::string Warning(const std::string& text) { return InfoBox("Warning", text); }

TEST(frmCustomTest, ARowWantsANameAndAnOpenFile) {
  // The plain program is used here because Custom would open a residue file, and the second
  // message needs none to be loaded.
  AcuteProgram p("answer OK\nanswer OK\n");
  frmAcute& f = p.context->acuteForm;
  // A name of blanks counts as no name. The name is checked before the file: this press gives the
  // message about the name although no file is open either.
  f.txtCustomName(2).UserType("   ");
  f.lblCustomIndex(2).UserClick();
  f.txtCustomName(2).UserType("Teens");
  f.lblCustomIndex(2).UserClick();
  EXPECT_EQ(p.Transcript(),
            Warning("You can't define custom subpopulation until you enter a name into the subpopulation name field.") +
                Warning("Can't show custom population screen until a residue file is loaded."));
  EXPECT_FALSE(p.context->customForm.Loaded());
}

TEST(frmCustomTest, ANewNhanesPopulationStartsEmptyWithEverySeasonAndRegion) {
  Custom c("");
  c.Open();
  frmCustom& w = c.w;
  EXPECT_EQ(w.Caption(), "Custom Subpopulation: (1) Kids");
  EXPECT_EQ(c.context->custom.g_CurrentCustom, 1);
  // Data set 2 shows this label in place of the season boxes. The seasons and regions start
  // checked, so completing does not stop at choices that the user is not asked to make.
  EXPECT_TRUE(w.lblNHANES.IsShown());
  EXPECT_FALSE(w.fraSeasons.IsShown());
  EXPECT_FALSE(w.fraPADCustom.IsShown());
  for (const ui::CheckBox* box : {&w.chkMale, &w.chkFemale, &w.chkRaceAll, &w.chkInfantsAll, &w.chkAgeAll})
    EXPECT_EQ(box->Value(), ui::vbUnchecked) << box->Name();
  EXPECT_EQ(w.txtAge1.Text(), "0");
  EXPECT_TRUE(w.optMonths1.Value());
  EXPECT_TRUE(w.optMonths2.Value());
  EXPECT_EQ(w.chkSpring.Value(), ui::vbChecked);
  EXPECT_EQ(w.chkRegion(4).Value(), ui::vbChecked);
  EXPECT_EQ(w.chkRegion(2).Caption(), "North Central");
  // The region boxes stand 280 apart from 360 down, which puts box 3 at 1200.
  EXPECT_EQ(w.chkRegion(3).Top(), 360 + 3 * 280);
  EXPECT_EQ(w.txtPADCustom.Text(), "0");
  c.CompleteAMaleOfAnyRace();
  EXPECT_EQ(c.Shown(), "");
  EXPECT_FALSE(w.Loaded());
  // Population 1 again, in the array that counts from 0.
  EXPECT_EQ(c.context->custom.g_CustomDefined[0], 1);
  const auto& k = c.Choices();
  // In the sex row, value 0 is male and value 1 female.
  EXPECT_EQ(k[4][0], 1);
  EXPECT_EQ(k[4][1], 0);
  EXPECT_EQ(k[3][0], 1);
  EXPECT_EQ(k[3][4], 1);
  EXPECT_EQ(k[1][0], 1);
  EXPECT_EQ(k[2][0], 1);
  EXPECT_EQ(k[5][0], 1);
  // An age range of 0 to 0 months.
  EXPECT_EQ(k[6], (std::array<int16_t, 10>{}));
}

TEST(frmCustomTest, AgesAreWholeNumbersInTheirRanges) {
  struct Case {
    const char* low;
    bool lowYears;
    const char* high;
    bool highYears;
    // Empty when the ages are accepted. Otherwise the one box expected, with its answer.
    std::string shown;
    // The start of the age row: value 1 is the low age if given in months, value 2 if given in
    // years, and value 4 the high age in years. Value 0 is set when the range covers everything,
    // as 0 months to 99 years does.
    std::array<int16_t, 5> age;
  };
  const std::string order = Warning("'From age' must be lower than 'to age'. Check months/years options");
  // Ages are rounded before they are checked, with halves going to the even number: 2.5 gives 2
  // and 3.5 gives 4. So 11.4 months passes as 11, while 11.6 becomes 12 and is out of range. Two
  // years to 3 months is refused because the units count, not just the numbers.
  const Case cases[] = {
      {"2.5", true, "3.5", true, "", {0, 0, 2, 0, 4}},
      {"11.4", false, "2", true, "", {0, 11, 0, 0, 2}},
      {"11", false, "0", true, "", {0, 11, 0, 0, 0}},
      {"0", false, "99", true, "", {1, 0, 0, 0, 99}},
      {"11.6", false, "2", true, Warning("Ages in months must be between 0 and 11."), {}},
      {"5", true, "100", true, Warning("Ages in years must be between 0 and 99."), {}},
      {"2", true, "3", false, order, {}},
      {"4", true, "3", true, order, {}},
      {"4", true, "", true, Box("", "none [OK]", "Both low age and high age must be specified.") + "answer OK\n", {}},
  };
  for (const Case& a : cases) {
    // An answer is scripted only where a box is expected.
    Custom c(a.shown.empty() ? "" : "answer OK\n");
    c.Open();
    frmCustom& w = c.w;
    w.txtAge1.UserType(a.low);
    (a.lowYears ? w.optYears1 : w.optMonths1).UserClick();
    w.txtAge2.UserType(a.high);
    (a.highYears ? w.optYears2 : w.optMonths2).UserClick();
    // Sex, race and nursing status are filled in properly, so the ages are the only thing left to
    // refuse.
    c.CompleteAMaleOfAnyRace();
    EXPECT_EQ(c.Shown(), a.shown) << a.low << " " << a.high;
    // A refused definition stays undefined, and its stored ages are not looked at.
    EXPECT_EQ(c.context->custom.g_CustomDefined[0], a.shown.empty() ? 1 : 0) << a.low;
    if (a.shown.empty()) {
      for (size_t v = 0; v < 5; ++v) EXPECT_EQ(c.Choices()[6][v], a.age[v]) << a.low << " value " << v;
    }
  }
}

TEST(frmCustomTest, TheNursingStatusIsNeededUpToThreeYears) {
  struct Case {
    bool allAges;
    const char* lowYears;
    bool refused;
  };
  // All ages includes infants and needs a nursing status. From 4 to 50 years needs none, while 3
  // to 50 still does, so the limit of 3 is included. The empty age of the first case is not typed.
  for (const Case& a : {Case{true, "", true}, Case{false, "4", false}, Case{false, "3", true}}) {
    Custom c(a.refused ? "answer OK\n" : "");
    c.Open();
    frmCustom& w = c.w;
    if (a.allAges) {
      w.chkAgeAll.UserClick();
      EXPECT_FALSE(w.txtAge1.Enabled());
    } else {
      w.txtAge1.UserType(a.lowYears);
      w.optYears1.UserClick();
      w.txtAge2.UserType("50");
      w.optYears2.UserClick();
    }
    // CompleteAMaleOfAnyRace is not used here, as it would check the nursing status whose absence
    // is being tested.
    w.chkFemale.UserClick();
    w.chkFemaleAll.UserClick();
    w.chkRaceAll.UserClick();
    w.cmdComplete.UserClick();
    EXPECT_EQ(c.Shown(), a.refused ? Warning("You must check at least one 'nursing status' category before completing "
                                             "this form.")
                                   : "")
        << a.lowYears;
    if (a.refused) {
      // The focus goes to the first box that would put the fault right.
      EXPECT_TRUE(w.chkInfantsNonNursing.HasFocus());
      continue;
    }
    const auto& sex = c.Choices()[4];
    // Male is off. Female and the three status values after it are on, set by the box for all
    // female statuses.
    EXPECT_EQ(sex, (std::array<int16_t, 10>{0, 1, 1, 1, 1}));
  }
}

TEST(frmCustomTest, SexAndFemaleStatusChecks) {
  // Two answers for three completions: the first lacks a sex, the second has Female without a
  // status, and the third must pass without a box.
  Custom c("answer OK\nanswer OK\n");
  c.Open();
  frmCustom& w = c.w;
  w.chkAgeAll.UserClick();
  w.chkRaceAll.UserClick();
  w.chkInfantsAll.UserClick();
  w.cmdComplete.UserClick();
  w.chkFemale.UserClick();
  w.cmdComplete.UserClick();
  w.chkPregnant.UserClick();
  EXPECT_EQ(w.chkFemale.Value(), ui::vbChecked);
  w.chkFemale.UserClick();  // unchecks the status boxes again
  EXPECT_EQ(w.chkPregnant.Value(), ui::vbUnchecked);
  w.chkMale.UserClick();
  w.chkNursing.SetValue(ui::vbChecked);  // checks Female: the program's own change reacts too
  // Clearing Female from code clears its status boxes just as the user's click did above. Only
  // Male is left, so the completion that follows has no status to ask for.
  w.chkFemale.SetValue(ui::vbUnchecked);
  EXPECT_EQ(w.chkNursing.Value(), ui::vbUnchecked);
  w.cmdComplete.UserClick();
  EXPECT_EQ(c.Shown(), Warning("You must designate sex before subpopulation definition is complete.") +
                           Warning("Checking female in under category 'Sex' requires that you check at least one box "
                                   "in the 'Pregnant/Nursing' category."));
  EXPECT_TRUE(c.host->ScriptDone());
  EXPECT_EQ(c.context->custom.g_CustomDefined[0], 1);
}

TEST(frmCustomTest, CsfiiPopulationsCanBeCompletedWithTheirSeasonsAndRegions) {
  Custom c("answer OK\nanswer OK\n", 0);
  c.Open();
  frmCustom& w = c.w;
  EXPECT_TRUE(w.fraSeasons.IsShown());
  EXPECT_TRUE(w.fraRegions.IsShown());
  EXPECT_FALSE(w.lblNHANES.IsShown());
  // The ages are set first so that they raise no box. The seasons are then asked for before the
  // regions, one message for each press of Complete, and the summer box is checked between the
  // two.
  w.chkAgeAll.UserClick();
  c.CompleteAMaleOfAnyRace();
  w.chkSummer.UserClick();
  w.cmdComplete.UserClick();
  EXPECT_EQ(c.Shown(), Warning("You must check at least one season category before completing this form.") +
                           Warning("You must check at least one region before completing this form."));
  // A press on each region box checks "All regions" with the fourth.
  for (int16_t j = 1; j <= 3; ++j) w.chkRegion(j).UserClick();
  // Three of the four regions are not all of them. The box for all follows the single boxes, not
  // only the other way round.
  EXPECT_EQ(w.chkRegion(0).Value(), ui::vbUnchecked);
  w.chkRegion(4).UserClick();
  EXPECT_EQ(w.chkRegion(0).Value(), ui::vbChecked);
  w.cmdComplete.UserClick();
  EXPECT_EQ(c.context->custom.g_CustomDefined[0], 1);
  // Only the summer value is set, and value 0, for all seasons, stays 0. In the region row value 0
  // is set together with the four regions.
  EXPECT_EQ(c.Choices()[1], (std::array<int16_t, 10>{0, 0, 1, 0, 0}));
  EXPECT_EQ(c.Choices()[2], (std::array<int16_t, 10>{1, 1, 1, 1, 1}));
}

TEST(frmCustomTest, ChoicesStayAfterClearFormWhileTheApadGoes) {
  // The one answer is for the question that Clear Form asks.
  Custom c("answer Yes\n");
  // The box for the population's own value is shown only when this option is on, so it must be
  // pressed before the window is opened.
  c.f.chkPAD.UserClick();
  c.Open();
  frmCustom& w = c.w;
  EXPECT_TRUE(w.fraPADCustom.IsShown());
  w.chkAgeAll.UserClick();
  w.txtPADCustom.UserType("0.05");
  c.CompleteAMaleOfAnyRace();
  EXPECT_EQ(c.context->custom.g_CustomPad[1], 0.05f);
  c.f.cmdClear.UserClick();
  // A name is needed again before the row opens. The caption then shows the new name while the
  // choices are still those made for Kids.
  c.f.txtCustomName(0).UserType("Boys");
  c.Open();
  EXPECT_EQ(w.chkMale.Value(), ui::vbChecked);
  EXPECT_EQ(w.chkAgeAll.Value(), ui::vbChecked);
  EXPECT_EQ(w.txtPADCustom.Text(), "0");
  EXPECT_EQ(w.Caption(), "Custom Subpopulation: (1) Boys");
  // A refused completion leaves a defined population undefined.
  c.context->custom.g_CustomDefined[0] = 1;
  w.chkRaceAll.UserClick();
  EXPECT_EQ(w.chkHispanic.Value(), ui::vbChecked);
  // Taking one race away also unchecks the box for all races.
  w.chkHispanic.UserClick();
  EXPECT_EQ(w.chkRaceAll.Value(), ui::vbUnchecked);
  for (ui::CheckBox* box : {&w.chkNonHispW, &w.chkNonHispB, &w.chkRaceOther}) box->UserClick();
  EXPECT_TRUE(c.host->ScriptDone());
}

TEST(frmCustomTest, BlankingANameDeletesThePopulationAfterAQuestion) {
  // The text names the population by its number from 1, as its name is blank by then.
  const std::string question =
      Box("Confirmation", "question [Yes]/No",
          "If you leave the name of custom population 1 blank, this custom population will be deleted. Are you sure "
          "you want to delete this custom population?");
  {
    Custom c("answer No\n");
    c.Open();
    c.w.chkAgeAll.UserClick();
    c.CompleteAMaleOfAnyRace();
    c.f.txtCustomName(0).UserType("Kids2");  // typed since: not what comes back
    c.f.txtCustomName(0).UserType("");
    // Leaving the blank box raises the question, not the typing itself.
    c.f.chkSecondAdj.UserFocus();
    EXPECT_EQ(c.Shown(), question + "answer No\n");
    // The answer No brings back the name the population was defined under and puts the focus in
    // its box again. The definition is untouched.
    EXPECT_EQ(c.f.txtCustomName(0).Text(), "Kids");
    EXPECT_TRUE(c.f.txtCustomName(0).HasFocus());
    EXPECT_EQ(c.context->custom.g_CustomDefined[0], 1);
  }
  Custom c("answer Yes\n");
  c.Open();
  c.w.chkAgeAll.UserClick();
  c.w.txtPADCustom.UserType("0.1");
  c.CompleteAMaleOfAnyRace();
  c.f.txtCustomName(0).UserType("");
  // The Enter key raises the same question without the focus being moved by the test.
  c.f.txtCustomName(0).UserKey(ui::vbKeyReturn, 0, 13);
  EXPECT_EQ(c.Shown(), question + "answer Yes\n");
  EXPECT_EQ(c.context->custom.g_CustomDefined[0], 0);
  // Deleting clears the stored choices and the population's own value as well as the defined mark,
  // whereas Clear Form leaves the choices in place.
  EXPECT_EQ(c.Choices()[4][0], 0);
  EXPECT_EQ(c.context->custom.g_CustomPad[1], 0.0f);
}

}  // namespace
}  // namespace acute
