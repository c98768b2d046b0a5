/*
 * Formats the parts of a given date and time through the platform's text helpers.
 */
#include "common/ReportDates.h"

#include "platform/text/DateText.h"

namespace common {

std::string ReportDate(const ui::DateTime& t) { return datetext::DashedDate(t.Year, t.Month, t.Day); }

std::string ReportTime(const ui::DateTime& t) { return datetext::ClockTime(t.Hour, t.Minute, t.Second); }

}  // namespace common
