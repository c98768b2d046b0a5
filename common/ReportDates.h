// The analysis date and time as the dietary reports print them.
#pragma once

#include <string>

#include "platform/ui/Host.h"

namespace common {

/// "mm-dd-yyyy" and "hh:mm:ss" (24 hours), as report headers give them.
std::string ReportDate(const ui::DateTime& t);
std::string ReportTime(const ui::DateTime& t);

}  // namespace common
