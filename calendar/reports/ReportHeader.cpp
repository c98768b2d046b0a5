/*
 * Writes the opening lines of a report and the population block that follows them.
 * PrintReportHeader fixes the order of the lines and takes their wording from small helpers: some
 * return a text for a kind or period, others print a group of lines themselves.
 * PrintPopulationParameters turns the selection table into texts, which it both prints and leaves
 * in the caller's array. Everything goes to the caller's open writer, and the caller's line
 * counter is carried along through each step.
 */
#include "calendar/reports/ReportHeader.h"

#include "platform/files/Paths.h"
#include "platform/text/DateText.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

using numtext::LeadingBlankText;

std::string Trimmed(int v) { return numtext::ShortText(v); }

// An empty text tells PrintReportHeader to leave out the title line; kinds 0 and 10, for instance,
// end there. Only kind 9 uses the second argument, as the number of days: 7 gives a "7-Day" title.
std::string KindText(int16_t kind, int16_t lastDayWeek) {
  switch (kind) {
    case 2: return " Analysis for ";
    case 3: return " CSV Summary for ";
    case 4: return " Plot File for ";
    case 5: return " CEC Report File for ";
    case 6: return " CEC Records File for ";
    case 7: return " MOE Report File for ";
    case 8: return " Tolbrin 1-Day Report File for ";
    case 9: return " Tolbrin " + Trimmed(lastDayWeek) + "-Day Report File for ";
    case 11: return " Data Dump for ";
    default: return "";
  }
}

// The wording in `several` is used only for more than one week; a single week has its own
// sentence. The caller's wording must end just before the starting week number, which is appended
// to it.
std::string WeeksLine(int16_t weeks, int16_t start, const char* several) {
  if (weeks == 1) return "Exposure analysis for single Contact week: week" + LeadingBlankText(start) + " (of 52)";
  return "Exposure analysis for" + LeadingBlankText(weeks) + several + LeadingBlankText(start) + " (of 52)";
}

// Words the period by analysis type. For the types that run through a series (3, 5, 6 and 7), the
// main report names the current period, while the other files name the range of the whole series.
// An unknown type gives an empty text, and the header then prints no period line.
std::string PeriodLine(const ReportContext& c, bool mainReport) {
  const RunParameters& r = c.data.run;
  const int16_t first = r.g_FirstDayWeek, last = r.g_LastDayWeek, weeks = r.g_WeeksCombined;
  const int16_t start = c.data.run.g_PeriodStart;
  const std::string specificDay = "Exposure analysis for specific Contact day " + LeadingBlankText(start) + " (of 365)";
  switch (r.g_AnalysisType) {
    case 1:
      return c.selection[1][0] == 1
                 ? "Exposure analysis for non-specific day (Contact dates throughout year)"
                 : "Exposure analysis for non-specific day (Contact dates throughout selected season)";
    case 2: return specificDay;
    case 3:
      if (mainReport) return specificDay;
      return "Exposure analysis for Contact days " + LeadingBlankText(first) + " to " + LeadingBlankText(last) +
             " (of 365)";
    case 4: return WeeksLine(weeks, start, " combined weeks: starting week");
    case 5:
      if (mainReport) return WeeksLine(weeks, start, " combined Contact weeks: starting week");
      return "Exposure analysis for" + LeadingBlankText(weeks) + " consecutive Contact weeks; sequential series: weeks" +
             LeadingBlankText(first) + " to" + LeadingBlankText(last) + " (of 52)";
    case 6:
      if (mainReport) {
        return "Exposure analysis for" + LeadingBlankText(weeks) + " combined weeks: starting week" +
               LeadingBlankText(start) + " (of 52)";
      }
      return "Exposure analysis for" + LeadingBlankText(weeks) + " consecutive Contact weeks; sliding week series: weeks" +
             LeadingBlankText(first) + " to" + LeadingBlankText(last) + " (of 52)";
    case 7:
      if (mainReport) {
        // Turns a first week and a start within the series into a day number. With first week 3
        // and start 2 it is 21 - 7 + 2 = 16; start 1 would be day 15, the first day of week 3.
        const int day = 7 * first - 7 + start;
        if (weeks == 1) return "Exposure analysis for single week starting on day" + LeadingBlankText(day);
        return "Exposure analysis for" + LeadingBlankText(weeks) + " combined weeks: starting on day" +
               LeadingBlankText(day);
      }
      return "Exposure analysis for" + LeadingBlankText(weeks) + " consecutive Contact week(s); sliding day series: days" +
             LeadingBlankText(7 * first - 6) + " to" + LeadingBlankText(7 * last);
    case 8:
      return "Maximum 1-Day Exposure over" + LeadingBlankText(weeks) + " combined weeks: starting week" +
             LeadingBlankText(start) + " (of 52)";
    case 9:
      // For this type the last-day setting is the length in days of the maximum, not the end of a
      // range.
      return "Maximum " + Trimmed(last) + "-Day Exposure over" + LeadingBlankText(weeks) +
             " combined weeks, starting week" + LeadingBlankText(start) + " (of 52)";
    case 10: return "Quarterly Maximum and Average Daily Exposures (4 Quarters).";
    default: return "";
  }
}

const char* UnitText(const RunParameters& r) { return r.g_PerBodyWeight != 0 ? " mg/kg-BodyWt/day" : " mg/day"; }

// Each of the three inputs leaves a trace even when it is not used, so a reader can tell a run
// without dietary, residential or water data from an incomplete header. The file dates are looked
// up while printing, so they show the state of the files at that moment and not when the run read
// them.
void InputLines(const ReportContext& c, files::PrintWriter& out, int16_t& lineCount) {
  const RunParameters& r = c.data.run;
  if (r.g_DietaryYN == "Y") {
    out.Text("Dietary Residue file: ").Text(r.g_ResidueFile).Text("  Last saved: " + LastSavedText(r.g_ResidueFile));
    out.EndLine();
    out.Text(r.g_UseSecondAdjustment != 0 ? "Dietary Adjustment factor #2 used." : "Dietary Adjustment factor #2 NOT used.");
    out.EndLine();
    if (!r.g_DMFFile.empty()) {
      out.Text("Dietary Matching File (DMF): ").Text(r.g_DMFFile).EndLine();
      out.Text(r.g_DMFDirectWater != 0 ? "  Direct water from matching DMF intake records"
                                        : "  Direct water from participant's intake records");
      out.EndLine();
    } else {
      out.Text("Dietary Matching File not used.").EndLine();
    }
    lineCount += 3;
  } else {
    out.Text("No dietary analysis").EndLine();
    lineCount += 1;
  }
  if (r.g_NonDietaryYN == "Y") {
    out.Text("AGM file: ").Text(r.g_AGMFileRun).Text("  Last saved: " + LastSavedText(r.g_AGMFileRun)).EndLine();
  } else {
    out.Text("No non-dietary (residential) analysis").EndLine();
  }
  lineCount += 1;
  if (r.g_NWaterYears != 0) {
    out.Text("PRZM-EXAMS file: " + r.g_PE1File).Text("  Last saved: " + LastSavedText(r.g_PE1File)).EndLine();
    lineCount += 1;
    // Only 1 and 2 print a line, 2 being the variant that leaves out bottled water; with other
    // values nothing is said about direct water. The indirect setting below works the same way.
    if (r.g_PEDirectApplied == 1 || r.g_PEDirectApplied == 2) {
      out.Text(r.g_PEDirectApplied == 1 ? "  PE Analysis applied to Direct Water "
                                         : "  PE Analysis applied to Direct Water (except bottled)");
      out.EndLine();
      lineCount += 1;
    }
    if (r.g_PEIndirectApplied == 1 || r.g_PEIndirectApplied == 2) {
      out.Text(r.g_PEIndirectApplied == 1 ? "  PE Analysis applied to Indirect Water"
                                           : "  PE Analysis applied to Indirect Water (except bottled)");
      out.EndLine();
      lineCount += 1;
    }
    lineCount += 1;
  } else {
    out.Text("No PRZM-EXAMS analysis").EndLine();
    lineCount += 1;
  }
}

// Prints the oral endpoint always, but inhalation and dermal only for a residential run. The unit
// closes the line of endpoints; for a basis other than "R" or "N" there are none, and the unit
// stands alone.
void EndpointLine(const RunParameters& r, files::PrintWriter& out, int16_t& lineCount) {
  const bool residential = r.g_NonDietaryYN == "Y";
  if (r.g_ToxBasis == "R" || r.g_ToxBasis == "N") {
    const bool noel = r.g_ToxBasis == "N";
    out.Text(noel ? "NOEL Oral =" : "RfD Oral =").Number(noel ? r.g_NOELOral : r.g_RfDOral);
    if (residential) {
      out.Text("  Inhalation =").Number(noel ? r.g_NOELInhalation : r.g_RfDInhalation);
      out.Text("  Dermal =").Number(noel ? r.g_NOELDermal : r.g_RfDDermal);
    }
    lineCount += 1;
  }
  out.Text(UnitText(r)).EndLine();
  lineCount += 1;
}

// Iterations and seed come from the caller, whereas the generator and the weighting are taken from
// the run parameters. Any generator option other than 1 and 2 is shown as the platform's own.
void MonteCarloLines(const RunParameters& r, int16_t iterations, int16_t seed, files::PrintWriter& out,
                     int16_t& lineCount) {
  out.Text("Est'd max exposure: Oral =").Number(r.g_MaxExpOral);
  if (r.g_NonDietaryYN == "Y") {
    out.Text("  Inhalation =").Number(r.g_MaxExpInhalation).Text("  Dermal =").Number(r.g_MaxExpDermal);
  }
  out.Text(UnitText(r)).EndLine();
  out.Text("MC iterations =").Number(iterations).Text("  MC seed = ").Number(seed);
  if (r.g_RNGOption == 1) {
    out.Text("  RNG = Mersenne Twister w/o reinitialization");
  } else if (r.g_RNGOption == 2) {
    out.Text("  RNG = Mersenne Twister with reinitialization");
  } else {
    out.Text("  RNG = ").Text(kPlatformGeneratorName);
  }
  out.EndLine();
  out.Text(r.g_UseStatWeights != 0 ? "NHANES Stat Wghts used." : "NHANES Stat Wghts NOT used.").EndLine();
  lineCount += 3;
}

}  // namespace

std::string LastSavedText(const std::string& path) { return files::FileGeneralDateTime(path); }

std::string AnalysisDateText(const ui::DateTime& now) {
  return datetext::DashedDateTime(now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second);
}

void PrintReportHeader(const ReportContext& c, int16_t fullHeader, int16_t& lineCount, int16_t iterations,
                       int16_t seed, const AnalystComments& comments, int16_t reportKind,
                       files::PrintWriter& out, bool mainReport) {
  const RunParameters& r = c.data.run;
  // A counter of 0 means the top of a page or file: one blank line is put out and counted first.
  // The quarterly plot file enters this way, with a fresh counter.
  if (lineCount == 0) {
    out.EndLine();
    lineCount = 1;
  }
  out.Text(r.g_ProgramTitle).Tab(70).Text("ver. ").Text(c.data.program.g_VersionText + ", " + c.data.support.g_MakeCode);
  out.EndLine();
  lineCount += 1;
  const std::string kind = KindText(reportKind, r.g_LastDayWeek);
  if (!kind.empty()) {
    out.Text("SORVANE" + c.data.support.g_TitleSuffix + kind).Text(strings::UpperCase(r.g_AnalysisName)).Tab(66);
    out.EndLine();
  }
  lineCount += 1;
  out.Text("Analysis Date ").Text(AnalysisDateText(c.now)).Text("/0").EndLine();
  lineCount += 1;
  const std::string period = PeriodLine(c, mainReport);
  if (!period.empty()) out.Text(period).EndLine();
  lineCount += 1;
  out.Text(r.g_PerBodyWeight != 0 ? "Exposure amounts adjusted for body weight"
                                  : "Exposure amounts NOT adjusted for body weight");
  out.EndLine();
  lineCount += 1;
  InputLines(c, out, lineCount);
  EndpointLine(r, out, lineCount);
  // Analysis type 10 gets the Monte Carlo lines even with a short header, so the quarterly main
  // report, which passes 0 for `fullHeader`, still shows its seed and iterations.
  if (fullHeader == 1 || r.g_AnalysisType == 10) MonteCarloLines(r, iterations, seed, out, lineCount);
  // The analyst's comments need all three conditions, so they appear in a full analysis header and
  // not in the plot file's, though that is a full header too.
  if (fullHeader == 1 && reportKind == 2 && r.g_NCommentLines != 0) {
    out.Text("Analyst Comments:").Text(comments[1]).EndLine();
    out.Text(comments[2]).EndLine();
    lineCount += 2;
  }
  out.Text(std::string(79, '-')).EndLine();
  lineCount += 1;
}

// Rows of the selection table are 1 season, 2 region, 3 race, 4 sex, 5 nursing and 6 age. In the
// season, region, race and nursing rows a 1 in element 0 stands for "all", and the single choices
// are looked at only without it. Text 1 must be filled before the call.
void PrintPopulationParameters(files::PrintWriter& out, int16_t& lineCount, PopulationText& text,
                               const PopulationSelection& S, const std::array<std::string, 10>& names,
                               int16_t ageMode) {
  out.Text("Population parameters: ").Text("  " + text[1]);
  lineCount += 1;
  if (S[1][0] == 1) {
    text[2] = "All Seasons";
  } else {
    out.Text("Season(Scenario): ");
    // Emptied before the seasons are appended, since the same array may be passed again, as the
    // quarterly report does for its plot file; otherwise the names would pile up. Spring and fall
    // selected give "Spring Fall ". The label is printed but not kept in the text, unlike the
    // region and race labels.
    text[2].clear();
    static constexpr const char* kSeasons[] = {"", "Spring ", "Summer ", "Fall ", "Winter "};
    for (int v = 1; v <= 4; ++v) {
      if (S[1][v] != 0) text[2] += kSeasons[v];
    }
  }
  out.Text(text[2]).EndLine();
  lineCount += 1;
  if (S[2][0] == 1) {
    text[3] = "All Regions";
  } else {
    text[3] = "Region(Scenario):";
    for (int i = 1; i <= 9; ++i) {
      if (S[2][i] != 0) text[3] += " " + names[static_cast<size_t>(i)];
    }
  }
  out.Text("  " + text[3]);
  lineCount += 1;
  text[4] = "Sex: ";
  // In the sex row element 0 is the males, not an "all" mark. Element 1 covers all females, so the
  // female subgroups are named only when it is 0.
  if (S[4][0] != 0) text[4] += "M ";
  if (S[4][1] != 0) {
    text[4] += "F-all ";
  } else {
    if (S[4][2] != 0) text[4] += "F-NPNL ";
    if (S[4][3] != 0) text[4] += "F-Preg ";
    if (S[4][4] != 0) text[4] += "F-Lactating ";
  }
  out.Text(text[4]).EndLine();
  lineCount += 1;
  if (S[3][0] == 1) {
    text[5] = "All Races";
  } else {
    text[5] = "Race(Scenario): ";
    static constexpr const char* kRaces[] = {"", "Hispanic ", "NH White ", "NH Black ", "Other  "};
    for (int v = 1; v <= 4; ++v) {
      if (S[3][v] != 0) text[5] += kRaces[v];
    }
  }
  out.Text(text[5]).EndLine();
  lineCount += 1;
  // Nursing status is left out when the age value exceeds 2 and is not in months: 3 with mode 2
  // returns here, while 18 with mode 1 goes on. After this return, text 6 keeps whatever the
  // caller had in it.
  if (S[6][2] > 2 && ageMode != 1) return;
  if (S[5][0] == 1) {
    text[6] = "Nursing Status: Nursing and Non-Nursing";
  } else {
    text[6] = "Nursing Status: ";
    if (S[5][1] != 0) text[6] += "Nursing only";
    if (S[5][2] != 0) text[6] += "Non-Nursing only";
  }
  out.Text(text[6]).EndLine();
  lineCount += 1;
}

}  // namespace calendar
