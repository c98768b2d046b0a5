// The parts that every page of the acute reports shares: the header block
// (company, version, title, residue file, dates, toxicology endpoints, run
// options, comments), the page end (footnotes, padding to the page length,
// page number and page break) and the two-column percentile table of one
// population.  Reports are 80 columns of fixed-width text; the caller owns
// the line counter of the page and the page number.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "acute/engine/PercentileEstimates.h"
#include "platform/files/PrintWriter.h"
#include "platform/ui/Host.h"

namespace acute {

/// Report kinds of the header's title.
enum ReportKind : int16_t { kAcuteReportKind = 2, kPlotFileKind = 3 };

/// What the report pages show of the run.
struct AcuteReportSettings {
  // The installation and the set-up file.
  std::string g_CompanyName;
  int16_t g_LinesPerPage = 60;
  std::string g_PageNumbersYN;  ///< "Y": page numbers and page breaks
  std::string g_SurveyLabel;
  std::string g_DataBaseVersionId;
  std::string g_VersionText;
  int16_t g_DataSetFlag = 2;
  int16_t g_NStdPopulations = 0;
  // The residue file of the run or batch entry.
  std::string g_ResFl;
  std::string g_ChemicalName;
  std::string g_ResidueFileDate;
  std::string g_ResidueComment;
  float g_ARfD = 0;
  float g_AcuteNoel = 0;
  int16_t g_McListCount = 0;
  int16_t g_WaterInRun = 0;  ///< the file gives food forms for a drinking-water commodity
  // Endpoints and populations.
  std::string g_EndpointCode;  ///< "N", "NR", "NP", "R", "P" or ""
  std::vector<float> g_PadValue;               ///< by population number
  std::vector<int16_t> g_ReportPopulationIndex;  ///< by report position 1..P; 0 at 0
  std::vector<std::string> g_StdPopulationName;  ///< by population number
  // Run options.
  int16_t g_DivideByBodyWeight = 0;
  int16_t g_SecondAdjFactor = 0;
  int16_t g_TwoDayAverage = 0;
  int16_t g_EatingOccasion = 0;
  int16_t g_Reversal = 0;
  float g_HalfLifeHours = 0;
  int16_t g_HoldResidue = 0;
  int32_t g_Iterations = 1;
  int32_t g_Seed = 0;
  int16_t g_UseMT = 0;
  int16_t g_BatchRun = 0;
  std::array<std::string, 4> g_RunComment;  ///< [1..3]
  // Report specifications.
  int16_t g_HeaderAndPageNumbers = 0;
  int16_t g_ReportUsers = 1;
  int16_t g_ReportPerCapita = 1;
  /// g_SummaryPctl1..3: indices 0..6 into the percentiles 90 .. 99.9.
  std::array<int16_t, 3> g_SummaryPctl{0, 1, 3};
  ui::DateTime analysisTime;

  /// The PAD of the population at a report position (0 for position 0).
  float PadAt(int position) const;
  /// The name of the population at a report position.
  const std::string& NameAt(int position) const;
  /// The dose the population's percents are taken of (its PAD for "P" and
  /// "NP" when not 0, else the aRfD).
  float DoseAt(int position) const { return EndpointDose(g_EndpointCode, g_ARfD, PadAt(position)); }
  bool HasMoe() const { return g_EndpointCode == "N" || g_EndpointCode == "NR" || g_EndpointCode == "NP"; }
  bool HasPercent() const { return g_EndpointCode == "R" || g_EndpointCode == "P" || (HasMoe() && g_EndpointCode != "N"); }
  /// "aPAD" when the population's percents are of its PAD, else "aRfD".
  const char* DoseName(int position) const;
};

/// The text shown in place of a percent of a dose that is 0 (a population
/// without PAD in a run whose aRfD is 0 as well).
inline constexpr const char* kNoDoseText = "n/a";
/// kNoDoseText right-aligned in a percent column ("####.##").
inline std::string NoDoseText() { return std::string("    ") + kNoDoseText; }

/// The name of the platform's own generator on the reports' RNG lines.
inline constexpr const char* kPlatformGeneratorName = "System LCG";


/// Every line a page holds is counted, those a Tab() moved to a line of its
/// own included; the line of a page break is the first of the next page.

/// The last line of a page that report lines may take: the page's number
/// (or the blank line in its place) comes after it.
inline int LastReportLine(const AcuteReportSettings& s) { return s.g_LinesPerPage - 3; }

/// The lines `out` has ended since its text was `from` characters long.
int16_t LinesSince(const files::PrintWriter& out, size_t from);

/// WriteReportHeader: the header block for the population at `position`
/// (0 for the summary and the plot file); raises `lineCount` by its lines.
/// At a `lineCount` of 0 (a report's first page) a blank line comes first.
void WriteReportHeader(files::PrintWriter& out, const AcuteReportSettings& s, int position, int16_t& lineCount,
                       int16_t kind);

/// The rule and footnotes of the first population's page.
void WriteFootnoteLines(files::PrintWriter& out, const AcuteReportSettings& s);

/// WriteReportFootnotes: the end of a page.  With `withFootnotes` the
/// footnote lines; with headers and page numbers the padding to
/// LastReportLine, the page number (raised unless it is negative; printed
/// when above 0) and, unless `lastPage`, the page break.  `lineCount`
/// becomes 1.
void WriteReportFootnotes(files::PrintWriter& out, const AcuteReportSettings& s, bool withFootnotes,
                          int16_t& pageNumber, int16_t& lineCount, bool lastPage);

/// WritePercentileTable: the table of the population at `position` with
/// `rows` rows (the reports pass 15) in two columns; with `complement` the
/// percentiles are printed as 100 minus each target.  Raises `lineCount`.
void WritePercentileTable(files::PrintWriter& out, const AcuteReportSettings& s, int position,
                          const std::array<double, kPercentileEntries>& values,
                          const std::array<int32_t, kPercentileEntries>& moes,
                          const std::array<float, kPercentileEntries>& percents,
                          const std::array<float, kPercentileEntries>& targets, int rows, int16_t& lineCount,
                          int16_t complement);

}  // namespace acute
