// The run parameter check list "SorvRunP.fil": every setting of the
// analysis about to be run, in words, for the person to review.  Written
// from the run parameters right after a check in check-list mode, so every
// value it prints has been validated and every file it dates was found.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/SorvData.h"

namespace calendar {

class AnalysisSetUp;

inline constexpr const char* kCheckListFile = "SorvRunP.fil";

/// The window's boxes the list reads beside the run parameters.
struct CheckListBoxes {
  bool includeInhalation = false;
  bool includeOral = false;
  bool includeDermal = false;
  bool cec = false;
};

/// The list's text (lines ended by CR LF) for the period values given.
std::string ComposeRunParameterCheckList(const SorvData& data, const CheckListBoxes& boxes, int16_t first,
                                         int16_t last, int16_t combined);

/// Writes "SorvRunP.fil" in the current folder, replacing it; `error` 1 when
/// it cannot be written, after the message of OutputWritten (the earlier
/// check list is removed).
void WriteRunParameterCheckList(AnalysisSetUp& setUp, int16_t first, int16_t last, int16_t combined, int16_t& error);

}  // namespace calendar
