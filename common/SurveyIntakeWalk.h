// The walk over a survey's intake files (layouts: SurveyIntakeFile.h) that
// the acute engine, the calendar run and the matching-file generator share:
// file after file, household header after household header, then the
// person entries each header announces, with one set of checks and one
// wording of what is wrong.
//
// The walk refuses, naming the file:
//  - a file of no bytes (an empty file);
//  - a file that ends inside a record, or whose entries the household
//    header announces are not all there (items included);
//  - records out of place: a household header (not a filler) that is not
//    an "H" or announces fewer than no persons, a person flag other than 0
//    and 1, a person block that is not an "A", day counts that are not a
//    "B" or count fewer than no items;
//  - a participant whose fields lie outside their codes, naming the
//    participant (its PID, else its number in the walk; its household,
//    person number and the byte of its person block):
//    an age code below -11 (months under one year) or above
//    kHighestAgeYears; a sex code other than "1" and "2"; a sample weight
//    below 0; a body weight that is no number, infinite or below 0 (and 0,
//    "not reported", where the reader needs it: IntakeNeeds); where the
//    reader gives its food-form count, a food item whose food form lies
//    outside 1..that count, or whose grams are no number, infinite or
//    below 0;
//  - where the survey's size is stated: a file whose first participant does
//    not follow on from the files before it (they end early, or the files
//    are out of order), a walk that ends with fewer participants than
//    stated, and a participant beyond the stated size (the message counts
//    those of its file).
// Each message names the file as it lies on the disk (found without case)
// and ends with "Can't continue.".
//
// The participants are numbered 1, 2, 3 ... in the order of the walk
// (flag-1 entries only): the survey's participant number (PID), which each
// person block's Pid holds.  Where the survey's size is stated, the walk
// compares the two at the first participant of every file after the first.
//
// A run that reads other participants than the one it walks (the calendar
// run's matched survey days) needs the whole survey sound before it starts:
// CheckSurveyIntakeFiles walks every file once before any run.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/SurveyIntakeFile.h"
#include "platform/files/ByteReader.h"

namespace common {

/// The survey's size where the installation states it: participants
/// numbered 1..`participants`.  0: not stated, and nothing is checked
/// against it.
struct StatedSurveySize {
  int32_t participants = 0;
  std::string statedBy;  ///< the file and key that state it, for messages
};

/// The size that "SorvSupport.txt" states by its last participant number.
StatedSurveySize SurveySizeOfSupportFile(int32_t lastPid);

/// No survey participant is older, in whole years.
constexpr int16_t kHighestAgeYears = 130;

/// What a reader needs of every participant beyond what the format holds
/// for all.
struct IntakeNeeds {
  int32_t foodforms = 0;    ///< records of the food-form master list; 0: the items are not checked
  bool bodyWeight = false;  ///< computes per kilogram: a body weight of 0 (not reported) is refused
};

/// What one step of the walk read.
enum class IntakeRead : uint8_t {
  kHousehold,    ///< a household header with an id (fillers are passed over)
  kParticipant,  ///< a flag-1 entry with its records
  kNoIntake,     ///< a flag-0 entry
  kEnd,          ///< the file ended after a whole household group
  kFailed,       ///< the file is damaged or short: failure() says how
};

/// A participant's records as the walk read them.
struct IntakeParticipant {
  IntakePersonBlock person;
  IntakeDayCounts days;
  int64_t itemsPosition = 0;  ///< byte of its first food item (day 1, then day 2)
  int32_t number = 0;         ///< its number in the walk (PID)
};

/// The message for an intake file that cannot be opened.
std::string UnreadableIntakeFile(const std::string& path);

/// One walk over the intake files of a survey.  The file being walked must
/// stay open while the walk reads it; Finish needs no file open.
class SurveyIntakeWalk {
 public:
  explicit SurveyIntakeWalk(bool eatingOccasion = false, StatedSurveySize stated = {}, IntakeNeeds needs = {});

  /// Begins `file` at its first byte.  False when the file is empty.
  bool BeginFile(const files::ByteReader& file);
  /// Moves to byte `position` of the file being walked (a walk of one
  /// participant, from the positions of the participant index), where the
  /// next record must stand: the end of the file is no end there.
  void MoveTo(int64_t position) {
    position_ = position;
    jumped_ = true;
  }

  /// The next household header with an id; kEnd at the end of the file
  /// (not after MoveTo).
  IntakeRead NextHousehold(IntakeHouseholdHeader& header);
  /// The next person entry of the household last read; the position then
  /// stands after the entry's food items.
  IntakeRead NextEntry(IntakeParticipant& participant);
  /// The end of the walk: false when it holds fewer participants than
  /// stated.
  bool Finish();

  int32_t participants() const { return participants_; }
  int64_t position() const { return position_; }
  const std::string& failure() const { return failure_; }

 private:
  /// The record of `length` bytes at `position`; false when the file ends
  /// before its last byte.
  bool At(int64_t position, size_t length, files::RecordView& record) const;
  /// The position one past the last byte of the file.
  int64_t End() const { return static_cast<int64_t>(bytes_.size()) + 1; }
  IntakeRead Damaged(int64_t at, const std::string& what);
  IntakeRead CutOff(int64_t at);
  IntakeRead Beyond();
  IntakeRead Failed(std::string failure);
  bool FollowsOn(const IntakePersonBlock& person);
  /// Failed naming the participant just read when a field of it lies
  /// outside its codes, else kParticipant.
  IntakeRead Checked(const IntakeParticipant& participant, int64_t personAt);
  std::string ItemFault(const IntakeParticipant& participant) const;

  bool eatingOccasion_;
  StatedSurveySize stated_;
  IntakeNeeds needs_;
  std::span<const uint8_t> bytes_;  ///< of the file being walked
  std::string fileName_;      ///< of the file being walked
  std::string previousFile_;  ///< of the file walked before it
  int64_t position_ = 1;
  bool jumped_ = false;       ///< moved to a position where a record must stand
  int32_t householdId_ = 0;   ///< of the household last read
  int32_t entriesLeft_ = 0;   ///< of the household last read, not yet read
  int32_t participants_ = 0;  ///< over the whole walk
  int32_t fileParticipants_ = 0;
  std::string failure_;
};

/// Walks the intake files at `paths` (in the survey's order, as `namedIn`,
/// the support file, names them) whole, with the walk's checks, before a
/// run reads any of them.  Beyond them it refuses a file named twice, and,
/// where the survey's size is stated, files whose first participants do
/// not ascend in the order named.  "" when every file is sound, else the
/// message.
std::string CheckSurveyIntakeFiles(const std::vector<std::string>& paths, const std::string& namedIn,
                                   bool eatingOccasion, const StatedSurveySize& stated, const IntakeNeeds& needs);

}  // namespace common
