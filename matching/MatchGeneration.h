// The generation of the dietary matching records, one cohort at a time:
// the cohort's pool of survey days, and for each member 365 days drawn from
// it with the platform's generator.
//
// The generator is reset (argument -1) and seeded with 1 before the first
// cohort, and each member makes its 365 draws in day order, so the same
// "piddemog.tmp", criteria and weights setting give the same records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/DietaryMatchFile.h"
#include "matching/PidDemogFile.h"
#include "platform/rng/PlatformRandom.h"

namespace matching {

/// A cohort's pool, members in their order: without weights +PID and -PID
/// each; with weights WeightUnits copies of +PID, then as many of -PID.
std::vector<int16_t> CohortPool(const std::vector<const PidDemogLine*>& members, bool useWeights);

/// The draw of one day from a pool of `poolSize` entries (at least 1):
/// the 1-based entry Int(u x size) + 1, limited to the size.
int32_t PoolEntry(float u, size_t poolSize);

class MatchGenerator {
 public:
  /// Resets and seeds the generator.  `lines` must outlive the generator.
  MatchGenerator(const std::vector<std::string>& list, const std::vector<PidDemogLine>& lines, bool useWeights);

  /// The records of the members of cohort `cohort` (1-based) into
  /// `records`, at index PID - 1 (the vector grows as needed).  False when
  /// a member's values do not fit its record or its pool would be too
  /// large; `problem` then says which member.
  bool GenerateCohort(int cohort, std::vector<common::DietaryMatchRecord>& records, std::string& problem);

 private:
  const std::vector<std::string>& list_;
  const std::vector<PidDemogLine>& lines_;
  bool useWeights_;
  rng::PlatformRandom random_;
};

}  // namespace matching
