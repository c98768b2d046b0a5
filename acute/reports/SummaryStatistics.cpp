/*
 * Lays out the summary pages: for each population a name line, then a line holding three exposures
 * with the columns the endpoint code calls for. BasisOf turns that code into a Basis, and the
 * labels, the headings and each column branch on it, so a change to one layout has to be matched
 * in the other two. WriteSummaryStatistics drives the rest and keeps lineCount, which decides when
 * a page is closed and a continuation page opened.
 */
#include "acute/reports/SummaryStatistics.h"

#include <string>

#include "common/AlignNumberText.h"
#include "platform/text/NumberText.h"

namespace acute {
namespace {

/// The seven summary percentiles: their labels when rows are shown as 100
/// minus the upper-tail percentage, and as the percentage itself.
constexpr std::array<const char*, 7> kAboveLabels = {"   90th Percentile", "   95th Percentile", " 97.5th Percentile",
                                                     "   99th Percentile", " 99.5th Percentile", "99.75th Percentile",
                                                     "99.9th Percentile"};
// Entry by entry the counterpart of kAboveLabels: index 1 is the 95th percentile there and the 5th
// here. Both tables must keep the same order, since one index serves them both.
constexpr std::array<const char*, 7> kBelowLabels = {"   10th Percentile", "    5th Percentile", "  2.5th Percentile",
                                                     "    1st Percentile", "  0.5th Percentile", " 0.25th Percentile",
                                                     "  0.1st Percentile"};
// Added to a percentile choice to find its row in the values: choice 0 reads row 9 and choice 6
// reads row 15.
constexpr int kFirstSummaryRow = 9;

// Which columns follow each exposure: the margin, the percentage of the dose, both, or none for
// kOther.
enum class Basis { kMoe, kPercent, kBoth, kOther };

// The match is exact, so an empty or unknown code falls to kOther and the report shows exposures
// alone.
Basis BasisOf(const std::string& code) {
  if (code == "N") return Basis::kMoe;
  if (code == "R" || code == "P") return Basis::kPercent;
  if (code == "NR" || code == "NP") return Basis::kBoth;
  return Basis::kOther;
}

// Clamps a choice to 0..6, for instance -1 to 0 and 9 to 6, so that neither the label tables nor
// the percentile rows are read out of bounds.
size_t Index(int16_t pctl) { return static_cast<size_t>(pctl < 0 ? 0 : pctl > 6 ? 6 : pctl); }

std::string Label(int16_t pctl, int16_t complement) {
  return (complement != 0 ? kAboveLabels : kBelowLabels)[Index(pctl)];
}

// With both measures the labels are framed by dashes, as each then spans three columns; otherwise
// they are indented and parted by blanks. Label clamps the choice, so the label and the value
// printed below it come from the same index.
void WriteLabels(files::PrintWriter& out, const AcuteReportSettings& s, Basis basis, int16_t complement) {
  const std::array<int16_t, 3>& p = s.g_SummaryPctl;
  if (basis == Basis::kBoth) {
    out.Text("---" + Label(p[0], complement) + "----   ---" + Label(p[1], complement) + "----     ---" +
             Label(p[2], complement) + "----");
  } else {
    out.Text(std::string(16, ' ') + Label(p[0], complement) + "   " + Label(p[1], complement) + "     " +
             Label(p[2], complement));
  }
  out.EndLine();
}

// Codes with a "P" name the dose aPAD, the others aRfD. Heading and rule are fixed text, so their
// blanks have to be changed together with the widths built in Column. Except for kOther,
// continuation pages have their own spacing.
void WriteHeadings(files::PrintWriter& out, const std::string& code, bool continuation) {
  const std::string d = code == "P" || code == "NP" ? "aPAD" : "aRfD";
  std::string heading, rule;
  switch (BasisOf(code)) {
    case Basis::kMoe:
      heading = continuation ? "                      Exposure    MOE     Exposure    MOE     Exposure     MOE  "
                             : "                   Exposure     MOE     Exposure     MOE     Exposure     MOE  ";
      rule = continuation ? "                     ---------- -------  ---------- -------  ---------- --------"
                          : "                  ---------- --------  ---------- --------  ---------- --------";
      break;
    case Basis::kPercent:
      heading = continuation ? "                      Exposure   % " + d + "   Exposure   % " + d + "   Exposure   % " + d + " "
                             : "                   Exposure   % " + d + "    Exposure   % " + d + "    Exposure   % " + d + " ";
      rule = continuation ? "                     ---------- -------- ---------- -------- ---------- --------"
                          : "                  ---------- --------  ---------- --------  ---------- --------";
      break;
    case Basis::kBoth:
      heading = continuation ? " Exposure   " + d + "     MOE     Exposure    " + d + "     MOE    Exposure    " + d + "      MOE  "
                             : " Exposure  % " + d + "     MOE    Exposure  % " + d + "     MOE    Exposure  % " + d + "     MOE  ";
      rule = continuation ? "---------- ------- -------- ---------- ------- -------- ---------- -------- --------"
                          : "---------- ------- -------- ---------- ------- -------- ---------- ------- --------";
      break;
    case Basis::kOther:
      heading = "                        Exposure             Exposure             Exposure ";
      rule = "                       ----------           ----------           ----------";
      break;
  }
  out.Text(heading).EndLine().Text(rule).EndLine();
}

// Returns the whole part of noel / x, so 10 / 4 gives 2. Zero exposure gives the cap instead of a
// division by zero, and the cap is applied before the cast so that a huge quotient cannot overflow
// int32_t.
int32_t SummaryMoe(float noel, double x) {
  if (x == 0) return 1000000;
  const double q = noel / x;
  return q > 1000000 ? 1000000 : static_cast<int32_t>(numtext::Int(q));
}

/// One column of a population's line: exposure x at a summary row.
std::string Column(const AcuteReportSettings& s, int position, double x) {
  const std::string e = common::AlignedNumber("###.######", x);
  const Basis basis = BasisOf(s.g_EndpointCode);
  if (basis == Basis::kOther) return e + std::string(11, ' ');
  if (basis == Basis::kMoe) {
    const int32_t moe = SummaryMoe(s.g_AcuteNoel, x);
    // The cap value stands for a margin too large to print, which includes zero exposure, so it is
    // shown as text and not as a number.
    return moe >= 1000000 ? e + " " + " >1000000 " : e + "  " + common::AlignedNumber("########", int64_t{moe}) + " ";
  }
  const float dose = s.DoseAt(position);
  // Written as a negated comparison so that a NaN dose counts as no dose too. The division below
  // is then skipped and NoDoseText takes the place of the percentage.
  const bool noDose = !(dose > 0);
  const float percent = noDose ? 0.0f : static_cast<float>(x) / dose * 100.0f;
  if (basis == Basis::kPercent) {
    if (noDose) return e + "   " + NoDoseText() + " ";
    // From 10000 on, a percentage has more than the four whole digits of the "####.##" pattern, so
    // a text replaces it.
    if (percent >= 10000) return e + " " + (s.PadAt(position) > 0 && s.g_EndpointCode == "P" ? "   >10000 " : "    >10000 ");
    return e + "   " + common::AlignedNumber("####.##", percent) + " ";
  }
  const int32_t moe = SummaryMoe(s.g_AcuteNoel, x);
  const std::string percentText = noDose             ? NoDoseText()
                                  : percent >= 10000 ? std::string(" >10000")
                                                     : common::AlignedNumber("####.##", percent);
  const std::string moeText = moe >= 1000000 ? std::string(">1000000 ") : common::AlignedNumber(" ####### ", int64_t{moe});
  return e + " " + percentText + moeText + " ";
}

}  // namespace

void WriteSummaryStatistics(files::PrintWriter& out, const AcuteReportSettings& s, int16_t users,
                            const std::vector<std::array<double, kPercentileEntries>>& values, int16_t complement) {
  const Basis basis = BasisOf(s.g_EndpointCode);
  int16_t lineCount = 1;
  int16_t noPageNumber = -1;
  // Opens a page and repeats the titles. The 6 added to lineCount are the blank line after the
  // header, the title, the blank line after it, the label line and the two heading lines; adjust
  // it when one of these changes.
  auto sectionHead = [&](const char* title, bool continuation) {
    WriteReportHeader(out, s, 0, lineCount, kAcuteReportKind);
    out.EndLine().Text(title).EndLine().EndLine();
    WriteLabels(out, s, basis, complement);
    WriteHeadings(out, s.g_EndpointCode, continuation);
    lineCount += 6;
  };
  sectionHead(users != 0 ? "Summary calculations--users:" : "Summary calculations--per capita:", false);
  // Entry 0 of values is not a population, so the loop starts at 1. With no populations the
  // section still gets its header and footnotes.
  for (size_t p = 1; p < values.size(); ++p) {
    const int position = static_cast<int>(p);
    out.Text(s.NameAt(position) + ":").EndLine();
    if (basis != Basis::kBoth) out.Text(std::string(17, ' '));
    for (int16_t pctl : s.g_SummaryPctl) {
      out.Text(Column(s, position, values[p][Index(pctl) + kFirstSummaryRow]));
    }
    out.EndLine();
    lineCount += 2;
    // Breaks the page when another two-line population would run into the last six lines. With 60
    // lines per page, a lineCount of 52 goes on (54 is not above 54) and 53 closes the page.
    if (lineCount + 2 > s.g_LinesPerPage - 6) {
      WriteReportFootnotes(out, s, false, noPageNumber, lineCount, false);
      sectionHead(users != 0 ? "Summary calculations (users):" : "Summary calculations (per capita):", true);
    }
  }
  WriteReportFootnotes(out, s, false, noPageNumber, lineCount, false);
}

}  // namespace acute
