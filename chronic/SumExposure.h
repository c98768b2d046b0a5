// The mean chronic exposure of every consumption column (population
// subgroup) from the mean-consumption files and the open residue file's
// tables, in mg/kg body weight per day.
#pragma once

#include <cstdint>
#include <string>

#include "chronic/ChronicData.h"
#include "chronic/MeanConsumptionFile.h"

namespace chronic {

/// The exposure of one commodity or food form for a mean consumption
/// (g/kg bw/day): consumption x residue (ppm) x factor #1 / 1000, formed in
/// double precision and stored as a single, then times factor #2 when it
/// is in use.
float ItemExposure(float consumption, float residue, float adj1, float adj2, bool useAdj2);

/// Why a summation stopped: the message text (its title is "support file
/// error", with the error icon).
struct MeanFileError {
  std::string text;
};

/// Fills g_ExposureByColumn (columns 1..C of the data set, made anew)
/// from the open residue file's rows: a commodity row without food-form
/// rows by its record of mean-consumption file 1, a row with food-form rows
/// by the records of file 2 of its food forms (a food form not among its
/// commodity's master food forms adds nothing). A record whose code is
/// blank adds nothing (for file 2: nor do the row's later food forms).
/// Sets `status` to 1 and fills `error` when a record's commodity code or
/// food-form code does not match the row, a file cannot be read, or a file
/// is damaged (a length other than the support file's count of records, a
/// code read that is neither blank nor digits); leaves `status` as it came
/// otherwise. Both files are closed on return.
void SumExposure(ChronicData& data, int16_t& status, MeanFileError& error);

/// The two mean-consumption files of a run, opened together.
struct MeanConsumptionFiles {
  MeanConsumptionFile commodities;  ///< file 1
  MeanConsumptionFile foodforms;    ///< file 2
  /// Opens both; a file whose length is not that of the support file's
  /// count of commodities (file 1) or food forms (file 2) is refused as
  /// damaged, with a message that names it.
  files::Status Open(const ChronicData& data);
};

}  // namespace chronic
