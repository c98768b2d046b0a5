// The size calculation's walk over a survey intake file (layouts:
// common/SurveyIntakeFile.h): each two-day participant gets the next PID,
// its classes and its cohort code, as one line of "piddemog.tmp".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/SurveyIntakeFile.h"
#include "matching/Cohorts.h"
#include "matching/PidDemogFile.h"

namespace matching {

/// The body-mass index matching uses: the stored one, or when that is 0
/// weight / (height / 100)^2 where both are above 0, else -1.
float BodyMassIndexOf(const common::IntakeDayCounts& days);

/// The line of one participant (PID `pid`) from its household header,
/// person block and day counts, with BodyMassIndexOf.  Data
/// outside the survey's (an age above 90, no sex where sex is a criterion,
/// a stored BMI above 80) give a non-empty `problem` saying which.
PidDemogLine DescribeParticipant(const common::IntakeHouseholdHeader& household,
                                 const common::IntakePersonBlock& person, const common::IntakeDayCounts& days,
                                 int16_t pid, const CriteriaTable& criteria, std::string& problem);

/// What a survey intake file that cannot be opened, or that is cut short or
/// damaged at byte `position` (counted from 1), says about itself.
std::string UnreadableIntakeFile(const std::string& path);
std::string DamagedIntakeFile(const std::string& path, int64_t position);

/// Walks the intake file at `path` from its first byte to its end and
/// appends a line per participant, numbering on from `lastPid` (which ends
/// as the last PID given).  False when the file cannot be read, is damaged
/// (a record cut short, a negative item count), holds data outside the
/// survey's or more participants than a PID can number; `problem` then
/// says what and where.
bool WalkIntakeFile(const std::string& path, const CriteriaTable& criteria, int16_t& lastPid,
                    std::vector<PidDemogLine>& lines, std::string& problem);

}  // namespace matching
