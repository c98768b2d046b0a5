#include "calendar/run/ContactTimeLimit.h"

#include <gtest/gtest.h>

#include "platform/ui/ScriptedHost.h"

namespace calendar {
namespace {

/// A two-day period from day 10 (a weekday of season 1) to day 11 (a
/// weekend day): 10 hours inside and 2 outside on the weekday, 12 and 4 on
/// the weekend; no contact time summed yet.
struct ContactTimeLimitTest : ::testing::Test {
  ContactTimeLimitTest() : run(host, data) {
    data.library.g_ContactTimeMode = -1;
    data.timekeeper.g_DaySeason.assign(366, 1);
    data.timekeeper.g_IsWeekday.assign(366, 1);
    data.timekeeper.g_IsWeekday[11] = 0;
    run.period.PeriodFirstDay = 10;
    run.period.PeriodDays = 2;
    EngineState& e = run.Engine();
    e.g_PersonHoursInside.Dim({{1, 1}, {0, 1}});
    e.g_PersonHoursOutside.Dim({{1, 1}, {0, 1}});
    e.g_PersonHoursInside(1, 1) = 10, e.g_PersonHoursOutside(1, 1) = 2;
    e.g_PersonHoursInside(1, 0) = 12, e.g_PersonHoursOutside(1, 0) = 4;
    e.g_InsideTimeSum.Dim({{0, 3}, {0, 2}});
    e.g_OutsideTimeSum.Dim({{0, 3}, {0, 2}});
  }
  ui::ScriptedHost host{""};
  SorvData data;
  RunState run;
};

TEST_F(ContactTimeLimitTest, TimesAboveTheHoursGetTheRatioAndEqualTimesNone) {
  EngineState& e = run.Engine();
  e.g_InsideTimeSum(2, 1) = 20;   // dermal inside, weekday: 10 / 20
  e.g_InsideTimeSum(3, 1) = 10;   // oral inside equal to the hours: none
  e.g_OutsideTimeSum(1, 2) = 6;   // inhalation outside, weekend: 4 / 6
  e.g_OutsideTimeSum(3, 2) = 3;   // below the hours: none
  EXPECT_TRUE(ContactTimeExceeded(run));
  EXPECT_FLOAT_EQ(e.g_InsideTimeScale(1, 2), 0.5f);
  EXPECT_EQ(e.g_InsideTimeScale(1, 3), -1);
  EXPECT_EQ(e.g_InsideTimeScale(2, 2), -1);
  EXPECT_FLOAT_EQ(e.g_OutsideTimeScale(2, 1), 4.0f / 6);
  EXPECT_EQ(e.g_OutsideTimeScale(2, 3), -1);
  EXPECT_EQ(e.g_OutsideTimeScale(1, 1), -1);
}

// The fewest hours of any day bound the sums that need no day's look: a
// sum between the weekday's and the weekend's hours inside is over on the
// weekday only.
TEST_F(ContactTimeLimitTest, ASumBetweenTheFewestAndTheMostHoursCountsOnTheDayWithFewer) {
  EngineState& e = run.Engine();
  e.g_InsideTimeSum(2, 2) = 11;  // weekend: within its 12 hours
  EXPECT_FALSE(ContactTimeExceeded(run));
  e.g_InsideTimeSum(2, 1) = 11;  // weekday: above its 10 hours
  EXPECT_TRUE(ContactTimeExceeded(run));
  EXPECT_FLOAT_EQ(e.g_InsideTimeScale(1, 2), 10.0f / 11);
  EXPECT_EQ(e.g_InsideTimeScale(2, 2), -1);
}

TEST_F(ContactTimeLimitTest, NoSecondPassFromInhalationInsideNorInASecondPassNorWithoutTimeLibraries) {
  EngineState& e = run.Engine();
  e.g_InsideTimeSum(1, 1) = 24;  // the engine scales inhalation inside itself
  EXPECT_FALSE(ContactTimeExceeded(run));
  e.g_OutsideTimeSum(2, 1) = 3;  // above the weekday's 2 hours outside
  run.person.ContactTimeSecondPass = 1;
  EXPECT_FALSE(ContactTimeExceeded(run));
  run.person.ContactTimeSecondPass = 0;
  data.library.g_ContactTimeMode = 0;
  EXPECT_FALSE(ContactTimeExceeded(run));
  data.library.g_ContactTimeMode = -1;
  EXPECT_TRUE(ContactTimeExceeded(run));
  EXPECT_FLOAT_EQ(e.g_OutsideTimeScale(1, 2), 2.0f / 3);
}

}  // namespace
}  // namespace calendar
