/*
 * Checks how the run check expands the entries of a treatment list into run rows, and when it
 * refuses or questions them over potencies, age groups, regional usage or the applicator's age.
 * Tests either write their own List.AGM or use the fixture's, and may replace what is reported
 * about a treatment file through scans or groupsOf. All of this must be in place before PlayAll,
 * which picks the list and runs the check; afterwards the transcript and the run's tables are
 * compared.
 */
#include <gtest/gtest.h>

#include "calendar/run/AnalysisPassFile.h"
#include "tests/calendar/setup/SetUpFixture.h"

namespace calendar {
namespace {

const char* const kList =
    "type frmZaZi.txtAnalysis \"Lists\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n";

/// Writes List.AGM with the entries given.
void WriteList(SetUpScript& run, const std::vector<AGMEntry>& entries) {
  // Replaces the fixture's list under the name that kList picks, so it must be called before the
  // script is played.
  AGMFile list;
  list.docLines = {"Test list"};
  list.entries = entries;
  run.WorkFile("List.AGM", ComposeAGMFile(list));
}

// Potencies are in the order inhalation, dermal, oral from element 0, whereas the run tables count
// the routes from 1. By default the entry has no link: an empty code and 0 percent.
AGMEntry Entry(const char* name, std::array<float, 3> potency, const char* code = "", float percent = 0) {
  AGMEntry e;
  e.name = name;
  e.potency = potency;
  e.linkCode = code;
  e.linkPercent = percent;
  return e;
}

// A file of three routes after the first entry gives three rows; only the
// first keeps the entry's link, the others are linked to it.
TEST(RunCheckTreatmentsTest, EachRouteOfAFileIsARunRow) {
  SetUpScript run(std::string(kList) + "click frmZaZi.cmdCheck\nanswer No\n");
  WriteList(run, {Entry("PetSpot.RUD", {1, 1, 1}), Entry("All.RUD", {0.5f, 1, 2}, "2", 50)});
  // Creates the file on disk, as the fixture's own list does not use it; the facts set below
  // supply its routes and usage.
  run.WorkFile("All.RUD");
  ScanFacts all;
  all.routes = {1, 1, 1};
  all.regionProb.fill(50);  // at least half of PetSpot's in every region: the link holds
  run.scans.Set("All.RUD", all);
  const std::string transcript = run.PlayAll();
  EXPECT_EQ(transcript.find("Checking status"), std::string::npos) << transcript;
  const AGMTables& agm = run.cx->agm;
  // One row for PetSpot.RUD plus three for All.RUD; the loop below relies on this count.
  ASSERT_EQ(agm.g_NAGMEntries, 4);
  const std::string all_ = run.Work() + "All.RUD";
  struct Row {
    std::string name;
    int16_t route;
    std::array<float, 4> potency;
    std::string code;
    float percent;
  };
  // A row keeps only the potency of its own route, placed at the route's number with element 0
  // unused. The 0.5, 1 and 2 of All.RUD are thus spread over three rows, and PetSpot.RUD, a dermal
  // file, loses the two potencies it has no route for.
  const Row rows[] = {{run.Work() + "PetSpot.RUD", 2, {0, 0, 1, 0}, "", 0},
                      {all_, 1, {0, 0.5f, 0, 0}, "2", 50},
                      {all_, 2, {0, 0, 1, 0}, "1", 0},
                      {all_, 3, {0, 0, 0, 2}, "1", 0}};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const Row& r = rows[k - 1];
    EXPECT_EQ(agm.g_RunRUDNames[k], r.name);
    EXPECT_EQ(agm.g_RunRUDRoute[k], r.route);
    for (int route = 1; route <= 3; ++route) EXPECT_EQ(agm.g_RunRUDPotency(k, route), r.potency[route]);
    EXPECT_EQ(agm.g_AGMLinkCode[k], r.code);
    EXPECT_EQ(agm.g_AGMLinkPercent[k], r.percent);
  }
  // The reverse table leads from file and route to the run row: routes 1 to 3 of the second file
  // are at rows 2, 3 and 4.
  EXPECT_EQ(agm.g_RUDRoutes(2, 1), 2);
  EXPECT_EQ(agm.g_RUDRoutes(2, 2), 3);
  EXPECT_EQ(agm.g_RUDRoutes(2, 3), 4);
}

TEST(RunCheckTreatmentsTest, PotenciesTheRoutesNeed) {
  struct Case {
    std::array<float, 3> lawn;  ///< Lawn.RUD: dermal with hand-to-mouth
    const char* refusal;        ///< "" accepted
  };
  const std::string lawn = "In RUD file ";
  // Only the routes in use need a potency. {0, 1, 3} passes because inhalation is not used here;
  // {0, 1, 0} lacks the oral potency that hand-to-mouth calls for, and {1, 0, 1} lacks the dermal
  // one.
  for (const Case& c : {Case{{0, 1, 3}, ""}, Case{{0, 1, 0}, "the dermal exposure route with hand-to-mouth option is used, but the potency factor for the oral exposure route set for this RUD file in the current AGM file is zero. Can 't continue until this is corrected in the AGM file."},
                        Case{{1, 0, 1}, "the Dermal exposure route is used, but the potency factor for that that route set for this RUD file in the current AGM file is zero. Can 't continue until this is corrected in the AGM file."}}) {
    SCOPED_TRACE(c.refusal);
    const bool refused = *c.refusal != 0;
    // A refusal box takes OK, while an accepted list goes on to the check list question, which
    // takes No.
    SetUpScript run(std::string(kList) + "click frmZaZi.cmdCheck\n" + (refused ? "answer OK\n" : "answer No\n"));
    WriteList(run, {Entry("Lawn.RUD", c.lawn)});
    const std::string transcript = run.PlayAll();
    if (refused) {
      EXPECT_NE(transcript.find(Box("Reading RUD files in the AGM file", "information [OK]",
                                    "In RUD file " + run.Work() + "Lawn.RUD " + c.refusal)),
                std::string::npos)
          << transcript;
    } else {
      // Hand-to-mouth adds no row of its own: the oral potency is carried at route 3 of the single
      // dermal row.
      EXPECT_EQ(run.cx->agm.g_NAGMEntries, 1);
      EXPECT_EQ(run.cx->agm.g_RunRUDPotency(1, 3), 3.0f);
    }
  }
}

TEST(RunCheckTreatmentsTest, TheAgeGroupsCommonToAllFiles) {
  // Teens are chosen: group 5.
  SetUpScript run(std::string(kList) + "click frmZaZi.optTeens\nclick frmZaZi.cmdCheck\nanswer OK\n");
  // Element 0 is group 1, so the 0 at element 4 means that Lawn.RUD lacks the teens. Both files
  // have groups 2, 3 and 4, which are the three children's groups the message offers; group 6
  // drops out because Indoor.RUD lacks it.
  run.groupsOf["LAWN.RUD"] = {0, 1, 1, 1, 0, 1};
  run.groupsOf["INDOOR.RUD"] = {1, 1, 1, 1, 1, 0};
  const std::string transcript = run.PlayAll();
  const std::string w = run.Work();
  EXPECT_NE(transcript.find(Box("Sorvane Run Parameters", "exclamation [OK]",
                                "The target population (Teens 13-19 ) needed for the designated age group is not "
                                "included in RUD file(s)   " +
                                    w + "Lawn.RUD.   Can't continue until you change ages for analysis. Note: the "
                                        "only age group(s) for which contact and residue data are present in all "
                                        "the RUD files in this AGM file are   Children 1-2  Children 3-5  Children "
                                        "6-12")),
            std::string::npos)
      << transcript;
}

TEST(RunCheckTreatmentsTest, ZeroRegionalUsageIsAskedAbout) {
  // Indoor.RUD has no U.S. overall value and none in region 2 or 5.
  SetUpScript run(std::string(kList) + "click frmZaZi.cmdCheck\nanswer Yes\nanswer No\n");
  ScanFacts indoor;
  indoor.routes = {1, 0, 0};
  // Element 0 is the overall value and element j is region j. The overall 0 raises no question;
  // those at 2 and 5 do.
  indoor.regionProb = {0, 10, 0, 30, 40, 0, 60, 70, 80, 90};
  run.scans.Set("Indoor.RUD", indoor);
  const std::string transcript = run.PlayAll();
  const auto question = [&](int region) {
    const std::string j = std::to_string(region);
    return Box("Checking status of run parameters", "none [Yes]/No/Cancel",
               "You have requested analysis for region " + j + " but in RUD file " + run.Work() +
                   "Indoor.RUD for region " + j +
                   " the usage probability is set to 0. Do you want to continue? Press 'Cancel' if you do not want "
                   "to check regions further.");
  };
  // Joining the pieces into one string requires the second question to follow the first answer
  // directly, so Yes goes on to the next region with zero usage and regions 3 and 4 are passed
  // over silently.
  EXPECT_NE(transcript.find(question(2) + Answer("Yes") + question(5) + Answer("No")), std::string::npos)
      << transcript;
}

TEST(RunCheckTreatmentsTest, ApplicatorAges) {
  struct Case {
    const char* typed;
    int16_t stored;  ///< -1 refused
  };
  // The range is tested on the number as typed, before rounding: 13.9 and 25.1 are refused
  // although they would round to 14 and 25. Accepted halves go to the even neighbour, so 14.5
  // gives 14 and 15.5 gives 16.
  for (const Case& c : {Case{"14", 14}, Case{"25", 25}, Case{"14.5", 14}, Case{"15.5", 16}, Case{"13.9", -1},
                        Case{"25.1", -1}, Case{"abc", -1}, Case{"", -1}}) {
    SCOPED_TRACE(c.typed);
    SetUpScript run(std::string(kList) + "type frmZaZi.txtApplicatorAge \"" + c.typed +
                    "\"\nclick frmZaZi.cmdCheck\n" + (c.stored < 0 ? "answer OK\n" : "answer No\n"));
    const std::string transcript = run.PlayAll();
    if (c.stored < 0) {
      EXPECT_NE(transcript.find(Box("Sorvane run parameters", "exclamation [OK]",
                                    "Minimum age of applicator must be entered (14-25)")),
                std::string::npos)
          << transcript;
      // After a refusal the focus is on the age box, ready for a new value.
      EXPECT_EQ(run.cx->analysis.zaziForm.ActiveControl(), &run.cx->analysis.zaziForm.txtApplicatorAge);
    } else {
      EXPECT_EQ(run.cx->run.g_MinApplicatorAge, c.stored);
    }
  }
}

}  // namespace
}  // namespace calendar
