/*
 * Turns the participants of a survey intake file into classified lines with cohort codes.
 * WalkIntakeFile drives the shared walk household by household and entry by entry, and
 * DescribeParticipant builds each line. Problems travel back as text in one string, which must be
 * empty on entry because any text in it stops the walk. The walk object keeps its state between
 * files, so one object has to serve them all in turn.
 */
#include "matching/SurveyWalk.h"

#include <limits>

#include "platform/files/ByteReader.h"

namespace matching {
namespace {

constexpr float kHighestBmi = 80.0f;

}  // namespace

float BodyMassIndexOf(const common::IntakeDayCounts& days) {
  // A stored index other than 0 is used as it stands, whatever the weight and height say.
  if (days.BodyMassIndex != 0) return days.BodyMassIndex;
  if (days.BodyWeightKg > 0 && days.HeightCm > 0) {
    // Worked out in double precision and kept as a single, as the
    // platform's arithmetic did.
    const double metres = days.HeightCm / 100.0;
    // For 70 kg and 175 cm this is 70 / (1.75 * 1.75), about 22.86.
    return static_cast<float>(days.BodyWeightKg / (metres * metres));
  }
  return -1.0f;
}

PidDemogLine DescribeParticipant(const common::IntakeHouseholdHeader& household,
                                 const common::IntakePersonBlock& person, const common::IntakeDayCounts& days,
                                 int16_t pid, const CriteriaTable& criteria, std::string& problem) {
  PidDemogLine l;
  l.pid = pid;
  l.seqn = household.HouseholdId;
  l.sex = person.SexCode;
  l.age = person.AgeCode;
  l.region = common::CodeValue(household.RegionCode);
  l.ethnicity = EthnicityClass(person.RaceCode);
  // The second income code counts only when the first is 0.
  l.income = person.IncomeCode != 0 ? person.IncomeCode : person.SecondIncomeCode;
  l.weight = days.BodyWeightKg;
  l.height = days.HeightCm;
  l.bmi = BodyMassIndexOf(days);
  l.statWeight = person.SampleWeight;
  l.personCode = person.PregnancyCode;
  l.breastFed = person.BreastFedCode;

  ParticipantClasses classes;
  classes.age = l.age;
  classes.sex = common::CodeValue(l.sex);
  classes.ethnicity = l.ethnicity;
  classes.income = IncomeClass(l.income);
  // A participant without a usable index goes to the middle tercile, so GetBodyMassTercile gets
  // only values above 0.
  classes.tercile = l.bmi > 0 ? GetBodyMassTercile(l.bmi, l.age) : int16_t{2};
  classes.breastFed = BreastFedClass(l.breastFed);
  const int group = AgeGroupOf(l.age);
  const std::string who = "The participant of SEQN " + std::to_string(l.seqn);
  // The line returned with a problem has an empty cohort code, here and in the next check.
  if (group == 0) {
    problem = who + " is older than 90 years.";
    return l;
  }
  // Tests the stored index; one worked out from weight and height is not held to this limit.
  if (days.BodyMassIndex > kHighestBmi) {
    problem = who + " has a body-mass index above 80.";
    return l;
  }
  l.code = CohortCode(criteria, group, classes);
  return l;
}

bool WalkIntakeFile(const std::string& path, common::SurveyIntakeWalk& walk, const CriteriaTable& criteria,
                    std::vector<PidDemogLine>& lines, std::string& problem) {
  files::ByteReader in;
  if (!in.Open(path).ok()) {
    problem = common::UnreadableIntakeFile(path);
    return false;
  }
  if (!walk.BeginFile(in)) {
    problem = walk.failure();
    return false;
  }
  common::IntakeHouseholdHeader household;
  common::IntakeParticipant entry;
  for (;;) {
    const common::IntakeRead read = walk.NextHousehold(household);
    if (read == common::IntakeRead::kEnd) return true;
    if (read == common::IntakeRead::kFailed) {
      problem = walk.failure();
      return false;
    }
    for (int16_t k = 0; k < household.PersonCount; ++k) {
      const common::IntakeRead person = walk.NextEntry(entry);
      if (person == common::IntakeRead::kNoIntake) continue;
      if (person == common::IntakeRead::kFailed) {
        problem = walk.failure();
        return false;
      }
      // Checked before the cast below, since 32768 would no longer fit a PID.
      if (entry.number > std::numeric_limits<int16_t>::max()) {
        problem = "The survey intake files hold more participants than a PID can number.";
        return false;
      }
      // The line is appended before the problem is looked at, so after a false return the last
      // line may be a refused participant without a code.
      lines.push_back(DescribeParticipant(household, entry.person, entry.days, static_cast<int16_t>(entry.number),
                                          criteria, problem));
      if (!problem.empty()) return false;
    }
  }
}

}  // namespace matching
