/*
 * Compares the dates and times written from separate calendar and clock fields with literal
 * strings.
 */
#include "platform/text/DateText.h"

#include <gtest/gtest.h>

namespace datetext {
namespace {

// Hour 0 is written as 12 AM and hour 12 as 12 PM; only the minutes and seconds are padded, so
// 4:05:06 keeps a one-digit hour.
TEST(DateTextTest, GeneralDateTimeAsThePlatformWroteIt) {
  EXPECT_EQ(GeneralDateTime(2001, 2, 3, 4, 5, 6), "2/3/2001 4:05:06 AM");
  EXPECT_EQ(GeneralDateTime(2012, 12, 31, 12, 0, 1), "12/31/2012 12:00:01 PM");
  EXPECT_EQ(GeneralDateTime(2012, 12, 31, 23, 59, 59), "12/31/2012 11:59:59 PM");
  EXPECT_EQ(GeneralDateTime(1999, 1, 1, 0, 0, 1), "1/1/1999 12:00:01 AM");
  // Midnight exactly: the date alone.
  EXPECT_EQ(GeneralDateTime(1999, 1, 1, 0, 0, 0), "1/1/1999");
}

TEST(DateTextTest, DashedDateHasTwoDigitFields) {
  EXPECT_EQ(DashedDate(2001, 2, 3), "02-03-2001");
  EXPECT_EQ(DashedDate(2012, 12, 31), "12-31-2012");
  EXPECT_EQ(ClockTime(4, 5, 6), "04:05:06");
  EXPECT_EQ(ClockTime(23, 59, 0), "23:59:00");
}

}  // namespace
}  // namespace datetext
