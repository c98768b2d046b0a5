// The two mean-consumption files that come with an installation: for every
// commodity (file 1, record = commodity index) and every food-form master
// record (file 2, record = that record's number) the mean daily consumption
// of each population subgroup, in grams of food per kilogram of body weight
// per day.
//
// Records are fixed length, little-endian, numbered from 1: a 16-bit first
// number (not read), the 16-bit food-form code (file 2), the commodity code
// (8 characters for CSFII, 10 for NHANES, blank-padded), then one single
// per consumption column: 33 for CSFII (144 bytes), 24 for NHANES (110
// bytes).  Column k holds the k-th population of the support file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/FileStatus.h"
#include "platform/files/RecordFile.h"

namespace chronic {

struct MeanConsumptionLayout {
  size_t recordLength;
  size_t codeWidth;
  int columns;
};

/// The layout of a data set: CSFII for flag 0, NHANES for any other.
MeanConsumptionLayout MeanConsumptionLayoutOf(int16_t dataSetFlag);

struct MeanConsumptionRecord {
  int16_t first = 0;
  int16_t foodformCode = 0;
  std::string code;                  ///< as stored, padding included
  std::vector<float> consumption;    ///< columns 1..C at 0..C-1
};

MeanConsumptionRecord DecodeMeanConsumptionRecord(int16_t dataSetFlag, const std::vector<uint8_t>& bytes);
/// The record's bytes; the code is padded with blanks or cut to its field,
/// missing columns are 0 and surplus ones are dropped.
std::vector<uint8_t> EncodeMeanConsumptionRecord(int16_t dataSetFlag, const MeanConsumptionRecord& record);

/// What a record's commodity code field holds: blanks (or zero bytes)
/// only, a code of digits between blanks, or anything else, which no
/// installation writes.
enum class MeanCodeKind { kBlank, kDigits, kDamaged };
MeanCodeKind KindOfMeanCode(const std::string& stored);

/// One mean-consumption file open for reading.
class MeanConsumptionFile {
 public:
  files::Status Open(const std::string& name, int16_t dataSetFlag);
  /// Record `number` (from 1). kPastEnd or kShortRecord when the file ends
  /// before the record is whole; the status names the file.
  files::Status Read(int64_t number, MeanConsumptionRecord& record);
  const std::string& name() const { return name_; }

 private:
  files::RecordFile file_;
  std::string name_;
  int16_t dataSetFlag_ = 0;
  std::vector<uint8_t> bytes_;
};

}  // namespace chronic
