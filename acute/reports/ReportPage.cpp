/*
 * Writes the shared parts of a report page into the caller's PrintWriter. The endpoint code steers
 * the dose lines, the table layout and the margin-of-exposure footnote. The header and the
 * percentile table note the text length on entry and add the lines written since to the caller's
 * lineCount. WriteReportFootnotes then pads from that count and resets it, so whatever else a
 * caller prints on the page must be counted before the page end.
 */
#include "acute/reports/ReportPage.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/AlignNumberText.h"
#include "common/ReportDates.h"
#include "platform/text/NumberText.h"

namespace acute {
namespace {

constexpr const char* kDoseMask = "###.######";
constexpr const char* kExposureMask = "####.######";

bool Is(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes) {
    if (code == c) return true;
  }
  return false;
}

std::string Upper(std::string s) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a signed char gives for characters above 127.
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

/// The residue file's name without its folder (after the last "\", then
/// after a ":").
std::string BareName(const std::string& path) {
  // Either kind of slash ends the folder. The colon step below serves names with a drive but no
  // slash: "C:corn.dat" becomes "corn.dat".
  std::string bare = path.substr(path.find_last_of("\\/") == std::string::npos ? 0 : path.find_last_of("\\/") + 1);
  if (const size_t colon = bare.find(':'); colon != std::string::npos) bare.erase(0, colon + 1);
  return bare;
}

std::string DoseLine(const char* label, float dose) {
  return std::string(label) + common::AlignedNumber(kDoseMask, dose) + " mg/kg body-wt/day";
}

// The order of the cases decides the line. For "P" and "NP" a PAD above 0 wins; without one, a
// real position falls back to the aRfD, while position 0 gets the note that the aPAD varies. "R"
// at position 0 writes no dose line. The NOEL line is independent and comes first, so "NP" can
// give two lines.
void WriteEndpointLines(files::PrintWriter& out, const AcuteReportSettings& s, int position) {
  if (s.g_DivideByBodyWeight == 0) {
    out.Text("No body weight adjustment; Toxicology endpoints not used").EndLine();
    return;
  }
  const std::string& code = s.g_EndpointCode;
  if (s.HasMoe()) out.Text(DoseLine("NOEL (Acute) = ", s.g_AcuteNoel)).EndLine();
  const bool pad = Is(code, {"P", "NP"});
  const float padValue = s.PadAt(position);
  if (pad && padValue > 0) {
    out.Text(DoseLine("Acute Pop Adjusted Dose (aPAD) = ", padValue)).EndLine();
  } else if ((pad || Is(code, {"R", "NR"})) && position > 0) {
    out.Text(DoseLine("Acute Reference Dose (aRfD) = ", s.g_ARfD)).EndLine();
  } else if (pad) {
    out.Text("Acute Pop Adjusted Dose (aPAD) varies with population; see individual reports").EndLine();
  } else if (code.empty()) {
    out.Text("Toxicology endpoints not specified.").EndLine();
  }
}

// The options are nested: reversal is reported only within eating-occasion runs, and iterations,
// seed, generator and held residues only if the residue file has Monte Carlo lists.
void WriteRunOptionLines(files::PrintWriter& out, const AcuteReportSettings& s) {
  if (s.g_TwoDayAverage != 0) out.Text("Two-Day Average Results Reported").EndLine();
  if (s.g_EatingOccasion != 0) {
    out.Text("RAC/FF intake reported by eating occasion").EndLine();
    if (s.g_Reversal != 0) {
      out.Text("Reversal analysis used with half life =").Number(s.g_HalfLifeHours).Text("hr(s)").EndLine();
    }
  } else {
    out.Text("RAC/FF intake summed over 24 hours").EndLine();
  }
  if (s.g_McListCount > 0) {
    out.Text("MC iterations =" + numtext::ShortText(s.g_Iterations) + "; MC list in residue file; MC seed =" +
             numtext::ShortText(s.g_Seed));
    out.Text(s.g_UseMT == 1 ? std::string("; RNG = Mersenne Twister") : std::string("; RNG = ") + kPlatformGeneratorName)
        .EndLine();
    if (s.g_HoldResidue != 0) out.Text("MC residues held constant for each RAC/FF intake on same day/iteration").EndLine();
  }
}

void WriteCommentLines(files::PrintWriter& out, const AcuteReportSettings& s) {
  // The residue file's own comment appears in batch runs only. Run comment slots 2 and 3 are
  // continuation lines without a label, and slot 0 is not printed.
  if (s.g_BatchRun != 0 && !s.g_ResidueComment.empty()) out.Text("File Comment: " + s.g_ResidueComment).EndLine();
  if (!s.g_RunComment[1].empty()) out.Text("Run Comment: " + s.g_RunComment[1]).EndLine();
  for (size_t k = 2; k <= 3; ++k) {
    if (!s.g_RunComment[k].empty()) out.Text(s.g_RunComment[k]).EndLine();
  }
}

// ----------------------------------------------------------- the table

enum class TableLayout { kMoe, kPercent, kBoth, kNone, kUnknown };

// A code that is neither empty nor one of the five known ones becomes kUnknown: its table has no
// headings, but its rows are still printed, in the columns of kNone.
TableLayout LayoutOf(const std::string& code) {
  if (code == "N") return TableLayout::kMoe;
  if (Is(code, {"R", "P"})) return TableLayout::kPercent;
  if (Is(code, {"NR", "NP"})) return TableLayout::kBoth;
  return code.empty() ? TableLayout::kNone : TableLayout::kUnknown;
}

/// Start columns of one half of a table row; 0 where the layout has no
/// such column.
struct HalfColumns {
  int percentile, exposure, percent, moe;
};

// The headings are literal text and must stay in step with the start columns set in
// WritePercentileTable; a change to one needs the same change to the other.
void WriteHeadings(files::PrintWriter& out, TableLayout layout, const char* dose) {
  const std::string d = dose;
  switch (layout) {
    case TableLayout::kBoth:
      out.Text("Perc.   Exposure    % " + d + "     MOE       Perc.  Exposure    % " + d + "      MOE").EndLine();
      out.Text("-----  -----------  ------- ----------   ----- -----------  -------  ---------").EndLine();
      return;
    case TableLayout::kMoe:
      out.Text(" Percentile   Exposure      MOE            Percentile   Exposure      MOE   ").EndLine();
      out.Text(" ----------  ----------  ---------         ----------  ----------  ---------").EndLine();
      return;
    case TableLayout::kPercent:
      out.Text(" Percentile   Exposure     % " + d + "          Percentile   Exposure     % " + d + " ").EndLine();
      out.Text(" ----------  ----------  ---------         ----------  ----------  ---------").EndLine();
      return;
    case TableLayout::kNone:
      out.Text("      Percentile   Exposure                Percentile   Exposure  ").EndLine();
      out.Text("      ----------  ----------               ----------  ---------- ").EndLine();
      return;
    case TableLayout::kUnknown:
      return;
  }
}

}  // namespace

float AcuteReportSettings::PadAt(int position) const {
  if (position <= 0 || static_cast<size_t>(position) >= g_ReportPopulationIndex.size()) return 0;
  // Two lookups: position to population number, then number to PAD. With the index {0, 5, 2},
  // position 1 reads g_PadValue[5]. A negative number becomes a huge size_t and fails the size
  // check below, giving 0.
  const size_t number = static_cast<size_t>(g_ReportPopulationIndex[static_cast<size_t>(position)]);
  return number < g_PadValue.size() ? g_PadValue[number] : 0.0f;
}

const std::string& AcuteReportSettings::NameAt(int position) const {
  // The function returns a reference, so the empty name must outlive the call. Other results refer
  // into g_StdPopulationName and last only as long as that vector is left unchanged.
  static const std::string kNone;
  if (position <= 0 || static_cast<size_t>(position) >= g_ReportPopulationIndex.size()) return kNone;
  const size_t number = static_cast<size_t>(g_ReportPopulationIndex[static_cast<size_t>(position)]);
  return number < g_StdPopulationName.size() ? g_StdPopulationName[number] : kNone;
}

const char* AcuteReportSettings::DoseName(int position) const {
  // A PAD of 0 gives "aRfD" even under "P" or "NP", and so does position 0.
  return Is(g_EndpointCode, {"P", "NP"}) && PadAt(position) > 0 ? "aPAD" : "aRfD";
}

int16_t LinesSince(const files::PrintWriter& out, size_t from) {
  const std::string& text = out.text();
  // Counts line feeds, so a line still open is not included until it is ended. A `from` beyond the
  // text is clamped and gives 0.
  return static_cast<int16_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())),
                                          text.end(), '\n'));
}

void WriteReportHeader(files::PrintWriter& out, const AcuteReportSettings& s, int position, int16_t& lineCount,
                       int16_t kind) {
  const size_t from = out.text().size();
  // A report's first page has no line of a page break before its header:
  // a blank line takes its place.
  if (lineCount == 0) out.EndLine();
  out.EndLine();
  out.Text(s.g_CompanyName).Tab(61).Text("Ver. " + s.g_VersionText + ", " + s.g_DataBaseVersionId).EndLine();
  const char* title = kind == kPlotFileKind ? "PELQ-VIVU ACUTE PLOT FILE for " : "PELQ-VIVU ACUTE Analysis for ";
  out.Text(title + Upper(s.g_ChemicalName)).Tab(58).Text(s.g_SurveyLabel).EndLine();
  std::string residueLine = "Residue file: " + BareName(s.g_ResFl);
  // Up to 49 characters are padded to 50, which leaves at least one blank before the adjustment
  // text; a name line of 30 gets 20 blanks. Both adjustment texts are 30 characters, so the joined
  // line fills 80 columns. A longer name takes its own line, which also keeps the unsigned
  // subtraction below from wrapping.
  if (residueLine.size() > 49) {
    out.Text(residueLine).EndLine();
  } else {
    out.Text(residueLine + std::string(50 - residueLine.size(), ' '));
  }
  out.Text(s.g_SecondAdjFactor != 0 ? "    Adjustment factor #2 used." : "Adjustment factor #2 NOT used.").EndLine();
  out.Text("Analysis Date: " + common::ReportDate(s.analysisTime) + "/" + common::ReportTime(s.analysisTime) +
           "    Residue file dated: " + s.g_ResidueFileDate)
      .EndLine();
  WriteEndpointLines(out, s, position);
  WriteRunOptionLines(out, s);
  WriteCommentLines(out, s);
  out.Text(std::string(79, '=')).EndLine();
  lineCount = static_cast<int16_t>(lineCount + LinesSince(out, from));
}

// Leaves the line counter alone. WriteReportFootnotes measures these lines; any other caller must
// count them itself.
void WriteFootnoteLines(files::PrintWriter& out, const AcuteReportSettings& s) {
  out.Text(std::string(79, '-')).EndLine();
  const std::string a = "a/ Analysis based on all two-day participant records in " + s.g_SurveyLabel;
  if (s.g_WaterInRun == 1) {
    out.Text(a).EndLine().Text("   with 2 days of valid drinking water records.").EndLine();
  } else {
    out.Text(a + " survey.").EndLine();
  }
  if (s.HasMoe()) out.Text("2/ Margin of Exposure = NOEL/ Dietary Exposure.").EndLine();
}

void WriteReportFootnotes(files::PrintWriter& out, const AcuteReportSettings& s, bool withFootnotes,
                          int16_t& pageNumber, int16_t& lineCount, bool lastPage) {
  // The footnotes are counted before the padding, which shrinks by as many lines as they take.
  if (withFootnotes) {
    const size_t from = out.text().size();
    WriteFootnoteLines(out, s);
    lineCount = static_cast<int16_t>(lineCount + LinesSince(out, from));
  }
  if (s.g_HeaderAndPageNumbers != 0) {
    // With 60 lines per page the last report line is 57, so a lineCount of 40 adds 17 blank lines.
    // A page already at or past 57 gets none.
    for (int line = lineCount + 1; line <= LastReportLine(s); ++line) out.EndLine();
    // Raised before printing, so a caller starting at 0 gets 1 on its first page. It rises even
    // when numbers are not printed; a negative value stays as it is and suppresses the number.
    if (pageNumber >= 0) ++pageNumber;
    if (s.g_PageNumbersYN == "Y") {
      if (pageNumber > 0) out.Tab(38).Number(pageNumber).EndLine();
      if (!lastPage) out.Text("\f").EndLine();
    } else {
      out.EndLine();
    }
  }
  // The next page's first line is that of the page break.
  lineCount = 1;
}

void WritePercentileTable(files::PrintWriter& out, const AcuteReportSettings& s, int position,
                          const std::array<double, kPercentileEntries>& values,
                          const std::array<int32_t, kPercentileEntries>& moes,
                          const std::array<float, kPercentileEntries>& percents,
                          const std::array<float, kPercentileEntries>& targets, int rows, int16_t& lineCount,
                          int16_t complement) {
  const size_t from = out.text().size();
  const TableLayout layout = LayoutOf(s.g_EndpointCode);
  out.EndLine();
  WriteHeadings(out, layout, s.DoseName(position));
  // Written as a negation so that a dose that is not a number also counts as no dose. It holds for
  // the whole table, and the percents are then not read.
  const bool noDose = !(s.DoseAt(position) > 0);
  // The MOE column starts one place to the left for ">1,000,000", and the
  // percent limit is reached at 10,000 in the percent layout, only above
  // it in the layout with both.
  const float percentLimit = layout == TableLayout::kPercent ? 10000.0f : std::nextafter(10000.0f, 20000.0f);
  // Prints entry j in one half of the row; a column of 0 leaves its value out. Only the percentile
  // label is complemented, so a target of 5 shows as 95 beside the unchanged values[j].
  auto half = [&](size_t j, const HalfColumns& at) {
    const float target = complement != 0 ? 100 - targets[j] : targets[j];
    out.Tab(at.percentile).Text(common::AlignedNumber("##.##", target));
    out.Tab(at.exposure).Text(common::AlignedNumber(kExposureMask, values[j]));
    if (at.percent != 0) {
      out.Tab(at.percent);
      if (noDose) {
        out.Text(NoDoseText());
      } else {
        out.Text(percents[j] >= percentLimit ? std::string(">10,000") : common::AlignedNumber("####.##", percents[j]));
      }
    }
    if (at.moe != 0) {
      if (moes[j] >= 1000000) {
        out.Tab(at.moe - 1).Text(">1,000,000");
      } else {
        out.Tab(at.moe).Text(common::AlignedNumber("#,###,###", int64_t{moes[j]}));
      }
    }
  };
  // Start columns for the left and right halves, in the order percentile, exposure, percent, MOE.
  HalfColumns left{}, right{};
  switch (layout) {
    case TableLayout::kMoe: left = {5, 13, 0, 26}, right = {47, 55, 0, 68}; break;
    case TableLayout::kPercent: left = {5, 13, 28, 0}, right = {47, 55, 70, 0}; break;
    case TableLayout::kBoth: left = {1, 8, 21, 30}, right = {42, 48, 61, 70}; break;
    case TableLayout::kNone:
    case TableLayout::kUnknown: left = {10, 18, 0, 0}, right = {47, 55, 0, 0}; break;
  }
  // The percentiles run down the left half and go on in the right. For 15 rows m is 8: the left
  // takes entries 1..8, the right 9..16. The left index is not checked, so m must stay below
  // kPercentileEntries.
  const int m = rows / 2 + 1;
  for (int i = 1; i <= m; ++i) {
    half(static_cast<size_t>(i), left);
    const size_t j = static_cast<size_t>(i + m);
    // A target of 0 marks an unused entry. Its half stays blank, as does one past the arrays, but
    // the row is still ended and counted.
    if (j < kPercentileEntries && targets[j] != 0) half(j, right);
    out.EndLine();
  }
  lineCount = static_cast<int16_t>(lineCount + LinesSince(out, from));
}

}  // namespace acute
