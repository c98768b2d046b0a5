// The set-up of a run's distribution files before a run: the link check of
// the run rows, then the four families read into their value stores
// (DistributionFiles.h), and the constant-library references of type 6
// numbered by their distinct files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "calendar/SorvData.h"
#include "platform/ui/Host.h"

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
/// A family that is not read keeps its statistics and store.  `progress`
/// sets the progress window's label, which the caller shows.  Status: 0
/// done; 1 a link error, a failure of a list, or a summary or value store
/// that cannot be written (after its message); 2 the person cancelled while
/// a file was checked.
void SetUpDistributionFiles(ui::Host& host, SorvData& data, const std::function<void(const std::string&)>& progress,
                            int16_t& status);

}  // namespace calendar
