// The draws of contact and residue library records within the person-day:
// nested records, the recursion limit, the subtraction check, the values
// shared between the routes of a run entry and the time-allocation capture.
// The regular schedule of the fixture: windows of 7 days, contact record 1
// times residue record 1.
#include <gtest/gtest.h>

#include "tests/calendar/residential/EngineFixture.h"

namespace calendar {
namespace {

using testing::EngineTest;
using testing::OkBox;
using testing::Rud;

// The value of row `t` on each day of its windows.
std::vector<float> Values(const std::vector<testing::DayResult>& row, int16_t route) {
  std::vector<float> values;
  for (size_t d = 1; d < row.size(); ++d) {
    if (row[d].exposed != 0) values.push_back(row[d].res[static_cast<size_t>(route)]);
  }
  return values;
}

TEST_F(EngineTest, ARecordReachedTwiceInOneCallTakesOneUniformValue) {
  // Record 1 divides record 2 (uniform 1 to 3) by itself: 1 on every day.
  contacts = "1,10,2,2,\"2 by 2\",\"\",\"\",0\n2,1,1,3,\"Uniform\",\"\",\"\",0\n3,0,.5,\"\",\"\",\"\",0\n";
  Load({Rud()});
  const std::vector<float> values = Values(Person().at(1), 1);
  EXPECT_EQ(values.size(), 28u);
  for (float v : values) EXPECT_EQ(v, .5f);
}

TEST_F(EngineTest, ARecordNestedBeyondFourLevelsStopsTheRun) {
  // Each sum adds record 7, of value 0: a sum names two records.
  const std::string chain = "1,9,2,7,0,\"\",\"\",\"\",0\n2,9,3,7,0,\"\",\"\",\"\",0\n3,9,4,7,0,\"\",\"\",\"\",0\n"
                            "4,9,5,7,0,\"\",\"\",\"\",0\n";
  const struct {
    bool contact;
    const char* fifth;  // record 5, at level 4
    const char* text;
  } cases[] = {
      {true, "5,0,1,\"\",\"\",\"\",0\n", nullptr},
      {true, "5,9,6,7,0,\"\",\"\",\"\",0\n",
       " Contact distribution recursion is limited to four levels. The following recursion sequence will not pass "
       "this test:  record "},
      {true, "5,14,.5,6,6,\"\",\"\",\"\",0\n",
       " contact distribution with 'Either-Or Index' is limited to three levels. The following recursion sequence "
       "will not pass this test: record "},
      {false, "5,8,6,7,0,\"\",\"\",\"\",0\n",
       " residue distribution recursion is limited to four levels. The following recursion sequence will not pass "
       "this test: record "},
      {false, "5,14,.5,6,6,\"\",\"\",\"\",0\n",
       " residue distribution with 'Either-Or Index' is limited to three levels. The following recursion sequence "
       "will not pass this test: record "},
  };
  for (const auto& c : cases) {
    const std::string library = chain + c.fifth + "6,0,1,\"\",\"\",\"\",0\n7,0,0,\"\",\"\",\"\",0\n";
    contacts = c.contact ? library : "1,0,1,\"\",\"\",\"\",0\n3,0,1,\"\",\"\",\"\",0\n";
    residues = c.contact ? "1,0,1,\"\",\"\",\"\",0\n2,0,1,\"\",\"\",\"\",0\n" : library;
    Load({Rud()});
    args.Abort = 0;
    const auto rows = Person(c.text == nullptr ? "" : "answer OK\n");
    if (c.text == nullptr) {
      EXPECT_EQ(Values(rows.at(1), 1).front(), 1.0f);  // 1 at level 4, summed on the way up
      continue;
    }
    EXPECT_EQ(args.Abort, 1) << c.text;
    EXPECT_EQ(Transcript(), OkBox("Sorvane computational module problem", "information",
                                  "In RUD file " + Folder() + "T1.RUD" + c.text +
                                      "1 refers to record 2 refers to record 3 refers to record 4 refers to record 5"));
  }
}

TEST_F(EngineTest, ASubtractionBelowZeroStopsTheRun) {
  // Record 1 subtracts record 2 (2) from record 3 (1).
  contacts = "1,15,2,3,\"\",\"\",\"\",0\n2,0,2,\"\",\"\",\"\",0\n3,0,1,\"\",\"\",\"\",0\n";
  Load({Rud()});
  Person("answer OK\n");
  EXPECT_EQ(args.Abort, 1);
  EXPECT_EQ(Transcript(), OkBox("Sorvane", "information",
                                "Error with subtraction distribution type 15 in RUD file " + Folder() +
                                    "T1.RUD.  Negative result. Can't continue until this is corrected."));
  // A difference of exactly 0 passes.
  contacts = "1,15,2,3,\"\",\"\",\"\",0\n2,0,1,\"\",\"\",\"\",0\n3,0,1,\"\",\"\",\"\",0\n";
  Load({Rud()});
  args.Abort = 0;
  Person();
  EXPECT_EQ(args.Abort, 0);
}

// Routes 1 and 2 of one run entry use one contact library: with sharing
// code 2 the dermal route takes the inhalation route's draw of the day.
TEST_F(EngineTest, RoutesThatShareALibraryShareTheDaysDraws) {
  contacts = "1,1,1,3,\"Uniform\",\"\",\"\",0\n3,0,.5,\"\",\"\",\"\",0\n";
  Rud dermal;
  dermal.route = 2;
  entries = {{1, 2}};
  Load({Rud(), dermal}, {"", "1"});
  state.g_ContactLibShare[1] = 2;
  auto rows = Person();
  ASSERT_EQ(Values(rows.at(1), 1).size(), 28u);
  EXPECT_EQ(Values(rows.at(2), 2), Values(rows.at(1), 1));

  state.g_ContactLibShare[1] = 0;
  rows = Person();
  EXPECT_NE(Values(rows.at(2), 2), Values(rows.at(1), 1));
}

// A contact record of hours inside: on the inhalation route the person's
// hours inside take its place (2 hours of 14: 7 times the contact); on the
// dermal route the first pass sums the hours and the second pass applies
// the driver's factor.
TEST_F(EngineTest, TimesInsideAreReplacedOrScaledByThePersonsHours) {
  contacts = "1,0,2,\"Hours inside TIME@IN\",\"\",\"\",0\n3,0,.5,\"\",\"\",\"\",0\n";
  Load({Rud()});
  ASSERT_EQ(data.library.g_ContactTimeMode, -1);
  ASSERT_EQ(data.library.g_ContactTimeKind(1, 1), 1);
  data.timekeeper.g_DaySeason.assign(366, 1);
  for (int16_t type : {0, 1}) state.g_PersonHoursInside(1, type) = 14;
  for (float v : Values(Person().at(1), 1)) EXPECT_EQ(v, 7.0f);

  // One professional application on day 1, so that both passes have the
  // same days.
  Rud dermal;
  dermal.route = 2;
  dermal.sa = " 0\n";
  dermal.pa = " 1\n 2  1  0\n 1\n 1  1  1  0\n";
  dermal.weeksPA = " 1\n 1  1\n";
  Load({dermal});
  data.timekeeper.g_DaySeason.assign(366, 1);
  const auto first = Person();
  EXPECT_EQ(DaysWith(first.at(1), 2, 1.0f), testing::Days(1, 7));
  for (int16_t d = 1; d <= 7; ++d) EXPECT_EQ(state.g_InsideTimeSum(2, d), 2.0f) << d;
  EXPECT_EQ(state.g_InsideTimeSum(2, 8), 0.0f);
  for (int16_t d = 0; d <= periodDays; ++d) state.g_InsideTimeScale(d, 2) = d == 3 ? .8f : -1.0f;
  timePass = 1;
  const auto second = Person();
  EXPECT_EQ(second.at(1)[3].res[2], .8f);
  EXPECT_EQ(DaysWith(second.at(1), 2, 1.0f), (std::vector<int16_t>{1, 2, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace calendar
