/*
 * Turns raw participant codes into report wording and puts finished report text on disk. The
 * wording functions return pointers to string literals, so callers free nothing, while the line
 * writers append to a PrintWriter that the caller owns.
 */
#include "matching/ParticipantTexts.h"

#include "platform/files/Paths.h"

namespace matching {

const char* IncomeText(int32_t income) {
  // Codes 12 and 13 fall outside the running order: 13 joins the lowest band and 12 the middle
  // one. Zero, negative and higher codes reach the last text.
  if ((income >= 1 && income <= 4) || income == 13) return "< $20,000";
  if ((income >= 5 && income <= 8) || income == 12) return " $20,000 to $54,990 ";
  if (income >= 9 && income <= 11) return " > $55,000";
  return "N/A (but included in $20,000 to $54,990)";
}

const char* TercileText(int16_t tercile) {
  if (tercile == 1) return "Lower 1/3";
  if (tercile == 2) return "Middle 1/3";
  return "Upper 1/3";
}

void WriteAgeLine(files::PrintWriter& out, int16_t age, char breastFed) {
  if (age > 0) {
    out.Text("Age (years) =").Number(age).EndLine();
    return;
  }
  // An age of 0 or below holds months with the sign turned, so -7 prints as 7 months.
  out.Text("Age (months) =").Number(static_cast<int16_t>(-age)).Text("  ");
  out.Text(breastFed == '1' ? "Breast-fed" : "Not breast-fed").EndLine();
}

const char* EthnicityText(int16_t ethnicityClass) {
  static const char* const kTexts[] = {"Ethnicity = Hispanic", "Ethnicity = White", "Ethnicity = Black",
                                       "Ethnicity = Other"};
  // Class 2 gives index 1; a class outside 1..3 takes index 3, so the index stays inside the
  // table.
  return kTexts[ethnicityClass >= 1 && ethnicityClass <= 3 ? ethnicityClass - 1 : 3];
}

void WriteWeightAndHeight(files::PrintWriter& out, float weightKg, int16_t heightCm) {
  if (weightKg != 0) {
    out.Text("Body Weight (Kg) =").Number(weightKg).EndLine();
  } else {
    out.Text("Body Weight not reported").EndLine();
  }
  if (heightCm != 0) {
    out.Text("Height (cm) =").Number(heightCm).EndLine();
  } else {
    out.Text("Height = not reported").EndLine();
  }
}

bool WriteParticipantReport(const char* fileName, const std::string& text, std::string& problem) {
  files::PrintWriter out;
  out.Open(files::ResolveForWrite(fileName));
  out.Text(text);
  if (out.Commit().ok()) return true;
  problem = std::string("The report could not be written to ") + fileName + " in the program folder.";
  return false;
}

}  // namespace matching
