// The set-up of a run's distribution files before a run: the link check of
// the run rows, then the four families read into their value stores
// (DistributionFiles.h), and the constant-library references of type 6
// numbered by their distinct files.
#pragma once

#include <cstdint>
#include <vector>

#include "calendar/SorvData.h"
#include "calendar/inputs/DistributionFiles.h"
#include "calendar/inputs/InputMessage.h"

namespace calendar {

/// Sets up the distribution files of the run that `data` describes:
///  1. rows linked to the row above by code 1 or 2 must have as many self-
///     and professional-application schedules as that row (else one message,
///     status 1, nothing opened or changed);
///  2. "RDFSum.tmp" is written anew, one block a list read;
///  3. RDF (with the dietary part and a distribution list), EDF and CDF (for
///     the rows that have such files, one store a family), CL (when a
///     constant-library reference is of type 6; parameter 1 of each such
///     reference becomes its file's CL number).
/// A family that is not read keeps its statistics and store.  `window` is
/// the progress window, which the caller shows.  Status: 0 done; 1 a link
/// error, a failure of a list, or a summary or value store that cannot be
/// written; 2 the person cancelled while a file was checked.  Returns the
/// outcomes that are not ok in the order they arose, for the caller to show
/// in turn: a list that fails may be followed by its value store and the
/// summary that cannot be written.
[[nodiscard]] std::vector<EngineOutcome> SetUpDistributionFiles(SorvData& data, const ReadingWindow& window,
                                                                int16_t& status);

}  // namespace calendar
