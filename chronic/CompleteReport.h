// The complete commodity contribution report of one subpopulation: every
// commodity row of the residue file under each of its crop groups, with
// its residue, factors, exposure and the endpoint's columns, a subtotal per
// crop group and the subpopulation's total.
#pragma once

#include <cstdint>
#include <string>

#include "chronic/CommodityAnalysis.h"

namespace chronic {

/// Writes the report from the top of a page to its last, ended page.
void WriteCompleteReport(CommodityReport& report);

/// The five heading lines of the table for the endpoint code and the PAD
/// of population p; `rule` gets the rule that subtotals stand under, and
/// the counter goes up by 5.
void PrintCompleteHeader(files::PrintWriter& out, const ChronicData& data, const std::string& code, std::string& rule,
                         int16_t& counter, int p);

}  // namespace chronic
