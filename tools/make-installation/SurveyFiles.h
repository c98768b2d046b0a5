// The survey data of a generated installation: the intake files of the
// daily-total and the eating-occasion sets, which hold the same persons and
// days, and for CSFII the participant file of the acute program.
//
// Households run up to the data set's survey total; every participant has
// two survey days (day 2 empty in the one-day NHANES set) of 5 to 30 food
// items, ages 0 to 85 with infants in months, both sexes, pregnant and
// nursing women, body weights and sample weights.  NHANES households hold
// one respondent each, some without intake data, so that the full-size
// two-day survey (24,621 participants) fills exactly its 27,638 households.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/SurveyIntakeFile.h"
#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

/// One person entry of a household: with intake data, the records and the
/// food items of each day in both forms; without, nothing but the flag.
struct SurveyPerson {
  bool hasIntake = false;
  common::IntakePersonBlock person;
  common::IntakeDayCounts days;  ///< item counts are those of the file written
  std::array<std::vector<common::IntakeFoodItem>, 2> occasionItems;  ///< days 1 and 2
  std::array<std::vector<common::IntakeFoodItem>, 2> dailyItems;     ///< per-day totals by food form
};

struct SurveyHousehold {
  common::IntakeHouseholdHeader header;  ///< HouseholdId 0: a filler
  std::vector<SurveyPerson> persons;
};

/// The households of each intake file (file numbers 1 and 2).
struct Survey {
  std::array<std::vector<SurveyHousehold>, 2> files;
};

/// The survey of a seed, data set and participant count.
Survey MakeSurvey(const Options& options, const Catalogue& catalogue);

/// The highest SEQN of a household that holds a participant: the last
/// record of the SEQN index.
int32_t LastParticipantSeqn(const Survey& survey);

/// Where a participant of an intake file stands: byte positions from 1.
struct ParticipantPosition {
  int32_t seqn = 0;
  int32_t pid = 0;
  int64_t household = 0;  ///< of its household header
  int64_t person = 0;     ///< of its person block (the flag stands before it)
};

/// The bytes of one intake file of the households (food items of 8 bytes
/// in an eating-occasion file, else 6), and, when `positions` is given,
/// where each participant stands in it.
std::string IntakeFileBytes(const std::vector<SurveyHousehold>& households, bool eatingOccasion,
                            std::vector<ParticipantPosition>* positions = nullptr);

/// Writes the intake files into the consumption folder and, for CSFII, the
/// participant file into the program folder.
void WriteSurveyFiles(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
