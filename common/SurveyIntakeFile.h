// The survey intake files that come with an installation, and the index and
// participant files that point into them.  The acute engine, the calendar
// run and the matching-file generator read them with these layouts; only
// the installation writer writes them.
//
// An intake file is binary, little-endian, packed, positions counted from 1:
// a sequence of household groups, each a household header (33 bytes) and
// then, PersonCount times, a 16-bit person flag.  Flag 1 is followed by the
// person block (39 bytes), the day counts (35 bytes) and the food items of
// day 1 and then day 2; flag 0 by nothing.  A header whose HouseholdId is 0
// is a filler with no person entries.  Food items are 6 bytes in daily-total
// files (food form, grams) and 8 in eating-occasion files (and the time).
//
// The fields that no reader interprets are written as blanks (characters)
// and zeros (numbers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/files/RecordView.h"

namespace common {

constexpr size_t kHouseholdHeaderLength = 33;
constexpr size_t kPersonFlagLength = 2;
constexpr size_t kPersonBlockLength = 39;
constexpr size_t kDayCountsLength = 35;
constexpr size_t kDailyItemLength = 6;
constexpr size_t kOccasionItemLength = 8;
constexpr size_t kPidIndexRecordLength = 18;
constexpr size_t kSeqnIndexRecordLength = 4;
constexpr size_t kPidPersonRecordLength = 6;

/// An EatingTime at or above this is no usable clock time.
constexpr int16_t kNoEatingTime = 2401;

/// The length of a food item: 8 in eating-occasion files, else 6.
inline size_t IntakeItemLength(bool eatingOccasion) {
  return eatingOccasion ? kOccasionItemLength : kDailyItemLength;
}

struct IntakeHouseholdHeader {
  char RecordType = 'H';
  int32_t HouseholdId = 0;  ///< SEQN; 0 = filler
  char RegionCode = ' ';    ///< "1".."4": NorthEast, NorthCentral, South, West
  int16_t PersonCount = 0;
};

struct IntakePersonBlock {
  char RecordType = 'A';
  int16_t PersonNumber = 0;
  int16_t AgeCode = 0;  ///< years when 1 or more; else 0 or minus the months (0..-11)
  char SexCode = ' ';   ///< "1" male, "2" female
  char RaceCode = ' ';
  char HispanicCode = ' ';
  char PregnancyCode = ' ';  ///< "1" pregnant, "2"/"3" nursing
  char BreastFedCode = ' ';  ///< "1" breast-fed child
  int32_t SampleWeight = 0;
  int32_t Pid = 0;  ///< record number in the PID index
  int16_t IncomeCode = 0;
  int16_t SecondIncomeCode = 0;
};

struct IntakeDayCounts {
  char RecordType = 'B';
  int16_t HeightCm = 0;
  float BodyWeightKg = 0;
  float BodyMassIndex = 0;
  int16_t SurveyMonth = 0;
  int16_t SurveyDayOfMonth = 0;
  int16_t Day1ItemCount = 0;
  int16_t Day1WaterCode = 0;
  int16_t Day2ItemCount = 0;
  int16_t Day2WaterCode = 0;
};

struct IntakeFoodItem {
  int16_t FoodformIndex = 0;  ///< record of the food-form master list
  float AmountGrams = 0;
  int16_t EatingTime = 0;     ///< hhmm; eating-occasion files only
};

struct PidIndexRecord {
  int32_t Seqn = 0;
  int32_t SecondId = 0;
  int16_t IntakeFileNumber = 0;   ///< 1..4; 0 = no such participant
  int32_t HouseholdPosition = 0;  ///< byte position of the household header
  int32_t PersonPosition = 0;     ///< byte position of the person block
};

struct PidPersonRecord {
  int32_t HouseholdId = 0;
  int16_t PersonNumber = 0;
};

// Each decoder reads its record from the first bytes of the view; a view
// that is shorter reads as zeros beyond its end (RecordView's rule).
IntakeHouseholdHeader DecodeHouseholdHeader(const files::RecordView& bytes);
IntakePersonBlock DecodePersonBlock(const files::RecordView& bytes);
IntakeDayCounts DecodeDayCounts(const files::RecordView& bytes);
IntakeFoodItem DecodeFoodItem(const files::RecordView& bytes, bool eatingOccasion);
PidIndexRecord DecodePidIndexRecord(const files::RecordView& bytes);
PidPersonRecord DecodePidPersonRecord(const files::RecordView& bytes);

std::vector<uint8_t> EncodeHouseholdHeader(const IntakeHouseholdHeader& header);
std::vector<uint8_t> EncodePersonBlock(const IntakePersonBlock& person);
std::vector<uint8_t> EncodeDayCounts(const IntakeDayCounts& counts);
std::vector<uint8_t> EncodeFoodItem(const IntakeFoodItem& item, bool eatingOccasion);
std::vector<uint8_t> EncodePersonFlag(int16_t flag);
std::vector<uint8_t> EncodePidIndexRecord(const PidIndexRecord& record);
/// The SEQN index record: the Pid of the SEQN, 0 for none.
std::vector<uint8_t> EncodeSeqnIndexRecord(int32_t pid);
std::vector<uint8_t> EncodePidPersonRecord(const PidPersonRecord& record);

/// The numeric value of a one-character code: a digit gives its value, any
/// other character 0.
inline int16_t CodeValue(char code) { return code >= '0' && code <= '9' ? static_cast<int16_t>(code - '0') : 0; }

}  // namespace common
