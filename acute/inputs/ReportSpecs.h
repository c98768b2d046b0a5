// The report specifications of the acute analysis: which distributions,
// page headers and summary percentiles the acute reports show, and the
// least contribution a food must make to be listed in the CEC report.  They
// live in "AcutSpec.txt" in the program folder and hold for every later
// run until they are changed; a launch reads them again before it starts.
//
// "AcutSpec.txt", three lines:
//   1  users, per capita, header and page numbers (each 0 or 1)
//   2  the CEC report's minimum contribution as a fraction (5 % is .05)
//   3  the three summary percentiles as indices into kSummaryPercentiles,
//      ascending
// Numbers are separated by blanks, commas or line ends; the writer puts
// those of lines 1 and 3 in print zones of 14 columns.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/files/FileStatus.h"
#include "platform/files/ItemReader.h"

namespace acute {

inline constexpr const char* kReportSpecsFileName = "AcutSpec.txt";

/// The summary percentiles a report can show, by index.
inline constexpr std::array<float, 7> kSummaryPercentiles = {90, 95, 97.5f, 99, 99.5f, 99.75f, 99.9f};

/// The specifications in memory: those last read or saved (a launch reads
/// the file again before every run).
struct AcuteReportSpecs {
  int16_t g_ReportUsers = 1;            ///< 1: the users' distribution
  int16_t g_ReportPerCapita = 1;        ///< 1: the per capita distribution
  int16_t g_HeaderAndPageNumbers = 0;   ///< 1: a header and page numbers on every page
  int16_t g_SummaryPctl1 = 0;           ///< indices into kSummaryPercentiles
  int16_t g_SummaryPctl2 = 1;
  int16_t g_SummaryPctl3 = 3;
  float g_MinPercentContribution = 0;   ///< a fraction; 0 lists every contributing food
};

/// Reads the three lines into `specs`, item by item, as far as they read:
/// an item that is missing or not a number, a percentile index outside
/// 0..6 (which the reports would look up), or indices that are not three
/// different ones in ascending order (as the window saves them), stops the
/// reading with a status that names the file, the line and the rule; the
/// fields after the item that stopped it keep their values.
files::Status ReadReportSpecsText(files::ItemReader text, AcuteReportSpecs& specs);
/// The same from "AcutSpec.txt" in the current folder (kNotFound when it
/// is not there).
files::Status ReadReportSpecs(AcuteReportSpecs& specs);

/// The file's text, lines ended by CR LF.
std::string ComposeReportSpecs(const AcuteReportSpecs& specs);
/// Replaces "AcutSpec.txt" in the current folder whole, or leaves it.
files::Status WriteReportSpecs(const AcuteReportSpecs& specs);

}  // namespace acute
