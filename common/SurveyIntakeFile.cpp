/*
 * Converts the records of the survey intake files, and of the index files that point into them,
 * between packed bytes and plain structs. Offsets here count from 0 within one record, while
 * positions in a file count from 1. Where a record has both a decoder and an encoder, the two
 * repeat the same offsets, so a change of layout must be made in both and in the record's length
 * constant. Nothing is validated here: SurveyIntakeWalk tests lengths, record types and codes
 * around these calls. Bytes that no decoder reads are lost when a record is decoded and encoded
 * again.
 */
#include "common/SurveyIntakeFile.h"

#include <initializer_list>

namespace common {
namespace {

char Character(const files::RecordView& v, size_t offset) { return static_cast<char>(v.Byte(offset)); }

void SetCharacter(files::RecordBuilder& r, size_t offset, char c) { r.SetByte(offset, static_cast<uint8_t>(c)); }

/// A record whose character fields not interpreted by any reader are blank.
files::RecordBuilder BlankRecord(size_t length, std::initializer_list<size_t> characterOffsets) {
  files::RecordBuilder r(length);
  // Blanks go in first, so the caller must set its own fields afterwards or they would be
  // overwritten.
  for (size_t offset : characterOffsets) SetCharacter(r, offset, ' ');
  return r;
}

}  // namespace

// A view too short to hold the id yields HouseholdId 0, which looks like a filler, so the walk
// makes sure of all 33 bytes before it decodes.
IntakeHouseholdHeader DecodeHouseholdHeader(const files::RecordView& v) {
  IntakeHouseholdHeader h;
  h.RecordType = Character(v, 0);
  h.HouseholdId = v.Long(1);
  h.RegionCode = Character(v, 9);
  h.PersonCount = v.Integer(29);
  return h;
}

IntakePersonBlock DecodePersonBlock(const files::RecordView& v) {
  IntakePersonBlock p;
  p.RecordType = Character(v, 0);
  p.PersonNumber = v.Integer(5);
  p.AgeCode = v.Integer(8);
  p.SexCode = Character(v, 10);
  p.RaceCode = Character(v, 11);
  p.HispanicCode = Character(v, 12);
  p.PregnancyCode = Character(v, 14);
  p.BreastFedCode = Character(v, 15);
  p.SampleWeight = v.Long(23);
  p.Pid = v.Long(27);
  p.IncomeCode = v.Integer(31);
  p.SecondIncomeCode = v.Integer(33);
  return p;
}

// The two item counts tell the walk how far to skip: 3 and 2 items of 8 bytes put the next entry
// 40 bytes after this record.
IntakeDayCounts DecodeDayCounts(const files::RecordView& v) {
  IntakeDayCounts d;
  d.RecordType = Character(v, 0);
  d.HeightCm = v.Integer(1);
  d.BodyWeightKg = v.Single(3);
  d.BodyMassIndex = v.Single(7);
  d.SurveyMonth = v.Integer(11);
  d.SurveyDayOfMonth = v.Integer(13);
  d.Day1ItemCount = v.Integer(17);
  d.Day1WaterCode = v.Integer(19);
  d.Day2ItemCount = v.Integer(29);
  d.Day2WaterCode = v.Integer(31);
  return d;
}

IntakeFoodItem DecodeFoodItem(const files::RecordView& v, bool eatingOccasion) {
  IntakeFoodItem item;
  item.FoodformIndex = v.Integer(0);
  item.AmountGrams = v.Single(2);
  // In a daily-total file the item ends at offset 5; offsets 6 and 7 would already be the next
  // item's food form.
  item.EatingTime = eatingOccasion ? v.Integer(6) : int16_t{0};
  return item;
}

PidIndexRecord DecodePidIndexRecord(const files::RecordView& v) {
  // The values are matched to the struct by position, so the order of PidIndexRecord's members
  // must stay as it is.
  return {v.Long(0), v.Long(4), v.Integer(8), v.Long(10), v.Long(14)};
}

PidPersonRecord DecodePidPersonRecord(const files::RecordView& v) { return {v.Long(0), v.Integer(4)}; }

std::vector<uint8_t> EncodeHouseholdHeader(const IntakeHouseholdHeader& h) {
  files::RecordBuilder r = BlankRecord(kHouseholdHeaderLength, {10, 19, 20, 21, 22});
  SetCharacter(r, 0, h.RecordType);
  r.SetLong(1, h.HouseholdId);
  SetCharacter(r, 9, h.RegionCode);
  r.SetInteger(29, h.PersonCount);
  return r.bytes();
}

std::vector<uint8_t> EncodePersonBlock(const IntakePersonBlock& p) {
  files::RecordBuilder r = BlankRecord(kPersonBlockLength, {7, 13, 16, 17, 18});
  SetCharacter(r, 0, p.RecordType);
  r.SetInteger(5, p.PersonNumber);
  r.SetInteger(8, p.AgeCode);
  SetCharacter(r, 10, p.SexCode);
  SetCharacter(r, 11, p.RaceCode);
  SetCharacter(r, 12, p.HispanicCode);
  SetCharacter(r, 14, p.PregnancyCode);
  SetCharacter(r, 15, p.BreastFedCode);
  r.SetLong(23, p.SampleWeight);
  r.SetLong(27, p.Pid);
  r.SetInteger(31, p.IncomeCode);
  r.SetInteger(33, p.SecondIncomeCode);
  return r.bytes();
}

std::vector<uint8_t> EncodeDayCounts(const IntakeDayCounts& d) {
  files::RecordBuilder r = BlankRecord(kDayCountsLength, {15, 16, 21, 22, 27, 28, 33, 34});
  SetCharacter(r, 0, d.RecordType);
  r.SetInteger(1, d.HeightCm);
  r.SetSingle(3, d.BodyWeightKg);
  r.SetSingle(7, d.BodyMassIndex);
  r.SetInteger(11, d.SurveyMonth);
  r.SetInteger(13, d.SurveyDayOfMonth);
  r.SetInteger(17, d.Day1ItemCount);
  r.SetInteger(19, d.Day1WaterCode);
  r.SetInteger(29, d.Day2ItemCount);
  r.SetInteger(31, d.Day2WaterCode);
  return r.bytes();
}

std::vector<uint8_t> EncodeFoodItem(const IntakeFoodItem& item, bool eatingOccasion) {
  files::RecordBuilder r(IntakeItemLength(eatingOccasion));
  r.SetInteger(0, item.FoodformIndex).SetSingle(2, item.AmountGrams);
  // A daily-total record is only 6 bytes long and has no room for the time, which is dropped.
  if (eatingOccasion) r.SetInteger(6, item.EatingTime);
  return r.bytes();
}

std::vector<uint8_t> EncodePersonFlag(int16_t flag) { return files::RecordBuilder(kPersonFlagLength).SetInteger(0, flag).bytes(); }

// With positions counted from 1, a first household at byte 1 has its first person block at 1 + 33
// + 2 = 36, when that person's flag is 1.
std::vector<uint8_t> EncodePidIndexRecord(const PidIndexRecord& p) {
  files::RecordBuilder r(kPidIndexRecordLength);
  r.SetLong(0, p.Seqn).SetLong(4, p.SecondId).SetInteger(8, p.IntakeFileNumber);
  r.SetLong(10, p.HouseholdPosition).SetLong(14, p.PersonPosition);
  return r.bytes();
}

std::vector<uint8_t> EncodeSeqnIndexRecord(int32_t pid) {
  return files::RecordBuilder(kSeqnIndexRecordLength).SetLong(0, pid).bytes();
}

std::vector<uint8_t> EncodePidPersonRecord(const PidPersonRecord& p) {
  return files::RecordBuilder(kPidPersonRecordLength).SetLong(0, p.HouseholdId).SetInteger(4, p.PersonNumber).bytes();
}

}  // namespace common
