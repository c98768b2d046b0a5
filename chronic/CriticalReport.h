// The critical commodity contribution report of one subpopulation: crop
// group by crop group, the foods and food forms whose share of the
// subpopulation's total exposure reaches the critical food percent, each
// group's total, and the total of the groups listed.
#pragma once

#include <cstdint>
#include <string>

#include "chronic/CommodityAnalysis.h"

namespace chronic {

/// Writes the report from the top of a page to its last, ended page; the
/// line counter runs on from the report before it in the run.
void WriteCriticalReport(CommodityReport& report);

/// An empty line, then the table heading for the endpoint code and the PAD
/// of population p (three lines, the rule and an empty line); `rule` gets
/// the rule, and the counter goes up by 6.
void PrintCriticalHeader(files::PrintWriter& out, const ChronicData& data, const std::string& code, std::string& rule,
                         int16_t& counter, int p);

}  // namespace chronic
