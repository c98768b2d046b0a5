// The chronic analysis report "Total exposure by population subgroup" and
// the report header that every report of the chronic program begins with.
#pragma once

#include <cstdint>
#include <string>

#include "chronic/ChronicData.h"
#include "platform/files/PrintWriter.h"
#include "platform/ui/Host.h"

namespace chronic {

/// The temporary report of the chronic analysis, in the program folder.
inline constexpr const char* kChronicReportFile = "chrntemp.txt";

/// The report header: the company and version, the chemical and survey,
/// the residue file and the second factor, the dates, the endpoint values
/// (the PAD of `population` for "P" and "NP" when it is above 0, else the
/// RfD; population 0 has none), the run comment on page 1 or on every page
/// once g_CommentOnEveryPage is 2, and a rule. `counter` counts the lines.
void PrintChronicReportHeader(files::PrintWriter& out, const ChronicData& data, int16_t page, int16_t& counter,
                              int16_t population, const ui::DateTime& now);

/// The three heading lines of the total-exposure table for an endpoint
/// code (none for an unknown code); the counter goes up by 3 either way.
void PrintPopulationHeader(files::PrintWriter& out, const std::string& code, float qStar, int16_t& counter);

/// The whole chronic report from g_ExposureByColumn, one line per
/// population in population order; g_ReportLineCount counts its lines.
std::string ComposeChronicReport(ChronicData& data, const ui::DateTime& now);

/// The general number text of a single with its sign place: " .05".
std::string NumberText(float value);

/// What an endpoint code takes part with: the RfD or PAD ("R", "P", "NR",
/// "NP"), the RfD or PAD alone ("R", "P"), the NOEL ("N", "NR", "NP").
bool WithReferenceDose(const std::string& code);
bool ReferenceDoseOnly(const std::string& code);
bool WithNoel(const std::string& code);

/// A margin of exposure at its column with the mask, or, from 1,000,000
/// on, `capText` at `capColumn`.
void WriteMargin(files::PrintWriter& out, float margin, const char* mask, int column, const char* capText,
                 int capColumn);

/// The PAD that replaces the RfD for population p under the endpoint code,
/// or 0 when the RfD applies ("P" and "NP" only, a PAD above 0 only).
float PadOf(const ChronicData& data, const std::string& code, int p);

}  // namespace chronic
