/*
 * Turns the choices of a CustomPopulation into readable lines. Each choice group is an index into
 * a table of texts: if its all-entry is set, one "All" line replaces the list, otherwise the
 * chosen texts are joined. The sex group differs, as its entry 0 is a choice of its own. The text
 * length noted at the start is used at the end to add the lines written to the caller's count.
 */
#include "acute/reports/PopulationDescription.h"

#include <array>

#include "acute/reports/ReportPage.h"

namespace acute {
namespace {

// Indexed by choice number 1..4; slot 0 is empty because choice 0 is the all-entry. The separators
// belong to the texts, so Spring and Fall give "Spring/Fall/".
constexpr std::array<const char*, 5> kSeasons = {"", "Spring/", "Summer/", "Fall/", "Winter."};
constexpr std::array<const char*, 5> kRegions = {"", "NorthEast", "NorthCentral", "South", "West"};
constexpr std::array<const char*, 5> kRaces = {"", "Hispanic/", "NH White/", "NH Black/", "Other. "};

/// An all-entry counts only when it is exactly 1; other entries when not 0.
bool All(const CustomPopulation& c, int group) { return c.Choice(group, 0) == 1; }
bool Chosen(const CustomPopulation& c, int group, int choice) { return c.Choice(group, choice) != 0; }

// With nothing chosen the result is empty and the caller's label stands alone on its line.
std::string ChosenTexts(const CustomPopulation& c, int group, const std::array<const char*, 5>& texts) {
  std::string out;
  for (int v = 1; v <= 4; ++v) {
    if (Chosen(c, group, v)) out += texts[static_cast<size_t>(v)];
  }
  return out;
}

void WriteAgeLine(files::PrintWriter& out, const CustomPopulation& c) {
  if (All(c, kAgeGroup)) {
    out.Text("All Ages").EndLine();
    return;
  }
  // Unit 1 takes the bound from the months entries and unit 2 from the years entries, so low unit
  // 1 with 6 months and high unit 2 with 2 years gives a range of 6 m to 2 yrs.
  const int16_t lowMonths = c.Choice(kAgeGroup, kLowMonths), lowYears = c.Choice(kAgeGroup, kLowYears);
  const int16_t highMonths = c.Choice(kAgeGroup, kHighMonths), highYears = c.Choice(kAgeGroup, kHighYears);
  if (c.AgeLowUnit == 1 && c.AgeHighUnit == 1) {
    out.Text("Age-Low:").Number(lowMonths).Text("m  High:").Number(highMonths).Text("m").EndLine();
  } else if (c.AgeLowUnit == 1 && c.AgeHighUnit == 2) {
    out.Text("Age-Low:").Number(lowMonths).Text("m  High:").Number(highYears).Text("yrs").EndLine();
  } else if (c.AgeLowUnit == 2 && c.AgeHighUnit == 2) {
    out.Text("Age-Low:").Number(lowYears).Text("yrs   High:").Number(highYears).Text("yrs").EndLine();
  }
  // A lower bound in years with an upper bound in months has no age line.
}

}  // namespace

void WriteCustomPopulationDescription(files::PrintWriter& out, int16_t dataSetFlag, const std::string& name,
                                      const CustomPopulation& c, int16_t& lineCount) {
  // Taken before the leading blank line, so that line is counted as well.
  const size_t from = out.text().size();
  out.EndLine().Text(name).EndLine();
  if (dataSetFlag == 0) {
    if (!All(c, kSeasonGroup)) {
      out.Text(" Season(s): " + ChosenTexts(c, kSeasonGroup, kSeasons)).EndLine();
    } else {
      out.Text("All Seasons").EndLine();
    }
    if (!All(c, kRegionGroup)) {
      out.Text("Region(s): " + ChosenTexts(c, kRegionGroup, kRegions)).EndLine();
    } else {
      out.Text("All Regions").EndLine();
    }
  }
  std::string sex = "Sex: ";
  if (Chosen(c, kSexGroup, 0)) sex += "M/";
  // Choice 1 covers all females and hides the finer choices 2..4. Choices 0, 2 and 4 give "Sex:
  // M/F-NPNN/F-Nursing.".
  if (Chosen(c, kSexGroup, 1)) {
    sex += "F-all/";
  } else {
    static constexpr std::array<const char*, 5> kFemales = {"", "", "F-NPNN/", "F-Preg/", "F-Nursing."};
    for (int v = 2; v <= 4; ++v) {
      if (Chosen(c, kSexGroup, v)) sex += kFemales[static_cast<size_t>(v)];
    }
  }
  out.Text(sex).EndLine();
  // The race text is followed by the next text on its line.
  if (!All(c, kRaceGroup)) {
    out.Text("Race(s): " + ChosenTexts(c, kRaceGroup, kRaces) + "  ");
  } else {
    out.Text("All Races").EndLine();
  }
  // Nursing status matters only if the range can reach ages up to 3: a lower bound in months
  // passes whatever its value, one of 3 years passes, one of 4 years in unit 2 does not.
  if (c.AgeLowUnit == 1 || c.Choice(kAgeGroup, kLowYears) <= 3) {
    if (!All(c, kYoungChildGroup)) {
      std::string status = "Nursing Status (Ages <=3): ";
      if (Chosen(c, kYoungChildGroup, 1)) status += "Non-Nursing/";
      if (Chosen(c, kYoungChildGroup, 2)) status += "Nursing.";
      out.Text(status).EndLine();
    } else {
      out.Text("Nursing and Non-Nursing (Ages <= 3)").EndLine();
    }
  }
  WriteAgeLine(out, c);
  out.Text(std::string(name.size(), '-')).EndLine();
  lineCount = static_cast<int16_t>(lineCount + LinesSince(out, from));
}

}  // namespace acute
