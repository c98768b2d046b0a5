// Run parameter files (".RP"): the settings of one calendar analysis saved
// to a file the person names and recalled into the windows later.  The
// first line is "SORVANE RUN PARAMETERS" ("SORVANE-VIVU RUN PARAMETERS" is
// read alike); the items follow in a fixed order, written as the platform's
// print statement writes them (numbers with a blank before and after, ";"
// joining items directly, "," moving to the next 14-column zone) and read
// item by item across line ends.  Only the comment lines, and a text that
// holds a comma, stand between double quotes.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/SorvData.h"

namespace calendar {

class AnalysisSetUp;

/// The check boxes the file stores beside the run parameters.
struct RunParameterBoxes {
  int16_t cec = 0;             ///< "CEC Analysis"
  int16_t matchingFile = 0;    ///< "Use Dietary Matching File (DMF) for dietary intake?"
  int16_t sharedWater = 0;     ///< "Drinking water from DMF?"
  int16_t selfCalibration = 0; ///< "Self-Calibrate Max Exposure"
};

/// The file's text for the run parameters as the last check left them.
std::string ComposeRunParameterFile(const RunParameters& run, const std::string& workingFolder,
                                    const RunParameterBoxes& boxes);

/// Save Run Parameters, right after a check in save mode: the save dialog,
/// the overwrite question, the file and the confirmation.  Status 0 saved;
/// 1 cancelled, an empty name, or the file could not be written.
void SaveRunParameterFile(AnalysisSetUp& setUp, int16_t& status);

/// Recall Run Parameters: the open dialog, then the file read into the run
/// parameters and the windows cleared and refilled from it.  Status 1 when
/// cancelled, for an empty name, or when the file cannot be read or holds
/// a population that no save writes (a population code outside 1 to 9,
/// ages outside 0 to 99 and 100 or reversed, sex flags other than 0 and 1
/// or both 0, a female status outside 0 to 4): its message names the file,
/// the field, its line and the bound; the window stays cleared and the run
/// parameters as they were.
void LoadRunParameterFile(AnalysisSetUp& setUp, int16_t& status);

}  // namespace calendar
