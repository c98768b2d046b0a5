#include "common/SurveyIntakeWalk.h"

#include <cmath>

#include "common/SorvSupportFile.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"

namespace common {
namespace {

constexpr const char* kStop = " Can't continue.";

std::string Number(int64_t n) { return std::to_string(n); }

/// A file as a message names it: as it lies on the disk when it is found
/// without case ("exp4n2.ran" of the support file is "Exp4N2.ran").
std::string Shown(const std::string& name) { return files::FindExisting(name).value_or(name); }

/// The one wording of files that do not follow the survey's order.
std::string NotInOrder(const std::string& detail) {
  return "The survey intake files are not in the survey's order: " + detail + kStop;
}

/// A single as a message shows it; NaN and infinities are no numbers of
/// the suite, and say so.
std::string SingleText(float v) {
  if (std::isnan(v)) return "NaN (no number)";
  return numtext::ShortText(v);
}

/// A one-character code as a message shows it: the character between
/// quotes, or its byte value where it is no printable character.
std::string CodeText(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 32 && byte < 127) return std::string("\"") + c + "\"";
  return "of byte value " + Number(byte);
}

// The codes of a participant's fields, one rule a field: each says what is
// wrong with the participant's field, "" when it lies within its codes.
using ParticipantRule = std::string (*)(const IntakeParticipant&, const IntakeNeeds&);

std::string AgeFault(const IntakeParticipant& p, const IntakeNeeds&) {
  const int16_t age = p.person.AgeCode;
  if (age >= -11 && age <= kHighestAgeYears) return "";
  return "has the age code " + Number(age) + ", but an age is 1 to " + Number(kHighestAgeYears) +
         " years, or 0 to -11 (minus the months) for a child under one year";
}

std::string SexFault(const IntakeParticipant& p, const IntakeNeeds&) {
  const char sex = p.person.SexCode;
  if (sex == '1' || sex == '2') return "";
  return "has the sex code " + CodeText(sex) + ", but the codes are \"1\" male and \"2\" female";
}

std::string SampleWeightFault(const IntakeParticipant& p, const IntakeNeeds&) {
  if (p.person.SampleWeight >= 0) return "";
  return "has the sample weight " + Number(p.person.SampleWeight) + ", but a sample weight is not below 0";
}

std::string BodyWeightFault(const IntakeParticipant& p, const IntakeNeeds& needs) {
  const float kg = p.days.BodyWeightKg;
  // 0 is the code of a body weight not reported: a reader that computes
  // per kilogram cannot take it.
  if (std::isfinite(kg) && (kg > 0 || (kg == 0 && !needs.bodyWeight))) return "";
  return "has the body weight " + SingleText(kg) + " kg, but a body weight is a number of kilograms " +
         (needs.bodyWeight ? "above 0" : "not below 0 (0: not reported)");
}

constexpr ParticipantRule kParticipantRules[] = {AgeFault, SexFault, SampleWeightFault, BodyWeightFault};

/// The message for a file named a second time in the support file.
std::string NamedTwice(const std::vector<std::string>& paths, const std::string& namedIn) {
  for (size_t k = 1; k < paths.size(); ++k) {
    const std::string found = Shown(paths[k]);
    for (size_t j = 0; j < k; ++j) {
      if (Shown(paths[j]) != found) continue;
      return "The survey intake file " + found + " is named twice in " + namedIn + ": as intake file " +
             Number(static_cast<int64_t>(j + 1)) + " and as intake file " + Number(static_cast<int64_t>(k + 1)) +
             "." + kStop;
    }
  }
  return "";
}

/// The Pid of the first participant of `file` (0 when it has none), or a
/// failure where the file is damaged before it.
bool FirstPid(const files::ByteReader& file, int32_t& pid, std::string& failure) {
  pid = 0;
  SurveyIntakeWalk walk;
  IntakeHouseholdHeader header;
  IntakeParticipant entry;
  bool ok = walk.BeginFile(file);
  for (IntakeRead read = IntakeRead::kEnd; ok && (read = walk.NextHousehold(header)) != IntakeRead::kEnd;) {
    ok = read != IntakeRead::kFailed;
    for (int16_t e = 0; ok && e < header.PersonCount; ++e) {
      read = walk.NextEntry(entry);
      ok = read != IntakeRead::kFailed;
      if (read != IntakeRead::kParticipant) continue;
      pid = entry.person.Pid;
      return true;
    }
  }
  if (!ok) failure = walk.failure();
  return ok;
}

/// Where the survey's size is stated the first participants of the files
/// ascend in the order the files are named; "" when they do, else the
/// message (or the damage found before a first participant).
std::string FirstParticipantsOutOfOrder(const std::vector<files::ByteReader>& files, const std::string& namedIn) {
  int32_t before = 0;
  size_t beforeFile = 0;
  for (size_t k = 0; k < files.size(); ++k) {
    int32_t pid = 0;
    std::string failure;
    if (!FirstPid(files[k], pid, failure)) return failure;
    if (pid == 0) continue;
    if (before != 0 && pid <= before) {
      return NotInOrder(Shown(files[k].name()) + ", intake file " + Number(static_cast<int64_t>(k + 1)) + " of " +
                        namedIn + ", begins with participant " + Number(pid) + ", but " +
                        Shown(files[beforeFile].name()) + ", intake file " +
                        Number(static_cast<int64_t>(beforeFile + 1)) + " before it, begins with participant " +
                        Number(before) + ".");
    }
    before = pid;
    beforeFile = k;
  }
  return "";
}

/// Walks `file` whole; false on the walk's failure.
bool WalkWhole(SurveyIntakeWalk& walk, const files::ByteReader& file) {
  if (!walk.BeginFile(file)) return false;
  IntakeHouseholdHeader header;
  IntakeParticipant entry;
  for (IntakeRead read; (read = walk.NextHousehold(header)) != IntakeRead::kEnd;) {
    if (read == IntakeRead::kFailed) return false;
    for (int16_t e = 0; e < header.PersonCount; ++e) {
      if (walk.NextEntry(entry) == IntakeRead::kFailed) return false;
    }
  }
  return true;
}

}  // namespace

StatedSurveySize SurveySizeOfSupportFile(int32_t lastPid) {
  return {lastPid, SorvKeyName(SorvKey::kLastPIDNHANES) + " in " + kSorvSupportFileName};
}

std::string UnreadableIntakeFile(const std::string& path) {
  return "The survey intake file " + Shown(path) + " cannot be read." + kStop;
}

SurveyIntakeWalk::SurveyIntakeWalk(bool eatingOccasion, StatedSurveySize stated, IntakeNeeds needs)
    : eatingOccasion_(eatingOccasion), stated_(std::move(stated)), needs_(needs) {}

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
  return Checked(participant, personAt);
}

IntakeRead SurveyIntakeWalk::Checked(const IntakeParticipant& participant, int64_t personAt) {
  std::string fault;
  for (ParticipantRule rule : kParticipantRules) {
    if (!(fault = rule(participant, needs_)).empty()) break;
  }
  if (fault.empty()) fault = ItemFault(participant);
  if (fault.empty()) return IntakeRead::kParticipant;
  // The survey's participant number as the person block holds it; a
  // block without one is named by its place in the walk.
  const int32_t pid = participant.person.Pid > 0 ? participant.person.Pid : participant.number;
  return Failed("The survey intake file " + Shown(fileName_) + " is damaged: participant " + Number(pid) +
                " (household " + Number(householdId_) + ", person " + Number(participant.person.PersonNumber) +
                ", at byte " + Number(personAt) + ") " + fault + "." + kStop);
}

std::string SurveyIntakeWalk::ItemFault(const IntakeParticipant& participant) const {
  if (needs_.foodforms <= 0) return "";
  const size_t length = IntakeItemLength(eatingOccasion_);
  const int day1 = participant.days.Day1ItemCount;
  const int items = day1 + participant.days.Day2ItemCount;
  files::RecordView record;
  for (int k = 0; k < items; ++k) {
    // The walk found every item inside the file.
    if (!At(participant.itemsPosition + static_cast<int64_t>(k) * static_cast<int64_t>(length), length, record)) {
      return "";
    }
    const IntakeFoodItem item = DecodeFoodItem(record, eatingOccasion_);
    const std::string where = "food item " + Number(k < day1 ? k + 1 : k - day1 + 1) + " of day " +
                              (k < day1 ? "1" : "2");
    if (item.FoodformIndex < 1 || item.FoodformIndex > needs_.foodforms) {
      return "names the food form " + Number(item.FoodformIndex) + " in " + where +
             ", but the food form master list holds " + Number(needs_.foodforms);
    }
    if (!std::isfinite(item.AmountGrams) || item.AmountGrams < 0) {
      return "has " + SingleText(item.AmountGrams) + " g in " + where +
             ", but an amount eaten is a number of grams not below 0";
    }
  }
  return "";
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
    failure_ = NotInOrder(Shown(previousFile_) + " " + ends);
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

std::string CheckSurveyIntakeFiles(const std::vector<std::string>& paths, const std::string& namedIn,
                                   bool eatingOccasion, const StatedSurveySize& stated, const IntakeNeeds& needs) {
  if (std::string twice = NamedTwice(paths, namedIn); !twice.empty()) return twice;
  std::vector<files::ByteReader> files(paths.size());
  for (size_t k = 0; k < paths.size(); ++k) {
    if (!files[k].Open(paths[k]).ok()) return UnreadableIntakeFile(paths[k]);
  }
  if (stated.participants > 0) {
    if (std::string order = FirstParticipantsOutOfOrder(files, namedIn); !order.empty()) return order;
  }
  SurveyIntakeWalk walk(eatingOccasion, stated, needs);
  for (const files::ByteReader& file : files) {
    if (!WalkWhole(walk, file)) return walk.failure();
  }
  return walk.Finish() ? "" : walk.failure();
}

}  // namespace common
