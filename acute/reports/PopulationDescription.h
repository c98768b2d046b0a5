// The title and description of a custom population in the acute report:
// its report name and, line by line, the demographic choices it was
// composed of.
#pragma once

#include <cstdint>
#include <string>

#include "acute/engine/PopulationMembership.h"
#include "platform/files/PrintWriter.h"

namespace acute {

/// Writes the description of a custom population whose report name is
/// `name`, raising `lineCount` by the lines it writes.  Seasons and regions are
/// described only for the CSFII data set (`dataSetFlag` 0).  Ends with a
/// line of as many "-" as the name has characters.
void WriteCustomPopulationDescription(files::PrintWriter& out, int16_t dataSetFlag, const std::string& name,
                                      const CustomPopulation& custom, int16_t& lineCount);

}  // namespace acute
