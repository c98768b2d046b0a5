// The critical exposure contribution (CEC) record file "SorvCEC.tmp" in the
// program folder: a run header, then one record per person-iteration whose
// exposure over the period lies within the analysis's bounds, with its
// non-zero route values and its non-zero contributions by run-list row.
// The run driver writes it while it walks the persons; the CEC report and
// the CEC listing read it back.
//
// Plain text in the print layout: numbers in the short form with a blank
// before a value that is not negative and one after it, items of a line
// directly after each other (the adjustment flag and the potency, and the
// three include flags, in print zones), strings unquoted.  Header:
//   analysis name / bound kind / [tail low, tail high (kind 2)] /
//   exposure low, high / written "MM-DD-YYYY/HH:MM:SS" / iterations, seed /
//   [residue file / adjustment flag, potency]  (dietary or water runs) /
//   run-list rows / [AGM file / one line per row: number, path, ", ",
//   chemical, ": ", treatment type, " \" / include inhalation, dermal,
//   oral]  (rows not 0)
// Record: PID, household, 1, 0, iteration, sex, age, body weight, weight
// [, water year] / n / n lines group, column, value / m / m lines row,
// column 1..6, value.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/SorvData.h"
#include "platform/files/ItemReader.h"
#include "platform/files/PrintWriter.h"

namespace calendar {

inline constexpr const char* kCECRecordFileName = "SorvCEC.tmp";

struct CECHeader {
  std::string analysisName;
  int16_t boundKind = 0;
  float tailLow = 0, tailHigh = 0;  ///< kind 2
  float expLow = 0, expHigh = 0;
  std::string writtenAt;
  int16_t iterations = 0, seed = 0;
  std::string residueFile;
  int16_t useSecondAdjustment = 0;
  float dietaryPotency = 0;
  int16_t agmEntries = 0;
  std::string agmFile;
  std::vector<std::string> agmLines;  ///< rows 1..agmEntries at 0..
  int16_t includeInhalation = 0, includeDermal = 0, includeOral = 0;
};

struct CECRouteValue {
  int16_t group = 0;
  int16_t column = 0;
  float value = 0;
};

struct CECSourceValue {
  int16_t row = 0;
  int16_t column = 0;
  float value = 0;
};

struct CECRecord {
  int32_t pid = 0;
  int32_t household = 0;
  int16_t member = 1;
  int16_t spnum = 0;
  int16_t iteration = 0;
  int16_t sex = 0;
  int16_t age = 0;
  float bodyWeight = 0;
  int32_t weight = 0;
  int16_t waterYear = 0;  ///< with drinking water only
  std::vector<CECRouteValue> routes;
  std::vector<CECSourceValue> sources;
};

/// The header's item conditions, from the run that wrote the file.
struct CECFileShape {
  bool dietaryOrWater = false;
  bool water = false;
};
CECFileShape CECShapeOf(const RunParameters& run);

void WriteCECHeader(const CECHeader& header, const CECFileShape& shape, files::PrintWriter& out);
void WriteCECRecord(const CECRecord& record, const CECFileShape& shape, files::PrintWriter& out);

/// Reads the header; false when the file does not follow the layout.
bool ReadCECHeader(files::ItemReader& in, const CECFileShape& shape, CECHeader& header);
/// Reads the next record; false at the end of the file or when it does not
/// follow the layout (`damaged` tells them apart).
bool ReadCECRecord(files::ItemReader& in, const CECFileShape& shape, CECRecord& record, bool& damaged);

}  // namespace calendar
