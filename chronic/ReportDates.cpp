/*
 * Hands the parts of a date or time, or a file name, to the platform's text routines, which do the
 * formatting.
 */
#include "chronic/ReportDates.h"

#include "platform/files/Paths.h"
#include "platform/text/DateText.h"

namespace chronic {

std::string ReportDate(const ui::DateTime& t) { return datetext::DashedDate(t.Year, t.Month, t.Day); }

std::string ReportTime(const ui::DateTime& t) { return datetext::ClockTime(t.Hour, t.Minute, t.Second); }

std::string FileDateText(const std::string& name) { return files::FileGeneralDateTime(name); }

}  // namespace chronic
