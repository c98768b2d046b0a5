/*
 * Composes a plain text list of the run's settings and writes it to kCheckListFile. Compose calls
 * one method per section, and each appends to the same text, so the order of the calls is the
 * layout of the list. The values come from the run parameters and tables in memory, except for the
 * dates of the named files and a few check boxes, which are handed over in CheckListBoxes.
 * WriteRunParameterCheckList reads those boxes from the settings window and saves the text.
 */
#include "calendar/setup/RunParameterCheckList.h"

#include "calendar/inputs/InputMessage.h"
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/run/ShowMessage.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"

namespace calendar {
namespace {

/// A number text: the general form with a blank before a value that is not
/// negative; a number item adds one blank after it.
template <typename T>
std::string Num(T v) {
  return numtext::LeadingBlankText(v);
}
template <typename T>
std::string Item(T v) {
  return numtext::LeadingBlankText(v) + " ";
}
// For numbers that follow a bracket or a blank, where the leading blank of Num would show: "(4
// weeks)" against "week 12".
std::string Bare(int16_t v) { return numtext::ShortText(v); }

const char* YesNo(bool yes) { return yes ? "Yes" : "No"; }

// Keeps references to the data and the boxes, so both must outlive the object. Compose adds to
// text_ without clearing it, so an object serves for one list.
class CheckList {
 public:
  CheckList(const SorvData& d, const CheckListBoxes& boxes) : d_(d), run_(d.run), boxes_(boxes) {}

  std::string Compose(int16_t first, int16_t last, int16_t combined) {
    Line("Parameters specified for current Sorvane analysis:");
    Line("Analysis name: " + run_.g_AnalysisName);
    TypeLine(first, last, combined);
    Line(d_.support.g_SurveyName);
    Dietary();
    Water();
    NonDietary();
    Outputs();
    Toxicity();
    ModelLines();
    Population();
    Comments();
    return text_;
  }

 private:
  // Ends each line with a carriage return and line feed, so the callers pass the text alone.
  void Line(const std::string& line) { text_ += line + "\r\n"; }

  // What the period values mean depends on the type: first and last are days for types 2 and 3 and
  // weeks for 4 to 7, while for 9 last is a number of days. Type 9 with first 10, last 7 and
  // combined 4 gives "Maximum 7-Day Exposure over 4 combined weeks: starting week 10 (of 52)".
  void TypeLine(int16_t first, int16_t last, int16_t combined) {
    switch (run_.g_AnalysisType) {
      case 1:
        Line("Exposure analysis for non-specific day (random contact days throughout year)");
        break;
      case 2:
        Line("Exposure analysis for specific contact day " + Num(first) + " (of 365)");
        break;
      case 3:
        Line("Sequential exposure analyses for single contact days " + Num(first) + " to" + Num(last));
        break;
      case 4:
        // One combined week is worded as a single week; only larger numbers print the count.
        if (combined == 1)
          Line("Exposure analysis for single week: week" + Num(first) + " (of 52)");
        else
          Line("Exposure analysis for" + Num(combined) + " combined weeks: starting week" + Num(first) + " (of 52)");
        break;
      case 5:
        if (combined == 1)
          Line("Sequential exposure analyses for single weeks: weeks" + Num(first) + " to" + Num(last) + " (of 52)");
        else
          Line("Sequential exposure analyses for combined weeks (" + Bare(combined) + " weeks): weeks" + Num(first) +
               " to" + Num(last) + " (of 52)");
        break;
      case 6:
        Line("Sequential exposure analyses for 'sliding week' multiple-week periods (" + Bare(combined) +
             " weeks): Week" + Num(first) + " to week" + Num(last));
        break;
      case 7:
        Line("Sequential exposure analyses for 'sliding day' multiple-week periods (" + Bare(combined) +
             " weeks): Week" + Num(first) + " to week" + Num(last));
        break;
      case 8:
        Line("Maximum 1-Day Exposure over" + Num(combined) + " combined weeks: starting week" + Num(first) +
             " (of 52)");
        break;
      case 9:
        Line("Maximum " + Bare(last) + "-Day Exposure over" + Num(combined) + " combined weeks: starting week" +
             Num(first) + " (of 52)");
        break;
      case 10:
        // The quarterly analysis names its type as the list does.
        Line("Maximum day and average daily exposure by quarter of the year");
        break;
      // An unknown type adds no line, and the list goes on with the survey name.
      default:
        break;
    }
  }

  void Dietary() {
    const bool dietary = run_.g_DietaryYN == "Y";
    Line(std::string("Include dietary analysis: ") +
         (dietary ? "Yes  Potency Factor =" + Num(run_.g_DietaryPotency) : std::string("No")));
    // The file and adjustment lines have meaning only for a dietary run, so the section stops
    // after its "No".
    if (!dietary) return;
    Line("  Dietary Residue File: " + run_.g_ResidueFile + " last saved " + files::FileGeneralDateTime(run_.g_ResidueFile));
    Line(std::string("  Use second dietary adjustment factor: ") + YesNo(run_.g_UseSecondAdjustment != 0));
    Line(run_.g_DMFFile.empty() ? std::string("  Dietary Matching File not used in this analysis")
                                : "  Dietary Matching File = " + run_.g_DMFFile);
  }

  void Water() {
    // The number of water years decides whether water counts as included; there is no separate yes
    // or no flag.
    if (run_.g_NWaterYears == 0) {
      Line("Include PRZM-EXAMS water residues: No");
      return;
    }
    // Water has no factor of its own and prints the dietary one.
    Line("Include PRZM-EXAMS water residues: Yes  Potency Factor = " + Item(run_.g_DietaryPotency));
    Line("  PRZM-EXAMS file: " + run_.g_PE1File + " last saved " + files::FileGeneralDateTime(run_.g_PE1File));
    Line("  PRZM-EXAMS Analysis Includes both Direct and Indirect Water");
  }

  // Lists run rows, not files: after DetectRoutes, g_NAGMEntries counts one row per file and
  // route, so a file with two routes appears twice.
  void NonDietary() {
    const bool nonDietary = run_.g_NonDietaryYN == "Y";
    Line(std::string("Include non-dietary analysis: ") + YesNo(nonDietary));
    if (!nonDietary) return;
    const AGMTables& agm = d_.agm;
    Line("AGM file: " + run_.g_AGMFile + " last saved " + files::FileGeneralDateTime(run_.g_AGMFile));
    Line("RUD files in AGM file (expanded list, by route): ");
    // Padded to the ten characters of "Inhalation", so that the text after the route lines up.
    static const char* const kRoutes[4] = {"", "Inhalation", "Dermal    ", "Oral      "};
    for (int16_t i = 1; i <= agm.g_NAGMEntries; ++i) {
      // Choosing between a string and a literal makes a temporary string, which the reference
      // keeps alive to the end of the loop body. A row beyond the end of the list prints a blank
      // name.
      const std::string& name = i < static_cast<int16_t>(agm.g_RunRUDNames.size()) ? agm.g_RunRUDNames[i] : "";
      const int16_t route = i < static_cast<int16_t>(agm.g_RunRUDRoute.size()) ? agm.g_RunRUDRoute[i] : 0;
      // Gives 0 for a row the potency table does not hold, which the tests below treat as no
      // factor.
      auto potency = [&](int16_t r) { return agm.g_RunRUDPotency.Contains(i, r) ? agm.g_RunRUDPotency(i, r) : 0.0f; };
      std::string line = Item(i) + "  " + name + "  Route = " + (route >= 1 && route <= 3 ? kRoutes[route] : "");
      if (potency(1) != 0) line += "  Potency Factor (Inhalation) =" + Item(potency(1));
      // A dermal row can also carry an oral factor, the hand-to-mouth case of DetectRoutes, and
      // then both go on the same line. The else branch is for a row with oral alone.
      if (potency(2) != 0) {
        line += "  Potency Factor (Dermal) =" + Item(potency(2));
        if (potency(3) != 0) line += "  (Oral) =" + Item(potency(3));
      } else if (potency(3) != 0) {
        line += "  Potency Factor (Oral) =" + Item(potency(3));
      }
      Line(line);
      Line("     Date last saved: " + files::FileGeneralDateTime(name));
    }
    Line("");
  }

  void Outputs() {
    if (!run_.g_ReportFile.empty()) Line("Exposure Report output file: " + run_.g_ReportFile);
    const int16_t type = run_.g_AnalysisType;
    // These are the sequential analyses, whose file is labelled as CSV; other types are labelled
    // as plots.
    const bool summary = type == 3 || type == 5 || type == 6 || type == 7;
    if (run_.g_PlotFile.empty())
      Line("No plot file or CSV file to be saved");
    else
      Line((summary ? "CSV file: " : "Plot file: ") + run_.g_PlotFile);
  }

  // Begins with a blank so that it can follow a number directly.
  std::string Unit() const { return run_.g_PerBodyWeight != 0 ? " mg/kg-BodyWt/day" : " mg/day"; }

  void Toxicity() {
    // The basis must choose the set of values as well as the word, because the checker's Toxicity
    // stores zeros in the set not in use.
    const bool noel = run_.g_ToxBasis == "N";
    const char* word = noel ? "NOEL" : "RfD";
    std::string line = std::string("Oral ") + word + " =" + Num(noel ? run_.g_NOELOral : run_.g_RfDOral);
    if (run_.g_NonDietaryYN == "Y") {
      line += std::string("  Inhalation ") + word + " =" + Num(noel ? run_.g_NOELInhalation : run_.g_RfDInhalation);
      line += std::string("  Dermal ") + word + " =" + Num(noel ? run_.g_NOELDermal : run_.g_RfDDermal);
    }
    Line(line + Unit());
    if (run_.g_NonDietaryYN != "N") {
      Line("Maximum daily exposure amounts:");
      Line("  Oral = " + Num(run_.g_MaxExpOral) + "  Inhalation =" + Num(run_.g_MaxExpInhalation) + "  Dermal =" +
           Num(run_.g_MaxExpDermal) + Unit());
    } else {
      Line("Maximum daily exposure amounts: Oral =" + Num(run_.g_MaxExpOral) + Unit());
    }
    // The line is left out when no route is ticked. Oral and dermal give "Oral Dermal", and all
    // three give "All".
    if (run_.g_NonDietaryYN == "Y" && (boxes_.includeInhalation || boxes_.includeOral || boxes_.includeDermal)) {
      std::string routes;
      if (boxes_.includeInhalation && boxes_.includeOral && boxes_.includeDermal) {
        routes = "All";
      } else {
        if (boxes_.includeOral) routes += "Oral ";
        if (boxes_.includeInhalation) routes += "Inhalation ";
        if (boxes_.includeDermal) routes += "Dermal";
      }
      Line("Exposure Pathways included in total exposure calcs: " + routes);
    }
    // Zero means that no age has been set, and the line is left out.
    if (run_.g_MinApplicatorAge != 0) Line("Minimum Applicator Age" + Item(run_.g_MinApplicatorAge));
    Line(std::string("Divide by body weight: ") + YesNo(run_.g_PerBodyWeight != 0));
  }

  void ModelLines() {
    Line(run_.g_UseStatWeights != 0 ? "NHANES Statistical Weights Used" : "NHANES Statistical Weights NOT Used");
    Line("Number of Monte Carlo Iterations:" + Num(run_.g_Iterations));
    Line("Monte Carlo Seed number:" + Num(run_.g_Seed));
    // Uses the numbers the checker stores from the option buttons, where 0 means that neither
    // Mersenne Twister button was set.
    switch (run_.g_RNGOption) {
      case 1:
        Line("Random Number Generator: Mersenne Twister w/o reinitialization");
        break;
      case 2:
        Line("Random Number Generator: Mersenne Twister with reinitialization");
        break;
      default:
        Line("Random Number Generator: Platform generator");
        break;
    }
  }

  void Population() {
    const int16_t code = run_.g_PopulationCode;
    // Codes above 6 print the age limits in place of a group name. The bounds on the lookup below
    // matter for a negative code, which prints a blank name.
    if (code > 6)
      Line("Custom Age group:" + Num(run_.g_PopAgeLow) + " to" + Num(run_.g_PopAgeHigh));
    else
      Line("Standard Age group: " + (code >= 0 && code <= 9 ? run_.g_AgeGroupText[code] : std::string()));
    Line(std::string("Include males: ") + YesNo(run_.g_IncludeMales != 0) + "  females: " +
         YesNo(run_.g_IncludeFemales != 0));
    // The nursing lines appear for codes 1 and 2, and for code 7 only if its lowest age is 2 or
    // less; a range from 3 up omits them.
    if (code == 1 || code == 2 || (code == 7 && run_.g_PopAgeLow <= 2)) {
      Line(std::string("Include nursing infants (0-2): ") + YesNo(run_.g_IncludeNursing != 0));
      Line(std::string("Include non-nursing infants (0-2): ") + YesNo(run_.g_IncludeNonNursing != 0));
    }
    // Slot 0 of the flags means all, and slots 1 to 4 belong to the names in the same position,
    // hence the empty first name.
    Flags(run_.g_SeasonFlags[0] != 0, "All seasons", "Seasons: ",
          {"", "Spring", "Summer", "Fall", "Winter"}, run_.g_SeasonFlags.data(), 4);
    Flags(run_.g_RaceFlags[0] != 0, "All races", "Races: ",
          {"", "Hispanic", "Non-Hisp White", "Non-Hisp Black", "Other"}, run_.g_RaceFlags.data(), 4);
    // The list of region flags may be empty, so its size is tested before slot 0 is read.
    const bool allRegions = !run_.g_RegionFlags.empty() && run_.g_RegionFlags[0] != 0;
    if (allRegions) {
      Line("All regions");
    } else {
      std::string line = "Regions: ";
      for (size_t k = 1; k <= 9 && k < run_.g_RegionFlags.size(); ++k)
        if (run_.g_RegionFlags[k] != 0) line += run_.g_RegionShortNames[k] + "  ";
      Line(line);
    }
  }

  // Writes allText, or head followed by each name whose flag is set. Name k goes with flags[k], so
  // flags must hold count + 1 values. Season flags 0, 1, 0, 1, 0 give "Seasons: Spring  Fall  ".
  void Flags(bool all, const char* allText, const char* head, std::initializer_list<const char*> names,
             const int16_t* flags, int count) {
    if (all) {
      Line(allText);
      return;
    }
    std::string line = head;
    int k = 0;
    for (const char* name : names) {
      if (k >= 1 && k <= count && flags[k] != 0) line += std::string(name) + "  ";
      ++k;
    }
    Line(line);
  }

  void Comments() {
    if (run_.g_NCommentLines != 0) {
      Line("Analyst Comments:");
      // Comment slots start at 1, as the checker fills them; the second test keeps the index
      // inside the table if the stored count is larger.
      for (int16_t i = 1; i <= run_.g_NCommentLines && i < static_cast<int16_t>(run_.g_AnalystComments.size()); ++i)
        Line("  " + run_.g_AnalystComments[i]);
    }
    if (!boxes_.cec) return;
    Line("CEC Report Requested, Filename = " + run_.g_CECFile);
    // Kind 1 takes the limits as exposure amounts; every other value prints the percentile pair.
    if (run_.g_CECBoundKind == 1)
      Line("  Exposure Boundaries: Low =" + Item(run_.g_CECExpLow) + " High =" + Item(run_.g_CECExpHigh));
    else
      Line("  Percentile Boundaries: Low =" + Item(run_.g_CECPctLow) + " High =" + Item(run_.g_CECPctHigh));
  }

  const SorvData& d_;
  const RunParameters& run_;
  const CheckListBoxes& boxes_;
  std::string text_;
};

}  // namespace

std::string ComposeRunParameterCheckList(const SorvData& data, const CheckListBoxes& boxes, int16_t first,
                                         int16_t last, int16_t combined) {
  return CheckList(data, boxes).Compose(first, last, combined);
}

// Sets error to 1 on failure and otherwise leaves it alone, so the caller has to clear it first.
void WriteRunParameterCheckList(AnalysisSetUp& setUp, int16_t first, int16_t last, int16_t combined, int16_t& error) {
  const frmZaZi& w = setUp.zaziForm;
  // The values are matched to the members by position, so this order of inhalation, oral, dermal
  // and CEC must follow the declaration of CheckListBoxes.
  const CheckListBoxes boxes{w.chkIncludeInhal.Value() == ui::vbChecked, w.chkIncludeOral.Value() == ui::vbChecked,
                             w.chkIncludeDermal.Value() == ui::vbChecked, w.chkCEC.Value() == ui::vbChecked};
  files::AtomicFile file;
  // Each step runs only if the one before succeeded, so status keeps the first failure for
  // OutputWritten to report, and Commit is not reached after a failed write.
  files::Status status = file.Open(kCheckListFile);
  if (status.ok()) status = file.Write(ComposeRunParameterCheckList(setUp.data, boxes, first, last, combined));
  if (status.ok()) status = file.Commit();
  if (!OutputWritten(setUp.host, kCheckListFile, status)) error = 1;
}

}  // namespace calendar
