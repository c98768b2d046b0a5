// The survey walk of one pass: every intake file of the run from start to
// end, household by household, handing each participant with its
// demographic codes on to the pass, while the progress label follows the
// households read and the user may cancel once per household.
//
// The files are read by byte position (from 1): each household header,
// person flag, person block and day-count record where it stands; a
// participant's food items are passed over by arithmetic and read, when the
// pass needs them, through the participant's item reader.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/EngineOutcome.h"
#include "acute/engine/PersonCodes.h"
#include "common/SurveyIntakeFile.h"
#include "common/SurveyIntakeWalk.h"
#include "platform/files/ByteReader.h"

namespace acute {

using common::EngineOutcome;

/// What the walk needs of the run.
struct SurveyWalkSettings {
  int16_t g_DataSetFlag = 2;
  int16_t g_EatingOccasion = 0;  ///< 1: eating-occasion files (8-byte items)
  int16_t g_WaterResidues = 0;   ///< 1: pass over participants without water records
  int16_t g_ConsumptionFirst = 1;
  int16_t g_ConsumptionLast = 1;
  std::array<std::string, 5> IntakeFileName;  ///< [1..4]: names within ConsumptionFolder
  std::string ConsumptionFolder;              ///< put directly before each name
  int32_t HouseholdsTotal = 0;                ///< the divisor of the progress percentage
  common::StatedSurveySize SurveySize;        ///< where the installation states it
  common::IntakeNeeds Needs;                  ///< the food-form count; body weights reported
  std::string ProgressHeadText;
  std::string ProgressStepText;
};

/// A participant's food items, read in file order (day 1, then day 2) from
/// the first item on.  Bytes beyond the end of the file read as zeros.
class IntakeItemReader {
 public:
  IntakeItemReader(const files::ByteReader& file, int64_t position, bool eatingOccasion)
      : file_(&file), position_(position), eatingOccasion_(eatingOccasion) {}

  common::IntakeFoodItem Next();
  /// The intake file, for messages.
  const std::string& fileName() const { return file_->name(); }

 private:
  const files::ByteReader* file_;
  int64_t position_;
  bool eatingOccasion_;
};

/// A participant that the walk keeps, as the membership decision and the
/// person-day computation take it.
struct SurveyParticipant {
  int32_t PersonsRead = 0;  ///< the participant's number in the pass
  int32_t HouseholdId = 0;
  int16_t PersonNumber = 0;
  int16_t Age = 0;          ///< AgeCode
  char SexLetter = 'F';     ///< "M" for sex value 1, else "F"
  int32_t Weight = 0;       ///< the sample weight
  float BodyWeightKg = 0;
  int16_t Day1ItemCount = 0;
  int16_t Day2ItemCount = 0;
  PersonCodes codes{};
  IntakeItemReader items;
};

/// What the walk calls while it runs.
struct SurveyWalkHandlers {
  std::function<void()> beginFile;  ///< an intake file was opened
  std::function<void()> endFile;    ///< it ended
  /// Each kept participant; a non-zero status stops the walk with it.
  std::function<EngineOutcome(const SurveyParticipant&)> participant;
  /// Once per household: lets pending window events run, then says
  /// whether the user confirmed "Cancel Run".
  std::function<bool()> cancelRequested;
  /// The whole progress label, at most once per whole percent.
  std::function<void(const std::string&)> showProgress;
};

/// The counts of a walk.
struct SurveyWalkTotals {
  int32_t PersonsRead = 0;     ///< flag-1 entries, kept or passed over
  int32_t HouseholdsRead = 0;  ///< headers with a HouseholdId, fillers not counted
};

/// Walks the files g_ConsumptionFirst..g_ConsumptionLast.  Returns done,
/// cancelled, the participant handler's stop, or a failure naming the file
/// when a file cannot be read, is empty, damaged or cut short, holds a
/// participant outside the codes or Needs, or the walk ends with fewer
/// participants than SurveySize states (the checks of
/// common::SurveyIntakeWalk).
EngineOutcome RunSurveyWalk(const SurveyWalkSettings& settings, const SurveyWalkHandlers& handlers,
                            SurveyWalkTotals& totals);

/// The run's intake files g_ConsumptionFirst..g_ConsumptionLast walked
/// whole before any pass (common::CheckSurveyIntakeFiles): a failure naming
/// the file and the participant, or done.
EngineOutcome CheckRunIntakeFiles(const SurveyWalkSettings& settings);

/// The progress label of a pass: the head and step texts and the percent.
std::string ProgressLabel(const std::string& head, const std::string& step, int percent);

}  // namespace acute
