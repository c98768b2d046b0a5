#include "common/SurveyIntakeWalk.h"

#include "common/SorvSupportFile.h"

namespace common {
namespace {

constexpr const char* kStop = " Can't continue.";

std::string Number(int64_t n) { return std::to_string(n); }

}  // namespace

StatedSurveySize SurveySizeOfSupportFile(int32_t lastPid) {
  return {lastPid, SorvKeyName(SorvKey::kLastPIDNHANES) + " in " + kSorvSupportFileName};
}

std::string UnreadableIntakeFile(const std::string& path) {
  return "The survey intake file " + path + " cannot be read." + kStop;
}

SurveyIntakeWalk::SurveyIntakeWalk(bool eatingOccasion, StatedSurveySize stated)
    : eatingOccasion_(eatingOccasion), stated_(std::move(stated)) {}

bool SurveyIntakeWalk::BeginFile(const files::ByteReader& file) {
  previousFile_ = fileName_;
  file_ = &file;
  fileName_ = file.name();
  position_ = 1;
  jumped_ = false;
  householdId_ = 0;
  fileParticipants_ = 0;
  if (file.Size() > 0) return true;
  failure_ = "The survey intake file " + fileName_ + " is empty." + kStop;
  return false;
}

IntakeRead SurveyIntakeWalk::Damaged(int64_t at, const std::string& what) {
  failure_ = "The survey intake file " + fileName_ + " is damaged: " + what + " at byte " + Number(at) + "." + kStop;
  return IntakeRead::kFailed;
}

IntakeRead SurveyIntakeWalk::CutOff(int64_t at) {
  return Damaged(at, "the entries of household " + Number(householdId_) + " are cut off");
}

IntakeRead SurveyIntakeWalk::NextHousehold(IntakeHouseholdHeader& header) {
  for (;;) {
    // The file ends after a whole household group, or not at all here.
    if (position_ == file_->Size() + 1 && !jumped_) return IntakeRead::kEnd;
    jumped_ = false;
    const int64_t at = position_;
    const files::Result<files::RecordView> record = file_->View(at, kHouseholdHeaderLength);
    if (!record.ok()) return Damaged(at, "a household record is cut off");
    position_ += static_cast<int64_t>(kHouseholdHeaderLength);
    header = DecodeHouseholdHeader(record.value);
    if (header.HouseholdId == 0) continue;  // a filler: nothing follows it
    if (header.RecordType != 'H' || header.PersonCount < 0) return Damaged(at, "no household record");
    householdId_ = header.HouseholdId;
    return IntakeRead::kHousehold;
  }
}

IntakeRead SurveyIntakeWalk::NextEntry(IntakeParticipant& participant) {
  jumped_ = false;
  const int64_t flagAt = position_;
  const files::Result<int16_t> flag = file_->ReadInteger(flagAt);
  if (!flag.ok()) return CutOff(flagAt);
  position_ += static_cast<int64_t>(kPersonFlagLength);
  if (flag.value == 0) return IntakeRead::kNoIntake;
  if (flag.value != 1) return Damaged(flagAt, "a person entry has the flag " + Number(flag.value));

  const int64_t personAt = position_;
  const files::Result<files::RecordView> person = file_->View(personAt, kPersonBlockLength);
  if (!person.ok()) return CutOff(personAt);
  participant.person = DecodePersonBlock(person.value);
  if (participant.person.RecordType != 'A') return Damaged(personAt, "no person record");

  const int64_t countsAt = personAt + static_cast<int64_t>(kPersonBlockLength);
  const files::Result<files::RecordView> counts = file_->View(countsAt, kDayCountsLength);
  if (!counts.ok()) return CutOff(countsAt);
  participant.days = DecodeDayCounts(counts.value);
  if (participant.days.RecordType != 'B') return Damaged(countsAt, "no record of body measures and food counts");
  const int64_t items = int64_t{participant.days.Day1ItemCount} + participant.days.Day2ItemCount;
  if (participant.days.Day1ItemCount < 0 || participant.days.Day2ItemCount < 0) {
    return Damaged(countsAt, "a negative number of food items");
  }

  const int64_t length = static_cast<int64_t>(IntakeItemLength(eatingOccasion_));
  participant.itemsPosition = countsAt + static_cast<int64_t>(kDayCountsLength);
  position_ = participant.itemsPosition + items * length;
  // The byte after the last item may be one past the end of the file.
  if (position_ > file_->Size() + 1) {
    const int64_t whole = (file_->Size() + 1 - participant.itemsPosition) / length;
    return CutOff(participant.itemsPosition + whole * length);
  }
  if (!FollowsOn(participant.person)) return IntakeRead::kFailed;
  ++fileParticipants_;
  participant.number = ++participants_;
  return IntakeRead::kParticipant;
}

bool SurveyIntakeWalk::FollowsOn(const IntakePersonBlock& person) {
  // The first participant of each file after the first carries the number
  // after the last one of the files before: else those files end early (or
  // the files are not the survey's, in its order).
  if (stated_.participants <= 0 || fileParticipants_ != 0 || previousFile_.empty() ||
      person.Pid == participants_ + 1) {
    return true;
  }
  const std::string ends = "ends after participant " + Number(participants_) + " of the survey, but the next file, " +
                           fileName_ + ", begins with participant " + Number(person.Pid) + ".";
  failure_ = person.Pid > participants_ + 1 ? "The survey intake file " + previousFile_ + " is cut short: it " + ends
                                            : "The survey intake files are not in the survey's order: " +
                                                  previousFile_ + " " + ends;
  failure_ += kStop;
  return false;
}

bool SurveyIntakeWalk::Finish() {
  if (fileName_.empty() || stated_.participants <= 0 || participants_ >= stated_.participants) return true;
  failure_ = "The survey intake file " + fileName_ + " is cut short: it ends after participant " +
             Number(participants_) + " of the survey, which has " + Number(stated_.participants) + " (" +
             stated_.statedBy + ")." + kStop;
  return false;
}

}  // namespace common
