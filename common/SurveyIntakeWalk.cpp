#include "common/SurveyIntakeWalk.h"

#include "common/SorvSupportFile.h"
#include "platform/files/Paths.h"

namespace common {
namespace {

constexpr const char* kStop = " Can't continue.";

std::string Number(int64_t n) { return std::to_string(n); }

/// A file as a message names it: as it lies on the disk when it is found
/// without case ("exp4n2.ran" of the support file is "Exp4N2.ran").
std::string Shown(const std::string& name) { return files::FindExisting(name).value_or(name); }

}  // namespace

StatedSurveySize SurveySizeOfSupportFile(int32_t lastPid) {
  return {lastPid, SorvKeyName(SorvKey::kLastPIDNHANES) + " in " + kSorvSupportFileName};
}

std::string UnreadableIntakeFile(const std::string& path) {
  return "The survey intake file " + Shown(path) + " cannot be read." + kStop;
}

SurveyIntakeWalk::SurveyIntakeWalk(bool eatingOccasion, StatedSurveySize stated)
    : eatingOccasion_(eatingOccasion), stated_(std::move(stated)) {}

bool SurveyIntakeWalk::BeginFile(const files::ByteReader& file) {
  previousFile_ = fileName_;
  fileName_ = file.name();
  // The records are cut from the bytes of the file, read whole when it was
  // opened: one test of the length a record, nothing copied.
  bytes_ = file.View(1, static_cast<size_t>(file.Size())).value.bytes();
  position_ = 1;
  jumped_ = false;
  householdId_ = 0;
  fileParticipants_ = 0;
  if (file.Size() > 0) return true;
  failure_ = "The survey intake file " + Shown(fileName_) + " is empty." + kStop;
  return false;
}

IntakeRead SurveyIntakeWalk::Damaged(int64_t at, const std::string& what) {
  return Failed("The survey intake file " + Shown(fileName_) + " is damaged: " + what + " at byte " + Number(at) + "." +
                kStop);
}

IntakeRead SurveyIntakeWalk::CutOff(int64_t at) {
  return Damaged(at, "the entries of household " + Number(householdId_) + " are cut off");
}

bool SurveyIntakeWalk::At(int64_t position, size_t length, files::RecordView& record) const {
  if (position < 1 || static_cast<uint64_t>(position - 1) + length > bytes_.size()) return false;
  record = files::RecordView(bytes_.subspan(static_cast<size_t>(position - 1), length));
  return true;
}

IntakeRead SurveyIntakeWalk::NextHousehold(IntakeHouseholdHeader& header) {
  files::RecordView record;
  for (;;) {
    // The file ends after a whole household group, or not at all here.
    if (position_ == End() && !jumped_) return IntakeRead::kEnd;
    jumped_ = false;
    const int64_t at = position_;
    if (!At(at, kHouseholdHeaderLength, record)) return Damaged(at, "a household record is cut off");
    position_ += static_cast<int64_t>(kHouseholdHeaderLength);
    header = DecodeHouseholdHeader(record);
    if (header.HouseholdId == 0) continue;  // a filler: nothing follows it
    if (header.RecordType != 'H' || header.PersonCount < 0) return Damaged(at, "no household record");
    householdId_ = header.HouseholdId;
    entriesLeft_ = header.PersonCount;
    return IntakeRead::kHousehold;
  }
}

IntakeRead SurveyIntakeWalk::NextEntry(IntakeParticipant& participant) {
  jumped_ = false;
  --entriesLeft_;
  const int64_t flagAt = position_;
  files::RecordView record;
  if (!At(flagAt, kPersonFlagLength, record)) return CutOff(flagAt);
  const int16_t flag = record.Integer(0);
  position_ += static_cast<int64_t>(kPersonFlagLength);
  if (flag == 0) return IntakeRead::kNoIntake;
  if (flag != 1) return Damaged(flagAt, "a person entry has the flag " + Number(flag));

  // The person block and the day counts that follow it, in one piece.
  const int64_t personAt = position_;
  const int64_t countsAt = personAt + static_cast<int64_t>(kPersonBlockLength);
  if (!At(personAt, kPersonBlockLength + kDayCountsLength, record)) {
    return CutOff(At(personAt, kPersonBlockLength, record) ? countsAt : personAt);
  }
  const std::span<const uint8_t> bytes = record.bytes();
  participant.person = DecodePersonBlock(files::RecordView(bytes.first(kPersonBlockLength)));
  if (participant.person.RecordType != 'A') return Damaged(personAt, "no person record");
  participant.days = DecodeDayCounts(files::RecordView(bytes.subspan(kPersonBlockLength)));
  if (participant.days.RecordType != 'B') return Damaged(countsAt, "no record of body measures and food counts");
  if (participant.days.Day1ItemCount < 0 || participant.days.Day2ItemCount < 0) {
    return Damaged(countsAt, "a negative number of food items");
  }

  const int64_t length = static_cast<int64_t>(IntakeItemLength(eatingOccasion_));
  const int64_t items = int64_t{participant.days.Day1ItemCount} + participant.days.Day2ItemCount;
  participant.itemsPosition = countsAt + static_cast<int64_t>(kDayCountsLength);
  position_ = participant.itemsPosition + items * length;
  // The byte after the last item may be one past the end of the file.
  if (position_ > End()) {
    const int64_t whole = (End() - participant.itemsPosition) / length;
    return CutOff(participant.itemsPosition + whole * length);
  }
  if (!FollowsOn(participant.person)) return IntakeRead::kFailed;
  if (stated_.participants > 0 && participants_ >= stated_.participants) return Beyond();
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
                           Shown(fileName_) + ", begins with participant " + Number(person.Pid) + ".";
  if (person.Pid > participants_ + 1) {
    failure_ = "The survey intake file " + Shown(previousFile_) + " is cut short: it " + ends + kStop;
  } else {
    failure_ = "The survey intake files are not in the survey's order: " + Shown(previousFile_) + " " + ends + kStop;
  }
  return false;
}

IntakeRead SurveyIntakeWalk::Beyond() {
  // The participant just read is one more than the survey has: it is not
  // handed on (the tables of a run hold the stated size), and the rest of
  // the file is counted, so that the message says how many the file holds.
  SurveyIntakeWalk rest = *this;
  rest.stated_ = {};
  ++rest.participants_;
  IntakeHouseholdHeader header;
  IntakeParticipant entry;
  for (IntakeRead read = IntakeRead::kHousehold; read != IntakeRead::kEnd; read = rest.NextHousehold(header)) {
    if (read == IntakeRead::kFailed) return Failed(rest.failure_);
    while (rest.entriesLeft_ > 0) {
      if (rest.NextEntry(entry) == IntakeRead::kFailed) return Failed(rest.failure_);
    }
  }
  return Failed("The survey intake files hold more participants than the survey has: " + Shown(fileName_) +
                " ends with participant " + Number(rest.participants_) + ", but the survey has " +
                Number(stated_.participants) + " (" + stated_.statedBy + ")." + kStop);
}

IntakeRead SurveyIntakeWalk::Failed(std::string failure) {
  failure_ = std::move(failure);
  return IntakeRead::kFailed;
}

bool SurveyIntakeWalk::Finish() {
  if (fileName_.empty() || stated_.participants <= 0 || participants_ >= stated_.participants) return true;
  failure_ = "The survey intake file " + Shown(fileName_) + " is cut short: it ends after participant " +
             Number(participants_) + " of the survey, which has " + Number(stated_.participants) + " (" +
             stated_.statedBy + ")." + kStop;
  return false;
}

}  // namespace common
