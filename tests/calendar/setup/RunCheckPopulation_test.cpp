/*
 * Checks the population part of the set-up form: custom ages, races, regions and seasons. Ages and
 * flags are tested through the population size button, which stores them in the run parameters and
 * then calls runExposureAnalysis, replaced here by an empty function. The rule that each group
 * needs one choice is tested through Print Check List instead. Refusals are looked up in the
 * transcript by title and text.
 */
#include <gtest/gtest.h>

#include "tests/calendar/setup/SetUpFixture.h"

namespace calendar {
namespace {

// The opening steps of each script: a non-dietary analysis on List.AGM.
const char* const kList =
    "type frmZaZi.txtAnalysis \"People\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n";

TEST(RunCheckPopulationTest, CustomAges) {
  struct Case {
    const char* low;
    const char* high;
    const char* refusal;  ///< "" accepted
    const char* focus;
    int16_t storedLow, storedHigh;
  };
  const Case cases[] = {
      {"5", "3", "High age in years must be specified in range (5-100)", "txtOtherYear2", 0, 0},
      {"5", "5", "", "", 5, 5},
      {"100", "100", "Low age (years) must be specified (0-99)", "txtOtherYear1", 0, 0},
      {"99", "100", "", "", 99, 100},
      {"2.5", "20", "", "", 2, 20},
      {"3.5", "20", "", "", 4, 20},
      {"", "20", "Age in years must be specified (0-100)", "txtOtherYear1", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.low) + "-" + c.high);
    const bool refused = *c.refusal != 0;
    std::string script = std::string(kList) + "click frmZaZi.optOther\n";
    // An empty low age is not typed at all, so the box keeps its initial state.
    if (*c.low != 0) script += "type frmZaZi.txtOtherYear1 \"" + std::string(c.low) + "\"\n";
    script += "type frmZaZi.txtOtherYear2 \"" + std::string(c.high) + "\"\nclick frmZaZi.cmdPopSize\n";
    if (refused) script += "answer OK\n";
    SetUpScript run(script);
    // The empty function keeps the button from starting a real analysis; it has to be in place
    // before PlayAll.
    run.cx->analysis.runExposureAnalysis = [](AnalysisSetUp&, int32_t&, int16_t&, int16_t&, int16_t&) {};
    const std::string transcript = run.PlayAll();
    const frmZaZi& w = run.cx->analysis.zaziForm;
    if (refused) {
      EXPECT_TRUE(HasBox(transcript, "Sorvane Run Parameters", c.refusal)) << transcript;
      EXPECT_EQ(w.ActiveControl(), w.FindControl(c.focus));
    } else {
      EXPECT_EQ(transcript.find("box \"Sorvane Run"), std::string::npos) << transcript;
      EXPECT_EQ(run.cx->run.g_PopAgeLow, c.storedLow);
      EXPECT_EQ(run.cx->run.g_PopAgeHigh, c.storedHigh);
      // Code 7 is the one for custom ages.
      EXPECT_EQ(run.cx->run.g_PopulationCode, 7);
    }
  }
}

// Unticking "All" keeps the four races; the flags then name them one by
// one.
TEST(RunCheckPopulationTest, RacesAndRegions) {
  // Clicking "All" once clears it. The click on division 9 comes while "All U.S." is still ticked
  // and must have no effect.
  SetUpScript run(std::string(kList) + "click frmZaZi.chkRaceAll\nclick frmZaZi.chkRegion(9)\nclick frmZaZi.cmdPopSize\n");
  run.cx->analysis.runExposureAnalysis = [](AnalysisSetUp&, int32_t&, int16_t&, int16_t&, int16_t&) {};
  run.PlayAll();
  const RunParameters& p = run.cx->run;
  EXPECT_EQ((std::array<int16_t, 5>{p.g_RaceFlags[0], p.g_RaceFlags[1], p.g_RaceFlags[2], p.g_RaceFlags[3],
                                    p.g_RaceFlags[4]}),
            (std::array<int16_t, 5>{0, 1, 1, 1, 1}));
  // With "All U.S." ticked a division cannot be unticked.
  EXPECT_EQ(run.cx->analysis.zaziForm.chkRegion(9).Value(), ui::vbChecked);
}

TEST(RunCheckPopulationTest, AtLeastOneRaceRegionAndSeason) {
  // Entry 0 goes first, because the single divisions can be unticked only after "All U.S." is off.
  std::string regions = "click frmZaZi.chkRegion(0)\n";
  for (int k = 1; k <= 9; ++k) regions += "click frmZaZi.chkRegion(" + std::to_string(k) + ")\n";
  // Clearing "All" leaves the four races ticked, so one click each clears them.
  std::string races = "click frmZaZi.chkRaceAll\n";
  for (const char* r : {"chkRaceHisp", "chkRaceWhite", "chkRaceBlack", "chkRaceOther"})
    races += "click frmZaZi." + std::string(r) + "\n";
  // Each season is clicked twice, which returns it to the state it had after "All Year" was
  // cleared; none is left ticked.
  std::string seasons = "click frmZaZi.chkSeasonAll\n";
  for (const char* r : {"chkSpring", "chkSummer", "chkFall", "chkWinter"})
    seasons += "click frmZaZi." + std::string(r) + "\nclick frmZaZi." + r + "\n";
  struct Case {
    std::string script;
    const char* title;
    const char* refusal;
  };
  const Case cases[] = {
      {regions, "Can't continue.", "You must specify at least one region."},
      {races, "Can't continue.", "You must check at least one Race."},
      {seasons, "Can't continue.", "You must check All Year or one Season."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    // The season rule needs the master list, which a full check names.
    SetUpScript run(std::string(kList) + c.script + "click frmZaZi.cmdCheck\nanswer OK\n");
    const std::string transcript = run.PlayAll();
    EXPECT_TRUE(HasBox(transcript, c.title, c.refusal)) << transcript;
  }
}

}  // namespace
}  // namespace calendar
