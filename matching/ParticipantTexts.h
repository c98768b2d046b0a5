// Lines that both participant reports write the same way.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files/PrintWriter.h"

namespace matching {

/// The household income text of a raw income code.
const char* IncomeText(int32_t income);

/// "Lower 1/3", "Middle 1/3" or "Upper 1/3" for tercile 1, 2, 3.
const char* TercileText(int16_t tercile);

/// The age line: "Age (years) =" and the age when it is above 0; else
/// "Age (months) =", the months, two blanks and "Breast-fed" when the
/// breast-fed character is "1" or "Not breast-fed" for any other.
void WriteAgeLine(files::PrintWriter& out, int16_t age, char breastFed);

/// "Ethnicity = Hispanic", "White", "Black" or "Other" for class 1..4.
const char* EthnicityText(int16_t ethnicityClass);

/// The weight and height lines; a weight or height of 0 is not reported.
void WriteWeightAndHeight(files::PrintWriter& out, float weightKg, int16_t heightCm);

/// The report file written whole into the program folder; false after a
/// message naming it when it cannot be written.
bool WriteParticipantReport(const char* fileName, const std::string& text, std::string& problem);

}  // namespace matching
