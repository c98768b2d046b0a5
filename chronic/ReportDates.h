// Dates and times as the chronic program prints them.
#pragma once

#include <string>

#include "platform/ui/Host.h"

namespace chronic {

/// "mm-dd-yyyy" and "hh:mm:ss" (24 hours), as report headers give them.
std::string ReportDate(const ui::DateTime& t);
std::string ReportTime(const ui::DateTime& t);

/// The general date-and-time text of a file's last change, as the window
/// shows it ("2/3/2001 4:05:06 AM"); empty when there is no such file.
std::string FileDateText(const std::string& name);

}  // namespace chronic
