// Small survey intake files for the tests of their readers, built record by
// record with the survey layouts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/SurveyIntakeFile.h"
#include "platform/files/RecordFile.h"
#include "platform/rng/PlatformRandom.h"

namespace testing_support {

/// A participant with its food items of day 1 and day 2.
struct FixturePerson {
  common::IntakePersonBlock person;
  common::IntakeDayCounts days;
  std::vector<common::IntakeFoodItem> day1, day2;
};

/// A participant of the given age, sex value (1 or 2), sample weight and
/// body weight, with the given items.
inline FixturePerson Person(int16_t age, char sex, int32_t weight, float bodyWeight,
                            std::vector<common::IntakeFoodItem> day1 = {},
                            std::vector<common::IntakeFoodItem> day2 = {}) {
  FixturePerson p;
  p.person.AgeCode = age;
  p.person.SexCode = sex;
  p.person.SampleWeight = weight;
  p.days.BodyWeightKg = bodyWeight;
  p.days.SurveyMonth = 5;
  p.days.SurveyDayOfMonth = 1;
  p.day1 = std::move(day1);
  p.day2 = std::move(day2);
  return p;
}

class IntakeFileBuilder {
 public:
  explicit IntakeFileBuilder(bool eatingOccasion) : occasion_(eatingOccasion) {}

  /// A household header announcing `persons` entries.
  IntakeFileBuilder& Household(int32_t id, int16_t persons, char region = '1') {
    common::IntakeHouseholdHeader h;
    h.HouseholdId = id;
    h.RegionCode = region;
    h.PersonCount = persons;
    Append(common::EncodeHouseholdHeader(h));
    return *this;
  }
  IntakeFileBuilder& Filler() { return Household(0, 0, ' '); }
  /// A person entry without intake data.
  IntakeFileBuilder& NoIntake() { return Flag(0); }
  IntakeFileBuilder& Flag(int16_t flag) {
    Append(common::EncodePersonFlag(flag));
    return *this;
  }
  /// A person entry with intake data; the day counts are those of the items.
  IntakeFileBuilder& Participant(const FixturePerson& p) {
    Flag(1);
    common::IntakeDayCounts days = p.days;
    days.Day1ItemCount = static_cast<int16_t>(p.day1.size());
    days.Day2ItemCount = static_cast<int16_t>(p.day2.size());
    Append(common::EncodePersonBlock(p.person));
    Append(common::EncodeDayCounts(days));
    for (const auto* day : {&p.day1, &p.day2}) {
      for (const common::IntakeFoodItem& item : *day) Append(common::EncodeFoodItem(item, occasion_));
    }
    return *this;
  }
  /// Raw day counts, for damaged files.
  IntakeFileBuilder& ParticipantWithCounts(const FixturePerson& p, int16_t day1, int16_t day2) {
    Flag(1);
    common::IntakeDayCounts days = p.days;
    days.Day1ItemCount = day1;
    days.Day2ItemCount = day2;
    Append(common::EncodePersonBlock(p.person));
    Append(common::EncodeDayCounts(days));
    return *this;
  }

  const std::string& bytes() const { return bytes_; }

 private:
  void Append(const std::vector<uint8_t>& record) { bytes_.append(record.begin(), record.end()); }

  bool occasion_;
  std::string bytes_;
};

/// The records of the participant index "PidIndex.ran" of the installation
/// in the current folder, participant p at [p - 1].
inline std::vector<common::PidIndexRecord> ReadParticipantIndex() {
  files::RecordFile index;
  std::vector<common::PidIndexRecord> records;
  if (!index.Open("PidIndex.ran", common::kPidIndexRecordLength, files::RecordMode::kRead).ok()) return records;
  for (int32_t p = 1; p <= index.RecordCount(); ++p) {
    records.push_back(common::DecodePidIndexRecord(files::RecordView(index.Read(p).value)));
  }
  return records;
}

/// The participants (PIDs) that the index places in intake data set `set`.
inline std::vector<int32_t> ParticipantsOfSet(const std::vector<common::PidIndexRecord>& index, int16_t set) {
  std::vector<int32_t> pids;
  for (size_t k = 0; k < index.size(); ++k) {
    if (index[k].IntakeFileNumber == set) pids.push_back(static_cast<int32_t>(k + 1));
  }
  return pids;
}

/// 4,096 bytes of the platform generator seeded with `seed`: a file full of
/// garbage, the same for every call.
inline std::string GarbageBytes(int seed = 1) {
  rng::PlatformRandom random;
  random.Next(-static_cast<float>(seed));
  std::string bytes(4096, '\0');
  for (char& b : bytes) b = static_cast<char>(static_cast<int>(random.Next() * 256.0f));
  return bytes;
}

}  // namespace testing_support
