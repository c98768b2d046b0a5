// The generator's work file "piddemog.tmp" in the program folder: one line
// per two-day participant in PID order, with the cohort code the size
// calculation gave it and the demographics its matching record carries.
// The size calculation writes it; the generation reads it back, so the
// generation uses the codes of the last size calculation.
//
// Each line holds 14 comma-delimited items in the platform's write form
// (texts quoted): PID, cohort code, SEQN, sex character, age field, region
// value, ethnicity class, raw income code, body weight, height, BMI,
// statistical weight, person code, breast-fed character.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/FileStatus.h"
#include "platform/files/ItemWriter.h"

namespace matching {

inline constexpr const char* kPidDemogFile = "piddemog.tmp";

struct PidDemogLine {
  int16_t pid = 0;
  std::string code;  ///< seven digits
  int32_t seqn = 0;
  char sex = ' ';
  int16_t age = 0;
  int16_t region = 0;
  int16_t ethnicity = 0;  ///< class 1..4
  int16_t income = 0;     ///< raw income code
  float weight = 0;       ///< kilograms
  int16_t height = 0;     ///< centimetres
  float bmi = 0;          ///< -1 when not computable
  int32_t statWeight = 0;
  char personCode = ' ';
  char breastFed = ' ';
};

/// Appends the line's items and ends the line.  Singles are written so that
/// they read back to the same single.
void WritePidDemogLine(files::ItemWriter& out, const PidDemogLine& line);

/// Reads every line of the named file.  A missing file, or an item that is
/// missing or not of its type, is refused with a status that names the
/// line; `lines` then holds the lines before it.
files::Status ReadPidDemogFile(const std::string& name, std::vector<PidDemogLine>& lines);

}  // namespace matching
