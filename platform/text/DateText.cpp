/*
 * Formats date and time fields through snprintf as they are passed, without checking their ranges;
 * DashedDateTime is built from DashedDate and ClockTime.
 */
#include "platform/text/DateText.h"

#include <cstdio>

namespace datetext {

std::string GeneralDateTime(int year, int month, int day, int hour, int minute, int second) {
  char text[64];
  std::snprintf(text, sizeof text, "%d/%d/%04d", month, day, year);
  // Copied out now because the buffer is used again for the time.
  std::string out = text;
  if (hour == 0 && minute == 0 && second == 0) return out;
  // Hours 0 and 12 both show as 12, and 13 shows as 1; AM or PM is chosen from the 24-hour value.
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  std::snprintf(text, sizeof text, " %d:%02d:%02d %s", hour12, minute, second, hour < 12 ? "AM" : "PM");
  return out + text;
}

std::string DashedDate(int year, int month, int day) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", month, day, year);
  return text;
}

std::string ClockTime(int hour, int minute, int second) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
  return text;
}

std::string DashedDateTime(int year, int month, int day, int hour, int minute, int second) {
  return DashedDate(year, month, day) + "/" + ClockTime(hour, minute, second);
}

}  // namespace datetext
