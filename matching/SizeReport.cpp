/*
 * Counts how many participants fall in each cohort and lays the counts out as a text report.
 * CountCohortMembers gives one size per code in list order, and ComposeSizeReport pairs codes and
 * sizes by that position, so the list must not be reordered between the two calls. Both work in
 * memory only; the caller stores the text.
 */
#include "matching/SizeReport.h"

#include <map>

#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/DateText.h"

namespace matching {
namespace {

const char* const kCodeGuide[] = {
    "Seven-digit cohort code guide: (0 at any place means this criteria not used)",
    "First digit--Age: 1=0-5 mnths, 2=6-12 mnths, 3=1-2 yrs; 4=3-5 yrs; 5=6-12 yrs; 6=13-19 yrs; 7=20-30 yrs, 8=30+ yrs",
    "Second digit--Sex: 1=M; 2=F",
    "Third digit--Ethnicity: 1=Hispanic; 2=White; 3=Black; 4=Other",
    "Forth digit--Region: 1=NorthEast; 2=NorthCentral; 3=South; 4=West  (not available with NHANES)",
    "Fifth digit--Household Income 1=<20K; 2=<55K; 3=55K+",
    "Sixth digit--Body Mass: 1st tercile; 2nd tercile; 3rd tercile for each age group (approximate)",
    "Seventh digit--Breast Feeding: 1=yes, 2=no",
};

// The criteria of an age group as the report names them, in its order.
std::string CriteriaNames(const CriteriaTable& criteria, int group) {
  // Each name but the last carries its own comma and blanks. A group without criteria gives an
  // empty string, and its report line then ends after the colon. Region has no name here, though
  // the code guide lists a digit for it.
  std::string names;
  if (criteria.Uses(group, kSex)) names += "Sex,  ";
  if (criteria.Uses(group, kEthnicity)) names += "Ethnicity,  ";
  if (criteria.Uses(group, kIncome)) names += "Household Income,  ";
  if (criteria.Uses(group, kBodyMass)) names += "Body Mass Terciles,  ";
  if (criteria.Uses(group, kBreastFed)) names += "Breastfed";
  return names;
}

}  // namespace

std::vector<int16_t> CountCohortMembers(const std::vector<std::string>& list,
                                        const std::vector<PidDemogLine>& lines) {
  std::map<std::string, size_t> position;
  // emplace keeps the first position of a code that occurs twice in the list, so the later
  // duplicate stays at size 0 and no participant is counted twice.
  for (size_t c = 0; c < list.size(); ++c) position.emplace(list[c], c);
  std::vector<int16_t> sizes(list.size(), 0);
  for (const PidDemogLine& l : lines) {
    const auto it = position.find(l.code);
    // A participant whose code is not in the list is passed over, so the sizes may add up to less
    // than the number of lines.
    if (it != position.end()) ++sizes[it->second];
  }
  return sizes;
}

std::string MatchFileNameFor(const std::string& docFileName) {
  // Works on the name alone: "survey.DMXN" gives "survey.DMFN".
  return files::ReplaceExtension(docFileName, "DMFN");
}

std::string ComposeSizeReport(const SizeReportInput& in) {
  files::PrintWriter out;
  const ui::DateTime& t = in.now;
  out.Text(std::string(kSizeReportFile) + " generated at Date/Time = " + datetext::DashedDate(t.Year, t.Month, t.Day) +
           "/" + datetext::ClockTime(t.Hour, t.Minute, t.Second))
      .EndLine()
      .EndLine();
  if (!in.docFileName.empty()) {
    out.Text("DMXN filename = " + in.docFileName).EndLine();
    out.Text("Corresponding DMFN filename (when generated) will be " + MatchFileNameFor(in.docFileName)).EndLine();
  } else {
    out.Text("DMXN and DMFN filenames not assigned yet.").EndLine();
  }
  out.EndLine().Text("Demographic cohorts (by age group) based on:").EndLine();
  // Age groups are numbered from 1, for the criteria table as well as for the printed number.
  for (int g = 1; g <= kAgeGroups; ++g) {
    out.Text("Age Group #").Number(static_cast<int16_t>(g)).Text("(").Text(AgeGroupName(g)).Text("): ");
    out.Text(CriteriaNames(in.criteria, g)).EndLine();
  }
  out.EndLine();
  for (const char* line : kCodeGuide) out.Text(line).EndLine();
  // This is the length of the list, so codes that no participant has are included.
  out.EndLine().Text("Number of Calculated Cohorts =").Number(static_cast<int64_t>(in.list.size())).EndLine();
  out.Text(in.useWeights ? "NHANES Sample Weights were used in assigning intake records: "
                         : "NHANES Sample Weights were NOT used in assigning intake records: ")
      .EndLine();
  out.EndLine()
      .Text("Cohort codes and size (number of two-day participants and number of dietary records)")
      .EndLine()
      .EndLine()
      .Text("Cohort   N Participants")
      .EndLine()
      .Text(" Code")
      .EndLine();
  // Summed in 64 bits, because the 16-bit sizes can together pass 32767.
  int64_t total = 0;
  for (size_t c = 0; c < in.list.size(); ++c) {
    // A code beyond the end of the sizes prints as 0, so a short sizes vector is never read past
    // its end.
    const int16_t size = c < in.sizes.size() ? in.sizes[c] : int16_t{0};
    out.Text(in.list[c]).Tab(10).Number(size).EndLine();
    total += size;
  }
  out.EndLine().Text("Total Participants =").Number(total).EndLine().EndLine();
  return out.text();
}

}  // namespace matching
