// Dates and times as the platform wrote them into reports and messages.
#pragma once

#include <string>

namespace datetext {

/// The platform's general date-and-time text (United States form): month,
/// day and four-digit year without leading zeros, then the 12-hour time
/// with minutes and seconds of two digits and "AM" or "PM"
/// ("2/3/2001 4:05:06 AM", "12/31/2012 12:00:01 PM").  A time of exactly
/// midnight gives the date alone, as the platform wrote it.
std::string GeneralDateTime(int year, int month, int day, int hour, int minute, int second);

/// Month, day and four-digit year with "-" and two-digit fields
/// ("02-03-2001").
std::string DashedDate(int year, int month, int day);

/// The 24-hour time with two-digit fields ("04:05:06").
std::string ClockTime(int hour, int minute, int second);

/// The dashed date, "/", and the clock time ("02-03-2001/04:05:06"): the
/// stamp that the suite's files carry of when they were written.
std::string DashedDateTime(int year, int month, int day, int hour, int minute, int second);

}  // namespace datetext
