// The size calculation's walk over a survey intake file (the walk and its
// checks: common/SurveyIntakeWalk.h): each two-day participant gets the
// next PID, its classes and its cohort code, as one line of "piddemog.tmp".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/SurveyIntakeFile.h"
#include "common/SurveyIntakeWalk.h"
#include "matching/Cohorts.h"
#include "matching/PidDemogFile.h"

namespace matching {

/// The body-mass index matching uses: the stored one, or when that is 0
/// weight / (height / 100)^2 where both are above 0, else -1.
float BodyMassIndexOf(const common::IntakeDayCounts& days);

/// The line of one participant (PID `pid`) from its household header,
/// person block and day counts, with BodyMassIndexOf; the walk has held
/// its fields to their codes (a sex of "1" or "2" among them).  Data
/// outside what matching can class (an age above 90, a stored BMI above
/// 80) give a non-empty `problem` saying which.
PidDemogLine DescribeParticipant(const common::IntakeHouseholdHeader& household,
                                 const common::IntakePersonBlock& person, const common::IntakeDayCounts& days,
                                 int16_t pid, const CriteriaTable& criteria, std::string& problem);

/// Walks the intake file at `path` with `walk` (which goes on from the
/// files before it) from its first byte to its end and appends a line per
/// participant, its PID the walk's number.  False when the file cannot be
/// read, is empty, damaged or cut short (the walk's failure() says so),
/// holds data outside the survey's or more participants than a PID can
/// number; `problem` then says what and where.
bool WalkIntakeFile(const std::string& path, common::SurveyIntakeWalk& walk, const CriteriaTable& criteria,
                    std::vector<PidDemogLine>& lines, std::string& problem);

}  // namespace matching
