#include "chronic/ReportDates.h"

#include <cstdio>

namespace chronic {

std::string ReportDate(const ui::DateTime& t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", t.Month, t.Day, t.Year);
  return buffer;
}

std::string ReportTime(const ui::DateTime& t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.Hour, t.Minute, t.Second);
  return buffer;
}

std::string ShortDateTime(const files::FileTime& t) {
  const int hour = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%d/%d/%04d %d:%02d:%02d %s", t.month, t.day, t.year, hour, t.minute,
                t.second, t.hour < 12 ? "AM" : "PM");
  return buffer;
}

std::string FileDateText(const std::string& name) {
  const std::optional<files::FileTime> time = files::FileModifiedTime(name);
  return time ? ShortDateTime(*time) : "";
}

}  // namespace chronic
