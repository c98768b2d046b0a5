// The cohort size report "NCohorts.tmp" of the size calculation: the file
// names, the criteria by age group, the code guide and the members of each
// cohort.  It stays in the program folder for "Show Last Cohort Size
// Report", in this run of the program or a later one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "matching/Cohorts.h"
#include "matching/PidDemogFile.h"
#include "platform/ui/Host.h"

namespace matching {

inline constexpr const char* kSizeReportFile = "NCohorts.tmp";

/// The members of each code of `list` among the lines.
std::vector<int16_t> CountCohortMembers(const std::vector<std::string>& list, const std::vector<PidDemogLine>& lines);

/// The matching file a documentation file name gives: its extension
/// replaced by "DMFN".
std::string MatchFileNameFor(const std::string& docFileName);

struct SizeReportInput {
  ui::DateTime now;
  std::string docFileName;  ///< empty: no names assigned yet
  CriteriaTable criteria;
  std::vector<std::string> list;
  std::vector<int16_t> sizes;  ///< per code of the list
  bool useWeights = false;
};

/// The report's text (print layout, lines ended by CR LF).
std::string ComposeSizeReport(const SizeReportInput& input);

}  // namespace matching
