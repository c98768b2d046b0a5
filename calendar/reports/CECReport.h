// The reports of a critical exposure contribution (CEC) run, made from the
// CEC record file after the run: the CEC report "CECRept.tmp" (the bounds,
// the average exposure within them by route and group with each route's
// share of the total, and the contribution of each treatment row), copied
// to the user's CEC file; and the listing "PIDRec2.tmp" of every
// person-iteration within the bounds, highest total first, through the
// work file "PIDRec.tmp".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/SorvData.h"
#include "calendar/reports/ReportHeader.h"
#include "platform/ui/Host.h"

namespace calendar {

inline constexpr const char* kCECReportFileName = "CECRept.tmp";
inline constexpr const char* kCECListingFileName = "PIDRec2.tmp";
inline constexpr const char* kCECWorkFileName = "PIDRec.tmp";

/// What both reports take besides the run parameters.
struct CECReportInput {
  PopulationText* populationText = nullptr;
  const std::array<std::string, 10>* divisionNames = nullptr;
  int16_t ageMode = 0;
  int16_t NGroup0Columns = 4;
  int16_t CECBoundKind = 0;
  std::string CECFileName;
  int16_t NIncludedRoutes = 0;
  int16_t IncludeInhalation = 0, IncludeDermal = 0, IncludeOral = 0;
};

/// Writes the CEC report and copies it to the working folder under the
/// CEC file name.  Status: 0 written; 1 no weight within the bounds
/// (nothing copied); 3 no records (the listing has told the user); 1 too,
/// after its message, when the record file cannot be read or the listing or
/// the report cannot be written (OutputWritten).  True when the report was
/// copied; a copy that fails is told, with status 0.
bool WriteCECReport(ui::Host& host, const ReportContext& context, SorvData& data, const CECReportInput& input,
                    int16_t& status);

/// Writes the listing of the `records` records; status 3 after the message
/// when there is none ("PIDRec2.tmp" removed), 1 after the message when the
/// listing cannot be written, else left as passed.  The
/// record file's header values replace those of the run in memory.
void WriteCECIndividualRecords(ui::Host& host, const ReportContext& context, SorvData& data,
                               const CECReportInput& input, int32_t records, int16_t& status);

/// Sorts index(1..n) so that key(index(k)) ascends; key is not changed.
/// A quicksort with an explicit stack; equal keys in no defined order.
void SortIndexBySingle(int32_t n, std::vector<int32_t>& index, const std::vector<float>& key);

}  // namespace calendar
