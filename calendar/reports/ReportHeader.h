// The block of lines every report file of a calendar run begins with (the
// program and version, the report kind and analysis name, the date of the
// run, the analysis period, the body-weight basis, the inputs with the dates
// they were last saved, the endpoints, the Monte Carlo settings and the
// analyst comments), and the population block that most reports follow it
// with.  Both write to a file the caller holds open and advance the
// caller's line counter.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calendar/SorvData.h"
#include "calendar/run/PopulationSelection.h"
#include "platform/files/PrintWriter.h"
#include "platform/ui/Host.h"

namespace calendar {

/// The run context the report writers read: the program's data (run
/// parameters, support and set-up settings, the engine's current period),
/// the population selection table and the analysis date of the headers.
struct ReportContext {
  const SorvData& data;
  const PopulationSelection& selection;
  ui::DateTime now;
};

/// The population block's texts 1..6 (1 the age text, filled by the
/// caller; 2..6 filled by PrintPopulationParameters).
using PopulationText = std::array<std::string, 7>;

/// The name shown for the platform's own generator in the header.
inline constexpr const char* kPlatformGeneratorName = "System default";

/// Report kinds: 2 analysis, 3 CSV summary, 4 plot file, 5 CEC report,
/// 6 CEC records, 7 MOE report, 8 and 9 the maximum files, 11 data dump;
/// any other kind writes no title line.  `mainReport` is true for the main
/// report file, whose period line names the current period.
void PrintReportHeader(const ReportContext& context, int16_t fullHeader, int16_t& lineCount, int16_t iterations,
                       int16_t seed, const AnalystComments& comments, int16_t reportKind,
                       files::PrintWriter& out, bool mainReport);

/// The population block; ageMode is the unit of the lowest age (1 months,
/// 2 years).
void PrintPopulationParameters(files::PrintWriter& out, int16_t& lineCount, PopulationText& populationText,
                               const PopulationSelection& selection, const std::array<std::string, 10>& divisionNames,
                               int16_t ageMode);

/// A file's date and time of last save as the headers print it; "" when
/// the file does not exist.
std::string LastSavedText(const std::string& path);

/// A run's analysis date as the headers print it, "MM-DD-YYYY/HH:MM:SS".
std::string AnalysisDateText(const ui::DateTime& now);

}  // namespace calendar
