// Dates and times as the chronic program prints them.
#pragma once

#include <string>

#include "platform/files/Paths.h"
#include "platform/ui/Host.h"

namespace chronic {

/// "mm-dd-yyyy" and "hh:mm:ss" (24 hours), as report headers give them.
std::string ReportDate(const ui::DateTime& t);
std::string ReportTime(const ui::DateTime& t);

/// The system's short date and time form, "m/d/yyyy h:mm:ss AM" (12 hours,
/// no leading zeros in month, day and hour), as the window shows a file's
/// date.
std::string ShortDateTime(const files::FileTime& t);

/// The short form of a file's last change; empty when it has none.
std::string FileDateText(const std::string& name);

}  // namespace chronic
